#include "core/articledrill.h"

#include "core/drillcontroller.h"
#include "core/keycodes.h"
#include "fakedrillview.h"
#include "testmain.h"
#include "widgettesting.h"

#include <QTest>

using articleDrill::Article;
using Choice = DrillController::Choice;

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

// An article drill as its window runs it: the rules, and a controller with a stand-in for the window.
struct RunningDrill
{
    explicit RunningDrill(const Pairs& pairs)
        : rules(nounsOf(pairs)), drill(view, articleDrill::policy, firstWaiting)
    {
        drill.setOptions(articleDrill::drillOptions());
        QObject::connect(&drill, &DrillController::answerBooked, [this](const BookedAnswer& answer) {
            rules.book(answer.expected, answer.question, answer.right);
        });
        drill.openList(rules.nounCount());
        drill.startTest(rules.nouns().entries, rules.nouns().questions);
    }
    const QString& entry() const { return drill.state().answer; }
    DrillController::Choice answer(Article article)
    {
        return drill.submitChoice(rules.accepts(drill.state(), article), articleDrill::articleText(article));
    }
    // The pause after a right answer is over; false when none was waiting.
    bool pauseOver()
    {
        if (!widgetTesting::timer(&drill, "tmrDelay")->isActive())
            return false;
        widgetTesting::fireTimer(&drill, "tmrDelay");
        return true;
    }

    articleDrill::Drill rules;
    FakeDrillView view;
    DrillController drill;
};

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

        // The pair on screen: the first with this question.
        DrillState onScreen;
        for (const auto& [entry, question] : pairs) {
            if (question == asked && onScreen.answer.isEmpty()) {
                onScreen.answer = entry;
                onScreen.question = question;
            }
        }
        const articleDrill::Drill rules(nouns);
        QCOMPARE(rules.nounHasSeveralArticles(onScreen), several);
        for (int i = 0; i < articleDrill::articleCount; ++i) {
            const QString article = articleDrill::articleText(Article(i));
            QCOMPARE(rules.accepts(onScreen, Article(i)), right.split(' ').contains(article));
        }
    }

    // A wrong article shows the whole entry and takes only the right one; the noun then comes back after
    // the nouns still waiting, and is listed once as missed however often it goes wrong.
    void wrongNounComesBackAfterTheOthers()
    {
        RunningDrill run(animals());
        QCOMPARE(run.rules.nounCount(), 3);
        QCOMPARE(run.view.take().last(), QStringLiteral("question dog"));
        QCOMPARE(run.entry(), QStringLiteral("der Hund"));

        QCOMPARE(run.answer(Article::Das), Choice::Wrong);
        QCOMPARE(run.drill.phase(), drillSession::Phase::Correcting);
        QCOMPARE(run.view.take(), (QStringList{"phase Correcting", "wrong dog: der Hund"}));
        QCOMPARE(run.drill.state().total, 1);
        QCOMPARE(run.answer(Article::Die), Choice::Ignored);
        // The right article after a wrong one: the next noun follows at once.
        QCOMPARE(run.answer(Article::Der), Choice::Corrected);
        QCOMPARE(run.drill.state().total, 1);
        QCOMPARE(run.drill.state().score, 0);
        QCOMPARE(run.view.take(), (QStringList{"phase Running", "hide mark", "question cat"}));

        QStringList asked;
        const Article wrongFirst[] = {Article::Der, Article::Das, Article::Die};
        for (int round = 0; round < 3; ++round) {
            asked.append(run.entry());
            // Hund goes wrong a second time, in its own slot at the end.
            if (run.entry() == QLatin1String("der Hund")) {
                QCOMPARE(run.answer(wrongFirst[round]), Choice::Wrong);
                QCOMPARE(run.answer(Article::Der), Choice::Corrected);
            } else {
                QCOMPARE(run.answer(*articleDrill::articleOf(run.entry())), Choice::Right);
                // During the pause no key books anything.
                QCOMPARE(run.answer(Article::Der), Choice::Ignored);
                QVERIFY(run.pauseOver());
            }
        }
        QCOMPARE(asked, (QStringList{"die Katze", "das Pferd", "der Hund"}));
        QCOMPARE(run.drill.state().missedAnswers, QStringList{"der Hund"});
        QCOMPARE(run.drill.state().missedQuestions, QStringList{"dog"});

        run.view.take();
        QCOMPARE(run.answer(Article::Der), Choice::Right);
        // The end stays on screen with the missed nouns until the window closes.
        QCOMPARE(run.view.take(), (QStringList{"right", "phase Over", "end"}));
        QCOMPARE(run.drill.phase(), drillSession::Phase::Over);
        QCOMPARE(run.answer(Article::Der), Choice::Ignored);
        QCOMPARE(run.drill.state().missedAnswers, QStringList{"der Hund"});
        run.drill.endTest();
        QCOMPARE(run.view.take(), QStringList{"phase ListOpen"}); // no review: it was the learner's choice
    }

    // The figures of a whole drill: per article the nouns, those right at the first asking and those
    // missed; the running statistics as the main window counts them.
    void summaryFigures()
    {
        const Pairs pairs{{"der Hund", "dog"},    {"die Katze", "cat"},  {"das Pferd", "horse"},
                          {"der Tisch", "table"}, {"die Maus", "mouse"}, {"das Haus", "house"},
                          {"der Baum", "tree"},   {"spielen", "to play"}};
        RunningDrill run(pairs);
        // Missed at their first asking: Katze and Haus (Haus twice).
        QMap<QString, int> missesLeft{{"die Katze", 1}, {"das Haus", 2}};
        int answers = 0;
        do {
            const Article right = *articleDrill::articleOf(run.entry());
            if (missesLeft.value(run.entry()) > 0) {
                --missesLeft[run.entry()];
                const Article wrong = right == Article::Der ? Article::Die : Article::Der;
                QCOMPARE(run.answer(wrong), Choice::Wrong);
                QCOMPARE(run.answer(right), Choice::Corrected);
            } else {
                QCOMPARE(run.answer(right), Choice::Right);
            }
            ++answers;
        } while (run.pauseOver() || run.drill.isAsking());
        QCOMPARE(run.drill.phase(), drillSession::Phase::Over);
        QCOMPARE(answers, 7 + 3);

        const auto figures = run.rules.figures();
        QCOMPARE(figures[int(Article::Der)].nouns, 3);
        QCOMPARE(figures[int(Article::Der)].right, 3);
        QCOMPARE(figures[int(Article::Der)].missed, 0);
        QCOMPARE(figures[int(Article::Die)].nouns, 2);
        QCOMPARE(figures[int(Article::Die)].right, 1);
        QCOMPARE(figures[int(Article::Die)].missed, 1);
        QCOMPARE(figures[int(Article::Das)].nouns, 2);
        QCOMPARE(figures[int(Article::Das)].right, 1);
        QCOMPARE(figures[int(Article::Das)].missed, 1);
        QCOMPARE(run.drill.state().missedAnswers, (QStringList{"die Katze", "das Haus"}));
        QCOMPARE(run.drill.state().missedQuestions, (QStringList{"cat", "house"}));

        const drillSession::Stats& stats = run.view.stats;
        QCOMPARE(stats.correct, 7);
        QCOMPARE(stats.wrong, 3);
        QCOMPARE(stats.percent, 70);
        QCOMPARE(stats.longestStreak, 3); // Pferd, Tisch and Maus, between the misses of Katze and Haus
        QCOMPARE(drillSession::remaining(run.drill.state()), 0);
    }
};

LEXOMAND_TEST(ArticleDrillTest)
#include "tst_articledrill.moc"
