#include "core/articledrill.h"

#include "core/keycodes.h"
#include "testmain.h"

#include <QTest>

using articleDrill::Article;
using articleDrill::Outcome;

Q_DECLARE_METATYPE(std::optional<Article>)

namespace {
using Pairs = QList<std::pair<QString, QString>>;

articleDrill::Nouns nounsOf(const Pairs& pairs)
{
    QStringList answers;
    QStringList questions;
    for (const auto& [answer, question] : pairs) {
        answers.append(answer);
        questions.append(question);
    }
    return articleDrill::selectNouns(answers, questions);
}

// Every draw 0: the drill always asks the first noun still waiting, so the order is the list's order
// with each missed noun moved to the end.
const drillSession::Draw firstWaiting = [] { return 0.0; };

// Starts a drill and puts its first noun on screen.
std::unique_ptr<articleDrill::Drill> started(const Pairs& pairs)
{
    auto drill = std::make_unique<articleDrill::Drill>(nounsOf(pairs));
    drill->start(firstWaiting);
    if (drill->next() != drillSession::Next::Ask || !drill->ask(firstWaiting))
        return nullptr;
    return drill;
}

// After a booked answer, as the window goes on (the pause after a right answer is skipped).
bool goOn(articleDrill::Drill& drill)
{
    return drill.next() != drillSession::Next::End && drill.ask(firstWaiting);
}

Pairs animals()
{
    return {{"der Hund", "dog"}, {"laufen", "to run"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};
}
} // namespace

class ArticleDrillTest : public QObject
{
    Q_OBJECT

private slots:
    void articleKeys_data()
    {
        using namespace keycodes;
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mask");
        QTest::addColumn<std::optional<Article>>("article");
        QTest::newRow("D") << int('D') << noModifier << std::optional(Article::Der);
        QTest::newRow("1") << int('1') << noModifier << std::optional(Article::Der);
        QTest::newRow("shift_I") << int('I') << shiftMask << std::optional(Article::Die);
        QTest::newRow("2") << int('2') << noModifier << std::optional(Article::Die);
        QTest::newRow("A") << int('A') << noModifier << std::optional(Article::Das);
        QTest::newRow("3") << int('3') << noModifier << std::optional(Article::Das);
        QTest::newRow("other_letter") << int('E') << noModifier << std::optional<Article>();
        QTest::newRow("4") << int('4') << noModifier << std::optional<Article>();
        QTest::newRow("alt_A_types_umlaut") << int('A') << altMask << std::optional<Article>();
        QTest::newRow("ctrl_D") << int('D') << ctrlMask << std::optional<Article>();
    }
    void articleKeys()
    {
        QFETCH(int, key);
        QFETCH(int, mask);
        QFETCH(std::optional<Article>, article);
        QCOMPARE(articleDrill::articleForKey(key, mask), article);
    }

    void nounParts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("article");
        QTest::newRow("der") << "der Hund"
                             << "Hund"
                             << "der";
        QTest::newRow("spaces_around") << "  die  Katze "
                                       << "Katze"
                                       << "die";
        QTest::newRow("more_after_noun") << "das Auto, die Autos"
                                         << "Auto, die Autos"
                                         << "das";
        QTest::newRow("capital_article") << "Der Hund" << QString() << QString();
        QTest::newRow("no_article") << "laufen" << QString() << QString();
        QTest::newRow("article_alone") << "der " << QString() << QString();
    }
    void nounParts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, noun);
        QFETCH(QString, article);
        QCOMPARE(articleDrill::bareNoun(entry), noun);
        const std::optional<Article> found = articleDrill::articleOf(entry);
        QCOMPARE(found ? articleDrill::articleText(*found) : QString(), article);
    }

    void selectsOnlyNounEntries()
    {
        const articleDrill::Nouns nouns = nounsOf({{"der Hund", "dog"},
                                                   {"laufen", "to run"},
                                                   {"Der Mann", "man"}, // a capital article is no noun entry
                                                   {"  die Katze ", "cat"},
                                                   {"die", "the"},
                                                   {"das Pferd", "horse"},
                                                   {"das Haus", "house"}});
        QCOMPARE(nouns.entries.toStringList(),
                 (QStringList{"der Hund", "die Katze", "das Pferd", "das Haus"}));
        QCOMPARE(nouns.questions.toStringList(), (QStringList{"dog", "cat", "horse", "house"}));
        QCOMPARE(nouns.perArticle, (std::array<int, 3>{1, 1, 2}));
        QVERIFY(nouns.sharedNouns.isEmpty());
        QVERIFY(nounsOf({{"laufen", "to run"}, {"Hund", "dog"}}).entries.isEmpty());
    }

    // Only the article of the pair asked is right, and the drill says the noun has several.
    // In a long list only the nouns that truly stand under several articles are found, however their
    // hashes fall: every seventh noun stands under "der" and "die", every eleventh twice under "das".
    void severalArticlesInALongList()
    {
        Pairs pairs;
        QSet<QString> expected;
        for (int i = 0; i < 5000; ++i) {
            const QString noun = QStringLiteral("Wort%1").arg(i);
            pairs.append({QStringLiteral("der ") + noun, QStringLiteral("word %1").arg(i)});
            if (i % 7 == 0) {
                pairs.append({QStringLiteral("die ") + noun, QStringLiteral("other word %1").arg(i)});
                expected.insert(noun);
            }
            if (i % 11 == 0)
                pairs.append({QStringLiteral("das Ding%1").arg(i), QStringLiteral("thing %1").arg(i)});
        }
        const articleDrill::Nouns nouns = nounsOf(pairs);
        QCOMPARE(nouns.entries.size(), pairs.size());
        QCOMPARE(nouns.sharedNouns, expected);
        QCOMPARE(nouns.perArticle, (std::array<int, 3>{5000, 715, 455}));
    }

    void nounUnderSeveralArticles_data()
    {
        QTest::addColumn<QString>("asked"); // the question of the pair on screen
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("several");
        QTest::newRow("der_See") << "lake"
                                 << "der" << true;
        QTest::newRow("die_See") << "sea"
                                 << "die" << true;
        QTest::newRow("das_Band") << "ribbon"
                                  << "das" << true;
        QTest::newRow("der_Band") << "volume"
                                  << "der" << true;
        // One question for two articles: the learner cannot tell which is meant, so either is right.
        QTest::newRow("same_question") << "band"
                                       << "der die" << true;
        QTest::newRow("single_article") << "dog"
                                        << "der" << false;
    }
    void nounUnderSeveralArticles()
    {
        QFETCH(QString, asked);
        QFETCH(QString, right);
        QFETCH(bool, several);
        const Pairs pairs{{"der See", "lake"},    {"die See", "sea"},   {"der Band", "volume"},
                          {"das Band", "ribbon"}, {"der Hund", "dog"},  {"der Hund", "hound"},
                          {"der Bund", "band"},   {"die Bund", "band"}, {"der Bund", "federation"}};
        const articleDrill::Nouns nouns = nounsOf(pairs);
        QCOMPARE(nouns.sharedNouns, (QSet<QString>{"See", "Band", "Bund"}));

        auto drill = started(pairs);
        QVERIFY(drill);
        while (drill->hint() != asked) {
            QCOMPARE(drill->answer(*articleDrill::articleOf(drill->entry())), Outcome::Right);
            QVERIFY(goOn(*drill));
        }
        QCOMPARE(drill->nounHasSeveralArticles(), several);
        for (int i = 0; i < articleDrill::articleCount; ++i) {
            const QString article = articleDrill::articleText(Article(i));
            QCOMPARE(drill->accepts(Article(i)), right.split(' ').contains(article));
        }
    }

    // A wrong article shows the whole entry and takes only the right one; the noun then comes back after
    // the nouns still waiting, and is listed once as missed however often it goes wrong.
    void wrongNounComesBackAfterTheOthers()
    {
        auto drill = started(animals());
        QVERIFY(drill);
        QCOMPARE(drill->nounCount(), 3);
        QCOMPARE(drill->noun(), QStringLiteral("Hund"));
        QCOMPARE(drill->hint(), QStringLiteral("dog"));

        QCOMPARE(drill->answer(Article::Das), Outcome::Wrong);
        QVERIFY(drill->isCorrecting());
        QCOMPARE(drill->entry(), QStringLiteral("der Hund"));
        QCOMPARE(drill->state().total, 1);
        QCOMPARE(drill->answer(Article::Die), Outcome::Ignored);
        QCOMPARE(drill->answer(Article::Der), Outcome::Corrected);
        QCOMPARE(drill->state().total, 1);
        QCOMPARE(drill->state().score, 0);
        QCOMPARE(drill->next(), drillSession::Next::Ask);

        QStringList asked;
        const Article wrongFirst[] = {Article::Der, Article::Das, Article::Die};
        for (int round = 0; round < 3; ++round) {
            QVERIFY(drill->ask(firstWaiting));
            asked.append(drill->entry());
            // Hund goes wrong a second time, in its own slot at the end.
            if (drill->entry() == QLatin1String("der Hund")) {
                QCOMPARE(drill->answer(wrongFirst[round]), Outcome::Wrong);
                QCOMPARE(drill->answer(Article::Der), Outcome::Corrected);
            } else {
                QCOMPARE(drill->answer(*articleDrill::articleOf(drill->entry())), Outcome::Right);
                // During the pause no key books anything.
                QCOMPARE(drill->answer(Article::Der), Outcome::Ignored);
            }
            QVERIFY(drill->next() != drillSession::Next::End);
        }
        QCOMPARE(asked, (QStringList{"die Katze", "das Pferd", "der Hund"}));
        QCOMPARE(drill->missedEntries(), QStringList{"der Hund"});
        QCOMPARE(drill->missedQuestions(), QStringList{"dog"});

        QVERIFY(drill->ask(firstWaiting));
        QCOMPARE(drill->answer(Article::Der), Outcome::Right);
        QCOMPARE(drill->next(), drillSession::Next::End);
        QVERIFY(drill->isOver());
        QCOMPARE(drill->answer(Article::Der), Outcome::Ignored);
    }

    // The figures of a whole drill: per article the nouns, those right at the first asking and those
    // missed; the running statistics as the main window counts them.
    void summaryFigures()
    {
        const Pairs pairs{{"der Hund", "dog"},    {"die Katze", "cat"},  {"das Pferd", "horse"},
                          {"der Tisch", "table"}, {"die Maus", "mouse"}, {"das Haus", "house"},
                          {"der Baum", "tree"},   {"spielen", "to play"}};
        auto drill = started(pairs);
        QVERIFY(drill);
        // Missed at their first asking: Katze and Haus (Haus twice).
        QMap<QString, int> missesLeft{{"die Katze", 1}, {"das Haus", 2}};
        int answers = 0;
        do {
            const Article right = *articleDrill::articleOf(drill->entry());
            if (missesLeft.value(drill->entry()) > 0) {
                --missesLeft[drill->entry()];
                const Article wrong = right == Article::Der ? Article::Die : Article::Der;
                QCOMPARE(drill->answer(wrong), Outcome::Wrong);
                QCOMPARE(drill->answer(right), Outcome::Corrected);
            } else {
                QCOMPARE(drill->answer(right), Outcome::Right);
            }
            ++answers;
            drill->updateStats(); // as after every answer: the longest run is raised here
        } while (goOn(*drill));
        QVERIFY(drill->isOver());
        QCOMPARE(answers, 7 + 3);

        const auto figures = drill->figures();
        QCOMPARE(figures[int(Article::Der)].nouns, 3);
        QCOMPARE(figures[int(Article::Der)].right, 3);
        QCOMPARE(figures[int(Article::Der)].missed, 0);
        QCOMPARE(figures[int(Article::Die)].nouns, 2);
        QCOMPARE(figures[int(Article::Die)].right, 1);
        QCOMPARE(figures[int(Article::Die)].missed, 1);
        QCOMPARE(figures[int(Article::Das)].nouns, 2);
        QCOMPARE(figures[int(Article::Das)].right, 1);
        QCOMPARE(figures[int(Article::Das)].missed, 1);
        QCOMPARE(drill->missedEntries(), (QStringList{"die Katze", "das Haus"}));
        QCOMPARE(drill->missedQuestions(), (QStringList{"cat", "house"}));

        const drillSession::Stats stats = drill->updateStats();
        QCOMPARE(stats.correct, 7);
        QCOMPARE(stats.wrong, 3);
        QCOMPARE(stats.percent, 70);
        QCOMPARE(stats.longestStreak, 3); // Pferd, Tisch and Maus, between the misses of Katze and Haus
        QCOMPARE(drill->remaining(), 0);
    }
};

LEXOMAND_TEST(ArticleDrillTest)
#include "tst_articledrill.moc"
