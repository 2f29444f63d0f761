// The Spelling Helper's test: the view of its drill controller (the spelling policy), the word hidden while
// it is typed, and its own correction and review windows.
#include "spelling/spellingwindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/drillsession.h"
#include "core/random.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "spelling/spellingcorrectiondialog.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "spelling/mainwindowlink.h"
#include "widgets/accessiblename.h"
#include "widgets/answerremarks.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/speakcontrol.h"
#include "widgets/umlautentry.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

void SpellingWindow::startTest()
{
    const QString path = m_listDialog.FileName;
    listFiles::PairList words;
    if (listFiles::fileExists(path))
        words = m_singleList
                    ? drillSession::readSingleTestPairs(path)
                    : drillSession::readTestPairs(path, testOptions(), drillSession::spellingDrill, rnd);
    // A list deleted or changed since it was opened starts no test, and the learner is told why.
    if (words.status != listFiles::ReadStatus::Ok) {
        if (words.status == listFiles::ReadStatus::CannotOpen)
            reportMissingFile(path);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    m_testIsSingle = m_singleList;
    lblComplete->hide();
    m_drill->startTest(std::move(words.answers), std::move(words.questions));
}

void SpellingWindow::showPhase(Phase phase, Phase before)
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
    m_speak->refresh();
}

void SpellingWindow::showQuestion(const DrillState& state)
{
    m_stats->showRemaining(drillSession::remaining(state));
    showWord();
    fittedText::setText(engDisplay, state.question);
    accessibleName::announce(guess, state.question);
    lblGer1->setText(state.answer);
    applyPhase();
    guess->clear();
    // Never from under a message box or window that waits for the learner.
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
    m_speak->questionShown();
}

void SpellingWindow::showWord()
{
    engDisplay->show();
    lblGer1->setVisible(m_showTranslation && !m_testIsSingle);
    m_speak->refresh();
}

void SpellingWindow::hideWord()
{
    engDisplay->hide();
    lblGer1->hide();
    m_speak->refresh();
}

void SpellingWindow::showRight()
{
    applyPhase();
    imgRight->show();
    m_link.sound(true);
}

void SpellingWindow::showWrong(const drillSession::Answer& answer, const QString& given)
{
    answerRemarks::show(this, answer);
    m_link.sound(false);
    {
        SpellingCorrectionDialog correction(this, answer.expected, given);
        correction.exec();
    }
    imgWrong->show();
}

void SpellingWindow::hideMark()
{
    imgRight->hide();
    imgWrong->hide();
}

void SpellingWindow::showEnd(std::optional<qint64> /*score*/)
{
    lblComplete->setText(translate(QStringLiteral("Complete")));
    lblComplete->show();
}

void SpellingWindow::showReview(const QStringList& answers, const QStringList& questions)
{
    SpellingMissedWordsDialog review(this, answers, questions);
    review.exec();
}

void SpellingWindow::submitAnswer()
{
    m_drill->submitAnswer(guess->text());
}

bool SpellingWindow::keyInAnswer(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn && btnGuess->isEnabled()) {
        submitAnswer();
        return true;
    }
    if (keyCode == keycodes::vkControl && btnGuess->isEnabled()) {
        // A look at the word costs what was typed so far.
        guess->clear();
        showWord();
        return false;
    }
    germanWords::insertSpecialChar(guess, keyCode, modifierMask);
    return false;
}

void SpellingWindow::charTypedInAnswer(const QString& typed, int keyCode)
{
    // Typing the word from memory starts with its first character; an Alt-key umlaut is no typed character.
    if (keyCode == keycodes::vkBack || (!typed.isEmpty() && typed.at(0).isPrint()))
        hideWord();
}

void SpellingWindow::keyReleasedInAnswer(int keyCode)
{
    if (keyCode == keycodes::vkControl)
        hideWord();
}

bool SpellingWindow::keyOnGuessButton(int keyCode, int modifierMask)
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

bool SpellingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == guess && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat())
                keyReleasedInAnswer(virtualKeyCode(key));
        } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            charTypedInAnswer(key->text(), virtualKeyCode(key));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SpellingWindow::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
}

void SpellingWindow::showClock(const QString& text)
{
    m_stats->showClock(text);
}
