#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/drillcycle.h"
#include "core/drillstate.h"
#include "core/listfiles.h"

// The test cycle, written once over a drill's state and options. The vocabulary drill of the main window
// and the Spelling Helper each run these steps on their own DrillState; a policy carries what differs.
// The steps change the state only and say what comes next: showing, sounds, dialogs and timers are the
// window's. The step names are the handlers' names, so a handler and its step are found together.
namespace drillSession {
using drillCycle::Draw;

// What one drill does differently from the other.
struct Policy
{
    // The practice cut keeps a random set of pairs whatever the order option says.
    bool alwaysRandomCut = false;
    // A wrong answer leaves lastWasCorrect as it is: once a right answer came, every later question waits
    // for the delay.
    bool wrongKeepsLastWasCorrect = false;
    // The answer is the text on screen (question), as when spelling a word, and not its partner (answer).
    bool expectsShownSide = false;
    // A finished test earns a score for the high-score table.
    bool scored = true;
    // The end of the test stays on screen (a summary) until the window closes, and the review of the missed
    // pairs is the learner's choice; else the review follows the end at once and the list is ready again.
    bool overUntilClosed = false;
};

// The vocabulary drill of the main window.
inline constexpr Policy vocabularyDrill{};
// The Spelling Helper: random cut, the delay kept after wrong answers, the shown word typed, no score.
inline constexpr Policy spellingDrill{true, true, true, false};

// The pairs a test uses of a list of `pairs` pairs: chosenCount, or every pair with "All", with no
// count chosen, or when the list is not longer than the count.
qint64 pairsToUse(const TestOptions& options, qint64 pairs);

// Whether the pairs a test uses are a random set (else the first ones): in practice mode as the cut
// chooses them, in test mode as the order option says.
bool usesRandomSet(const TestOptions& options, const Policy& policy);

// Reads the pairs of a two-column list that a test with these options uses, in list order, as general
// values: all of them, or only the set the practice cut would keep, so that a test of a few words of a
// huge list starts at once. In test mode the set is then asked in order or at random, exactly as if it were
// picked from the whole list. Draws as the cut does. The status tells why a list cannot be read.
listFiles::PairList readTestPairs(const QString& path, const TestOptions& options, const Policy& policy,
                                  const Draw& draw);
// The same pairs (drawn alike) in two blocks: a test of a long list holds no string for each entry, and
// startTestPrep shares the blocks with the working lists.
listFiles::PairColumns readTestColumns(const QString& path, const TestOptions& options, const Policy& policy,
                                       const Draw& draw);

// Reads the entries of a single-column list as general values for a test of the Spelling Helper: each entry
// stands on both sides (answers and questions are the same list), so that startTestPrep fills the working
// lists in either direction with the entry as the word and as its translation. The status tells why a list
// cannot be read (WrongKind for a two-column list).
listFiles::PairList readSingleTestPairs(const QString& path);

// startTestPrep: fills the working lists from the list's two columns in the options' direction (answers
// are the first column, questions the second), cuts them in practice mode when a count is chosen, turns
// each pair left by its own draw in the Mixed direction (after the cut's draws), and sets testLimit: the
// pairs left in practice mode or with "All", else the count (never more than the pairs). The counters are
// left alone: endTest and opening a list leave them at 0.
void startTestPrep(DrillState& state, QStringList answers, QStringList questions, const TestOptions& options,
                   const Policy& policy, const Draw& draw);
// The same for columns read as TextLists: when the whole list is used, the working lists share the
// columns' blocks, so a long list starts without a string for each entry.
void startTestPrep(DrillState& state, TextList answers, TextList questions, const TestOptions& options,
                   const Policy& policy, const Draw& draw);

// What a drill window is doing; its menus and buttons follow from it.
enum class Phase {
    NoList,     // nothing to drill
    ListOpen,   // a list is open, no test runs
    Running,    // a test runs
    Correcting, // a wrong answer is being corrected
    Over,       // the test has reached its end: its score, summary or review are shown
};

// What the window does after the start and after every answer.
enum class Next {
    Ask,           // show the next question now
    AskAfterDelay, // the last answer was right: show it when the delay has passed
    End,           // the limit is reached, or no pair is left to ask: end the test
};

// doTest: brings progress up to date, takes pairCount as the limit when none is set, and decides.
Next doTest(DrillState& state, const TestOptions& options);

// The questions still to come, as "Remaining" shows them before a question; never below 0.
int remaining(const DrillState& state);

// getwords: answer and question become the next pair, at random (chooseWordRandom) or the first one in list
// order (position 1). False, with answer and question emptied, when no pair is left.
bool getwords(DrillState& state, const TestOptions& options, const Draw& draw);

// chooseWordRandom: position is drawn among the pairs left, each equally likely, and answer and question
// become that pair. False, with answer and question emptied, when no pair is left.
bool chooseWordRandom(DrillState& state, const Draw& draw);

// The text a right answer must match.
const QString& expectedAnswer(const DrillState& state, const Policy& policy);

struct Verdict
{
    bool right = false;
    bool capitalReminder = false; // a wrong noun whose typed noun lacks its capital: remind first
};

// submitAnswer's judgement: right when the typed text, without the spaces at both ends, equals the
// expected answer exactly. The capital reminder only ever explains a wrong answer.
Verdict judge(const DrillState& state, const TestOptions& options, const Policy& policy,
              const QString& typed);

// correct: lastWasCorrect set, score and streak up by one, pair position leaves the working lists.
void correct(DrillState& state);

struct WrongAnswer
{
    bool teaseEmptyAnswer = false; // nothing at all was typed, and the draw says tease (one time in four)
};

// wrong, before the correction window: the streak ends, lastWasCorrect is cleared (unless the policy keeps
// it) and the pair on screen is recorded for the review once, however often it is answered wrongly. Draws
// only for an empty answer.
WrongAnswer wrong(DrillState& state, const Policy& policy, const QString& typed, const Draw& draw);

// wrong, after the correction window: in practice mode pair position moves to the end of the working lists,
// so it comes back after every pair still waiting; in test mode it leaves them.
void requeueWrong(DrillState& state, const TestOptions& options);

// A key pressed while the Guess button has the focus: the character it adds to the answer, or a null
// character when it adds none. Digits and letters (codes from "0" on) without a modifier other than Shift;
// a letter without Shift is typed in lower case.
QChar keyForAnswer(int keyCode, int modifierMask);

// One more answer given; every answer, right or wrong, ends with this.
void countAnswer(DrillState& state);

struct Stats
{
    int correct = 0;
    int wrong = 0;
    int percent = 0;
    int currentStreak = 0;
    int longestStreak = 0;
    QString secondsPerWord; // empty before the first answer: the label keeps what it shows
};

// updateStats: raises longestStreak to the current run when that is longer, and gives every figure.
Stats updateStats(DrillState& state, const QLocale& locale = QLocale());

// resetClock: the clock of a new test starts at 0 seconds.
void resetClock(DrillState& state);
// tmrTimer_Timer: one more second.
void tick(DrillState& state);
// showClock: the time so far as "mm:ss"; the minutes grow past two digits.
QString clockText(const DrillState& state);

// The score a finished test earns, from total, score, longestStreak and elapsedSeconds; none for a drill
// without scores or a test in which nothing was answered.
std::optional<qint64> finalScore(const DrillState& state, const Policy& policy);

// The start of a test: startTestPrep, resetClock, then doTest says whether the first question comes (the
// working lists may be empty). The window shows the figures and proceeds by the answer.
Next startTest(DrillState& state, QStringList answers, QStringList questions, const TestOptions& options,
               const Policy& policy, const Draw& draw);

// One answer booked, and what the window shows for it.
struct Answer
{
    Verdict verdict;
    bool teaseEmptyAnswer = false;
    // The pair on screen when the answer was given, for the correction window: the text shown and the one
    // that was due.
    QString question;
    QString expected;
    Stats stats; // the figures once the answer is counted
    Next next = Next::End;
};

// submitAnswer's steps in their order: judge; a right answer is booked by correct, a wrong one by wrong
// (which may draw the tease) and requeueWrong; then countAnswer, updateStats and doTest. The window shows
// the reminder, the tease, the sound and the correction afterwards. Only the clock runs on meanwhile, so
// after a window that waited for the learner the figures are taken again (updateStats) for the time spent.
Answer submitAnswer(DrillState& state, const TestOptions& options, const Policy& policy, const QString& typed,
                    const Draw& draw, const QLocale& locale = QLocale());

// unloadList: no list any more. The working lists and the wrong pairs are emptied, the counters,
// the streaks and pairCount go to 0, and no pair is on screen.
void unloadList(DrillState& state);

// endTest: the wrong pairs are dropped (after the review), the counters go back to 0, position to 1, and
// testLimit to the next test's: every pair in practice mode or with "All", else the chosen count.
// lastWasCorrect is cleared. The working lists keep any pairs not asked; the next start refills them.
void endTest(DrillState& state, const TestOptions& options);
} // namespace drillSession
