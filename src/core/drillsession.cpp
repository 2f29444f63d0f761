#include "core/drillsession.h"

#include "core/keycodes.h"
#include "core/modclockfunctions.h"
#include "core/modcollectionfunctions.h"

namespace drillSession {
namespace {
bool takePair(DrillState& state, int recNum)
{
    if (recNum < 1 || recNum > state.gerList.size() || recNum > state.engList.size()) {
        state.ger.clear();
        state.eng.clear();
        return false;
    }
    state.recNum = recNum;
    state.ger = state.gerList.at(recNum - 1);
    state.eng = state.engList.at(recNum - 1);
    return true;
}
} // namespace

qint64 pairsToUse(const TestOptions& options, qint64 pairs)
{
    if (options.optAll || options.selectedNumWords <= 0 || options.selectedNumWords >= pairs)
        return pairs;
    return options.selectedNumWords;
}

bool usesRandomSet(const TestOptions& options, const Policy& policy)
{
    return options.doRandom || (options.ModeIsPractice && policy.alwaysRandomCut);
}

modFileFunctions::PairList readTestPairs(const QString& path, const TestOptions& options,
                                         const Policy& policy, const Draw& draw)
{
    using namespace modFileFunctions;
    if (!options.optAll && options.selectedNumWords > 0) {
        const ListSummary summary = summarizeList(path);
        const qint64 used = pairsToUse(options, summary.pairCount);
        if (summary.kind == QLatin1String("Double") && summary.pairsValid && used < summary.pairCount) {
            drillCycle::PairSampler sampler(summary.pairCount, used, usesRandomSet(options, policy), draw);
            return readDoubleList(path, FieldMode::GeneralValue, [&sampler] { return sampler.keepNext(); });
        }
    }
    return readDoubleList(path, FieldMode::GeneralValue);
}

modFileFunctions::PairList readSingleTestPairs(const QString& path)
{
    using namespace modFileFunctions;
    EntryList single = readSingleList(path, FieldMode::GeneralValue);
    PairList pairs;
    pairs.status = single.status;
    pairs.kind = single.kind;
    pairs.answers = std::move(single.entries);
    pairs.questions = pairs.answers; // shared, not copied, until the working lists are cut or changed
    return pairs;
}

void startTestPrep(DrillState& state, QStringList answers, QStringList questions, const TestOptions& options,
                   const Policy& policy, const Draw& draw)
{
    QStringList ger;
    QStringList eng;
    drillCycle::orientPairs(std::move(answers), std::move(questions), options.askEnglish, ger, eng);
    const qint64 pairs = ger.size();
    const qint64 used = pairsToUse(options, pairs);
    const bool all = used >= pairs;
    if (options.ModeIsPractice && !all)
        drillCycle::cutToCount(ger, eng, int(used), usesRandomSet(options, policy), draw);
    state.TestLimit =
        drillCycle::testLimit(options.ModeIsPractice, all, int(ger.size()), options.selectedNumWords);
    state.gerList = WorkingList(std::move(ger));
    state.engList = WorkingList(std::move(eng));
}

void startTestPrep(DrillState& state, TextList answers, TextList questions, const TestOptions& options,
                   const Policy& policy, const Draw& draw)
{
    const qint64 pairs = std::min(answers.size(), questions.size());
    if (pairsToUse(options, pairs) < pairs || answers.size() != questions.size()) {
        // A cut works on plain lists; it keeps only part of the list anyway.
        startTestPrep(state, answers.toStringList(), questions.toStringList(), options, policy, draw);
        return;
    }
    state.TestLimit =
        drillCycle::testLimit(options.ModeIsPractice, true, int(pairs), options.selectedNumWords);
    if (!options.askEnglish)
        std::swap(answers, questions);
    state.gerList = WorkingList(std::move(answers));
    state.engList = WorkingList(std::move(questions));
}

Next doTest(DrillState& state, const TestOptions& options)
{
    state.progress = drillCycle::progress(options.ModeIsPractice, state.score, state.total);
    if (state.TestLimit == 0)
        state.TestLimit = state.totNum;
    if (!drillCycle::testGoesOn(state.progress, state.TestLimit, int(state.gerList.size())))
        return Next::End;
    return state.lastWasCorrect ? Next::AskAfterDelay : Next::Ask;
}

int remaining(const DrillState& state)
{
    return drillCycle::remaining(state.TestLimit, state.progress);
}

bool getwords(DrillState& state, const TestOptions& options, const Draw& draw)
{
    if (options.doRandom)
        return chooseWordRandom(state, draw);
    return takePair(state, 1);
}

bool chooseWordRandom(DrillState& state, const Draw& draw)
{
    return takePair(state, drillCycle::nextRecNum(int(state.gerList.size()), true, draw));
}

const QString& expectedAnswer(const DrillState& state, const Policy& policy)
{
    return policy.expectsShownSide ? state.eng : state.ger;
}

Verdict judge(const DrillState& state, const TestOptions& options, const Policy& policy, const QString& typed)
{
    const QString& expected = expectedAnswer(state, policy);
    if (drillCycle::isRightAnswer(typed, expected))
        return {true, false};
    return {false, drillCycle::capitalReminderDue(options.checkGrammar, expected, typed)};
}

void correct(DrillState& state)
{
    state.lastWasCorrect = true;
    ++state.score;
    ++state.currentStreak;
    drillCycle::removePair(state.gerList, state.engList, state.recNum);
}

WrongAnswer wrong(DrillState& state, const Policy& policy, const QString& typed, const Draw& draw)
{
    if (!policy.wrongKeepsLastWasCorrect)
        state.lastWasCorrect = false;
    state.currentStreak = 0;
    WrongAnswer result;
    result.teaseEmptyAnswer = drillCycle::emptyAnswerTeaseDue(typed, draw);
    modCollectionFunctions::addUniquePair(state.wrongGer, state.wrongEng, state.wrongRecorded, state.ger,
                                          state.eng);
    return result;
}

void requeueWrong(DrillState& state, const TestOptions& options)
{
    drillCycle::requeueWrongPair(state.gerList, state.engList, state.recNum, options.ModeIsPractice);
}

QChar keyForAnswer(int keyCode, int modifierMask)
{
    if (modifierMask > keycodes::shiftMask || keyCode < keycodes::vk0)
        return {};
    const QChar typed{char16_t(keyCode)};
    return modifierMask == keycodes::noModifier ? typed.toLower() : typed;
}

void countAnswer(DrillState& state)
{
    ++state.total;
}

Stats updateStats(DrillState& state, const QLocale& locale)
{
    state.longestStreak = drillCycle::longestAfter(state.longestStreak, state.currentStreak);
    Stats stats;
    stats.correct = state.score;
    stats.wrong = state.total - state.score;
    stats.percent = drillCycle::percentRight(state.score, state.total);
    stats.currentStreak = state.currentStreak;
    stats.longestStreak = state.longestStreak;
    stats.secondsPerWord = drillCycle::secondsPerWord(state.elapsedSeconds, state.total, locale);
    return stats;
}

void resetClock(DrillState& state)
{
    state.elapsedSeconds = 0;
}

void tick(DrillState& state)
{
    ++state.elapsedSeconds;
}

QString clockText(const DrillState& state)
{
    return modClockFunctions::formatClock(state.elapsedSeconds);
}

std::optional<qint64> finalScore(const DrillState& state, const Policy& policy)
{
    if (!policy.scored || state.total <= 0)
        return std::nullopt;
    return drillCycle::finalScore(state.total, state.score, state.longestStreak, state.elapsedSeconds);
}

Next startTest(DrillState& state, QStringList answers, QStringList questions, const TestOptions& options,
               const Policy& policy, const Draw& draw)
{
    startTestPrep(state, std::move(answers), std::move(questions), options, policy, draw);
    resetClock(state);
    return doTest(state, options);
}

Answer submitAnswer(DrillState& state, const TestOptions& options, const Policy& policy, const QString& typed,
                    const Draw& draw, const QLocale& locale)
{
    Answer answer;
    answer.question = state.eng;
    answer.expected = expectedAnswer(state, policy);
    answer.verdict = judge(state, options, policy, typed);
    if (answer.verdict.right) {
        correct(state);
    } else {
        answer.teaseEmptyAnswer = wrong(state, policy, typed, draw).teaseEmptyAnswer;
        requeueWrong(state, options);
    }
    countAnswer(state);
    answer.stats = updateStats(state, locale);
    answer.next = doTest(state, options);
    return answer;
}

void unloadList(DrillState& state)
{
    state.engList.clear();
    state.gerList.clear();
    modCollectionFunctions::clearCollection(state.wrongGer);
    modCollectionFunctions::clearCollection(state.wrongEng);
    state.wrongRecorded.clear();
    state.total = 0;
    state.score = 0;
    state.totNum = 0;
    state.currentStreak = 0;
    state.longestStreak = 0;
    state.ger.clear();
    state.eng.clear();
}

void endTest(DrillState& state, const TestOptions& options)
{
    modCollectionFunctions::clearCollection(state.wrongGer);
    modCollectionFunctions::clearCollection(state.wrongEng);
    state.wrongRecorded.clear();
    state.total = 0;
    state.score = 0;
    state.currentStreak = 0;
    state.longestStreak = 0;
    state.recNum = 1;
    state.TestLimit = (options.ModeIsPractice || options.optAll) ? state.totNum : options.selectedNumWords;
    state.lastWasCorrect = false;
}
} // namespace drillSession
