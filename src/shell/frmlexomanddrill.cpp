// The vocabulary drill of the main window: the view of its drill controller, and the answer box's keys.
#include "shell/frmlexomand.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/drillsession.h"
#include "core/modfilefunctions.h"
#include "core/random.h"
#include "drill/frmscore.h"
#include "drill/frmwrong.h"
#include "drill/frmwrongwords.h"
#include "services/moglanguage.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/answerremarks.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/umlautentry.h"
#include "widgets/statisticspanels.h"

using mogLanguage::translate;

// Reads the list from its file anew at every start. If the file has gone, the read is skipped and
// the default list goes on, so startTestWith judges it by its status like any other.
void frmLexomand::mnuStart_Click()
{
    const QString path = CommonDialogList.FileName;
    modFileFunctions::PairList list;
    if (modFileFunctions::fileExists(path))
        list = drillSession::readTestPairs(path, testOptions(), drillSession::vocabularyDrill, rnd);
    startTestWith(std::move(list));
}

// Takes the list by value so that its columns can be moved into the drill. A list with any status
// but Ok ends in a message, and the drill is not touched.
void frmLexomand::startTestWith(modFileFunctions::PairList list)
{
    if (list.status != modFileFunctions::ReadStatus::Ok) {
        if (list.status == modFileFunctions::ReadStatus::CannotOpen)
            reportMissingFile(CommonDialogList.FileName);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    m_drill->startTest(std::move(list.answers), std::move(list.questions));
}

void frmLexomand::showPhase(Phase phase, Phase /*before*/)
{
    applyPhase();
    // Running is left out because showQuestion fills these controls itself.
    if (phase == Phase::Over || phase == Phase::ListOpen) {
        engDisplay->clear();
        guess->clear();
    }
    if (phase == Phase::ListOpen)
        m_stats->showRemaining(0);
}

void frmLexomand::showQuestion(const DrillState& state)
{
    m_stats->showRemaining(drillSession::remaining(state));
    fittedText::setText(engDisplay, state.eng);
    accessibleName::announce(guess, state.eng);
    applyPhase();
    guess->clear();
    // A question can arrive while this window is disabled or a modal window is open; taking the
    // focus then would pull the keys away from that window.
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void frmLexomand::showRight()
{
    applyPhase();
    imgRight->show();
    sound(true);
}

void frmLexomand::showWrong(const drillSession::Answer& answer, const QString& given)
{
    // The remark and the sound come before the correction window, because exec() returns only once
    // the learner has closed it.
    answerRemarks::show(this, answer);
    sound(false);
    frmWrong correction(this, answer.question, answer.expected, given, LargeText);
    correction.exec();
}

void frmLexomand::hideMark()
{
    imgRight->hide();
}

void frmLexomand::showEnd(std::optional<qint64> score)
{
    // Without a score, 0 is stored. The test below asks whether a score is present, not whether it
    // is above zero, so a score of 0 still opens the score window.
    scoFinalScore = score.value_or(0);
    // A test in which nothing was answered has no score to offer.
    if (score) {
        const DrillState& state = drillState();
        frmScore scores(this, TestResult{state.total, state.score, *score, CommonDialogList.FileName});
        scores.exec();
    }
}

void frmLexomand::showReview(const QStringList& answers, const QStringList& questions)
{
    frmWrongWords review(this, answers, questions);
    review.exec();
}

void frmLexomand::btnGuess_Click()
{
    // The answer box keeps the focus, also after a click on the button: disabling a focused button would
    // pass it on to End Test, and a learner typing ahead would end the test with Space.
    if (guess->isEnabled())
        guess->setFocus();
    m_drill->submitAnswer(guess->text());
}

// Returns true only when Return has submitted the answer. With Guess disabled, Return falls
// through to insertSpecialChar like other keys, and the result is false even if that call changed
// the text.
bool frmLexomand::guess_KeyDown(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn && btnGuess->isEnabled()) {
        btnGuess_Click();
        return true;
    }
    modGerLanguage::insertSpecialChar(guess, keyCode, modifierMask);
    return false;
}

// Lets a learner type on while the button has the focus: with "Hau" in the box, an "s" makes it
// "Haus", with the focus in the box and the cursor at 4. A null character means that the key
// belongs to no answer and is left to the button.
bool frmLexomand::btnGuess_KeyDown(int keyCode, int modifierMask)
{
    const QChar typed = drillSession::keyForAnswer(keyCode, modifierMask);
    if (typed.isNull())
        return false;
    guess->setText(guess->text() + typed);
    guess->setFocus();
    guess->setCursorPosition(int(guess->text().size()));
    return true;
}

void frmLexomand::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void frmLexomand::showClock(const QString& text)
{
    m_stats->showClock(text);
}
