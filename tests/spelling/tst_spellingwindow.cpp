#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "core/random.h"
#include "editor/pairlisteditor.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "modalhelper.h"
#include "modalwatcher.h"
#include "spelling/wordlisteditor.h"
#include "spellingtesting.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace spellingTesting;

namespace {
// The first text of a pair is the translation, the second the word. In the normal direction the
// learner therefore spells "dog" and sees "der Hund" beside it.
const Pairs tiere = {{"der Hund", "dog"}, {"die Katze", "cat"}};

QStringList numbered(int count)
{
    // Counts from 1: numbered(3) gives Wort1, Wort2, Wort3, and a count of 0 gives an empty list.
    // The words all differ, so a test can tell which of them were picked.
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words.append(QStringLiteral("Wort%1").arg(i));
    return words;
}

// The enabled state of the menu entries and the start button, in a fixed order.
QString menuState(const SpellingWindow* w)
{
    // One digit per control, in the order of the list below and with the start button last. An
    // idle window with a list gives 111110111, where only End is off. A running test gives
    // 001101011: Open, the editor, Start and Test Options are off. Without a list it is 111100010,
    // where Start, End, Test Options and the button are off. Changing the order here means
    // changing each expected string.
    QString state;
    for (const QAction* a : {find<QAction>(w, "mnuOpenList"), find<QAction>(w, "mnuListEditor"),
                             find<QAction>(w, "mnuNewSingle"), find<QAction>(w, "mnuExit"),
                             find<QAction>(w, "mnuStart"), find<QAction>(w, "mnuEnd"),
                             find<QAction>(w, "mnuTestOptions"), find<QAction>(w, "mnuShowTranslation")})
        state += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    state += find<QPushButton>(w, "btnStartEnd")->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return state;
}

// The Spelling list editor or the two-column editor that is open, if any.
template <typename Editor> Editor* openEditor(const QWidget* owner)
{
    // The search goes through all descendants of the owner and skips hidden editors, so an editor
    // that was closed but not destroyed does not count as open. With several visible it returns
    // the first one found.
    for (Editor* editor : owner->findChildren<Editor*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}
} // namespace

class SpellingWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, so a correction or review window left open fails the
    // test that caused it and does not disturb the next.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void singleListFromTheMainWindowLandsHere()
    {
        SpellingAlone s;
        // Hands over a one-column list the way the main window does. The calls compared below are
        // the whole conversation between the two windows, in order; one more, one less or a
        // swapped pair fails.
        SpellingWindow* w = s.takeSingle({"Haus", "Baum", "Maus"});
        QVERIFY(w->isVisible());
        // The main window's test ends before it steps aside, it gives its options, and it drops its list for
        // this one.
        QCOMPARE(s.link.calls,
                 QStringList({"endRunningTest", "hideMainWindow", "reloadTestOptions", "unloadList"}));
        QVERIFY(!s.link.visible);
        QVERIFY(!s.link.listOpen);
        QCOMPARE(w->windowTitle(), QStringLiteral("Spelling Helper - 'Wörter'"));
        QCOMPARE(find<QLabel>(w, "numWordsd")->text(), QStringLiteral("3"));
        QCOMPARE(w->drillState().pairCount, 3);
        QVERIFY(w->singleList());
        QCOMPARE(menuState(w), QStringLiteral("111110111"));
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), QStringLiteral("Start Test"));

        // Starting switches off what would change the list or the options under a running test.
        // New stays on, because it ends the test by itself first.
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(menuState(w), QStringLiteral("001101011"));
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), QStringLiteral("End Test"));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Haus"));
        QVERIFY(find<QLabel>(w, "engDisplay")->isVisible());
        // A single-column list has no translation, whatever Show Translation says.
        QVERIFY(w->showTranslation());
        QVERIFY(!find<QLabel>(w, "lblGer1")->isVisible());
        QCOMPARE(find<QLabel>(w, "lblRemaining")->text(), QStringLiteral("3"));
        // The clock label starts at zero and tmrTimer runs from the start of the test, so the time
        // counts before the first key.
        QCOMPARE(find<QLabel>(w, "lblTimer")->text(), QStringLiteral("00:00"));
        QVERIFY(widgetTesting::timer(w, "tmrTimer")->isActive());

        // Closing it shows the main window again; the test left behind stops.
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(s.link.visible);
        QCOMPARE(s.link.calls.last(), QStringLiteral("showMainWindow"));
        QVERIFY(!widgetTesting::timer(w, "tmrTimer")->isActive());
    }

    void theWordHidesAtTheFirstTypedCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hides");
        QTest::newRow("letter") << int(Qt::Key_H) << int(Qt::NoModifier) << true;
        QTest::newRow("capital") << int(Qt::Key_H) << int(Qt::ShiftModifier) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        // Backspace hides the word although the answer field is still empty: what counts is the
        // key, not a change in the text.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << true;
        // An umlaut typed with Alt is no typed character: the word stays until an ordinary key.
        QTest::newRow("alt_umlaut") << int(Qt::Key_A) << int(Qt::AltModifier) << false;
        QTest::newRow("shift_alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
    }

    void theWordHidesAtTheFirstTypedCharacter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hides);
        SpellingAlone s;
        SpellingWindow* w = s.openDouble(tiere);
        QVERIFY(w);
        // Every row begins with the word and its translation visible; otherwise the rows that
        // expect them to stay hidden or shown would prove nothing.
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY(find<QLabel>(w, "engDisplay")->isVisible());
        QVERIFY(find<QLabel>(w, "lblGer1")->isVisible());
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(find<QLabel>(w, "engDisplay")->isVisible(), !hides);
        QCOMPARE(find<QLabel>(w, "lblGer1")->isVisible(), !hides);
        // Only the Alt row uses Key_A. It shows that the umlaut did reach the field, so the word
        // stayed visible despite a change in the text.
        if (key == Qt::Key_A)
            QCOMPARE(find<QLineEdit>(w, "guess")->text(), QStringLiteral("ä"));
    }

    void ctrlShowsTheWordAgainAndCostsTheTypedText()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("Ha"));
        QVERIFY(!find<QLabel>(w, "engDisplay")->isVisible());
        // Press and release are sent apart because the word is visible just while Ctrl is held.
        // The press also empties the field, so the "Ha" typed before is lost and the learner
        // cannot copy letter by letter.
        QTest::keyPress(find<QLineEdit>(w, "guess"), Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(find<QLabel>(w, "engDisplay")->isVisible());
        QVERIFY(find<QLineEdit>(w, "guess")->text().isEmpty());
        QTest::keyRelease(find<QLineEdit>(w, "guess"), Qt::Key_Control);
        QVERIFY(!find<QLabel>(w, "engDisplay")->isVisible());

        // Between words the Guess button is off, and Ctrl shows nothing.
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("Haus"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QVERIFY(widgetTesting::timer(w, "tmrDelay")->isActive());
        QVERIFY(!find<QPushButton>(w, "btnGuess")->isEnabled());
        QTest::keyPress(find<QLineEdit>(w, "guess"), Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!find<QLabel>(w, "engDisplay")->isVisible());
        QTest::keyRelease(find<QLineEdit>(w, "guess"), Qt::Key_Control);
    }

    void keysOnTheGuessButtonGoToTheAnswer()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        find<QAction>(w, "mnuStart")->trigger();
        // With the focus on the button, typed characters have to arrive in the answer field:
        // Shift+H and then A give "Ha". The word stays visible during this, unlike when the keys
        // go to the field itself.
        find<QPushButton>(w, "btnGuess")->setFocus();
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key_H, Qt::ShiftModifier);
        QTest::keyClick(find<QPushButton>(w, "btnGuess"), Qt::Key_A);
        QCOMPARE(find<QLineEdit>(w, "guess")->text(), QStringLiteral("Ha"));
        QVERIFY(find<QLabel>(w, "engDisplay")->isVisible());
        // The rest is typed into the field directly and has to be added behind the "Ha", not
        // replace it; Return then counts one right answer.
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("us"));
        QCOMPARE(find<QLineEdit>(w, "guess")->text(), QStringLiteral("Haus"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QCOMPARE(labelText(w, "txtCorrect"), QStringLiteral("1"));
    }

    void rightAndWrongSpellings()
    {
        SpellingAlone s;
        // Filled by the handler below, which holds it by reference, so it has to live as long as
        // that handler can be called.
        QStringList seen;
        SpellingWindow* w = s.takeSingle({"Haus", "Baum", "Maus"});
        find<QAction>(w, "mnuStart")->trigger();

        // The blanks around the answer are ignored: " Haus " counts as right. Case is not, as
        // "baum" shows further down.
        spell(w, QStringLiteral(" Haus "));
        QCOMPARE(w->drillState().score, 1);
        QCOMPARE(w->drillState().total, 1);
        QVERIFY(find<QLabel>(w, "imgRight")->isVisible());
        // The sounds are the main window's.
        QCOMPARE(s.link.count(QStringLiteral("sound right")), 1);
        QCOMPARE(s.link.count(QStringLiteral("sound wrong")), 0);
        // An answered word leaves the remaining questions, so two of the three are left here.
        QCOMPARE(w->drillState().questions.toList(), QStringList({"Baum", "Maus"}));
        // Fires the timer at once instead of waiting for it, which keeps the test independent of
        // the real interval.
        widgetTesting::fireTimer(w, "tmrRightWrong");
        QVERIFY(!find<QLabel>(w, "imgRight")->isVisible());

        // A wrong spelling opens the correction window with the word and the attempt; the test goes on after
        // it.
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Baum"));
        // Has to be registered before Return is sent: the correction window opens while that key
        // is being handled, and the handler is what closes it. It notes the window's name, word
        // and attempt before it retypes the word.
        ModalHelper::onNextModal([&seen](QWidget* modal) {
            seen << modal->objectName() << modal->findChild<QLineEdit*>(QStringLiteral("dispEng"))->text()
                 << modal->findChild<QLineEdit*>(QStringLiteral("dispGuess"))->text();
            retypeAndClose(modal);
        });
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("baum"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        QCOMPARE(seen, QStringList({"frmSpellWrong", "Baum", "baum"}));
        QCOMPARE(s.link.count(QStringLiteral("sound right")), 1);
        QCOMPARE(s.link.count(QStringLiteral("sound wrong")), 1);
        QCOMPARE(w->drillState().score, 1);
        QCOMPARE(w->drillState().total, 2);
        // One right out of two answered: 2 - 1 = 1 wrong and 1 / 2 = 50 percent.
        QCOMPARE(find<QLabel>(w, "txtWrong")->text(), QStringLiteral("1"));
        QCOMPARE(find<QLabel>(w, "txtPercent")->text(), QStringLiteral("50"));
        QVERIFY(find<QLabel>(w, "imgWrong")->isVisible());
        // In a one-column list the question and the answer are the same text, so the missed word
        // is in both lists. The review later pairs them up by position.
        QCOMPARE(w->drillState().missedQuestions, QStringList{"Baum"});
        QCOMPARE(w->drillState().missedAnswers, QStringList{"Baum"});
        // After a right answer every later word waits for the delay, also after a wrong one.
        QVERIFY(widgetTesting::timer(w, "tmrDelay")->isActive());
        QVERIFY(!find<QPushButton>(w, "btnGuess")->isEnabled());
        widgetTesting::fireTimer(w, "tmrDelay");
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Maus"));
        QVERIFY(find<QPushButton>(w, "btnGuess")->isEnabled());
    }

    void theFiguresFollowTheCorrection()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        // Written by the handler while the correction window is still open, so it captures the
        // count as the learner would see it at that moment.
        QString wrongWhileCorrecting;
        ModalHelper::onNextModal([w, &wrongWhileCorrecting](QWidget* modal) {
            wrongWhileCorrecting = find<QLabel>(w, "txtWrong")->text();
            w->drill().setElapsedSeconds(30); // the clock runs on while the learner retypes the word
            retypeAndClose(modal);
        });
        // Set to 4 seconds before the answer, and to 30 by the handler during the correction. With
        // one word answered the average has to be 30 / 1 = 30; a result of 4 would mean that the
        // figures were worked out before the correction closed.
        w->drill().setElapsedSeconds(4);
        spell(w, QStringLiteral("haus"));
        // The label still says 0 during the correction and turns to 1 only afterwards.
        QCOMPARE(wrongWhileCorrecting, QStringLiteral("0"));
        QCOMPARE(labelText(w, "txtWrong"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "lblSecPerWord"), QStringLiteral("30"));
    }

    void theFirstWordsComeAtOnceUntilOneIsRight()
    {
        SpellingAlone s;
        // Handles each modal that turns up during this test by retyping the word. It is created
        // before the first answer because the wrong spelling opens its window inside the Return
        // key.
        ModalWatcher watcher(retypeAndClose);
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("Hau"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        // No answer has been right yet, so "Baum" follows at once with no delay and the Guess
        // button stays usable. Compare the end of rightAndWrongSpellings, where an earlier right
        // answer makes the next word wait.
        QVERIFY(!widgetTesting::timer(w, "tmrDelay")->isActive());
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Baum"));
        QVERIFY(find<QPushButton>(w, "btnGuess")->isEnabled());
    }

    void aFinishedTestShowsCompleteAndNoScore()
    {
        SpellingAlone s;
        ModalWatcher watcher(retypeAndClose);
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        spell(w, QStringLiteral("Haus"));
        spell(w, QStringLiteral("Bam"));
        // Polls while the event loop runs, since the end of the test, with its review, need not be
        // reached by the time the last answer returns.
        QTRY_VERIFY(!w->isTestRunning());
        // One wrong answer gives one correction window, and the end of the test gives one review,
        // in that order.
        QCOMPARE(watcher.seen(), QStringList({"frmSpellWrong", "frmSpellWrongWords"}));
        QVERIFY(find<QLabel>(w, "lblComplete")->isVisible());
        QCOMPARE(find<QLabel>(w, "lblComplete")->text(), QStringLiteral("Complete"));
        QVERIFY(!find<QLabel>(w, "engDisplay")->isVisible());
        QVERIFY(!widgetTesting::timer(w, "tmrTimer")->isActive());
        // The review has used up the missed words, so the next test begins with none.
        QVERIFY(w->drillState().missedAnswers.isEmpty());
        QCOMPARE(menuState(w), QStringLiteral("111110111"));
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), QStringLiteral("Start Test"));

        // The next test hides it; End Test never shows it.
        find<QPushButton>(w, "btnStartEnd")->click();
        QVERIFY(!find<QLabel>(w, "lblComplete")->isVisible());
        // Ended by hand with nothing answered, the second test has no missed words. No review
        // opens, so the watcher still counts two windows.
        find<QPushButton>(w, "btnStartEnd")->click();
        QVERIFY(!w->isTestRunning());
        QVERIFY(!find<QLabel>(w, "lblComplete")->isVisible());
        QCOMPARE(watcher.seen().size(), 2);
    }

    void aListOfOnlyItsHeaderCompletesAtOnce()
    {
        SpellingAlone s;
        // No words means a file with its header and nothing else. It still opens as a valid list
        // with a count of 0, and starting it goes straight to Complete instead of waiting for an
        // answer that cannot come.
        SpellingWindow* w = s.takeSingle({});
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("0"));
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY(!w->isTestRunning());
        QVERIFY(find<QLabel>(w, "lblComplete")->isVisible());
    }

    void twoColumnListsSpellOneSide_data()
    {
        QTest::addColumn<bool>("normal");
        QTest::addColumn<bool>("showTranslation");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("translation");
        // The normal direction asks for the second text of the first pair and shows the first text
        // as its translation.
        QTest::newRow("normal") << true << true << "dog"
                                << "der Hund";
        QTest::newRow("reverse") << false << true << "der Hund"
                                 << "dog";
        // Even when the translation is switched off, its label carries the text and is merely
        // hidden; the test checks the text and the visibility apart.
        QTest::newRow("normal_no_translation") << true << false << "dog"
                                               << "der Hund";
    }

    void twoColumnListsSpellOneSide()
    {
        QFETCH(bool, normal);
        QFETCH(bool, showTranslation);
        QFETCH(QString, word);
        QFETCH(QString, translation);
        // The argument sets the direction: true spells the word side, false the translation side.
        SpellingAlone s(normal);
        // Stored before the list is opened; the menu tick and the label's visibility are compared
        // with it below.
        settingsStore::saveShowTranslation(showTranslation);
        SpellingWindow* w = s.openDouble(tiere);
        QVERIFY(w);
        QVERIFY(!w->singleList());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("2"));
        // The main window holds the same list.
        QVERIFY(s.link.listOpen);
        QCOMPARE(s.link.path, w->listPath());
        QCOMPARE(s.link.calls.last(), QStringLiteral("openList ") + w->listPath());
        QVERIFY(!s.link.visible);

        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), word);
        QCOMPARE(find<QLabel>(w, "lblGer1")->text(), translation);
        QCOMPARE(find<QLabel>(w, "lblGer1")->isVisible(), showTranslation);
        QCOMPARE(find<QAction>(w, "mnuShowTranslation")->isChecked(), showTranslation);
        // Typing the shown word counts as right in both directions, which proves that the answer
        // is checked against the side on display.
        spell(w, word);
        QCOMPARE(w->drillState().score, 1);
    }

    void showTranslationIsStoredAndFollowedAtOnce()
    {
        SpellingAlone s;
        SpellingWindow* w = s.openDouble(tiere);
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY(find<QLabel>(w, "lblGer1")->isVisible());
        // A change in the middle of a test takes effect on the current word at once and is written
        // to the settings as the text "False" or "True", not as a number.
        find<QAction>(w, "mnuShowTranslation")->trigger();
        QVERIFY(!find<QAction>(w, "mnuShowTranslation")->isChecked());
        QVERIFY(!find<QLabel>(w, "lblGer1")->isVisible());
        QCOMPARE(settingsStore::getSetting(QStringLiteral("ShowTranslation"), QString()),
                 QStringLiteral("False"));
        find<QAction>(w, "mnuShowTranslation")->trigger();
        QVERIFY(find<QLabel>(w, "lblGer1")->isVisible());
        QCOMPARE(settingsStore::getSetting(QStringLiteral("ShowTranslation"), QString()),
                 QStringLiteral("True"));
        // While the word is hidden the translation stays hidden too.
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_D);
        // Two triggers switch the option off and on again. It ends switched on, so the hidden
        // label can only be due to the hidden word; a toggle that simply showed the label would
        // fail here.
        find<QAction>(w, "mnuShowTranslation")->trigger();
        find<QAction>(w, "mnuShowTranslation")->trigger();
        QVERIFY(!find<QLabel>(w, "lblGer1")->isVisible());
    }

    void aSingleListEmptiesTheMainWindowAndSetsTheOptionsCount()
    {
        SpellingAlone s;
        s.link.listOpen = true;
        s.link.path = s.writeList(QStringLiteral("Liste.txt"), tiere);
        SpellingWindow* w = s.show();
        // Opened with the main window's list.
        QCOMPARE(w->listPath(), s.link.path);
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("2"));

        // Opening a one-column list replaces the shared one, so the main window is left with
        // neither a list nor a path.
        QVERIFY(w->openList(s.writeSingle(numbered(7))));
        QCOMPARE(s.link.calls.last(), QStringLiteral("unloadList"));
        QVERIFY(!s.link.hasList());
        QVERIFY(s.link.listPath().isEmpty());

        QString reported;
        // The options window is modal, so its label is read from inside the handler, which then
        // closes it. The text is copied out because the comparison comes after the window has
        // gone.
        ModalHelper::onNextModal([&reported](QWidget* options) {
            reported = options->findChild<QLabel*>(QStringLiteral("lblNumWords"))->text();
            options->close();
        });
        find<QAction>(w, "mnuTestOptions")->trigger();
        // The count has to come from the list opened here; the main window has none at this point.
        QCOMPARE(reported, QStringLiteral("7 words in list"));
    }

    void testOptionsAreTheMainWindowsAndCopiedBack()
    {
        SpellingAlone s(true);
        SpellingWindow* w = s.takeSingle(numbered(10));
        // Practice mode with two words of the list, through the Test Options window.
        ModalHelper::onNextModal([](QWidget* options) {
            options->findChild<QRadioButton*>(QStringLiteral("optModePractice"))->setChecked(true);
            options->findChild<QRadioButton*>(QStringLiteral("optWords"))->setChecked(true);
            options->findChild<QLineEdit*>(QStringLiteral("txtNumWords"))->setText(QStringLiteral("2"));
            QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        });
        find<QAction>(w, "mnuTestOptions")->trigger();
        QCOMPARE(s.link.optionsSet.size(), 1);
        QVERIFY(s.link.optionsSet.last().practice);
        QCOMPARE(s.link.optionsSet.last().chosenCount, 2);
        QVERIFY(s.link.options.practice);
        QVERIFY(w->testOptions().practice);
        QCOMPARE(w->testOptions().chosenCount, 2);
        QVERIFY(!w->testOptions().allPairs);

        // The practice cut keeps a random set here, though the order option says "in order".
        QVERIFY(!w->testOptions().random);
        // Collects the picks of eight differently seeded tests as joined text such as
        // "Wort3,Wort8". If the cut just took the first two words, the set would hold a single
        // entry.
        QSet<QString> firstWords;
        for (quint64 seed = 1; seed <= 8; ++seed) {
            // A fixed seed per round makes the picks the same on every run, so the test cannot
            // fail by chance.
            seedRnd(seed);
            find<QAction>(w, "mnuStart")->trigger();
            QCOMPARE(w->drillState().questions.toList().size(), 2);
            QCOMPARE(w->drillState().testLimit, 2);
            firstWords.insert(w->drillState().questions.toList().join(u','));
            // Each round has to end its test, because Start is disabled while one is running.
            // Nothing was answered, so there are no missed words to review.
            find<QAction>(w, "mnuEnd")->trigger();
        }
        QVERIFY2(firstWords.size() > 1, "every cut kept the same words");
    }

    void numbersAndCommasAreReadAsTheMainDrillReadsThem()
    {
        SpellingAlone s;
        // "007" is read as a number and comes out as 7, which is also the answer that counts. The
        // comma in the second entry must not cut it short: the whole text is one word.
        SpellingWindow* w = s.takeSingle({"007", "Rhythmus, der"});
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("7"));
        spell(w, QStringLiteral("7"));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Rhythmus, der"));
    }

    void listsPastTheOldLimitOpen()
    {
        SpellingAlone s;
        // 40000 is beyond 32767, the largest signed 16-bit number. Both the word count and the
        // number of remaining words have to show it in full.
        SpellingWindow* w = s.takeSingle(numbered(40000));
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("40000"));
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(labelText(w, "lblRemaining"), QStringLiteral("40000"));
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Wort1"));
    }

    void filesThatDoNotOpen_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // A text file without the header line is refused as no list at all.
        QTest::newRow("no_list") << "Brief.txt" << QByteArray("Liebe Oma\r\n") << "Not a valid list"
                                 << "Lexomand";
        // The header is right, but the only pair has its first line and no second one. The whole
        // file is refused, not just the incomplete pair.
        QTest::newRow("pair_lacks_a_field")
            << "Halb.txt" << QByteArray("Lexomand#\r\nHund\r\n") << "Not a valid list"
            << "Lexomand";
        // Empty bytes are the sign for the test not to write the file at all, so this row works
        // with a path that does not exist.
        QTest::newRow("missing") << "Weg.txt" << QByteArray() << "File not found: 'Weg.txt'"
                                 << "Error";
    }

    void filesThatDoNotOpen()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, title);
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        // The path and the recorded calls are kept from before the attempts, so that the checks
        // can show that a refused file changes neither this window nor the main one.
        const QString before = w->listPath();
        const QStringList asked = s.link.calls;
        const QString path = bytes.isEmpty() ? s.path(fileName) : s.writeFile(fileName, bytes);

        // Dropped: refused, no test, and the list before stays open.
        s.fx.boxes().expect(MsgResult::Ok);
        dropFile(w, path);
        QCOMPARE(s.fx.boxes().calls().size(), 1);
        QCOMPARE(s.fx.boxes().lastCall().text, text);
        QCOMPARE(s.fx.boxes().lastCall().title, title);
        QVERIFY(!w->isTestRunning());
        QCOMPARE(w->listPath(), before);
        QVERIFY(w->isListOpen());

        // Chosen in the Open dialog: the same.
        s.fx.dialogs().choose(path);
        s.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(w, "mnuOpenList")->trigger();
        QCOMPARE(s.fx.boxes().calls().size(), 2);
        QCOMPARE(w->listPath(), before);
        // Nor is the main window's list touched.
        QCOMPARE(s.link.calls, asked);
        const FileDialogCall dialog = s.fx.dialogs().lastCall();
        // Cover what the Open dialog was asked with; the dialog itself is answered by the fixture
        // and not shown to a user.
        QCOMPARE(dialog.title, QStringLiteral("Open List"));
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
    }

    void dropsAreTakenOnlyAsTxtAndOnlyWhileIdle()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        // The content is a valid list and only the extension is in capitals, so the refusal can
        // come from nothing but the case-sensitive check for ".txt".
        const QString upper = s.writeFile(QStringLiteral("Baum.TXT"), singleListBytes({"Baum"}));
        dropFile(w, upper);
        QVERIFY(w->listPath().endsWith(QStringLiteral("Wörter.txt")));

        const QString good = s.writeSingle({"Baum", "Maus"}, QStringLiteral("Baum.txt"));
        // The same good file is dropped twice, first during a test and then while idle. The first
        // drop leaves the old list in place, the second opens the new one.
        find<QAction>(w, "mnuStart")->trigger();
        dropFile(w, good);
        QVERIFY(w->listPath().endsWith(QStringLiteral("Wörter.txt")));
        find<QAction>(w, "mnuEnd")->trigger();

        // A good list dropped while idle opens and its test starts at once.
        dropFile(w, good);
        QCOMPARE(w->listPath(), good);
        QVERIFY(w->isTestRunning());
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("Baum"));
        // Drops that are not taken are passed over in silence; a dropped .txt that fails to load
        // does raise a box, as filesThatDoNotOpen checks.
        QVERIFY(s.fx.boxes().calls().isEmpty());
    }

    void aNetworkPathIsRefused()
    {
        SpellingAlone s;
        SpellingWindow* w = s.show();
        s.fx.boxes().expect(MsgResult::Ok);
        // A path that begins with two backslashes names a network share. The message shows that it
        // is refused for its form and not reported as a missing file.
        QVERIFY(!w->openList(QStringLiteral("\\\\server\\share\\Liste.txt")));
        QCOMPARE(s.fx.boxes().lastCall().text, QStringLiteral("Cannot load a list from a network drive"));
        QCOMPARE(s.fx.boxes().lastCall().icon, MsgIcon::Error);
        QVERIFY(!w->isListOpen());
    }

    void aListGoneBeforeTheTestStartsNoTest()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        // Starting reads the list file again, so a file that vanished after it was opened is
        // noticed only now.
        QFile::remove(w->listPath());
        s.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(s.fx.boxes().lastCall().text, QStringLiteral("File not found: 'Wörter.txt'"));
        QVERIFY(!w->isTestRunning());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        // The failed start has to leave the window idle with its list still counted as open: Start
        // is on, End is off, and the answer field stays disabled.
        QCOMPARE(menuState(w), QStringLiteral("111110111"));
    }

    void newListEndsTheTestFirstAndOpensTheEditor()
    {
        SpellingAlone s;
        ModalWatcher watcher(retypeAndClose);
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        // The wrong answer matters: it leaves a missed word, without which ending the test would
        // have no review to show.
        spell(w, QStringLiteral("Hase"));
        find<QAction>(w, "mnuNewSingle")->trigger();
        // Ended as End Test ends it: the review of its wrong words, and nothing left running.
        QCOMPARE(watcher.seen(), QStringList({"frmSpellWrong", "frmSpellWrongWords"}));
        QVERIFY(!w->isTestRunning());
        QVERIFY(!widgetTesting::timer(w, "tmrTimer")->isActive());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        // The old list is dropped before the editor opens, so the title loses its name, and the
        // window hides behind an editor that starts with no rows.
        QVERIFY(!w->isListOpen());
        QCOMPARE(w->windowTitle(), QStringLiteral("Spelling Helper"));
        QVERIFY(!w->isVisible());
        WordListEditor* editor = openEditor<WordListEditor>(s.fx.owner());
        QVERIFY(editor);
        QCOMPARE(editor->rowCount(), 0);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor"));

        // Leaving an editor that never had a list hands back nothing: the Spelling Helper shows, with no
        // list.
        editor->close();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isListOpen());
    }

    void openListEditorByTheKindOfTheList()
    {
        SpellingAlone s;
        // The two-column case comes first. Its editor belongs to the main window, so this window
        // just hides and passes on the path.
        SpellingWindow* w = s.openDouble(tiere);
        find<QAction>(w, "mnuListEditor")->trigger();
        QVERIFY(!w->isVisible());
        // The two-column editor is the main window's, on this list; it returns to the main window.
        QCOMPARE(s.link.calls.last(), QStringLiteral("openListEditor ") + w->listPath());
        QVERIFY(!openEditor<WordListEditor>(s.fx.owner()));

        // From the main window's menu it shows again as it was, not loaded anew.
        const qsizetype shownAgain = s.link.calls.size();
        w->showFromMainWindow();
        QVERIFY(w->isVisible());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("2"));
        // Neither reloadTestOptions nor openList is among the calls, which shows that a window
        // hidden for the editor comes back with its list. After a real close it loads anew, see
        // reopenedAfterClosingItLoadsAnew.
        QCOMPARE(s.link.callsFrom(shownAgain), QStringList({"endRunningTest", "hideMainWindow"}));

        QVERIFY(w->openList(s.writeSingle({"Haus", "Baum"})));
        QVERIFY(!s.link.listOpen);
        const qsizetype editing = s.link.calls.size();
        find<QAction>(w, "mnuListEditor")->trigger();
        // The Spelling list editor is this window's; the main window keeps no list beside it.
        QCOMPARE(s.link.callsFrom(editing), QStringList{"unloadList"});
        WordListEditor* single = openEditor<WordListEditor>(s.fx.owner());
        QVERIFY(single);
        QCOMPARE(single->entries(), QStringList({"Haus", "Baum"}));
        QCOMPARE(single->windowTitle(), QStringLiteral("ListEditor - 'Wörter'"));
        QCOMPARE(find<QLabel>(single, "lblNumWords")->text(), QStringLiteral("2 words"));
        // Freshly loaded entries are unchanged, so there is nothing to save yet.
        QVERIFY(!single->mnuSave->isEnabled());
    }

    void openListEditorOnAListThatIsNoMore_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("text");
        QTest::newRow("vanished") << true << "File not found: 'Wörter.txt'";
        QTest::newRow("no_list_any_more") << false << "Not a valid list";
    }

    void openListEditorOnAListThatIsNoMore()
    {
        QFETCH(bool, removed);
        QFETCH(QString, text);
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        // Both rows spoil the file behind the window's back after it was opened: one deletes it,
        // the other overwrites it with text that has no list header.
        if (removed)
            QFile::remove(w->listPath());
        else
            s.writeFile(QStringLiteral("Wörter.txt"), "Liebe Oma\r\n");
        s.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(w, "mnuListEditor")->trigger();
        QCOMPARE(s.fx.boxes().lastCall().text, text);
        // No editor, and the learner is not left without a window.
        QVERIFY(w->isVisible());
        QVERIFY(!openEditor<WordListEditor>(s.fx.owner()));
        // Neither kind of editor may open: not the one for single lists, checked above, and not
        // the main window's, which would have left a call in the record.
        QVERIFY(s.link.calls.filter(QStringLiteral("openListEditor")).isEmpty());
    }

    void theEditorHandsItsNewListBack()
    {
        SpellingAlone s;
        SpellingWindow* w = s.takeSingle({"Haus"});
        w->activateWindow();
        // Ctrl+N is a shortcut and reaches its menu entry only in an active window, so the test
        // waits for activation before it sends the key.
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
        WordListEditor* editor = openEditor<WordListEditor>(s.fx.owner());
        QVERIFY(editor);
        // Return in the text field adds the typed word as a row and leaves the field ready for the
        // next one.
        for (const char* word : {"Apfel", "Birne"}) {
            QTest::keyClicks(find<QLineEdit>(editor, "txtEnglish"), QString::fromLatin1(word));
            QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_Return);
        }
        const QString saved = s.path(QStringLiteral("Obst.txt"));
        // Yes answers the question about saving, and the path answers the file dialog that follows
        // it. Both have to be queued before Exit is triggered.
        s.fx.boxes().expect(MsgResult::Yes);
        s.fx.dialogs().choose(saved);
        find<QAction>(editor, "mnuExit")->trigger();
        QCOMPARE(s.fx.boxes().lastCall().text, QStringLiteral("Save list before exit?"));
        // A one-column list has its own header, "Lexomand-Single#", and one line per word, where a
        // two-column list has two lines per pair.
        QCOMPARE(fileBytes(saved), QByteArray("Lexomand-Single#\r\nApfel\r\nBirne\r\n"));
        QVERIFY(w->isVisible());
        // On leaving, the editor passes the saved path back, and the window opens that list in
        // place of the one it had before.
        QCOMPARE(w->listPath(), saved);
        QCOMPARE(w->windowTitle(), QStringLiteral("Spelling Helper - 'Obst'"));
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("2"));
    }

    void reopenedAfterClosingItLoadsAnew()
    {
        SpellingAlone s;
        ModalWatcher watcher(retypeAndClose);
        SpellingWindow* w = s.takeSingle({"Haus", "Baum"});
        find<QAction>(w, "mnuStart")->trigger();
        spell(w, QStringLiteral("Hase"));
        // Closing in the middle of a test is not the same as End Test: the watcher sees the
        // correction window but no review.
        w->close();
        // The test was dropped without its review; its wrong words wait for the next review.
        QCOMPARE(watcher.seen(), QStringList{"frmSpellWrong"});
        QCOMPARE(w->drillState().missedQuestions, QStringList{"Haus"});

        const qsizetype reopened = s.link.calls.size();
        w->showFromMainWindow();
        QVERIFY(w->isVisible());
        QVERIFY(!s.link.visible);
        // Unlike the return from the editor, the options are read again. No openList follows,
        // because the main window gave up its list when it handed over the one-column list.
        QCOMPARE(s.link.callsFrom(reopened),
                 QStringList({"endRunningTest", "hideMainWindow", "reloadTestOptions"}));
        QVERIFY(!w->isListOpen());
        QVERIFY(w->listPath().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Spelling Helper"));
        // Without a list Open, the editor, New, Exit and Show Translation remain; Start, End, Test
        // Options and the start button are off.
        QCOMPARE(menuState(w), QStringLiteral("111100010"));
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
    }

    void aTestInTheMainWindowEndsBeforeTheHandOver()
    {
        SpellingAlone s;
        s.link.listOpen = true;
        s.link.path = s.writeList(QStringLiteral("Liste.txt"), tiere);
        SpellingWindow* w = s.show();
        // Ended before the main window goes, and before its list is opened here and handed back to it.
        QCOMPARE(s.link.calls, QStringList({"endRunningTest", "hideMainWindow", "reloadTestOptions",
                                            "openList " + s.link.path}));
        QVERIFY(w->isListOpen());
        QCOMPARE(w->listPath(), s.link.path);
    }

    // The one test through the whole program, of what joins the two windows: the main window's menu entry
    // ends its test, steps aside and shows the Spelling Helper on its list; the two-column editor opened
    // there is the main window's and returns to it; a single-column list opened in the main window lands in
    // the Spelling Helper once the main window's open has ended; closing the Spelling Helper shows the main
    // window.
    void theMainWindowAndTheSpellingHelperAreJoined()
    {
        AppFixture app;
        // Closes whatever modal appears, so that ending a test in either window cannot block this
        // one.
        ModalWatcher watcher([](QWidget* modal) { modal->close(); });
        settingsStore::saveSoundsOn(false);
        MainWindow* main = app.openList(tiere);
        QVERIFY(main);
        SpellingWindow* w = app.spellingHelper();
        // A test is left running in the main window on purpose: the menu entry for the Spelling
        // Helper has to stop it, its clock and its answer field before the window goes.
        find<QAction>(main, "mnuStart")->trigger();
        QVERIFY(main->isTestRunning());
        find<QAction>(main, "mnuSpellHelp")->trigger();
        QVERIFY(w->isVisible());
        QVERIFY(!main->isVisible());
        QVERIFY(!main->isTestRunning());
        QVERIFY(!widgetTesting::timer(main, "tmrTimer")->isActive());
        QVERIFY(!find<QLineEdit>(main, "guess")->isEnabled());
        QVERIFY(w->isListOpen());
        QCOMPARE(w->listPath(), main->listPath());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("2"));

        find<QAction>(w, "mnuListEditor")->trigger();
        QVERIFY(!w->isVisible());
        // Looked for under the main window's parent, since the search covers descendants and the
        // editor is not found below the main window itself.
        PairListEditor* pairs = openEditor<PairListEditor>(main->parentWidget());
        QVERIFY(pairs);
        QCOMPARE(pairs->rowCount(), 2);
        pairs->close();
        QVERIFY(main->isVisible());
        QVERIFY(!w->isVisible());

        const QString single =
            app.writeFile(QStringLiteral("Wörter.txt"), singleListBytes({"Haus", "Baum", "Maus"}));
        main->openList(single);
        // The hand-over takes place only after the main window's own open call has ended, so the
        // path is polled and not compared at once.
        QTRY_COMPARE(w->listPath(), single);
        QVERIFY(w->isVisible());
        QVERIFY(w->singleList());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("3"));
        QVERIFY(!main->isVisible());
        // The main window keeps nothing of the one-column list: it is hidden, has no list open and
        // its path is empty.
        QVERIFY(!main->isListOpen());
        QVERIFY(main->listPath().isEmpty());

        w->close();
        QVERIFY(main->isVisible());
        QVERIFY(!w->isVisible());
    }

    void largeTextSizesTheWordAndTheAnswer_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("wordTop");
        // The word keeps its middle line in both sizes: 8 + 35 / 2 = 25.5 and 16 + 19 / 2 = 25.5.
        // A change to one height therefore needs a new top as well.
        QTest::newRow("large") << true << 18 << 35 << 8;
        QTest::newRow("small") << false << 8 << 19 << 16;
    }

    void largeTextSizesTheWordAndTheAnswer()
    {
        QFETCH(bool, large);
        QFETCH(int, points);
        QFETCH(int, height);
        QFETCH(int, wordTop);
        // The second argument turns the large-text setting on or off before the window is used.
        SpellingAlone s(true, large);
        SpellingWindow* w = s.takeSingle({"Haus"});
        for (QWidget* control : {static_cast<QWidget*>(find<QLineEdit>(w, "guess")),
                                 static_cast<QWidget*>(find<QLabel>(w, "engDisplay")),
                                 static_cast<QWidget*>(find<QPushButton>(w, "btnGuess"))}) {
            QCOMPARE(control->font().pointSize(), points);
            QCOMPARE(control->height(), height);
        }
        QCOMPARE(find<QLabel>(w, "engDisplay")->y(), wordTop);
        // The Complete label is 18 points in both rows, so it does not follow the setting.
        QCOMPARE(find<QLabel>(w, "lblComplete")->font().pointSize(), 18);
    }
};

LEXOMAND_TEST(SpellingWindowTest)
#include "tst_spellingwindow.moc"
