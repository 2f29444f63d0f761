// The vocabulary drill of the main window: the view of its drill controller, and the answer box's keys.
#include "shell/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "core/drillsession.h"
#include "core/listfiles.h"
#include "core/random.h"
#include "drill/highscoresdialog.h"
#include "drill/correctiondialog.h"
#include "drill/missedwordsdialog.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/answerremarks.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/speakcontrol.h"
#include "widgets/umlautentry.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

// Reads the list from disk afresh for each test, so changes made to the file since it was opened
// take effect. If the file is gone, the list keeps its default status and startTestWith judges it.
void MainWindow::startTest()
{
    const QString path = m_listDialog.FileName;
    listFiles::PairColumns list;
    if (listFiles::fileExists(path))
        list = drillSession::readTestColumns(path, testOptions(), drillSession::vocabularyDrill, rnd);
    startTestWith(std::move(list));
}

// Any status but Ok ends in a message, and the drill is left untouched. Only CannotOpen is
// reported as a missing file.
void MainWindow::startTestWith(listFiles::PairColumns list)
{
    if (list.status != listFiles::ReadStatus::Ok) {
        if (list.status == listFiles::ReadStatus::CannotOpen)
            reportMissingFile(m_listDialog.FileName);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    m_drill->startTest(std::move(list.answers), std::move(list.questions));
}

void MainWindow::showPhase(Phase phase, Phase before)
{
    // The exchange empties the stored options as it takes them, so they are put back once only,
    // and before the controls are updated.
    if (phase == Phase::ListOpen && m_optionsBeforeReview)
        setTestOptions(*std::exchange(m_optionsBeforeReview, std::nullopt));
    applyPhase();
    // The last question and answer are cleared at the end of a test and again when the list is
    // ready for the next one.
    if (phase == Phase::Over || phase == Phase::ListOpen) {
        engDisplay->clear();
        guess->clear();
    }
    if (phase == Phase::ListOpen)
        m_stats->showRemaining(0);
    m_speak->refresh();
    // A test's answers change what is due.
    if (phase == Phase::ListOpen && before != Phase::NoList && before != Phase::ListOpen)
        askForDuePairs();
}

void MainWindow::showQuestion(const DrillState& state)
{
    m_stats->showRemaining(drillSession::remaining(state));
    fittedText::setText(engDisplay, state.question);
    accessibleName::announce(guess, state.question);
    // Comes before the focus is set further down, since a disabled answer box could not take it.
    applyPhase();
    m_speak->questionShown();
    guess->clear();
    // With a modal dialog open or this window disabled, the focus stays where it is.
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void MainWindow::showRight()
{
    applyPhase();
    imgRight->show();
    sound(true);
}

void MainWindow::showWrong(const drillSession::Answer& answer, const QString& given)
{
    answerRemarks::show(this, answer);
    sound(false);
    // exec returns only when the learner closes the correction, so the controller waits in this
    // call until then.
    CorrectionDialog correction(this, answer.question, answer.expected, given, m_largeText);
    correction.exec();
}

void MainWindow::hideMark()
{
    imgRight->hide();
}

void MainWindow::showEnd(std::optional<qint64> score)
{
    // A test without a score resets the last score to 0 instead of keeping that of an earlier
    // test.
    m_lastScore = score.value_or(0);
    // A test in which nothing was answered has no score to offer.
    if (score) {
        const DrillState& state = drillState();
        HighScoresDialog scores(this, TestResult{state.total, state.score, *score, m_listDialog.FileName});
        scores.exec();
    }
}

void MainWindow::showReview(const QStringList& answers, const QStringList& questions)
{
    MissedWordsDialog review(this, answers, questions);
    review.exec();
}

void MainWindow::submitAnswer()
{
    // The answer box keeps the focus, also after a click on the button: disabling a focused button would
    // pass it on to End Test, and a learner typing ahead would end the test with Space.
    if (guess->isEnabled())
        guess->setFocus();
    m_drill->submitAnswer(guess->text());
}

bool MainWindow::keyInAnswer(int keyCode, int modifierMask)
{
    // Return submits only while the button is enabled; otherwise it is passed on like other keys.
    if (keyCode == keycodes::vkReturn && btnGuess->isEnabled()) {
        submitAnswer();
        return true;
    }
    germanWords::insertSpecialChar(guess, keyCode, modifierMask);
    return false;
}

// Lets the learner type while the button has the focus. With "Hau" in the box and s as the typed
// character, the box becomes "Haus", takes the focus and has its cursor at 4, ready for the next
// letter. A null character means the key is no part of an answer and is left to the button.
bool MainWindow::keyOnGuessButton(int keyCode, int modifierMask)
{
    const QChar typed = drillSession::keyForAnswer(keyCode, modifierMask);
    if (typed.isNull())
        return false;
    guess->setText(guess->text() + typed);
    guess->setFocus();
    guess->setCursorPosition(int(guess->text().size()));
    return true;
}

void MainWindow::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void MainWindow::showClock(const QString& text)
{
    m_stats->showClock(text);
}
