// The vocabulary drill of the main window: the test engine, judging answers, statistics and the clock.
#include "shell/frmlexomand.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/drillcycle.h"
#include "drill/frmscore.h"
#include "drill/frmwrong.h"
#include "drill/frmwrongwords.h"
#include "core/modclockfunctions.h"
#include "core/modcollectionfunctions.h"
#include "core/modfilefunctions.h"
#include "core/modgerlanguage.h"
#include "widgets/umlautentry.h"
#include "widgets/keys.h"
#include "services/msgbox.h"
#include "core/random.h"
#include "services/moglanguage.h"

using mogLanguage::translate;

void frmLexomand::mnuStart_Click()
{
    menuInitsStart();
    if (!startTestPrep()) {
        menuInitsEnd();
        return;
    }
    doTest();
}

bool frmLexomand::startTestPrep()
{
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    const QString path = CommonDialogList.FileName;
    modFileFunctions::PairList list;
    if (modFileFunctions::fileExists(path))
        list = readTestPairs(path);
    // A list deleted or spoilt since it was opened starts no test; the learner is told why.
    if (list.status != modFileFunctions::ReadStatus::Ok) {
        btnGuess->setEnabled(false);
        guess->setEnabled(false);
        if (list.status == modFileFunctions::ReadStatus::CannotOpen)
            reportMissingFile(path);
        else
            msgBox(this, translate(QStringLiteral("Not a valid list")));
        return false;
    }
    drillCycle::orientPairs(std::move(list.answers), std::move(list.questions), m_options.askEnglish, m_drill.gerList, m_drill.engList);
    longestStreakDisp->setText(QStringLiteral("0"));

    const int pairs = int(m_drill.gerList.size());
    // A count chosen for a longer list, or none at all, means every pair.
    const bool allWords = m_options.optAll || m_options.selectedNumWords <= 0 || m_options.selectedNumWords >= pairs;
    if (m_options.ModeIsPractice && !allWords)
        drillCycle::cutToCount(m_drill.gerList, m_drill.engList, m_options.selectedNumWords, m_options.doRandom, rnd);
    m_drill.TestLimit = drillCycle::testLimit(m_options.ModeIsPractice, allWords, int(m_drill.gerList.size()), m_options.selectedNumWords);

    resetClock();
    updateStats();
    lblSecPerWord->setText(QStringLiteral("0"));
    tmrTimer->start();
    return true;
}

modFileFunctions::PairList frmLexomand::readTestPairs(const QString& path) const
{
    using namespace modFileFunctions;
    // A test of a few words reads only the pairs it will ask, chosen as the cut chooses them (the first
    // ones, or a random set in list order), so a cut of a huge list starts at once. In test mode the
    // chosen pairs are then asked in order or at random, exactly as when they are picked from the whole list.
    if (!m_options.optAll && m_options.selectedNumWords > 0) {
        const ListSummary summary = summarizeList(path);
        if (summary.kind == QLatin1String("Double") && summary.pairsValid && m_options.selectedNumWords < summary.pairCount) {
            drillCycle::PairSampler sampler(summary.pairCount, m_options.selectedNumWords, m_options.doRandom, rnd);
            return readDoubleList(path, FieldMode::GeneralValue, [&sampler] { return sampler.keepNext(); });
        }
    }
    return readDoubleList(path, FieldMode::GeneralValue);
}

void frmLexomand::doTest()
{
    m_drill.progress = drillCycle::progress(m_options.ModeIsPractice, m_drill.score, m_drill.total);
    if (m_drill.TestLimit == 0)
        m_drill.TestLimit = m_drill.totNum;
    if (drillCycle::testGoesOn(m_drill.progress, m_drill.TestLimit, int(m_drill.gerList.size()))) {
        if (m_drill.lastWasCorrect)
            tmrDelay->start();
        else
            askNext();
        return;
    }
    tmrTimer->stop();
    tmrDelay->stop();
    engDisplay->clear();
    guess->clear();
    // A test in which nothing was answered has no score to offer.
    if (m_drill.total > 0) {
        scoFinalScore = drillCycle::finalScore(m_drill.total, m_drill.score, m_drill.longestStreak, m_drill.elapsedSeconds);
        frmScore scores(this, TestResult{m_drill.total, m_drill.score, scoFinalScore, CommonDialogList.FileName});
        scores.exec();
    } else {
        scoFinalScore = 0;
    }
    menuInitsEnd();
    endTest();
}

void frmLexomand::askNext()
{
    lblRemaining->setText(QString::number(drillCycle::remaining(m_drill.TestLimit, m_drill.progress)));
    getwords();
    engDisplay->setText(m_drill.eng);
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    guess->clear();
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void frmLexomand::getwords()
{
    if (m_options.doRandom) {
        while (!chooseWordRandom()) {
        }
        return;
    }
    m_drill.ger = m_drill.gerList.first();
    m_drill.eng = m_drill.engList.first();
}

bool frmLexomand::chooseWordRandom()
{
    m_drill.recNum = drillCycle::nextRecNum(int(m_drill.gerList.size()), true, rnd);
    m_drill.ger = m_drill.gerList.at(m_drill.recNum - 1);
    m_drill.eng = m_drill.engList.at(m_drill.recNum - 1);
    return true;
}

void frmLexomand::endTest()
{
    // Ending a test also cancels a next question still waiting for its delay.
    tmrDelay->stop();
    if (!m_drill.wrongGer.isEmpty()) {
        {
            frmWrongWords review(this, m_drill.wrongGer, m_drill.wrongEng);
            review.exec();
        }
        modCollectionFunctions::clearCollection(m_drill.wrongGer);
        modCollectionFunctions::clearCollection(m_drill.wrongEng);
    }
    m_drill.total = 0;
    m_drill.score = 0;
    m_drill.currentStreak = 0;
    m_drill.longestStreak = 0;
    btnGuess->setEnabled(false);
    guess->setEnabled(false);
    engDisplay->clear();
    guess->clear();
    lblRemaining->setText(QStringLiteral("0"));
    tmrTimer->stop();
    m_drill.recNum = 1;
    m_drill.TestLimit = (m_options.ModeIsPractice || m_options.optAll) ? m_drill.totNum : m_options.selectedNumWords;
    m_drill.lastWasCorrect = false;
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
    btnGuess->setEnabled(false);
    const QString typed = guess->text();
    if (drillCycle::isRightAnswer(typed, m_drill.ger)) {
        correct();
    } else {
        if (drillCycle::capitalReminderDue(m_options.checkGrammar, m_drill.ger, typed))
            msgBox(this, translate(QStringLiteral("Don't forget to capitalize your nouns!")),
                   translate(QStringLiteral("Always Capitalize the Nouns!")), MsgButtons::Ok, MsgIcon::Warning);
        wrong();
    }
    ++m_drill.total;
    updateStats();
    doTest();
}

void frmLexomand::correct()
{
    m_drill.lastWasCorrect = true;
    ++m_drill.score;
    ++m_drill.currentStreak;
    drillCycle::removePair(m_drill.gerList, m_drill.engList, m_drill.recNum);
    imgRight->show();
    tmrRightWrong->start();
    sound(true);
}

void frmLexomand::wrong()
{
    m_drill.lastWasCorrect = false;
    m_drill.currentStreak = 0;
    if (drillCycle::emptyAnswerTeaseDue(guess->text(), rnd))
        msgBox(this, translate(QStringLiteral("You're not even going to try?!")), translate(QStringLiteral("Oops!")),
               MsgButtons::Ok, MsgIcon::Question);
    modCollectionFunctions::addUniquePair(m_drill.wrongGer, m_drill.wrongEng, m_drill.ger, m_drill.eng);
    sound(false);
    {
        frmWrong correction(this, m_drill.eng, m_drill.ger, guess->text(), LargeText);
        correction.exec();
    }
    drillCycle::requeueWrongPair(m_drill.gerList, m_drill.engList, m_drill.recNum, m_options.ModeIsPractice);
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
    if (modifierMask > keycodes::shiftMask || keyCode < keycodes::vk0)
        return false;
    QChar typed = QChar(char16_t(keyCode));
    if (modifierMask == keycodes::noModifier)
        typed = typed.toLower();
    guess->setText(guess->text() + typed);
    guess->setFocus();
    guess->setCursorPosition(int(guess->text().size()));
    return true;
}

void frmLexomand::updateStats()
{
    txtCorrect->setText(QString::number(m_drill.score));
    txtWrong->setText(QString::number(m_drill.total - m_drill.score));
    txtPercent->setText(QString::number(drillCycle::percentRight(m_drill.score, m_drill.total)));
    streakDisp->setText(QString::number(m_drill.currentStreak));
    m_drill.longestStreak = drillCycle::longestAfter(m_drill.longestStreak, m_drill.currentStreak);
    longestStreakDisp->setText(QString::number(m_drill.longestStreak));
    if (m_drill.total > 0)
        lblSecPerWord->setText(drillCycle::secondsPerWord(m_drill.elapsedSeconds, m_drill.total));
}

void frmLexomand::resetClock()
{
    lblTimer->setText(QStringLiteral("00:00"));
    m_drill.elapsedSeconds = 0;
    tmrTimer->stop();
}

void frmLexomand::showClock()
{
    lblTimer->setText(modClockFunctions::formatClock(m_drill.elapsedSeconds));
}

void frmLexomand::tmrTimer_Timer()
{
    ++m_drill.elapsedSeconds;
    showClock();
}
