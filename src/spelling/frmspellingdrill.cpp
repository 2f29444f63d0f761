// The Spelling Helper's test: the main window's cycle (core/drillsession.h) with the spelling policy, the
// word hidden while it is typed, and its own correction and review windows.
#include "spelling/frmspelling.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/drillsession.h"
#include "core/random.h"
#include "services/moglanguage.h"
#include "services/msgbox.h"
#include "spelling/frmspellwrong.h"
#include "spelling/frmspellwrongwords.h"
#include "spelling/mainwindowlink.h"
#include "widgets/accessiblename.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/umlautentry.h"
#include "widgets/answerremarks.h"
#include "widgets/statisticspanels.h"

using mogLanguage::translate;

namespace {
constexpr const drillSession::Policy& policy = drillSession::spellingDrill;
} // namespace

void frmSpelling::mnuStart_Click()
{
    menuInitsStart();
    if (const std::optional<drillSession::Next> next = startTestPrep())
        proceed(*next);
    else
        menuInitsEnd();
}

void frmSpelling::setAnswerBox(bool on)
{
    btnGuess->setEnabled(on);
    guess->setEnabled(on);
}

std::optional<drillSession::Next> frmSpelling::startTestPrep()
{
    setAnswerBox(true);
    const QString path = CommonDialogList.FileName;
    modFileFunctions::PairList words;
    if (modFileFunctions::fileExists(path))
        words = m_singleList ? drillSession::readSingleTestPairs(path)
                             : drillSession::readTestPairs(path, m_options, policy, rnd);
    // A list deleted or changed since it was opened starts no test, and the learner is told why.
    if (words.status != modFileFunctions::ReadStatus::Ok) {
        setAnswerBox(false);
        if (words.status == modFileFunctions::ReadStatus::CannotOpen)
            reportMissingFile(path);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return std::nullopt;
    }
    const drillSession::Next next = drillSession::startTest(
        m_drill, std::move(words.answers), std::move(words.questions), m_options, policy, rnd);
    m_testIsSingle = m_singleList;
    m_stats->resetTest();
    showClock();
    updateStats();
    lblComplete->hide();
    tmrTimer->start();
    return next;
}

void frmSpelling::proceed(drillSession::Next next)
{
    if (next == drillSession::Next::Ask) {
        askNext();
    } else if (next == drillSession::Next::AskAfterDelay) {
        tmrDelay->start();
    } else {
        tmrTimer->stop();
        hideWord();
        guess->clear();
        menuInitsEnd();
        endTest();
        lblComplete->setText(translate(QStringLiteral("Complete")));
        lblComplete->show();
    }
}

void frmSpelling::askNext()
{
    m_stats->showRemaining(drillSession::remaining(m_drill));
    getwords();
    showWord();
    fittedText::setText(engDisplay, m_drill.eng);
    accessibleName::announce(guess, m_drill.eng);
    lblGer1->setText(m_drill.ger);
    setAnswerBox(true);
    guess->clear();
    // Never from under a message box or window that waits for the learner.
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void frmSpelling::getwords()
{
    drillSession::getwords(m_drill, m_options, rnd);
}

void frmSpelling::showWord()
{
    engDisplay->show();
    lblGer1->setVisible(m_showTranslation && !m_testIsSingle);
}

void frmSpelling::hideWord()
{
    engDisplay->hide();
    lblGer1->hide();
}

void frmSpelling::endTest()
{
    // Ending a test also cancels a next word still waiting for its delay.
    tmrDelay->stop();
    if (!m_drill.wrongGer.isEmpty()) {
        frmSpellWrongWords review(this, m_drill.wrongGer, m_drill.wrongEng);
        review.exec();
    }
    drillSession::endTest(m_drill, m_options);
    setAnswerBox(false);
    engDisplay->clear();
    guess->clear();
    hideWord();
    m_stats->showRemaining(0);
    tmrTimer->stop();
}

void frmSpelling::mnuEnd_Click()
{
    menuInitsEnd();
    endTest();
}

void frmSpelling::btnStartEnd_Click()
{
    if (isTestRunning())
        mnuEnd_Click();
    else
        mnuStart_Click();
}

void frmSpelling::tmrDelay_Timer()
{
    tmrDelay->stop();
    askNext();
}

void frmSpelling::tmrRightWrong_Timer()
{
    imgRight->hide();
    imgWrong->hide();
    tmrRightWrong->stop();
}

void frmSpelling::btnGuess_Click()
{
    btnGuess->setEnabled(false);
    const QString attempt = guess->text();
    const drillSession::Answer answer = drillSession::submitAnswer(m_drill, m_options, policy, attempt, rnd);
    if (answer.verdict.right) {
        imgRight->show();
        tmrRightWrong->start();
        m_link.sound(true);
        showStats(answer.stats);
    } else {
        answerRemarks::show(this, answer);
        m_link.sound(false);
        {
            frmSpellWrong correction(this, answer.expected, attempt);
            correction.exec();
        }
        imgWrong->show();
        tmrRightWrong->start();
        // The seconds per word count the time the correction took.
        updateStats();
    }
    proceed(answer.next);
}

bool frmSpelling::guess_KeyDown(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn && btnGuess->isEnabled()) {
        btnGuess_Click();
        return true;
    }
    if (keyCode == keycodes::vkControl && btnGuess->isEnabled()) {
        // A look at the word costs what was typed so far.
        guess->clear();
        showWord();
        return false;
    }
    modGerLanguage::insertSpecialChar(guess, keyCode, modifierMask);
    return false;
}

void frmSpelling::guess_KeyPress(const QString& typed, int keyCode)
{
    // Typing the word from memory starts with its first character; an Alt-key umlaut is no typed character.
    if (keyCode == keycodes::vkBack || (!typed.isEmpty() && typed.at(0).isPrint()))
        hideWord();
}

void frmSpelling::guess_KeyUp(int keyCode)
{
    if (keyCode == keycodes::vkControl)
        hideWord();
}

bool frmSpelling::btnGuess_KeyDown(int keyCode, int modifierMask)
{
    const QChar typed = drillSession::keyForAnswer(keyCode, modifierMask);
    if (typed.isNull())
        return false;
    // Added at the end of the answer, and the learner goes on typing there; the word stays in sight.
    guess->end(false);
    guess->insert(QString(typed));
    guess->setFocus();
    return true;
}

bool frmSpelling::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == guess && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat())
                guess_KeyUp(virtualKeyCode(key));
        } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            guess_KeyPress(key->text(), virtualKeyCode(key));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmSpelling::updateStats()
{
    showStats(drillSession::updateStats(m_drill));
}

void frmSpelling::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void frmSpelling::showClock()
{
    m_stats->showClock(drillSession::clockText(m_drill));
}

void frmSpelling::tmrTimer_Timer()
{
    drillSession::tick(m_drill);
    showClock();
}
