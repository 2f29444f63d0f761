#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/drillstate.h"
#include "core/workinglist.h"

// The rules of the test cycle shared by the vocabulary drill and the Spelling Helper; the steps over a
// whole DrillState (drillsession.h) are made of them. These functions take what they need and hand back
// the result. A working list is two lists kept in step: answers (the side to type) and questions (the side
// shown); position counts from 1. Random choices take a draw function returning numbers in [0, 1), so tests
// can pass fixed draws.
namespace drillCycle {
using Draw = std::function<double()>;

// Fills the working lists from the two columns of a list. The Normal direction expects the
// first column and shows the second; Reverse the other way round; Mixed as Normal, for turnPairs to turn
// pair by pair. Takes the columns by value, so callers that std::move them in copy no strings.
void orientPairs(QStringList first, QStringList second, Direction direction, QStringList& answers,
                 QStringList& questions);

// Whether a pair of a Mixed test is asked the other way round: one draw, even odds (below one half turns).
bool turnsPair(const Draw& draw);

// For a Mixed test: each pair of the working lists is turned (its answer and question exchanged) when its
// own draw says so, in list order, one draw per pair, in one pass. Pairs past the shorter list stay as they
// are. Gives which pairs were turned, by their place.
std::vector<bool> turnPairs(QStringList& answers, QStringList& questions, const Draw& draw);
// The same for lists in blocks: two new blocks are filled in one pass, without a string for each text.
std::vector<bool> turnPairs(TextList& answers, TextList& questions, const Draw& draw);

// Decides, pair by pair in list order, which of n pairs stay when keep are kept: without random the first
// keep; with random a uniformly chosen set of keep (selection sampling: every set equally likely, as when
// random pairs are removed one by one). Draws at most one number per pair, none once the outcome is settled.
class PairSampler
{
public:
    PairSampler(qint64 pairs, qint64 keep, bool random, Draw draw);
    // Whether the next pair in list order stays; false for every call past the last pair.
    bool keepNext();

private:
    qint64 m_left;
    qint64 m_needed;
    bool m_random;
    Draw m_draw;
};

// Cuts the working lists down to keep pairs, in one pass. Without random the first keep pairs stay;
// with random a uniformly chosen set of keep pairs stays, still in list order (every set equally
// likely, as when random pairs are removed one by one). keep >= the size keeps all; keep <= 0 empties
// both lists. Draws at most one number per pair, none once the outcome is settled.
void cutToCount(QStringList& answers, QStringList& questions, int keep, bool random, const Draw& draw);

// The number progress must reach for a test to end. Practice mode and "All" run over every pair left
// after the cut; test mode asks chosenCount pairs, but never more than there are, and a count
// below 1 asks all.
int testLimit(bool practice, bool allPairs, int pairs, int chosenCount);

// Answers that count towards the limit: right answers in practice mode, all answers in test mode.
int progress(bool practice, int score, int total);

// Questions still to come, never below 0.
int remaining(int testLimit, int progress);

// Whether the test asks another question: the limit is not reached and a pair is left to ask.
bool testGoesOn(int progress, int testLimit, int pairsLeft);

// floor(r * n) + 1, held within 1..n (n <= 0 gives 0: there is nothing to choose).
int randomIndex(int n, double r);

// position of the next question: a random pair, or the first one (1) in list order. Draws only when
// random and a pair is left; with no pair left it gives 0.
int nextRecNum(int pairsLeft, bool random, const Draw& draw);

// Right when the typed text, without the spaces at both ends (U+0020 only), equals the expected text
// exactly, upper and lower case distinct; both are compared in their typeable form (textRules),
// so a decomposed umlaut or a typographic apostrophe in the list does not refuse what the learner types.
bool isRightAnswer(const QString& typed, const QString& expected);

// For a wrong answer: whether to remind the learner to capitalise nouns. Both texts are noun entries
// ("der ", "die ", "das " and a word) and the letter after the typed article is not a capital.
bool capitalReminderDue(bool capitalReminder, const QString& expected, const QString& typed);

// For a wrong answer: whether to tease an empty answer, about one time in four. Only a text with
// nothing at all counts (spaces are typed); draws only then.
bool emptyAnswerTeaseDue(const QString& typed, const Draw& draw);

// Books a right answer: pair position leaves both lists. A position outside the lists changes nothing.
void removePair(WorkingList& answers, WorkingList& questions, int position);

// Books a wrong answer: in practice mode pair position moves to the end of both lists (it comes back
// after every pair still waiting); in test mode it leaves them. A position outside the lists changes
// nothing.
void requeueWrongPair(WorkingList& answers, WorkingList& questions, int position, bool practice);

// The integer part of 100 * score / total, exact; before any answer (total 0) it is 0.
int percentRight(qint64 score, qint64 total);

// Seconds per answer cut (not rounded) to one decimal, without trailing zeros: "2.5", "3", "0", with
// the locale's decimal point. Computed in integers, so 29 s for 10 answers gives "2.9". total <= 0
// gives an empty text: there is no figure yet, and the label keeps what it shows. elapsed >= 0.
QString secondsPerWord(qint64 elapsed, qint64 total, const QLocale& locale = QLocale());

// The longest run so far, raised to the current one when that is longer.
int longestAfter(int longest, int current);

// The time factor from the seconds per answer elapsed / total, exactly: 100 up to 5 s, 10 from 15 s,
// and 145 - 9 * x rounded half to even in between (5.5 s -> 96). total <= 0 gives 100.
int timeFactor(qint64 elapsedSeconds, qint64 total);

// 10 * (right answers + longest run + perfect bonus + time points). The perfect bonus, a third of the
// answers, is earned when the longest run covers every answer; the time points are
// total * timeFactor / 100 rounded half to even. A test without answers (total <= 0) scores 0.
qint64 finalScore(qint64 total, qint64 score, qint64 longestStreak, qint64 elapsedSeconds);
} // namespace drillCycle
