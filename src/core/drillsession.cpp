/*
 * Runs one test of a drill as a series of steps over a DrillState owned by the caller. startTest
 * fills the working lists, sets the limit and the clock, and lets doTest decide whether a question
 * follows. getwords then stores a pair and its position in the state, and submitAnswer judges the
 * typed text against that pair, books it by the stored position and asks doTest again, so a
 * getwords belongs between two answers. The counters carry over from call to call until endTest or
 * unloadList zeroes them.
 */
#include "core/drillsession.h"

#include "core/keycodes.h"
#include "core/clockformat.h"
#include "core/collections.h"

namespace drillSession {
namespace {
bool takePair(DrillState& state, int position)
{
    // Also catches position 0, which nextRecNum gives when no pair is left, and position 1 on
    // empty lists. state.position then keeps its old value.
    if (position < 1 || position > state.answers.size() || position > state.questions.size()) {
        state.answer.clear();
        state.question.clear();
        return false;
    }
    state.position = position;
    state.answer = state.answers.at(position - 1);
    state.question = state.questions.at(position - 1);
    // turned is indexed by a pair's place when the test began, but position shifts as pairs are
    // removed or requeued, hence the lookup by origin. turned is empty outside Mixed and reversed
    // is false in Mixed, so the two flags are never both set: a turned Mixed pair gives false !=
    // true, and its question comes from the first column.
    const qsizetype origin = state.questions.originOf(position - 1);
    const bool turned = origin < qsizetype(state.turned.size()) && state.turned[size_t(origin)];
    state.questionFromFirstColumn = state.reversed != turned;
    return true;
}

// A drill that asks for the shown side has the same word on both sides: a turn would change nothing.
bool turnsPairs(const TestOptions& options, const Policy& policy)
{
    return options.direction == Direction::Mixed && !policy.expectsShownSide;
}
} // namespace

qint64 pairsToUse(const TestOptions& options, qint64 pairs)
{
    if (options.allPairs || options.chosenCount <= 0 || options.chosenCount >= pairs)
        return pairs;
    return options.chosenCount;
}

bool usesRandomSet(const TestOptions& options, const Policy& policy)
{
    return options.random || (options.practice && policy.alwaysRandomCut);
}

namespace {
// The pairs the practice cut keeps, read as readTestPairs reads them; nullopt when the test uses every pair.
std::optional<listFiles::PairList> readCutPairs(const QString& path, const TestOptions& options,
                                                const Policy& policy, const Draw& draw)
{
    using namespace listFiles;
    // Practice mode is not tested here, so a test-mode count shortens the reading too. With 20
    // chosen of 500 pairs, startTestPrep later receives 20 pairs, finds the count no smaller than
    // the list and cuts nothing, so no second set is drawn. An unsuitable list gives nullopt, and
    // the full read that follows supplies its status.
    if (options.allPairs || options.chosenCount <= 0)
        return std::nullopt;
    const ListSummary summary = summarizeList(path);
    const qint64 used = pairsToUse(options, summary.pairCount);
    if (summary.kind != QLatin1String("Double") || !summary.pairsValid || used >= summary.pairCount)
        return std::nullopt;
    drillCycle::PairSampler sampler(summary.pairCount, used, usesRandomSet(options, policy), draw);
    return readDoubleList(path, FieldMode::GeneralValue, [&sampler] { return sampler.keepNext(); });
}
} // namespace

listFiles::PairList readTestPairs(const QString& path, const TestOptions& options, const Policy& policy,
                                  const Draw& draw)
{
    // *cut is an lvalue, so without std::move the lists would be copied into the result.
    if (std::optional<listFiles::PairList> cut = readCutPairs(path, options, policy, draw))
        return std::move(*cut);
    return listFiles::readDoubleList(path, listFiles::FieldMode::GeneralValue);
}

listFiles::PairColumns readTestColumns(const QString& path, const TestOptions& options, const Policy& policy,
                                       const Draw& draw)
{
    if (std::optional<listFiles::PairList> cut = readCutPairs(path, options, policy, draw))
        return {cut->status, cut->kind, TextList(cut->answers), TextList(cut->questions), cut->inexactLine};
    return listFiles::readPairColumns(path, listFiles::FieldMode::GeneralValue);
}

listFiles::PairList readSingleTestPairs(const QString& path)
{
    using namespace listFiles;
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
    QStringList asked;
    QStringList shown;
    drillCycle::orientPairs(std::move(answers), std::move(questions), options.direction, asked, shown);
    const qint64 pairs = asked.size();
    const qint64 used = pairsToUse(options, pairs);
    const bool all = used >= pairs;
    // The cut has to come before the turning: turned is indexed by place in the lists the working
    // lists are built from, and a later cut would shift the pairs away from their marks.
    if (options.practice && !all)
        drillCycle::cutToCount(asked, shown, int(used), usesRandomSet(options, policy), draw);
    state.reversed = options.direction == Direction::Reverse;
    state.turned.clear();
    if (turnsPairs(options, policy))
        state.turned = drillCycle::turnPairs(asked, shown, draw);
    // In test mode nothing was cut: with 20 chosen of 50 pairs, all 50 stay in the lists and the
    // limit of 20 ends the test. In practice mode the lists already hold just 20.
    state.testLimit = drillCycle::testLimit(options.practice, all, int(asked.size()), options.chosenCount);
    state.answers = WorkingList(std::move(asked));
    state.questions = WorkingList(std::move(shown));
}

void startTestPrep(DrillState& state, TextList answers, TextList questions, const TestOptions& options,
                   const Policy& policy, const Draw& draw)
{
    const qint64 pairs = std::min(answers.size(), questions.size());
    // Columns of unequal length also take the string path. The converted arguments select the
    // QStringList overload, so this does not call itself.
    if (pairsToUse(options, pairs) < pairs || answers.size() != questions.size()) {
        // A cut works on plain lists; it keeps only part of the list anyway.
        startTestPrep(state, answers.toStringList(), questions.toStringList(), options, policy, draw);
        return;
    }
    state.testLimit = drillCycle::testLimit(options.practice, true, int(pairs), options.chosenCount);
    state.reversed = options.direction == Direction::Reverse;
    state.turned.clear();
    if (state.reversed)
        std::swap(answers, questions);
    else if (turnsPairs(options, policy))
        state.turned = drillCycle::turnPairs(answers, questions, draw);
    state.answers = WorkingList(std::move(answers));
    state.questions = WorkingList(std::move(questions));
}

Next doTest(DrillState& state, const TestOptions& options)
{
    // Practice mode counts score, test mode total, so both must be up to date before this step.
    // After 3 answers with 1 wrong and a limit of 3, test mode ends at progress 3, while practice
    // mode goes on at 2.
    state.progress = drillCycle::progress(options.practice, state.score, state.total);
    if (state.testLimit == 0)
        state.testLimit = state.pairCount;
    if (!drillCycle::testGoesOn(state.progress, state.testLimit, int(state.answers.size())))
        return Next::End;
    return state.lastWasCorrect ? Next::AskAfterDelay : Next::Ask;
}

int remaining(const DrillState& state)
{
    return drillCycle::remaining(state.testLimit, state.progress);
}

bool getwords(DrillState& state, const TestOptions& options, const Draw& draw)
{
    if (options.random)
        return chooseWordRandom(state, draw);
    // Position 1 is enough for list order, because an answered pair leaves the lists or moves to
    // their end.
    return takePair(state, 1);
}

bool chooseWordRandom(DrillState& state, const Draw& draw)
{
    return takePair(state, drillCycle::nextRecNum(int(state.answers.size()), true, draw));
}

const QString& expectedAnswer(const DrillState& state, const Policy& policy)
{
    // The reference points into state and its text changes with the next pair, so submitAnswer
    // copies it for the window.
    return policy.expectsShownSide ? state.question : state.answer;
}

Verdict judge(const DrillState& state, const TestOptions& options, const Policy& policy, const QString& typed)
{
    const QString& expected = expectedAnswer(state, policy);
    if (drillCycle::isRightAnswer(typed, expected))
        return {true, false};
    return {false, drillCycle::capitalReminderDue(options.capitalReminder, expected, typed)};
}

void correct(DrillState& state)
{
    state.lastWasCorrect = true;
    ++state.score;
    ++state.currentStreak;
    // Afterwards the same position belongs to the pair that moved up, so booking again without a
    // new getwords would remove a pair that was not asked.
    drillCycle::removePair(state.answers, state.questions, state.position);
}

WrongAnswer wrong(DrillState& state, const Policy& policy, const QString& typed, const Draw& draw)
{
    if (!policy.wrongKeepsLastWasCorrect)
        state.lastWasCorrect = false;
    // The run is lost here, so updateStats must have taken it into longestStreak after the
    // previous answer. submitAnswer sees to that by calling it for every answer.
    state.currentStreak = 0;
    WrongAnswer result;
    result.teaseEmptyAnswer = drillCycle::emptyAnswerTeaseDue(typed, draw);
    collections::addUniquePair(state.missedAnswers, state.missedQuestions, state.missedPairs, state.answer,
                               state.question);
    return result;
}

void requeueWrong(DrillState& state, const TestOptions& options)
{
    drillCycle::requeueWrongPair(state.answers, state.questions, state.position, options.practice);
}

QChar keyForAnswer(int keyCode, int modifierMask)
{
    // Comparing by size also refuses Shift held together with a higher-valued modifier. Code 65
    // gives "a" without a modifier and "A" with Shift; a digit stays the same digit either way.
    if (modifierMask > keycodes::shiftMask || keyCode < keycodes::vk0)
        return {};
    const QChar typed{char16_t(keyCode)};
    return modifierMask == keycodes::noModifier ? typed.toLower() : typed;
}

// Has to run before updateStats: a first right answer not yet counted would give score 1 and total
// 0, and so -1 wrong answers.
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
    return clockFormat::formatClock(state.elapsedSeconds);
}

std::optional<qint64> finalScore(const DrillState& state, const Policy& policy)
{
    // Must be asked before endTest, which zeroes the counters. For 9 right answers in one run and
    // 45 s, the time factor is 100 (5 s each), the bonus 3 and the time points 9: 10 * (9 + 9 + 3
    // + 9) = 300.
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
    answer.question = state.question;
    answer.expected = expectedAnswer(state, policy);
    answer.verdict = judge(state, options, policy, typed);
    if (answer.verdict.right) {
        correct(state);
    } else {
        answer.teaseEmptyAnswer = wrong(state, policy, typed, draw).teaseEmptyAnswer;
        requeueWrong(state, options);
    }
    // The pair is booked before doTest runs, since doTest looks at how many pairs are left as well
    // as at the progress.
    countAnswer(state);
    answer.stats = updateStats(state, locale);
    answer.next = doTest(state, options);
    return answer;
}

void unloadList(DrillState& state)
{
    state.questions.clear();
    state.answers.clear();
    collections::clearCollection(state.missedAnswers);
    collections::clearCollection(state.missedQuestions);
    state.missedPairs.clear();
    state.total = 0;
    state.score = 0;
    // endTest keeps pairCount, because the next test on the same list takes its limit from it;
    // here the list itself goes.
    state.pairCount = 0;
    state.currentStreak = 0;
    state.longestStreak = 0;
    state.answer.clear();
    state.question.clear();
}

void endTest(DrillState& state, const TestOptions& options)
{
    collections::clearCollection(state.missedAnswers);
    collections::clearCollection(state.missedQuestions);
    state.missedPairs.clear();
    state.total = 0;
    state.score = 0;
    state.currentStreak = 0;
    state.longestStreak = 0;
    state.position = 1;
    // A chosen count of 0, or one above the number of pairs, is stored as it is; startTestPrep
    // works the limit out again from the real lists. elapsedSeconds is left alone, so clockText
    // still gives the finished test's time until startTest resets it.
    state.testLimit = (options.practice || options.allPairs) ? state.pairCount : options.chosenCount;
    state.lastWasCorrect = false;
}
} // namespace drillSession
