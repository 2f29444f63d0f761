#include "core/drillsession.h"

#include "testmain.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

using drillSession::Next;

namespace {
// Hands out a fixed sequence of draws and counts how many were taken; a draw past its end fails the test.
struct FixedDraws
{
    QList<double> values;
    int used = 0;

    drillSession::Draw function()
    {
        return [this] {
            if (used >= values.size()) {
                ++used;
                QTest::qFail("a draw more than the test planned", __FILE__, __LINE__);
                return 0.0;
            }
            return values.at(used++);
        };
    }
};

// Runs the cycle the way a drill window does: start, then for each answer book it and ask the next pair.
// Each answer reports what the window would do next.
struct Drill
{
    DrillState state;
    TestOptions options;
    drillSession::Policy policy;
    FixedDraws draws;
    drillSession::Answer last;

    Next start(const QStringList& answers, const QStringList& questions)
    {
        state.pairCount = int(answers.size());
        return ask(drillSession::startTest(state, answers, questions, options, policy, draws.function()));
    }

    // The learner types an answer; a wrong one is then retyped in the correction window, which closes only on
    // the answer it was given as due.
    Next answer(const QString& typed, const QString& retyped = QString())
    {
        last = drillSession::submitAnswer(state, options, policy, typed, draws.function(), QLocale::c());
        if (!last.verdict.right && !drillCycle::isRightAnswer(retyped, last.expected))
            QTest::qFail(qPrintable("the correction does not close on " + retyped), __FILE__, __LINE__);
        return ask(last.next);
    }

    void seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            drillSession::tick(state);
    }

    Next ask(Next next)
    {
        if (next != Next::End)
            drillSession::getwords(state, options, draws.function());
        return next;
    }
};

QStringList animals()
{
    return {"der Hund", "die Katze", "das Pferd", "die Kuh", "der Esel"};
}

QStringList animalsEnglish()
{
    return {"dog", "cat", "horse", "cow", "donkey"};
}

QStringList numbered(const QString& prefix, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

// One answer of a whole test, and what submitAnswer must report for it.
struct Step
{
    QString typed;
    QString question; // the pair on screen, as the correction window gets it
    QString expected;
    bool right = false;
    bool reminder = false;
    bool tease = false;
    int correct = 0;
    int wrong = 0;
    int longestStreak = 0;
    Next next = Next::End;
    QStringList waiting; // the questions still in the working lists afterwards, in order
};

// The number at the end of each text ("word12" -> "12"), joined with commas: a sequence a test can spell.
QString numbersOf(const QStringList& texts)
{
    QStringList numbers;
    for (const QString& text : texts)
        numbers.append(text.mid(4));
    return numbers.join(u',');
}
} // namespace

Q_DECLARE_METATYPE(Step)

class DrillSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void practiceTest();
    void testModeTest();
    void spellingHelperTest();
    void wholeTestsThroughSubmitAnswer_data();
    void wholeTestsThroughSubmitAnswer();
    void listWithoutPairsEndsAtOnce();
    void mixedTurnsEachPairAfterTheCut_data();
    void mixedTurnsEachPairAfterTheCut();
    void seededSequence_data();
    void seededSequence();
    void readTestPairs_data();
    void readTestPairs();
};

void DrillSessionTest::practiceTest()
{
    Drill drill;
    drill.options.practice = true;
    drill.options.chosenCount = 3;
    drill.options.direction = Direction::Normal;
    drill.options.capitalReminder = true;

    QCOMPARE(drill.start(animals(), animalsEnglish()), Next::Ask);
    QCOMPARE(drill.state.answers.toList(), QStringList({"der Hund", "die Katze", "das Pferd"}));
    QCOMPARE(drill.state.testLimit, 3);
    QCOMPARE(drillSession::remaining(drill.state), 3);
    QCOMPARE(drill.state.question, QStringLiteral("dog"));

    drill.seconds(5);
    QCOMPARE(drill.answer("der Hund"), Next::AskAfterDelay);
    QCOMPARE(drill.state.question, QStringLiteral("cat"));
    QCOMPARE(drillSession::remaining(drill.state), 2);

    // Wrong: the reminder, the pair recorded, and it goes behind the pair still waiting.
    drill.seconds(6);
    QCOMPARE(drill.answer("die katze", "die Katze"), Next::Ask);
    QVERIFY(drill.last.verdict.capitalReminder);
    QVERIFY(!drill.last.teaseEmptyAnswer);
    QCOMPARE(drill.state.missedAnswers, QStringList{"die Katze"});
    QCOMPARE(drill.state.missedQuestions, QStringList{"cat"});
    QCOMPARE(drill.state.answers.toList(), QStringList({"das Pferd", "die Katze"}));
    QCOMPARE(drill.state.question, QStringLiteral("horse"));
    QCOMPARE(drillSession::remaining(drill.state), 2); // a wrong answer brings the end no nearer
    const drillSession::Stats afterWrong = drillSession::updateStats(drill.state);
    QCOMPARE(afterWrong.correct, 1);
    QCOMPARE(afterWrong.wrong, 1);
    QCOMPARE(afterWrong.percent, 50);
    QCOMPARE(afterWrong.currentStreak, 0);
    QCOMPARE(afterWrong.longestStreak, 1);

    drill.seconds(5);
    QCOMPARE(drill.answer("das Pferd"), Next::AskAfterDelay);
    QCOMPARE(drill.state.question, QStringLiteral("cat")); // the requeued pair comes back
    drill.seconds(6);
    QCOMPARE(drill.answer("  die Katze "), Next::End);
    QVERIFY(drill.state.answers.isEmpty());

    // 3 right of 4 in 22 s: 5.5 s an answer, time factor 96, 4 time points, no perfect bonus.
    const drillSession::Stats end = drillSession::updateStats(drill.state);
    QCOMPARE(end.correct, 3);
    QCOMPARE(end.wrong, 1);
    QCOMPARE(end.percent, 75);
    QCOMPARE(end.currentStreak, 2);
    QCOMPARE(end.longestStreak, 2);
    QCOMPARE(drillSession::updateStats(drill.state, QLocale::c()).secondsPerWord, QStringLiteral("5.5"));
    QCOMPARE(drillSession::clockText(drill.state), QStringLiteral("00:22"));
    QCOMPARE(drillSession::finalScore(drill.state, drill.policy), std::optional<qint64>(90));
    QCOMPARE(drill.draws.used, 0);

    drillSession::endTest(drill.state, drill.options);
    QVERIFY(drill.state.missedAnswers.isEmpty() && drill.state.missedQuestions.isEmpty());
    QCOMPARE(drill.state.total, 0);
    QCOMPARE(drill.state.score, 0);
    QCOMPARE(drill.state.currentStreak, 0);
    QCOMPARE(drill.state.longestStreak, 0);
    QCOMPARE(drill.state.position, 1);
    QCOMPARE(drill.state.testLimit, 5); // practice mode: the whole list next time
    QVERIFY(!drill.state.lastWasCorrect);
}

void DrillSessionTest::testModeTest()
{
    Drill drill;
    drill.options.random = true;
    drill.options.chosenCount = 3;
    drill.options.direction = Direction::Reverse;
    drill.options.capitalReminder = true;
    // Picks 3 of 5 (horse), 4 of 4 (donkey), 1 of 3 (dog), then the tease of the empty answer.
    drill.draws.values = {0.5, 0.9, 0.0, 0.3};

    QCOMPARE(drill.start(animals(), animalsEnglish()), Next::Ask);
    QCOMPARE(drill.state.answers.size(), 5); // test mode asks some of all the pairs
    QCOMPARE(drill.state.testLimit, 3);
    QCOMPARE(drill.state.question, QStringLiteral("das Pferd"));
    QCOMPARE(drill.state.position, 3);

    QCOMPARE(drill.answer("horse"), Next::AskAfterDelay);
    QCOMPARE(drill.state.question, QStringLiteral("der Esel"));
    QCOMPARE(drill.answer("mule", "donkey"), Next::Ask);
    QVERIFY(!drill.last.verdict.capitalReminder);
    QCOMPARE(drill.state.answers.toList(), QStringList({"dog", "cat", "cow"})); // asked once, right or wrong
    QCOMPARE(drill.state.question, QStringLiteral("der Hund"));
    drill.seconds(12);
    QCOMPARE(drill.answer("", "dog"), Next::End);
    QVERIFY(drill.last.teaseEmptyAnswer);
    QCOMPARE(drill.draws.used, 4);

    QCOMPARE(drill.state.missedAnswers, QStringList({"donkey", "dog"}));
    QCOMPARE(drill.state.missedQuestions, QStringList({"der Esel", "der Hund"}));
    const drillSession::Stats end = drillSession::updateStats(drill.state, QLocale::c());
    QCOMPARE(end.percent, 33);
    QCOMPARE(end.secondsPerWord, QStringLiteral("4"));
    // 1 right, longest run 1, 4 s an answer: full time factor, 3 time points.
    QCOMPARE(drillSession::finalScore(drill.state, drill.policy), std::optional<qint64>(50));

    drillSession::endTest(drill.state, drill.options);
    QCOMPARE(drill.state.testLimit, 3); // the chosen count again
    QCOMPARE(drill.state.position, 1);
    QCOMPARE(drill.state.answers.toList(), QStringList({"cat", "cow"})); // left for the next start to refill
}

void DrillSessionTest::spellingHelperTest()
{
    Drill drill;
    drill.policy = drillSession::spellingDrill;
    drill.options.practice = true;
    drill.options.random = false;
    drill.options.chosenCount = 2;
    drill.options.direction =
        Direction::Reverse; // the German side is shown and spelt, the English is its translation
    drill.options.capitalReminder = true;
    // The cut is random even in list order: pair 1 goes (4 * .6 >= 2), pair 2 stays (3 * .1 < 2), pair 3
    // goes (2 * .9 >= 1), pair 4 must stay.
    drill.draws.values = {0.6, 0.1, 0.9};

    QCOMPARE(
        drill.start({"das Haus", "die Maus", "der Baum", "der Zug"}, {"house", "mouse", "tree", "train"}),
        Next::Ask);
    QCOMPARE(drill.state.questions.toList(), QStringList({"die Maus", "der Zug"}));
    QCOMPARE(drill.state.testLimit, 2);
    QCOMPARE(drill.state.question, QStringLiteral("die Maus"));
    QCOMPARE(drill.state.answer, QStringLiteral("mouse"));

    QCOMPARE(drill.answer("die Maus"), Next::AskAfterDelay);
    // The shown word is what must be typed; the reminder works on it. After a wrong answer the next word
    // still waits for the delay.
    QCOMPARE(drill.answer("der zug", "der Zug"), Next::AskAfterDelay);
    QVERIFY(drill.last.verdict.capitalReminder);
    QVERIFY(drill.state.lastWasCorrect);
    QCOMPARE(drill.state.missedQuestions, QStringList{"der Zug"});
    QCOMPARE(drill.state.missedAnswers, QStringList{"train"});
    QCOMPARE(drill.state.question, QStringLiteral("der Zug"));
    QCOMPARE(drill.answer("der Zug"), Next::End);
    QCOMPARE(drill.draws.used, 3);
    QCOMPARE(drill.state.score, 2);
    QCOMPARE(drill.state.total, 3);
    QCOMPARE(drillSession::finalScore(drill.state, drill.policy), std::nullopt);

    drillSession::endTest(drill.state, drill.options);
    QVERIFY(!drill.state.lastWasCorrect);
    QCOMPARE(drill.state.testLimit, 4);
}

void DrillSessionTest::wholeTestsThroughSubmitAnswer_data()
{
    QTest::addColumn<bool>("spelling");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<Step>>("steps");

    // Each step: typed; question and expected answer; right, reminder, tease; correct, wrong, longest
    // streak; what comes next; the questions still waiting.
    // Practice, in list order: the empty answer is teased (.3), the missed pair goes behind the one waiting,
    // comes back, is missed again without its capital and retyped right at last.
    // clang-format off
    QTest::newRow("practice") << false << false << 0 << QStringList{"der Hund", "die Katze", "das Pferd"}
        << QStringList{"dog", "cat", "horse"} << QList<double>{0.3} << QList<Step>{
        {"der Hund", "dog", "der Hund", true, false, false, 1, 0, 1, Next::AskAfterDelay, {"cat", "horse"}},
        {"", "cat", "die Katze", false, false, true, 1, 1, 1, Next::Ask, {"horse", "cat"}},
        {"das Pferd", "horse", "das Pferd", true, false, false, 2, 1, 1, Next::AskAfterDelay, {"cat"}},
        {"die katze", "cat", "die Katze", false, true, false, 2, 2, 1, Next::Ask, {"cat"}},
        {"die Katze", "cat", "die Katze", true, false, false, 3, 2, 1, Next::End, {}}};
    // clang-format on
    // The Spelling Helper spells the German side with its translation beside it: the word shown is the one
    // due. Two of three words, cut at random (.9 drops the first); once a word was right, every later one
    // waits for the delay, also after a wrong answer (teased at .4).
    // clang-format off
    QTest::newRow("spelling") << true << false << 2 << QStringList{"das Haus", "die Maus", "der Baum"}
        << QStringList{"house", "mouse", "tree"} << QList<double>{0.9, 0.4} << QList<Step>{
        {"die maus", "die Maus", "die Maus", false, true, false, 0, 1, 0, Next::Ask,
         {"der Baum", "die Maus"}},
        {"der Baum", "der Baum", "der Baum", true, false, false, 1, 1, 1, Next::AskAfterDelay, {"die Maus"}},
        {"", "die Maus", "die Maus", false, false, true, 1, 2, 1, Next::AskAfterDelay, {"die Maus"}},
        {" die Maus", "die Maus", "die Maus", true, false, false, 2, 2, 1, Next::End, {}}};
    // clang-format on
    // Both directions, mixed: the draws (.1, .6, .4) turn the dog and the horse. Each answer is judged
    // against the pair as it was asked: the German noun typed for "der Hund" is wrong and earns no
    // reminder, since an English word was due; the reminder comes only where the German noun is.
    // clang-format off
    QTest::newRow("mixed") << false << true << 0 << QStringList{"der Hund", "die Katze", "das Pferd"}
        << QStringList{"dog", "cat", "horse"} << QList<double>{0.1, 0.6, 0.4} << QList<Step>{
        {"der hund", "der Hund", "dog", false, false, false, 0, 1, 0, Next::Ask,
         {"cat", "das Pferd", "der Hund"}},
        {"die katze", "cat", "die Katze", false, true, false, 0, 2, 0, Next::Ask,
         {"das Pferd", "der Hund", "cat"}},
        {"horse", "das Pferd", "horse", true, false, false, 1, 2, 1, Next::AskAfterDelay, {"der Hund", "cat"}},
        {"dog", "der Hund", "dog", true, false, false, 2, 2, 2, Next::AskAfterDelay, {"cat"}},
        {"die Katze", "cat", "die Katze", true, false, false, 3, 2, 3, Next::End, {}}};
    // clang-format on
}

void DrillSessionTest::wholeTestsThroughSubmitAnswer()
{
    QFETCH(bool, spelling);
    QFETCH(bool, mixed);
    QFETCH(int, count);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QList<double>, draws);
    QFETCH(QList<Step>, steps);

    Drill drill;
    drill.policy = spelling ? drillSession::spellingDrill : drillSession::vocabularyDrill;
    drill.options.practice = true;
    drill.options.allPairs = count == 0;
    drill.options.chosenCount = count;
    drill.options.direction = mixed ? Direction::Mixed : !spelling ? Direction::Normal : Direction::Reverse;
    drill.options.capitalReminder = true;
    drill.draws.values = draws;

    QCOMPARE(drill.start(answers, questions), Next::Ask);
    for (const Step& step : steps) {
        const QString context = QStringLiteral("answer '%1'").arg(step.typed);
        QCOMPARE(drill.state.question, step.question);
        const Next next = drill.answer(step.typed, step.expected);
        const drillSession::Answer& answer = drill.last;
        QVERIFY2(answer.question == step.question && answer.expected == step.expected, qPrintable(context));
        QVERIFY2(answer.verdict.right == step.right, qPrintable(context));
        QVERIFY2(answer.verdict.capitalReminder == step.reminder, qPrintable(context));
        QVERIFY2(answer.teaseEmptyAnswer == step.tease, qPrintable(context));
        QVERIFY2(answer.stats.correct == step.correct && answer.stats.wrong == step.wrong,
                 qPrintable(context));
        QVERIFY2(answer.stats.longestStreak == step.longestStreak, qPrintable(context));
        QVERIFY2(answer.next == step.next && next == step.next, qPrintable(context));
        QCOMPARE(drill.state.questions.toList(), step.waiting);
    }
    QCOMPARE(drill.state.score, steps.last().correct);
    QCOMPARE(drill.state.total, steps.last().correct + steps.last().wrong);
    QCOMPARE(drill.draws.used, draws.size());
}

void DrillSessionTest::listWithoutPairsEndsAtOnce()
{
    Drill drill;
    drill.options.practice = true;
    QCOMPARE(drill.start({}, {}), Next::End);
    QCOMPARE(drill.state.testLimit, 0);
    QCOMPARE(drillSession::finalScore(drill.state, drill.policy), std::nullopt);
    // Asking anyway finds nothing rather than a pair that is not there.
    drill.state.answer = QStringLiteral("stale");
    QVERIFY(!drillSession::getwords(drill.state, drill.options, drill.draws.function()));
    QVERIFY(drill.state.answer.isEmpty());
    drill.options.random = true;
    QVERIFY(!drillSession::getwords(drill.state, drill.options, drill.draws.function()));
    QCOMPARE(drill.draws.used, 0);
}

void DrillSessionTest::mixedTurnsEachPairAfterTheCut_data()
{
    // clang-format off
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<bool>("spelling");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("whole_list") << false << false << 0 << QList<double>{0.2, 0.8, 0.8, 0.3}
        << QStringList{"one", "zwei", "drei", "four"} << QStringList{"eins", "two", "three", "vier"};
    QTest::newRow("whole_list_in_blocks") << true << false << 0 << QList<double>{0.2, 0.8, 0.8, 0.3}
        << QStringList{"one", "zwei", "drei", "four"} << QStringList{"eins", "two", "three", "vier"};
    // The cut keeps "zwei" and "vier" (.6, .1, .9, as readTestPairs shows), then only they are turned.
    QTest::newRow("cut_then_turned") << false << false << 2 << QList<double>{0.6, 0.1, 0.9, 0.2, 0.7}
        << QStringList{"two", "vier"} << QStringList{"zwei", "four"};
    QTest::newRow("cut_in_blocks") << true << false << 2 << QList<double>{0.6, 0.1, 0.9, 0.2, 0.7}
        << QStringList{"two", "vier"} << QStringList{"zwei", "four"};
    // The Spelling Helper types the word shown: it takes no draw for a turn.
    QTest::newRow("spelling_turns_nothing") << true << true << 0 << QList<double>{}
        << QStringList{"eins", "zwei", "drei", "vier"} << QStringList{"one", "two", "three", "four"};
    // clang-format on
}

void DrillSessionTest::mixedTurnsEachPairAfterTheCut()
{
    QFETCH(bool, blocks);
    QFETCH(bool, spelling);
    QFETCH(int, count);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);

    const QStringList first{"eins", "zwei", "drei", "vier"};
    const QStringList second{"one", "two", "three", "four"};
    TestOptions options;
    options.practice = true;
    options.random = true;
    options.allPairs = count == 0;
    options.chosenCount = count;
    options.direction = Direction::Mixed;
    const drillSession::Policy policy =
        spelling ? drillSession::spellingDrill : drillSession::vocabularyDrill;
    FixedDraws fixed{draws};
    DrillState state;
    if (blocks)
        drillSession::startTestPrep(state, TextList(first), TextList(second), options, policy,
                                    fixed.function());
    else
        drillSession::startTestPrep(state, first, second, options, policy, fixed.function());
    QCOMPARE(state.answers.toList(), answers);
    QCOMPARE(state.questions.toList(), questions);
    QCOMPARE(state.testLimit, int(answers.size()));
    QCOMPARE(fixed.used, draws.size());
}

void DrillSessionTest::seededSequence_data()
{
    // Answers follow the pattern, cycled: R right, W wrong (then retyped). The draws come from a seeded
    // generator, so each row pins the exact questions, wrong pairs and draws of one whole drill of 8 pairs.
    // clang-format off
    QTest::addColumn<bool>("spelling");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("draws");
    QTest::newRow("practice_random_all") << false << true << true << 0 << "RWWRRW" << 1u
        << "2,1,6,3,7,6,8,4,6,4,5,6,6,1,1,1" << "1,6,4" << 16;
    QTest::newRow("practice_ordered_cut") << false << true << false << 5 << "WRRW" << 2u
        << "1,2,3,4,5,1,4,5,5,5" << "1,4,5" << 0;
    QTest::newRow("practice_random_cut") << false << true << true << 5 << "RRW" << 7u
        << "3,5,8,8,6,7,7" << "8,7" << 11;
    QTest::newRow("test_random_count") << false << false << true << 6 << "RW" << 3u
        << "5,2,6,3,7,4" << "2,3,4" << 6;
    QTest::newRow("test_ordered_all") << false << false << false << 0 << "WR" << 4u
        << "1,2,3,4,5,6,7,8" << "1,3,5,7" << 0;
    QTest::newRow("spelling_practice_cut") << true << true << false << 4 << "WRR" << 5u
        << "2,3,5,6,2,6" << "2,6" << 6;
    // clang-format on
}

void DrillSessionTest::seededSequence()
{
    QFETCH(bool, spelling);
    QFETCH(bool, practice);
    QFETCH(bool, random);
    QFETCH(int, count);
    QFETCH(QString, pattern);
    QFETCH(unsigned, seed);
    QFETCH(QString, asked);
    QFETCH(QString, wrong);
    QFETCH(int, draws);

    Drill drill;
    if (spelling)
        drill.policy = drillSession::spellingDrill;
    drill.options.practice = practice;
    drill.options.random = random;
    drill.options.allPairs = count == 0;
    drill.options.chosenCount = count;
    drill.options.direction = Direction::Normal;
    std::mt19937_64 generator(seed);
    for (int i = 0; i < 100; ++i)
        drill.draws.values.append(double(generator() >> 11) * 0x1.0p-53);

    QStringList shown;
    Next next = drill.start(numbered("wort", 8), numbered("word", 8));
    while (next != Next::End && shown.size() < 50) {
        shown.append(drill.state.question);
        const bool right = pattern.at((shown.size() - 1) % pattern.size()) == u'R';
        const QString answer = drillSession::expectedAnswer(drill.state, drill.policy);
        next = right ? drill.answer(answer) : drill.answer(QStringLiteral("falsch"), answer);
    }
    QCOMPARE(numbersOf(shown), asked);
    QCOMPARE(numbersOf(drill.state.missedQuestions), wrong);
    QCOMPARE(drill.draws.used, draws);
}

void DrillSessionTest::readTestPairs_data()
{
    // clang-format off
    QTest::addColumn<bool>("spelling");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ordered_practice_reads_the_first") << false << true << false << false << 2
        << QList<double>{} << QStringList{"eins", "zwei"};
    QTest::newRow("ordered_test_reads_the_first") << false << false << false << false << 2
        << QList<double>{} << QStringList{"eins", "zwei"};
    QTest::newRow("random_test_reads_a_random_set") << false << false << true << false << 2
        << QList<double>{0.6, 0.1, 0.9} << QStringList{"zwei", "vier"};
    QTest::newRow("spelling_practice_cut_is_random") << true << true << false << false << 2
        << QList<double>{0.6, 0.1, 0.9} << QStringList{"zwei", "vier"};
    QTest::newRow("spelling_test_in_order_is_not") << true << false << false << false << 2
        << QList<double>{} << QStringList{"eins", "zwei"};
    QTest::newRow("all_reads_all") << false << true << true << true << 2
        << QList<double>{} << QStringList{"eins", "zwei", "drei", "vier"};
    QTest::newRow("count_past_the_list_reads_all") << false << true << true << false << 9
        << QList<double>{} << QStringList{"eins", "zwei", "drei", "vier"};
    // clang-format on
}

void DrillSessionTest::readTestPairs()
{
    QFETCH(bool, spelling);
    QFETCH(bool, practice);
    QFETCH(bool, random);
    QFETCH(bool, all);
    QFETCH(int, count);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, expected);

    QTemporaryDir folder;
    const QString path = folder.filePath("Zahlen.txt");
    QVERIFY(
        listFiles::writeDoubleList(path, {"eins", "zwei", "drei", "vier"}, {"one", "two", "three", "four"})
            .ok);
    TestOptions options;
    options.practice = practice;
    options.random = random;
    options.allPairs = all;
    options.chosenCount = count;
    const drillSession::Policy& policy =
        spelling ? drillSession::spellingDrill : drillSession::vocabularyDrill;
    FixedDraws fixed{draws};
    const listFiles::PairList list = drillSession::readTestPairs(path, options, policy, fixed.function());
    QCOMPARE(list.status, listFiles::ReadStatus::Ok);
    QCOMPARE(list.answers, expected);
    QCOMPARE(list.questions.size(), expected.size());
    QCOMPARE(fixed.used, draws.size());

    // The main window's read: the same pairs in blocks, drawn alike.
    FixedDraws again{draws};
    const listFiles::PairColumns columns =
        drillSession::readTestColumns(path, options, policy, again.function());
    QCOMPARE(columns.status, listFiles::ReadStatus::Ok);
    QCOMPARE(columns.answers.toStringList(), expected);
    QCOMPARE(columns.questions.toStringList(), list.questions);
    QCOMPARE(again.used, draws.size());
}

LEXOMAND_TEST(DrillSessionTest)
#include "tst_drillsession.moc"
