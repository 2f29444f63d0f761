#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "core/fsrs.h"

// The grade a typed answer earns, from what the learner did: nobody grades themselves in a typed drill.
namespace answerGrade {

// What the drill saw of one answer.
struct Facts
{
    bool right = false;
    // Wrong only in the capital after the noun's article ("der hund" for "der Hund"): the reminder explained
    // it, and the learner knew the word.
    bool capitalSlip = false;
    qint64 milliseconds = 0; // from the question on screen to the answer given
    int answerLength = 0;    // characters of the expected answer
};

// An answer is slow when it took at least this long and over slowFactor times the learner's median for
// answers of its length; without a median yet, when it took noMedianSlow.
inline constexpr qint64 slowFloorMs = 10'000;
inline constexpr int slowFactor = 3;
inline constexpr qint64 noMedianSlowMs = 30'000;
// A median needs this many right answers of the length's group.
inline constexpr int medianSamples = 5;

// The learner's recent times for right answers, grouped by the length of the answer (1-4, 5-8, 9-16, 17 and
// more characters), the newest kept (a bounded window per group).
class SpeedRecord
{
public:
    static constexpr int groups = 4;
    static constexpr int window = 200;

    static int groupOf(int answerLength);
    void add(int answerLength, qint64 milliseconds);
    // The median of the group's kept times; none with fewer than medianSamples.
    std::optional<qint64> median(int answerLength) const;

private:
    std::array<std::vector<qint64>, groups> m_times; // each a ring of at most `window` times
    std::array<size_t, groups> m_next{};
};

bool isSlow(qint64 milliseconds, std::optional<qint64> median);

// Again for a wrong answer, Hard for a capital slip or a slow right answer, Good for a right one.
fsrs::Grade grade(const Facts& facts, const SpeedRecord& speeds);
} // namespace answerGrade
