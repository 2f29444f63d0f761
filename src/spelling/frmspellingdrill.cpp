// The Spelling Helper's test: the view of its drill controller (the spelling policy), the word hidden while
// it is typed, and its own correction and review windows.
#include "spelling/frmspelling.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/drillsession.h"
#include "core/random.h"
#include "services/moglanguage.h"
#include "services/msgbox.h"
#include "spelling/frmspellwrong.h"
#include "spelling/frmspellwrongwords.h"
#include "spelling/mainwindowlink.h"
#include "widgets/accessiblename.h"
#include "widgets/answerremarks.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/umlautentry.h"
#include "widgets/statisticspanels.h"

using mogLanguage::translate;

void frmSpelling::mnuStart_Click()
{
    const QString path = CommonDialogList.FileName;
    modFileFunctions::PairList words;
    if (modFileFunctions::fileExists(path))
        words = m_singleList
                    ? drillSession::readSingleTestPairs(path)
                    : drillSession::readTestPairs(path, testOptions(), drillSession::spellingDrill, rnd);
    // A list deleted or changed since it was opened starts no test, and the learner is told why.
    if (words.status != modFileFunctions::ReadStatus::Ok) {
        if (words.status == modFileFunctions::ReadStatus::CannotOpen)
            reportMissingFile(path);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    m_testIsSingle = m_singleList;
    lblComplete->hide();
    m_drill->startTest(std::move(words.answers), std::move(words.questions));
}

void frmSpelling::showPhase(Phase phase, Phase before)
{
    applyPhase();
    const bool testClosed = phase == Phase::ListOpen && before != Phase::NoList && before != Phase::ListOpen;
    if (phase == Phase::Over || testClosed) {
        engDisplay->clear();
        guess->clear();
        hideWord();
    }
    if (testClosed)
        m_stats->showRemaining(0);
}

void frmSpelling::showQuestion(const DrillState& state)
{
    m_stats->showRemaining(drillSession::remaining(state));
    showWord();
    fittedText::setText(engDisplay, state.eng);
    accessibleName::announce(guess, state.eng);
    lblGer1->setText(state.ger);
    applyPhase();
    guess->clear();
    // Never from under a message box or window that waits for the learner.
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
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

void frmSpelling::showRight()
{
    applyPhase();
    imgRight->show();
    m_link.sound(true);
}

void frmSpelling::showWrong(const drillSession::Answer& answer, const QString& given)
{
    answerRemarks::show(this, answer);
    m_link.sound(false);
    {
        frmSpellWrong correction(this, answer.expected, given);
        correction.exec();
    }
    imgWrong->show();
}

void frmSpelling::hideMark()
{
    imgRight->hide();
    imgWrong->hide();
}

void frmSpelling::showEnd(std::optional<qint64> /*score*/)
{
    lblComplete->setText(translate(QStringLiteral("Complete")));
    lblComplete->show();
}

void frmSpelling::showReview(const QStringList& answers, const QStringList& questions)
{
    frmSpellWrongWords review(this, answers, questions);
    review.exec();
}

void frmSpelling::btnGuess_Click()
{
    m_drill->submitAnswer(guess->text());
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

void frmSpelling::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void frmSpelling::showClock(const QString& text)
{
    m_stats->showClock(text);
}
