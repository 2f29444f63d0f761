/*
 * Drives vocabulary drills through the main window and checks which questions come, how answers
 * are judged and what is left at the end. startTest writes a list file, opens it, sets the options
 * on the window and starts; answer then enters one reply and cuts short the pause before the next
 * question. Tests that expect modal windows create a ModalWatcher first, which deals with them
 * through closeEverything and lists the names seen. Message boxes are announced to the fixture
 * with expect before the step that opens them. Tests of random order set the seed before they
 * start.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "appfixture.h"
#include "modalwatcher.h"
#include "core/random.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// Both sides of a pair carry the same number, counted from 1, so "wort3" tells a test which
// English word belongs to it and where the pair stands in the file.
QList<std::pair<QString, QString>> numbered(int count)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= count; ++i)
        pairs.append({QStringLiteral("wort%1").arg(i), QStringLiteral("word%1").arg(i)});
    return pairs;
}

// The defaults give a test, not practice, over all pairs in file order, with the English side
// shown and the capital check on. words counts only when all is false.
struct Options
{
    bool practice = false;
    bool random = false;
    bool all = true;
    int words = 0;
    bool normal = true;
    bool grammar = true;
};

// Opens the pairs as a list and starts a test with the given options.
frmLexomand* startTest(AppFixture& app, const QList<std::pair<QString, QString>>& pairs, const Options& options)
{
    const QString path = app.writeList(QStringLiteral("Liste.txt"), pairs);
    if (!app.main() && !app.start())
        return nullptr;
    frmLexomand* w = app.main();
    w->CommonDialogList.FileName = path;
    if (!w->doOpen())
        return nullptr;
    // The options are set before the start, because mnuStart_Click builds the question list from
    // them.
    w->ModeIsPractice = options.practice;
    w->doRandom = options.random;
    w->optAll = options.all;
    w->selectedNumWords = options.words;
    w->askEnglish = options.normal;
    w->checkGrammar = options.grammar;
    w->mnuStart_Click();
    return w;
}

// Types an answer and presses Enter, as the learner does; the next question follows at once.
void answer(frmLexomand* w, const QString& text)
{
    w->guess->setText(text);
    QTest::keyClick(w->guess, Qt::Key_Return);
    // After a right answer the window waits on tmrDelay before the next question. Calling its
    // handler here cuts the wait short and keeps long drills fast.
    if (w->tmrDelay->isActive())
        w->tmrDelay_Timer();
}

// Closes the correction window without typing, names a new high score "Tester", and closes the rest.
void closeEverything(QWidget* modal)
{
    if (modal->objectName() == QLatin1String("frmScoreName")) {
        modal->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Tester"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return;
    }
    modal->close();
}
} // namespace

class frmLexomandDrillTest : public QObject
{
    Q_OBJECT

private slots:
    void orderedPracticeKeepsTheFirstPairsAndRequeuesWrongOnes()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        options.all = false;
        options.words = 3;
        frmLexomand* w = startTest(app, numbered(10), options);
        QCOMPARE(w->TestLimit, 3);
        QCOMPARE(w->gerList, QStringList({"wort1", "wort2", "wort3"}));
        QCOMPARE(w->engDisplay->text(), QStringLiteral("word1"));
        QCOMPARE(w->lblRemaining->text(), QStringLiteral("3"));

        // A wrong answer in practice sends the pair to the end of the queue: 1, 2, 3 becomes 2, 3,
        // 1. The remaining count stays at 3, since only right answers lower it.
        answer(w, QStringLiteral("falsch"));
        QCOMPARE(watcher.seen(), QStringList{"frmWrong"});
        QCOMPARE(w->gerList, QStringList({"wort2", "wort3", "wort1"}));
        QCOMPARE(w->engDisplay->text(), QStringLiteral("word2"));
        QCOMPARE(w->lblRemaining->text(), QStringLiteral("3"));

        answer(w, QStringLiteral("wort2"));
        QCOMPARE(w->lblRemaining->text(), QStringLiteral("2"));
        answer(w, QStringLiteral("wort3"));
        QCOMPARE(w->engDisplay->text(), QStringLiteral("word1"));
        answer(w, QStringLiteral("wort1"));
        QTRY_VERIFY(!w->isTestRunning());
        QCOMPARE(watcher.seen(), QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
    }

    void randomPracticeKeepsChosenPairsInFileOrder()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        options.random = true;
        options.all = false;
        options.words = 3;
        seedRnd(7);
        frmLexomand* w = startTest(app, numbered(10), options);
        QCOMPARE(w->gerList.size(), 3);
        QCOMPARE(w->TestLimit, 3);
        int last = 0;
        for (int i = 0; i < 3; ++i) {
            // mid(4) drops "wort" and leaves the number. Each must be greater than the last, which
            // proves both the file order and that no pair was drawn twice.
            const int number = w->gerList.at(i).mid(4).toInt();
            QVERIFY(number > last);
            QCOMPARE(w->engList.at(i), QStringLiteral("word%1").arg(number));
            last = number;
        }
        QVERIFY(w->gerList.contains(w->ger));
    }

    void orderedTestEndsAfterTheChosenNumberOfAnswers()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.all = false;
        options.words = 5;
        frmLexomand* w = startTest(app, numbered(10), options);
        QCOMPARE(w->TestLimit, 5);
        QCOMPARE(w->gerList.size(), 5); // only the pairs the test asks are read
        QStringList asked;
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(w->isTestRunning());
            asked.append(w->engDisplay->text());
            // The second answer is wrong on purpose. Unlike practice, a test doesn't ask the pair
            // again: the five questions still run from word1 to word5 and then stop.
            answer(w, i == 2 ? QStringLiteral("nein") : w->ger);
        }
        QTRY_VERIFY(!w->isTestRunning());
        QCOMPARE(asked, QStringList({"word1", "word2", "word3", "word4", "word5"}));
        QCOMPARE(watcher.seen(), QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
        QVERIFY(w->wrongGer.isEmpty());
        QCOMPARE(w->TestLimit, 5);
    }

    void randomTestOfAllWordsAsksEachPairOnce()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.random = true;
        seedRnd(11);
        frmLexomand* w = startTest(app, numbered(6), options);
        QStringList asked;
        // The answers are taken from ger and so are right, and the loop runs until the test ends
        // by itself. The order depends on the seed, so the questions are sorted before they are
        // compared.
        while (w->isTestRunning()) {
            asked.append(w->engDisplay->text());
            answer(w, w->ger);
        }
        QCOMPARE(asked.size(), 6);
        asked.sort();
        QCOMPARE(asked, QStringList({"word1", "word2", "word3", "word4", "word5", "word6"}));
    }

    void testModeWithMoreWordsThanTheListAsksEveryPair()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.all = false;
        options.words = 10;
        frmLexomand* w = startTest(app, numbered(3), options);
        QCOMPARE(w->TestLimit, 3);
        for (int i = 0; i < 3; ++i)
            answer(w, w->ger);
        QTRY_VERIFY(!w->isTestRunning());
    }

    void reverseDirectionAsksTheGermanSide()
    {
        AppFixture app;
        Options options;
        options.normal = false;
        frmLexomand* w = startTest(app, {{"der Hund", "dog"}, {"die Katze", "cat"}}, options);
        QCOMPARE(w->engDisplay->text(), QStringLiteral("der Hund"));
        // ger holds the expected answer whatever its language: here the German side is shown and
        // "dog" is awaited.
        QCOMPARE(w->ger, QStringLiteral("dog"));
        answer(w, QStringLiteral("dog"));
        QCOMPARE(w->score, 1);
    }

    // With checks on, all rows fit one pattern: a wrong answer brings the reminder when it starts
    // with the right article and the character after "der " isn't a capital from A to Z. That
    // character is h in "der hund", a second space in "der  Hund" and Ä in "der Ärgers", so a noun
    // with a capital can bring the reminder too. A wrong or absent article brings none.
    void judging_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("grammar");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("reminder");
        QTest::newRow("spaces_at_ends_forgiven") << "der Hund" << "  der Hund " << true << true << false;
        QTest::newRow("lower_case_noun") << "der Hund" << "der hund" << true << false << true;
        QTest::newRow("lower_case_noun_no_checks") << "der Hund" << "der hund" << false << false << false;
        QTest::newRow("without_article") << "der Hund" << "hund" << true << false << false;
        QTest::newRow("wrong_article") << "der Hund" << "die Hund" << true << false << false;
        QTest::newRow("two_spaces") << "der Hund" << "der  Hund" << true << false << true;
        QTest::newRow("umlaut_capital_right") << "der Ärger" << "der Ärger" << true << true << false;
        QTest::newRow("umlaut_lower_case") << "der Ärger" << "der ärger" << true << false << true;
        QTest::newRow("umlaut_capital_is_no_A_to_Z") << "der Ärger" << "der Ärgers" << true << false << true;
    }

    void judging()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, grammar);
        QFETCH(bool, right);
        QFETCH(bool, reminder);
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        options.grammar = grammar;
        options.all = true;
        // The second pair keeps the practice going after a right answer, so that score and total
        // are read while it still runs.
        frmLexomand* w = startTest(app, {{expected, "question"}, {"zwei", "two"}}, options);
        if (reminder)
            app.boxes().expect(MsgResult::Ok);
        answer(w, typed);
        QCOMPARE(w->score, right ? 1 : 0);
        QCOMPARE(w->total, 1);
        QCOMPARE(app.boxes().calls().size(), reminder ? 1 : 0);
        if (reminder) {
            QCOMPARE(app.boxes().calls().first().text, QStringLiteral("Don't forget to capitalize your nouns!"));
            QCOMPARE(app.boxes().calls().first().title, QStringLiteral("Always Capitalize the Nouns!"));
            QCOMPARE(app.boxes().calls().first().icon, MsgIcon::Warning);
        }
        QCOMPARE(watcher.seen().contains(QStringLiteral("frmWrong")), !right);
    }

    void emptyAnswerSometimesTeases()
    {
        int teased = 0;
        int quiet = 0;
        // Tries seeds until one has teased and one hasn't, at most 40. Each round has its own
        // fixture, so the count of boxes starts from nothing.
        for (quint64 seed = 1; seed <= 40 && (teased == 0 || quiet == 0); ++seed) {
            seedRnd(seed);
            // Looks ahead at the first draw after the seed. Only draws from 0.25 up to, but not
            // including, 0.5 give 1, so the tease is due in one of four cases: 0.3 gives 1, 0.6
            // gives 2.
            const bool due = int(std::floor(4 * rnd())) == 1;
            AppFixture app;
            ModalWatcher watcher(closeEverything);
            Options options;
            options.practice = true;
            frmLexomand* w = startTest(app, {{"eins", "one"}, {"zwei", "two"}}, options);
            if (due)
                app.boxes().expect(MsgResult::Ok);
            // Seeded again, because starting the test may have used up draws. The first draw
            // inside answer is then the same one that set due.
            seedRnd(seed);
            answer(w, QString());
            QCOMPARE(app.boxes().calls().size(), due ? 1 : 0);
            if (due) {
                QCOMPARE(app.boxes().calls().first().text, QStringLiteral("You're not even going to try?!"));
                QCOMPARE(app.boxes().calls().first().title, QStringLiteral("Oops!"));
                QCOMPARE(app.boxes().calls().first().icon, MsgIcon::Question);
            }
            (due ? teased : quiet) += 1;
        }
        QVERIFY(teased > 0 && quiet > 0);
    }

    void spacesAreNeverTeased()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, {{"eins", "one"}, {"zwei", "two"}}, options);
        // If blanks were teased like an empty answer, one time in four, twelve in a row would stay
        // quiet in only about 3 of 100 runs (0.75 to the power of 12).
        for (int i = 0; i < 12; ++i)
            answer(w, QStringLiteral("   "));
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void wrongPairsAreRecordedOnce()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        // The pairs share their German side, so comparing that alone would lose the second. Five
        // wrong answers ask bank, bench, bank, bench, bank, yet each pair is recorded once, with
        // its halves at the same place in both lists.
        frmLexomand* w = startTest(app, {{"die Bank", "bank"}, {"die Bank", "bench"}}, options);
        for (int i = 0; i < 5; ++i)
            answer(w, QStringLiteral("nein"));
        QCOMPARE(w->wrongGer, QStringList({"die Bank", "die Bank"}));
        QCOMPARE(w->wrongEng, QStringList({"bank", "bench"}));
    }

    void enterTwiceBooksOneAnswer()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(3), options);
        // The answer helper isn't used here, since it would cut the wait short. The second Enter
        // arrives during that wait and must not count.
        w->guess->setText(QStringLiteral("wort1"));
        QTest::keyClick(w->guess, Qt::Key_Return);
        QTest::keyClick(w->guess, Qt::Key_Return);
        QCOMPARE(w->total, 1);
        QCOMPARE(w->score, 1);
    }

    void nextQuestionWaitsAfterARightAnswer()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(3), options);
        w->guess->setText(QStringLiteral("wort1"));
        QTest::keyClick(w->guess, Qt::Key_Return);
        QVERIFY(w->imgRight->isVisible());
        QVERIFY(!w->btnGuess->isEnabled());
        // The question must still stand after 300 ms and then change within two seconds. The lower
        // bound catches a pause that is left out, the upper one a timer that doesn't fire.
        QTest::qWait(300);
        QCOMPARE(w->engDisplay->text(), QStringLiteral("word1"));
        QTRY_COMPARE_WITH_TIMEOUT(w->engDisplay->text(), QStringLiteral("word2"), 2000);
        QVERIFY(w->btnGuess->isEnabled());
        QVERIFY(w->guess->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!w->imgRight->isVisible(), 2000);
    }

    void endingATestCancelsTheWaitingQuestion()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(3), options);
        answer(w, QStringLiteral("wort1"));
        // Entered without the helper, so that tmrDelay is still running when the test is ended. A
        // timer that survived would put a new question into a drill that is over.
        w->guess->setText(QStringLiteral("wort2"));
        QTest::keyClick(w->guess, Qt::Key_Return);
        QVERIFY(w->tmrDelay->isActive());
        w->mnuEnd->trigger();
        QVERIFY(!w->tmrDelay->isActive());
        QVERIFY(!w->guess->isEnabled());
        QVERIFY(w->engDisplay->text().isEmpty());
    }

    void endTestShowsWrongWordsButNoScore()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(3), options);
        answer(w, QStringLiteral("falsch"));
        answer(w, QStringLiteral("wort2"));
        w->mnuEnd->trigger();
        QTRY_COMPARE(watcher.seen(), QStringList({"frmWrong", "frmWrongWords"}));
        QVERIFY(w->wrongGer.isEmpty());
        QCOMPARE(w->total, 0);
        QCOMPARE(w->lblRemaining->text(), QStringLiteral("0"));
        // The last test's figures stay until the next test starts.
        QCOMPARE(w->txtCorrect->text(), QStringLiteral("1"));
        QCOMPARE(w->txtWrong->text(), QStringLiteral("1"));
    }

    void listWithoutPairsEndsAtOnceWithoutScore()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        frmLexomand* w = startTest(app, {}, Options());
        QVERIFY(!w->isTestRunning());
        QVERIFY(!w->guess->isEnabled());
        // A window could still come up through the event loop after startTest returns; the short
        // wait gives it the chance to be seen.
        QTest::qWait(50);
        QVERIFY(watcher.seen().isEmpty());
        QCOMPARE(w->scoFinalScore, 0);
    }

    void listDeletedSinceOpeningStartsNoTest()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* w = app.main();
        w->CommonDialogList.FileName = app.writeList(QStringLiteral("Weg.txt"), numbered(3));
        QVERIFY(w->doOpen());
        // The file goes after doOpen has accepted it, so the failure comes from the start, which
        // needs the file again.
        QFile::remove(w->CommonDialogList.FileName);
        app.boxes().expect(MsgResult::Ok);
        w->mnuStart->trigger();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().calls().first().text, QStringLiteral("File not found: 'Weg.txt'"));
        QVERIFY(!w->isTestRunning());
        QVERIFY(!w->guess->isEnabled());
        QVERIFY(w->mnuStart->isEnabled());
    }

    void statisticsAfterAnswers()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(10), options);
        // The fifth of seven answers is wrong. That gives 6 right, a longest streak of 4 and a
        // current one of 2. The percentage is cut, not rounded: 6 / 7 is 85.7 and shows as 85.
        const QStringList typed = {"wort1", "wort2", "wort3", "wort4", "x", "wort6", "wort7"};
        for (const QString& text : typed)
            answer(w, text);
        QCOMPARE(w->txtCorrect->text(), QStringLiteral("6"));
        QCOMPARE(w->txtWrong->text(), QStringLiteral("1"));
        QCOMPARE(w->txtPercent->text(), QStringLiteral("85"));
        QCOMPARE(w->streakDisp->text(), QStringLiteral("2"));
        QCOMPARE(w->longestStreakDisp->text(), QStringLiteral("4"));
        // 16 seconds over 7 answers is 2.28, shown as 2.2, so this figure is cut too. The timer
        // tick that follows adds one second and gives 00:17.
        w->setElapsedSeconds(16);
        w->updateStats();
        QCOMPARE(w->lblSecPerWord->text(), QStringLiteral("2.2"));
        w->tmrTimer_Timer();
        QCOMPARE(w->lblTimer->text(), QStringLiteral("00:17"));
    }

    void typingOnTheGuessButtonGoesToTheAnswer()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, numbered(3), options);
        w->guess->setText(QStringLiteral("wo"));
        w->btnGuess->setFocus();
        // R without Shift adds "r" and T with Shift adds "T" at the end of "wo", while 1 with Ctrl
        // adds nothing. The cursor must stand after the last letter, so that typing can go on
        // there.
        QTest::keyClick(w->btnGuess, Qt::Key_R);
        QTest::keyClick(w->btnGuess, Qt::Key_T, Qt::ShiftModifier);
        QTest::keyClick(w->btnGuess, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(w->guess->text(), QStringLiteral("worT"));
        QCOMPARE(w->guess->cursorPosition(), 4);
    }

    void altKeysTypeUmlautsInTheAnswer()
    {
        AppFixture app;
        Options options;
        options.practice = true;
        frmLexomand* w = startTest(app, {{"Mädchen", "girl"}}, options);
        QTest::keyClicks(w->guess, QStringLiteral("M"));
        QTest::keyClick(w->guess, Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(w->guess, QStringLiteral("dchen"));
        QCOMPARE(w->guess->text(), QStringLiteral("Mädchen"));
    }
};

LEXOMAND_TEST(frmLexomandDrillTest)
#include "tst_frmlexomanddrill.moc"
