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
    drillCycle::orientPairs(std::move(list.answers), std::move(list.questions), askEnglish, gerList, engList);
    longestStreakDisp->setText(QStringLiteral("0"));

    const int pairs = int(gerList.size());
    // A count chosen for a longer list, or none at all, means every pair.
    const bool allWords = optAll || selectedNumWords <= 0 || selectedNumWords >= pairs;
    if (ModeIsPractice && !allWords)
        drillCycle::cutToCount(gerList, engList, selectedNumWords, doRandom, rnd);
    TestLimit = drillCycle::testLimit(ModeIsPractice, allWords, int(gerList.size()), selectedNumWords);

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
    if (!optAll && selectedNumWords > 0) {
        const ListSummary summary = summarizeList(path);
        if (summary.kind == QLatin1String("Double") && summary.pairsValid && selectedNumWords < summary.pairCount) {
            drillCycle::PairSampler sampler(summary.pairCount, selectedNumWords, doRandom, rnd);
            return readDoubleList(path, FieldMode::GeneralValue, [&sampler] { return sampler.keepNext(); });
        }
    }
    return readDoubleList(path, FieldMode::GeneralValue);
}

void frmLexomand::doTest()
{
    progress = drillCycle::progress(ModeIsPractice, score, total);
    if (TestLimit == 0)
        TestLimit = totNum;
    if (drillCycle::testGoesOn(progress, TestLimit, int(gerList.size()))) {
        if (lastWasCorrect)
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
    if (total > 0) {
        scoFinalScore = drillCycle::finalScore(total, score, longestStreak, elapsedSeconds);
        frmScore scores(this, false);
        scores.exec();
    } else {
        scoFinalScore = 0;
    }
    menuInitsEnd();
    endTest();
}

void frmLexomand::askNext()
{
    lblRemaining->setText(QString::number(drillCycle::remaining(TestLimit, progress)));
    getwords();
    engDisplay->setText(eng);
    btnGuess->setEnabled(true);
    guess->setEnabled(true);
    guess->clear();
    if (isEnabled() && !QApplication::activeModalWidget())
        guess->setFocus();
}

void frmLexomand::getwords()
{
    if (doRandom) {
        while (!chooseWordRandom()) {
        }
        return;
    }
    ger = gerList.first();
    eng = engList.first();
}

bool frmLexomand::chooseWordRandom()
{
    recNum = drillCycle::nextRecNum(int(gerList.size()), true, rnd);
    ger = gerList.at(recNum - 1);
    eng = engList.at(recNum - 1);
    return true;
}

void frmLexomand::endTest()
{
    // Ending a test also cancels a next question still waiting for its delay.
    tmrDelay->stop();
    if (!wrongGer.isEmpty()) {
        {
            frmWrongWords review(this);
            review.exec();
        }
        modCollectionFunctions::clearCollection(wrongGer);
        modCollectionFunctions::clearCollection(wrongEng);
    }
    total = 0;
    score = 0;
    currentStreak = 0;
    longestStreak = 0;
    btnGuess->setEnabled(false);
    guess->setEnabled(false);
    engDisplay->clear();
    guess->clear();
    lblRemaining->setText(QStringLiteral("0"));
    tmrTimer->stop();
    recNum = 1;
    TestLimit = (ModeIsPractice || optAll) ? totNum : selectedNumWords;
    lastWasCorrect = false;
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
    if (drillCycle::isRightAnswer(typed, ger)) {
        correct();
    } else {
        if (drillCycle::capitalReminderDue(checkGrammar, ger, typed))
            msgBox(this, translate(QStringLiteral("Don't forget to capitalize your nouns!")),
                   translate(QStringLiteral("Always Capitalize the Nouns!")), MsgButtons::Ok, MsgIcon::Warning);
        wrong();
    }
    ++total;
    updateStats();
    doTest();
}

void frmLexomand::correct()
{
    lastWasCorrect = true;
    ++score;
    ++currentStreak;
    drillCycle::removePair(gerList, engList, recNum);
    imgRight->show();
    tmrRightWrong->start();
    sound(true);
}

void frmLexomand::wrong()
{
    lastWasCorrect = false;
    currentStreak = 0;
    if (drillCycle::emptyAnswerTeaseDue(guess->text(), rnd))
        msgBox(this, translate(QStringLiteral("You're not even going to try?!")), translate(QStringLiteral("Oops!")),
               MsgButtons::Ok, MsgIcon::Question);
    modCollectionFunctions::addUniquePair(wrongGer, wrongEng, ger, eng);
    sound(false);
    {
        frmWrong correction(this);
        correction.exec();
    }
    drillCycle::requeueWrongPair(gerList, engList, recNum, ModeIsPractice);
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
    txtCorrect->setText(QString::number(score));
    txtWrong->setText(QString::number(total - score));
    txtPercent->setText(QString::number(drillCycle::percentRight(score, total)));
    streakDisp->setText(QString::number(currentStreak));
    longestStreak = drillCycle::longestAfter(longestStreak, currentStreak);
    longestStreakDisp->setText(QString::number(longestStreak));
    if (total > 0)
        lblSecPerWord->setText(drillCycle::secondsPerWord(elapsedSeconds, total));
}

void frmLexomand::resetClock()
{
    lblTimer->setText(QStringLiteral("00:00"));
    elapsedSeconds = 0;
    tmrTimer->stop();
}

void frmLexomand::showClock()
{
    lblTimer->setText(modClockFunctions::formatClock(elapsedSeconds));
}

void frmLexomand::tmrTimer_Timer()
{
    ++elapsedSeconds;
    showClock();
}
