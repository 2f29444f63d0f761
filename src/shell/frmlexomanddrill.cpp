// The vocabulary drill of the main window: the test engine, judging answers, statistics and the clock.
#include "shell/frmlexomand.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/drillsession.h"
#include "drill/frmscore.h"
#include "drill/frmwrong.h"
#include "drill/frmwrongwords.h"
#include "core/modfilefunctions.h"
#include "widgets/accessiblename.h"
#include "widgets/umlautentry.h"
#include "widgets/keys.h"
#include "services/msgbox.h"
#include "core/random.h"
#include "services/moglanguage.h"
#include "widgets/fittedtext.h"
#include "widgets/answerremarks.h"
#include "widgets/statisticspanels.h"

using mogLanguage::translate;

namespace {
constexpr const drillSession::Policy& policy = drillSession::vocabularyDrill;
} // namespace

void frmLexomand::mnuStart_Click()
{
    menuInitsStart();
    if (const std::optional<drillSession::Next> next = startTestPrep())
        proceed(*next);
    else
        menuInitsEnd();
}

std::optional<drillSession::Next> frmLexomand::startTestPrep()
{
    const QString path = CommonDialogList.FileName;
    modFileFunctions::PairList list;
    if (modFileFunctions::fileExists(path))
        list = drillSession::readTestPairs(path, m_options, policy, rnd);
    return startTestWith(std::move(list));
}

std::optional<drillSession::Next> frmLexomand::startTestWith(modFileFunctions::PairList list)
{
    // A list deleted or spoilt since it was opened starts no test; the learner is told why.
    if (list.status != modFileFunctions::ReadStatus::Ok) {
        btnGuess->setEnabled(false);
        guess->setEnabled(false);
        if (list.status == modFileFunctions::ReadStatus::CannotOpen)
            reportMissingFile(CommonDialogList.FileName);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return std::nullopt;
    }
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    const drillSession::Next next = drillSession::startTest(
        m_drill, std::move(list.answers), std::move(list.questions), m_options, policy, rnd);
    m_stats->resetTest();
    showClock();
    updateStats();
    tmrTimer->start();
    return next;
}

void frmLexomand::proceed(drillSession::Next next)
{
    switch (next) {
    case drillSession::Next::Ask:
        askNext();
        return;
    case drillSession::Next::AskAfterDelay:
        tmrDelay->start();
        return;
    case drillSession::Next::End:
        break;
    }
    tmrTimer->stop();
    tmrDelay->stop();
    engDisplay->clear();
    guess->clear();
    const std::optional<qint64> earned = drillSession::finalScore(m_drill, policy);
    scoFinalScore = earned.value_or(0);
    // A test in which nothing was answered has no score to offer.
    if (earned) {
        frmScore scores(this,
                        TestResult{m_drill.total, m_drill.score, scoFinalScore, CommonDialogList.FileName});
        scores.exec();
    }
    menuInitsEnd();
    endTest();
}

void frmLexomand::askNext()
{
    m_stats->showRemaining(drillSession::remaining(m_drill));
    getwords();
    fittedText::setText(engDisplay, m_drill.eng);
    accessibleName::announce(guess, m_drill.eng);
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    guess->clear();
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void frmLexomand::getwords()
{
    drillSession::getwords(m_drill, m_options, rnd);
}

bool frmLexomand::chooseWordRandom()
{
    return drillSession::chooseWordRandom(m_drill, rnd);
}

void frmLexomand::endTest()
{
    // Ending a test also cancels a next question still waiting for its delay.
    tmrDelay->stop();
    if (!m_drill.wrongGer.isEmpty()) {
        frmWrongWords review(this, m_drill.wrongGer, m_drill.wrongEng);
        review.exec();
    }
    drillSession::endTest(m_drill, m_options);
    btnGuess->setEnabled(false);
    guess->setEnabled(false);
    engDisplay->clear();
    guess->clear();
    m_stats->showRemaining(0);
    tmrTimer->stop();
}

void frmLexomand::tmrDelay_Timer()
{
    tmrDelay->stop();
    askNext();
}

void frmLexomand::tmrRightWrong_Timer()
{
    imgRight->hide();
    tmrRightWrong->stop();
}

void frmLexomand::btnGuess_Click()
{
    // The answer box keeps the focus, also after a click on the button: disabling a focused button would
    // pass it on to End Test, and a learner typing ahead would end the test with Space.
    if (guess->isEnabled())
        guess->setFocus();
    btnGuess->setEnabled(false);
    const QString typed = guess->text();
    const drillSession::Answer answer = drillSession::submitAnswer(m_drill, m_options, policy, typed, rnd);
    if (answer.verdict.right) {
        imgRight->show();
        tmrRightWrong->start();
        sound(true);
        showStats(answer.stats);
    } else {
        answerRemarks::show(this, answer);
        sound(false);
        {
            frmWrong correction(this, answer.question, answer.expected, typed, LargeText);
            correction.exec();
        }
        // The seconds per word count the time the correction took.
        updateStats();
    }
    proceed(answer.next);
}

bool frmLexomand::guess_KeyDown(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn && btnGuess->isEnabled()) {
        btnGuess_Click();
        return true;
    }
    modGerLanguage::insertSpecialChar(guess, keyCode, modifierMask);
    return false;
}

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

void frmLexomand::updateStats()
{
    showStats(drillSession::updateStats(m_drill));
}

void frmLexomand::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void frmLexomand::showClock()
{
    m_stats->showClock(drillSession::clockText(m_drill));
}

void frmLexomand::tmrTimer_Timer()
{
    drillSession::tick(m_drill);
    showClock();
}
