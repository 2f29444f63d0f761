/*
 * Runs vocabulary tests through the real main window, then reads the result back from its labels,
 * its drill state and the modal windows that came up. A case opens a small list with chosen
 * options, triggers the start action, and types answers into the guess field as key events.
 * Answering through the helper fires the pending delay timer by hand, so a run goes from question
 * to question without waiting; cases about the delay itself press Enter or click Guess directly
 * instead. Modal windows go to a callback that closes them and are logged by object name, which
 * lets a case check their order. Random choices are seeded or replaced, or the checks hold for any
 * outcome.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "modalwatcher.h"
#include "core/random.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
using widgetTesting::labelText;
// Numbers run from 1, so numbered(3) gives wort1/word1 to wort3/word3 and a count of 0 gives an
// empty list. The shared number lets a case tell whether an answer and a question still belong
// together.
QList<std::pair<QString, QString>> numbered(int count)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= count; ++i)
        pairs.append({QStringLiteral("wort%1").arg(i), QStringLiteral("word%1").arg(i)});
    return pairs;
}

// Options in the Normal direction with the noun reminder on; a count of 0 means every word.
TestOptions drillOptions(bool practice, int words = 0, bool random = false)
{
    TestOptions options;
    options.practice = practice;
    options.random = random;
    // Zero switches to all pairs, and chosenCount then stays 0 too; any other count leaves
    // allPairs false.
    options.allPairs = words == 0;
    options.chosenCount = words;
    options.direction = Direction::Normal;
    options.capitalReminder = true;
    return options;
}

// Opens the pairs as a list with these options and starts a test, as Start Test does.
MainWindow* startTest(AppFixture& app, const QList<std::pair<QString, QString>>& pairs,
                      const TestOptions& options)
{
    MainWindow* w = app.openList(pairs, options);
    // A failed open is passed on as null. QVERIFY can't be used here, since it returns without a
    // value, so callers must check the pointer before they use it.
    if (w)
        find<QAction>(w, "mnuStart")->trigger();
    return w;
}

// Types an answer and presses Enter, as the learner does; the next question follows at once.
void answer(MainWindow* w, const QString& text)
{
    find<QLineEdit>(w, "guess")->setText(text);
    QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
    // Fires the timer only if this answer left it running. Firing it regardless would ask for a
    // next question when none is waiting.
    if (widgetTesting::timer(w, "tmrDelay")->isActive())
        widgetTesting::fireTimer(w, "tmrDelay");
}

// Closes the correction window without typing, names a new high score "Tester", and closes the rest.
void closeEverything(QWidget* modal)
{
    // This window is answered through its OK button so that the name is entered; the return keeps
    // close() from being called on it as well.
    if (modal->objectName() == QLatin1String("frmScoreName")) {
        modal->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Tester"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return;
    }
    modal->close();
}
} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for its
// namesake. Each case builds its own AppFixture, so no window, list or expected message box
// carries over to the next.
class MainWindowDrillTest : public QObject
{
    Q_OBJECT

private slots:
    void orderedPracticeKeepsTheFirstPairsAndRequeuesWrongOnes()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, numbered(10), drillOptions(true, 3));
        QVERIFY(w);
        // Held as a reference because the later checks must see the queue as it changes with the
        // answers, not as it was at the start.
        const DrillState& drill = w->drillState();
        QCOMPARE(drill.testLimit, 3);
        QCOMPARE(drill.answers.toList(), QStringList({"wort1", "wort2", "wort3"}));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word1"));
        QCOMPARE(labelText(w, "lblRemaining"), QStringLiteral("3"));

        // A wrong answer in practice moves the pair to the back: 1, 2, 3 becomes 2, 3, 1. Nothing
        // is done with yet, so the remaining count stays at 3.
        answer(w, QStringLiteral("falsch"));
        QCOMPARE(watcher.seen(), QStringList{"frmWrong"});
        QCOMPARE(drill.answers.toList(), QStringList({"wort2", "wort3", "wort1"}));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word2"));
        QCOMPARE(labelText(w, "lblRemaining"), QStringLiteral("3"));

        // Right answers take pairs off the front, so after wort2 and wort3 only the missed pair is
        // left and word1 comes round again.
        answer(w, QStringLiteral("wort2"));
        QCOMPARE(labelText(w, "lblRemaining"), QStringLiteral("2"));
        answer(w, QStringLiteral("wort3"));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word1"));
        answer(w, QStringLiteral("wort1"));
        // QTRY_VERIFY keeps the event loop turning until the test has ended. The pair missed at
        // first still brings up the list of wrong words, although it was answered correctly later.
        QTRY_VERIFY(!w->isTestRunning());
        QCOMPARE(watcher.seen(), QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
    }

    void randomPracticeKeepsChosenPairsInFileOrder()
    {
        AppFixture app;
        // Seeded before the start, because the pairs are drawn when the test starts. The checks
        // rely only on order and pairing, not on which pairs this seed happens to pick.
        seedRnd(7);
        MainWindow* w = startTest(app, numbered(10), drillOptions(true, 3, true));
        QVERIFY(w);
        const DrillState& drill = w->drillState();
        QCOMPARE(drill.answers.size(), 3);
        QCOMPARE(drill.testLimit, 3);
        int last = 0;
        for (int i = 0; i < 3; ++i) {
            // Dropping the four letters of "wort" leaves the number, so "wort7" gives 7. Starting
            // from 0 and demanding a strict rise proves file order and rules out duplicates at
            // once.
            const int number = drill.answers.at(i).mid(4).toInt();
            QVERIFY(number > last);
            QCOMPARE(drill.questions.at(i), QStringLiteral("word%1").arg(number));
            last = number;
        }
        // The order in the lists is fixed, but the question asked first may be any of the three,
        // so only membership is checked.
        QVERIFY(drill.answers.toList().contains(drill.answer));
    }

    void orderedTestEndsAfterTheChosenNumberOfAnswers()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, numbered(10), drillOptions(false, 5));
        QVERIFY(w);
        const DrillState& drill = w->drillState();
        QCOMPARE(drill.testLimit, 5);
        QCOMPARE(drill.answers.size(), 5); // only the pairs the test asks are read
        QStringList asked;
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(w->isTestRunning());
            asked.append(find<QLabel>(w, "engDisplay")->text());
            // The second answer is wrong on purpose. Unlike practice, a test doesn't put the pair
            // back: word3 follows, and the fifth answer is the last one.
            answer(w, i == 2 ? QStringLiteral("nein") : drill.answer);
        }
        QTRY_VERIFY(!w->isTestRunning());
        QCOMPARE(asked, QStringList({"word1", "word2", "word3", "word4", "word5"}));
        QCOMPARE(watcher.seen(), QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
        // The missed words are cleared once the test has ended, while the limit keeps its value.
        QVERIFY(drill.missedAnswers.isEmpty());
        QCOMPARE(drill.testLimit, 5);
    }

    void randomTestOfAllWordsAsksEachPairOnce()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        seedRnd(11);
        MainWindow* w = startTest(app, numbered(6), drillOptions(false, 0, true));
        QVERIFY(w);
        QStringList asked;
        // The window decides when the loop stops, so the size shows that the test ended after six
        // questions. Sorting then removes the random order, and a pair asked twice would show up
        // as a duplicate.
        while (w->isTestRunning()) {
            asked.append(find<QLabel>(w, "engDisplay")->text());
            answer(w, w->drillState().answer);
        }
        QCOMPARE(asked.size(), 6);
        asked.sort();
        QCOMPARE(asked, QStringList({"word1", "word2", "word3", "word4", "word5", "word6"}));
    }

    void testModeWithMoreWordsThanTheListAsksEveryPair()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, numbered(3), drillOptions(false, 10));
        QVERIFY(w);
        // Ten words are asked for but the list has three, so the limit is cut to 3 and the third
        // answer ends the test.
        QCOMPARE(w->drillState().testLimit, 3);
        for (int i = 0; i < 3; ++i)
            answer(w, w->drillState().answer);
        QTRY_VERIFY(!w->isTestRunning());
    }

    void reverseDirectionAsksTheGermanSide()
    {
        AppFixture app;
        TestOptions options = drillOptions(false);
        options.direction = Direction::Reverse;
        // The German side comes first in each pair. Reverse shows that first side as the question
        // and expects the second as the answer.
        MainWindow* w = startTest(app, {{"der Hund", "dog"}, {"die Katze", "cat"}}, options);
        QVERIFY(w);
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("der Hund"));
        QCOMPARE(w->drillState().answer, QStringLiteral("dog"));
        answer(w, QStringLiteral("dog"));
        QCOMPARE(w->drillState().score, 1);
    }

    // The rules of judging are tested on their own; these rows check that the window reads the typed text
    // and the grammar option, and shows the reminder and the correction window.
    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("grammar");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("reminder");
        QTest::newRow("spaces_at_ends_forgiven") << "  der Hund " << true << true << false;
        QTest::newRow("lower_case_noun") << "der hund" << true << false << true;
        // With the option off, the lower-case noun is still judged wrong; only the reminder
        // disappears.
        QTest::newRow("lower_case_noun_no_checks") << "der hund" << false << false << false;
    }

    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(bool, grammar);
        QFETCH(bool, right);
        QFETCH(bool, reminder);
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        TestOptions options = drillOptions(true);
        options.capitalReminder = grammar;
        // The second pair keeps the test running after the one answer, so score and total are read
        // in mid-test and no closing windows mix into the log.
        MainWindow* w = startTest(app, {{"der Hund", "dog"}, {"zwei", "two"}}, options);
        QVERIFY(w);
        // The reply has to be queued before the answer is typed, because the box comes up while
        // the answer is being judged.
        if (reminder)
            app.boxes().expect(MsgResult::Ok);
        answer(w, typed);
        QCOMPARE(w->drillState().score, right ? 1 : 0);
        QCOMPARE(w->drillState().total, 1);
        QCOMPARE(app.boxes().calls().size(), reminder ? 1 : 0);
        if (reminder) {
            QCOMPARE(app.boxes().calls().first().text,
                     QStringLiteral("Don't forget to capitalize your nouns!"));
            QCOMPARE(app.boxes().calls().first().title, QStringLiteral("Always Capitalize the Nouns!"));
            QCOMPARE(app.boxes().calls().first().icon, MsgIcon::Warning);
        }
        QCOMPARE(watcher.seen().contains(QStringLiteral("frmWrong")), !right);
    }

    // Lists hold what keyboards cannot type; the learner's plain keys count, and an umlaut is a capital.
    void answersAsTheLearnerTypesThem_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("reminder");
        // The list spells the letter as U plus a combining mark, while the typed text has the
        // single composed letter. They match only if both are brought to one form before
        // comparing.
        QTest::newRow("decomposed_umlaut") << u"die U\u0308bung"_qs << u"die Übung"_qs << true << false;
        QTest::newRow("typographic_apostrophe") << u"it\u2019s"_qs << "it's" << true << false;
        QTest::newRow("low_quotes_and_dash")
            << u"\u201Eja\u201C \u2013 ok"_qs << "\"ja\" - ok" << true << false;
        // Wrong because the plural ending is missing, not because of the case. No reminder may
        // appear, which shows that a capital umlaut is recognised as a capital.
        QTest::newRow("umlaut_capital_is_a_capital")
            << u"die Übungen"_qs << u"die Übung"_qs << false << false;
        QTest::newRow("small_umlaut_reminded") << u"die Übung"_qs << u"die übung"_qs << false << true;
    }

    void answersAsTheLearnerTypesThem()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(bool, reminder);
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        // The row's text is the first side of the pair, so in the Normal direction it is the
        // expected answer and "question" is what the window shows.
        MainWindow* w = startTest(app, {{expected, "question"}, {"zwei", "two"}}, drillOptions(true));
        QVERIFY(w);
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("question"));
        if (reminder)
            app.boxes().expect(MsgResult::Ok);
        answer(w, typed);
        QCOMPARE(w->drillState().score, right ? 1 : 0);
        QCOMPARE(app.boxes().calls().size(), reminder ? 1 : 0);
        QCOMPARE(watcher.seen().contains(QStringLiteral("frmWrong")), !right);
    }

    // After a click on Guess the answer box has the focus: typing ahead, Space included, goes there and
    // never presses End Test.
    void clickOnGuessLeavesTheFocusInTheAnswer()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        // Keyboard focus is only reported for an active window, so the focus checks below would
        // fail without this wait.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wort1"));
        // Clicked directly, because answer() would fire the delay timer and skip the very interval
        // in which the focus matters.
        QTest::mouseClick(find<QPushButton>(w, "btnGuess"), Qt::LeftButton);
        QCOMPARE(w->drillState().score, 1);
        QVERIFY(widgetTesting::timer(w, "tmrDelay")->isActive());
        // Guess is disabled during the delay, and Qt moves the focus from a widget being disabled
        // to the next one in the tab order. The focus must end up in the answer field instead.
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(w, "guess"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w->isTestRunning());
        QTRY_COMPARE_WITH_TIMEOUT(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word2"), 2000);
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(w, "guess"));
    }

    // Enter on a focused button presses it, as Space does.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad_enter") << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        // A real keypad Enter carries this modifier, so the key is sent the way a keyboard sends
        // it; a handler that accepts only unmodified keys would fail this row.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        AppFixture app;
        // Opened without starting, since the key press on the start button has to start the test
        // here.
        MainWindow* w = app.openList(numbered(3), drillOptions(true));
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        find<QPushButton>(w, "btnStartEnd")->setFocus();
        QTest::keyClick(find<QPushButton>(w, "btnStartEnd"), Qt::Key(key), keypad);
        QVERIFY(w->isTestRunning());
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word1"));
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wort1"));
        find<QPushButton>(w, "btnGuess")->setFocus();
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key(key), keypad);
        // A total of 1 shows that one key press books one answer, not two.
        QCOMPARE(w->drillState().total, 1);
        QCOMPARE(w->drillState().score, 1);
        QCOMPARE(find<QLineEdit>(w, "guess")->text(),
                 QStringLiteral("wort1")); // Enter typed nothing into the answer
    }

    void emptyAnswerSometimesTeases_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("teased");
        // One time in four: when the draw lies in the second quarter.
        QTest::newRow("second_quarter_teases") << 0.3 << true;
        QTest::newRow("first_quarter_is_quiet") << 0.1 << false;
        // 0.5 is the upper edge itself and is already quiet, so the teasing range ends just below
        // it.
        QTest::newRow("third_quarter_is_quiet") << 0.5 << false;
    }

    void emptyAnswerSometimesTeases()
    {
        QFETCH(double, draw);
        QFETCH(bool, teased);
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, {{"eins", "one"}, {"zwei", "two"}}, drillOptions(true));
        QVERIFY(w);
        if (teased)
            app.boxes().expect(MsgResult::Ok);
        // A fixed draw takes chance out of the case: 0.3 teases on every run, while 0.1 and 0.5
        // never do.
        w->drill().setDraw([draw] { return draw; });
        answer(w, QString());
        QCOMPARE(app.boxes().calls().size(), teased ? 1 : 0);
        if (teased) {
            QCOMPARE(app.boxes().calls().first().text, QStringLiteral("You're not even going to try?!"));
            QCOMPARE(app.boxes().calls().first().title, QStringLiteral("Oops!"));
            QCOMPARE(app.boxes().calls().first().icon, MsgIcon::Question);
        }
        // Teased or not, an empty answer counts as wrong and opens the correction window once.
        QCOMPARE(watcher.seen(), QStringList{"frmWrong"});
    }

    void spacesAreNeverTeased()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, {{"eins", "one"}, {"zwei", "two"}}, drillOptions(true));
        QVERIFY(w);
        // The draw is left to chance here. If spaces counted as empty, twelve answers at one in
        // four would all stay quiet only about 3 times in 100. Wrong answers go back into the
        // queue, so two pairs are enough for twelve rounds.
        for (int i = 0; i < 12; ++i)
            answer(w, QStringLiteral("   "));
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void wrongPairsAreRecordedOnce()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        // Both pairs have the same answer and differ only in the question, so a record that looked
        // at the answer alone would lose one of them.
        MainWindow* w = startTest(app, {{"die Bank", "bank"}, {"die Bank", "bench"}}, drillOptions(true));
        QVERIFY(w);
        // Five wrong answers ask bank, bench, bank, bench, bank, yet each pair is recorded a
        // single time, in the order first missed.
        for (int i = 0; i < 5; ++i)
            answer(w, QStringLiteral("nein"));
        QCOMPARE(w->drillState().missedAnswers, QStringList({"die Bank", "die Bank"}));
        QCOMPARE(w->drillState().missedQuestions, QStringList({"bank", "bench"}));
    }

    void theFiguresFollowTheCorrection()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        QString wrongWhileCorrecting;
        // Runs while the correction window is open, and so catches the label between judging the
        // answer and booking it. The watcher is created after the window because the callback
        // captures its pointer.
        ModalWatcher watcher([w, &wrongWhileCorrecting](QWidget* modal) {
            wrongWhileCorrecting = find<QLabel>(w, "txtWrong")->text();
            w->drill().setElapsedSeconds(30); // the clock runs on while the learner retypes the answer
            modal->close();
        });
        w->drill().setElapsedSeconds(4);
        answer(w, QStringLiteral("falsch"));
        QCOMPARE(watcher.seen(), QStringList{"frmWrong"});
        QCOMPARE(wrongWhileCorrecting, QStringLiteral("0"));
        QCOMPARE(labelText(w, "txtWrong"), QStringLiteral("1"));
        // The time is read after the correction: 30 seconds for one answer gives 30. Reading it
        // when Enter was pressed would give 4.
        QCOMPARE(labelText(w, "lblSecPerWord"), QStringLiteral("30"));
    }

    void enterTwiceBooksOneAnswer()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wort1"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        // The first Enter starts the delay with the old question still in place; the second falls
        // into that delay and must not be booked again. answer() would end the delay and hide
        // this.
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QCOMPARE(w->drillState().total, 1);
        QCOMPARE(w->drillState().score, 1);
    }

    void nextQuestionWaitsAfterARightAnswer()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        // The delay never ends early (a coarse timer may fire at 570 ms); a busy machine can only make it
        // late.
        QElapsedTimer sinceAnswer;
        // Stays at -1 until the timer fires, so the later check on the waiting time also fails if
        // the question changed without it.
        qint64 waited = -1;
        connect(widgetTesting::timer(w, "tmrDelay"), &QTimer::timeout, w,
                [&] { waited = sinceAnswer.elapsed(); });
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wort1"));
        // Started just before the key press, so the measured time can't come out shorter than the
        // timer's own interval.
        sinceAnswer.start();
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QVERIFY(find<QLabel>(w, "imgRight")->isVisible());
        QVERIFY(!find<QPushButton>(w, "btnGuess")->isEnabled());
        // Halfway through the 600 ms delay the old question must still be showing.
        QTest::qWait(300);
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word1"));
        QTRY_COMPARE_WITH_TIMEOUT(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("word2"), 2000);
        QVERIFY2(waited >= 600, qPrintable(QString::number(waited)));
        QVERIFY(find<QPushButton>(w, "btnGuess")->isEnabled());
        QVERIFY(find<QLineEdit>(w, "guess")->text().isEmpty());
        // The mark for a right answer may outlast the change of question, so it gets its own time
        // to disappear.
        QTRY_VERIFY_WITH_TIMEOUT(!find<QLabel>(w, "imgRight")->isVisible(), 2000);
    }

    void endingATestCancelsTheWaitingQuestion()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        answer(w, QStringLiteral("wort1"));
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wort2"));
        // Pressed directly to leave the delay pending. If ending the test didn't stop it, the
        // timer would later put a question into a window with no test running.
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QVERIFY(widgetTesting::timer(w, "tmrDelay")->isActive());
        find<QAction>(w, "mnuEnd")->trigger();
        QVERIFY(!widgetTesting::timer(w, "tmrDelay")->isActive());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(find<QLabel>(w, "engDisplay")->text().isEmpty());
    }

    void endTestShowsWrongWordsButNoScore()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        answer(w, QStringLiteral("falsch"));
        answer(w, QStringLiteral("wort2"));
        // At this point wort3 and the requeued wort1 are still open, so the test is cut short: the
        // wrong words are listed, but no name or score window appears.
        find<QAction>(w, "mnuEnd")->trigger();
        QTRY_COMPARE(watcher.seen(), QStringList({"frmWrong", "frmWrongWords"}));
        // The drill state is reset on ending, whereas the labels checked below keep their figures.
        QVERIFY(w->drillState().missedAnswers.isEmpty());
        QCOMPARE(w->drillState().total, 0);
        QCOMPARE(labelText(w, "lblRemaining"), QStringLiteral("0"));
        // The last test's figures stay until the next test starts.
        QCOMPARE(labelText(w, "txtCorrect"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "txtWrong"), QStringLiteral("1"));
    }

    void listWithoutPairsEndsAtOnceWithoutScore()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, {}, drillOptions(false));
        QVERIFY(w);
        QVERIFY(!w->isTestRunning());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        // Gives a window that opens late the time to appear; checking straight away could pass
        // before it showed up.
        QTest::qWait(50);
        QVERIFY(watcher.seen().isEmpty());
        QCOMPARE(w->lastFinalScore(), 0);
    }

    void listDeletedSinceOpeningStartsNoTest()
    {
        AppFixture app;
        MainWindow* w = app.openList(numbered(3), drillOptions(true), QStringLiteral("Weg.txt"));
        QVERIFY(w);
        // The pairs are read from the file again when a test starts, so removing it after opening
        // makes the start fail.
        QFile::remove(w->listPath());
        app.boxes().expect(MsgResult::Ok);
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().calls().first().text, QStringLiteral("File not found: 'Weg.txt'"));
        QVERIFY(!w->isTestRunning());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        // Start stays available, so the learner can try again once the file is back.
        QVERIFY(find<QAction>(w, "mnuStart")->isEnabled());
    }

    void statisticsAfterAnswers()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = startTest(app, numbered(10), drillOptions(true));
        QVERIFY(w);
        // The fifth answer is wrong and breaks the run after four. The two right ones that follow,
        // wort6 and wort7, make a current streak of 2 while the longest stays 4.
        const QStringList typed = {"wort1", "wort2", "wort3", "wort4", "x", "wort6"};
        for (const QString& text : typed)
            answer(w, text);
        w->drill().setElapsedSeconds(16); // the figures after the last answer take the time so far
        answer(w, QStringLiteral("wort7"));
        QCOMPARE(find<QLabel>(w, "txtCorrect")->text(), QStringLiteral("6"));
        QCOMPARE(find<QLabel>(w, "txtWrong")->text(), QStringLiteral("1"));
        // Both figures are cut off, not rounded: 6 of 7 is 85.7 percent and shows 85, and 16
        // seconds over 7 answers is 2.28 and shows 2.2.
        QCOMPARE(find<QLabel>(w, "txtPercent")->text(), QStringLiteral("85"));
        QCOMPARE(find<QLabel>(w, "streakDisp")->text(), QStringLiteral("2"));
        QCOMPARE(find<QLabel>(w, "longestStreakDisp")->text(), QStringLiteral("4"));
        QCOMPARE(find<QLabel>(w, "lblSecPerWord")->text(), QStringLiteral("2.2"));
        // One tick of the clock adds one second to the 16 set above.
        widgetTesting::fireTimer(w, "tmrTimer");
        QCOMPARE(find<QLabel>(w, "lblTimer")->text(), QStringLiteral("00:17"));
    }

    void typingOnTheGuessButtonGoesToTheAnswer()
    {
        AppFixture app;
        MainWindow* w = startTest(app, numbered(3), drillOptions(true));
        QVERIFY(w);
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("wo"));
        find<QPushButton>(w, "btnGuess")->setFocus();
        // Plain and shifted letters are passed on to the field, giving "wo" + "r" + "T". Ctrl+1 is
        // no text and adds nothing, so the cursor ends at 4, behind the last letter.
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key_R);
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key_T, Qt::ShiftModifier);
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(find<QLineEdit>(w, "guess")->text(), QStringLiteral("worT"));
        QCOMPARE(find<QLineEdit>(w, "guess")->cursorPosition(), 4);
    }

    void altKeysTypeUmlautsInTheAnswer()
    {
        AppFixture app;
        MainWindow* w = startTest(app, {{"Mädchen", "girl"}}, drillOptions(true));
        QVERIFY(w);
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("M"));
        // Alt+A inserts the umlaut at the cursor, between the letters typed before and after it,
        // and leaves no plain "a" behind.
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("dchen"));
        QCOMPARE(find<QLineEdit>(w, "guess")->text(), QStringLiteral("Mädchen"));
    }
};

// The test class uses Q_OBJECT inside a .cpp, so its moc output has to be included at the end,
// after the class is declared.
LEXOMAND_TEST(MainWindowDrillTest)
#include "tst_mainwindowdrill.moc"
