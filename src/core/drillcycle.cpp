/*
 * Works out the steps of a drill: which column is asked, which pairs stay, which comes next,
 * whether an answer is right, and what the figures and score are. A pair is two texts at the same
 * place in two parallel lists, so whatever moves or removes one text does the same to its partner.
 * Positions in the working lists count from 1, and 0 means no pair. Chance comes only from the
 * Draw passed in, so the same draws give the same drill. Apart from PairSampler, which counts down
 * as it goes, nothing is remembered between calls.
 */
#include "core/drillcycle.h"

#include "core/mathrules.h"
#include "core/germanwords.h"
#include "core/textrules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace drillCycle {
namespace {
// Checked against both lists, so that a position valid in only one of them never changes that one
// alone. The 0 of nextRecNum is refused here too.
bool holdsPair(const WorkingList& answers, const WorkingList& questions, int position)
{
    return position >= 1 && position <= answers.size() && position <= questions.size();
}
} // namespace

// Every direction but Reverse leaves the first column as the answers. The columns are taken by
// value, so the caller may pass the same lists that receive the result.
void orientPairs(QStringList first, QStringList second, Direction direction, QStringList& answers,
                 QStringList& questions)
{
    if (direction != Direction::Reverse) {
        answers = std::move(first);
        questions = std::move(second);
    } else {
        answers = std::move(second);
        questions = std::move(first);
    }
}

bool turnsPair(const Draw& draw)
{
    return draw() < 0.5;
}

std::vector<bool> turnPairs(QStringList& answers, QStringList& questions, const Draw& draw)
{
    // Texts of the longer list that have no partner are never turned and have no entry in the
    // result.
    const qsizetype n = std::min(answers.size(), questions.size());
    std::vector<bool> turned(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        turned[size_t(i)] = turnsPair(draw);
        // Exchanging two strings moves no characters.
        if (turned[size_t(i)])
            answers[i].swap(questions[i]);
    }
    return turned;
}

// Texts of different lengths cannot be swapped inside a block, so both lists are built anew. The
// first pass draws the turns and adds up the sizes, the second copies by the turns remembered.
std::vector<bool> turnPairs(TextList& answers, TextList& questions, const Draw& draw)
{
    const qsizetype n = std::min(answers.size(), questions.size());
    std::vector<bool> turned(static_cast<size_t>(n));
    qsizetype answerCharacters = answers.block().size();
    qsizetype questionCharacters = questions.block().size();
    for (qsizetype i = 0; i < n; ++i) {
        turned[size_t(i)] = turnsPair(draw);
        if (turned[size_t(i)]) {
            // Answer "Hund" turned with question "dog" gives 3 - 4 = -1: the answers' block
            // shrinks by one character and the questions' grows by one.
            const qsizetype moved = questions.view(i).size() - answers.view(i).size();
            answerCharacters += moved;
            questionCharacters -= moved;
        }
    }
    TextList asked;
    TextList shown;
    // Exact sizes (the line feeds included): the blocks are filled without moving.
    asked.reserve(answers.size(), answerCharacters - answers.size());
    shown.reserve(questions.size(), questionCharacters - questions.size());
    for (qsizetype i = 0; i < answers.size(); ++i)
        asked.append(i < n && turned[size_t(i)] ? questions.view(i) : answers.view(i));
    for (qsizetype i = 0; i < questions.size(); ++i)
        shown.append(i < n && turned[size_t(i)] ? answers.view(i) : questions.view(i));
    // The views above read from the old blocks, so neither list may be replaced before both new
    // ones are filled.
    answers = std::move(asked);
    questions = std::move(shown);
    return turned;
}

// m_needed is clamped with m_left, so m_left must stay declared before it in the class. Asking for
// more pairs than there are keeps them all.
PairSampler::PairSampler(qint64 pairs, qint64 keep, bool random, Draw draw)
    : m_left(std::max<qint64>(pairs, 0)), m_needed(std::clamp<qint64>(keep, 0, m_left)), m_random(random),
      m_draw(std::move(draw))
{
}

// Called once for each pair in list order, it keeps exactly the number wanted. For 2 of 4 the
// first stays when 4 * draw < 2; if it does, the next needs 3 * draw < 1, otherwise 3 * draw < 2.
// Once as many are needed as are left, the rest stay without a draw. Not random, the first pairs
// stay.
bool PairSampler::keepNext()
{
    if (m_left <= 0 || m_needed <= 0) {
        m_left = std::max<qint64>(m_left - 1, 0);
        return false;
    }
    // Pair i stays with probability needed / left.
    const bool keep = !m_random || m_needed == m_left || double(m_left) * m_draw() < double(m_needed);
    --m_left;
    if (keep)
        --m_needed;
    return keep;
}

void cutToCount(QStringList& answers, QStringList& questions, int keep, bool random, const Draw& draw)
{
    Q_ASSERT(answers.size() == questions.size());
    const qsizetype n = std::min(answers.size(), questions.size());
    if (keep <= 0) {
        answers.clear();
        questions.clear();
        return;
    }
    if (keep >= n)
        return;
    // The survivors close up in place, still in list order.
    PairSampler sampler(n, keep, random, draw);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n && kept < keep; ++i) {
        if (!sampler.keepNext())
            continue;
        if (kept != i) {
            answers[kept] = std::move(answers[i]);
            questions[kept] = std::move(questions[i]);
        }
        ++kept;
    }
    // The sampler has kept exactly keep pairs by now; what lies behind them is dropped or
    // moved-from texts.
    answers.resize(keep);
    questions.resize(keep);
}

// A count below 1 stands for all pairs. With 60 pairs, a choice of 20 gives 20 and a choice of 100
// gives 60.
int testLimit(bool practice, bool allPairs, int pairs, int chosenCount)
{
    if (practice || allPairs || chosenCount < 1)
        return pairs;
    // A shorter list opened after the count was chosen must not leave the test asking for pairs
    // that are not there.
    return std::min(chosenCount, pairs);
}

// In practice a missed pair comes back, so only right answers bring the end nearer: 10 pairs with
// 3 misses take 13 answers. In a test each answer counts.
int progress(bool practice, int score, int total)
{
    return practice ? score : total;
}

int remaining(int testLimit, int progress)
{
    return std::max(testLimit - progress, 0);
}

bool testGoesOn(int progress, int testLimit, int pairsLeft)
{
    return progress < testLimit && pairsLeft > 0;
}

int randomIndex(int n, double r)
{
    if (n <= 0)
        return 0;
    // For n = 10, r = 0.37 gives floor(3.7) + 1 = 4. A draw of 1 would give 11 and is held at 10.
    const double index = std::floor(r * n) + 1;
    return index < 1 ? 1 : index > n ? n : int(index);
}

int nextRecNum(int pairsLeft, bool random, const Draw& draw)
{
    if (pairsLeft <= 0)
        return 0;
    // In list order the front is always next, because a pair that was asked is removed or moved to
    // the end.
    return random ? randomIndex(pairsLeft, draw()) : 1;
}

bool isRightAnswer(const QString& typed, const QString& expected)
{
    using textRules::typeableForm;
    // Only the typed text is trimmed, and after the conversion, so outer spaces the conversion may
    // leave go as well. The comparison itself minds case.
    return textRules::trimSpaces(typeableForm(typed)) == typeableForm(expected);
}

bool capitalReminderDue(bool capitalReminder, const QString& expected, const QString& typed)
{
    if (!capitalReminder)
        return false;
    const QString plainTyped = textRules::typeableForm(typed);
    // In "der hund" the fifth character is the noun's first letter; leading spaces go first so
    // that the count starts at the article. Whether the words agree is not asked here.
    return germanWords::isNoun(textRules::typeableForm(expected)) && germanWords::isNoun(plainTyped) &&
           !textRules::isUpperLetterAt(textRules::leftTrimSpaces(plainTyped), 5);
}

bool emptyAnswerTeaseDue(const QString& typed, const Draw& draw)
{
    // True for draws from 0.25 up to 0.5, one in four. A text that is not empty uses up no draw.
    return typed.isEmpty() && std::floor(4 * draw()) == 1;
}

void removePair(WorkingList& answers, WorkingList& questions, int position)
{
    if (!holdsPair(answers, questions, position))
        return;
    answers.removeAt(position - 1);
    questions.removeAt(position - 1);
}

void requeueWrongPair(WorkingList& answers, WorkingList& questions, int position, bool practice)
{
    if (!holdsPair(answers, questions, position))
        return;
    if (!practice) {
        removePair(answers, questions, position);
        return;
    }
    // Missing B in A, B, C leaves A, C, B in both lists.
    answers.moveToEnd(position - 1);
    questions.moveToEnd(position - 1);
}

int percentRight(qint64 score, qint64 total)
{
    // Rounded down, so 2 of 3 is 66 and 100 appears only when nothing was missed. The divisor 1
    // avoids a division by zero before the first answer.
    return int(mathRules::floorDiv(100 * score, total > 0 ? total : 1));
}

QString secondsPerWord(qint64 elapsed, qint64 total, const QLocale& locale)
{
    if (total <= 0)
        return QString();
    // Counted in whole tenths: 100 seconds for 30 words give 33, shown as 3.3 with the locale's
    // decimal sign, and 60 for 20 give 30, shown as 3.
    const qint64 tenths = mathRules::floorDiv(10 * elapsed, total);
    // Negated as unsigned, since the lowest qint64 has no positive counterpart.
    const quint64 size = tenths < 0 ? 0 - quint64(tenths) : quint64(tenths);
    QString text = QString::number(size / 10);
    if (size % 10 != 0)
        text += locale.decimalPoint() + QString::number(size % 10);
    return tenths < 0 ? locale.negativeSign() + text : text;
}

int longestAfter(int longest, int current)
{
    return std::max(longest, current);
}

int timeFactor(qint64 elapsedSeconds, qint64 total)
{
    if (total <= 0 || elapsedSeconds <= 5 * total)
        return 100;
    if (elapsedSeconds >= 15 * total)
        return 10;
    // 145 - 9 * (elapsed / total) as one fraction, so a tie is seen as a tie.
    return int(mathRules::roundHalfEven(145 * total - 9 * elapsedSeconds, total));
}

qint64 finalScore(qint64 total, qint64 score, qint64 longestStreak, qint64 elapsedSeconds)
{
    if (total <= 0)
        return 0;
    // The bonus needs a streak as long as the test, that is, no miss. For 10 answers, 8 right, a
    // streak of 5 and 100 seconds there is none; the time points are 10 * 55 / 100 = 5.5, rounded
    // to 6, and the score is 10 * (8 + 5 + 0 + 6) = 190.
    const qint64 perfectBonus = longestStreak == total ? total / 3 : 0;
    const qint64 timePoints = mathRules::roundHalfEven(total * timeFactor(elapsedSeconds, total), 100);
    return 10 * (score + longestStreak + perfectBonus + timePoints);
}
} // namespace drillCycle
