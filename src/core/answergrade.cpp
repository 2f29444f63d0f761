#include "core/answergrade.h"

#include <algorithm>

namespace answerGrade {
int SpeedRecord::groupOf(int answerLength)
{
    if (answerLength <= 4)
        return 0; // an empty answer too: it is the shortest there is
    if (answerLength <= 8)
        return 1;
    if (answerLength <= 16)
        return 2;
    return 3;
}

void SpeedRecord::add(int answerLength, qint64 milliseconds)
{
    const int group = groupOf(answerLength);
    auto& times = m_times[group];
    if (times.size() < size_t(window)) {
        times.push_back(milliseconds);
        return;
    }
    // Full: the oldest kept time gives way.
    auto& next = m_next[group];
    times[next] = milliseconds;
    next = (next + 1) % size_t(window);
}

std::optional<qint64> SpeedRecord::median(int answerLength) const
{
    auto times = m_times[groupOf(answerLength)];
    if (times.size() < size_t(medianSamples))
        return std::nullopt;
    // Of an even count the lower of the two middle times: no half milliseconds, and a slow answer is judged
    // against the quicker middle.
    const auto middle = times.begin() + std::ptrdiff_t((times.size() - 1) / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

bool isSlow(qint64 milliseconds, std::optional<qint64> median)
{
    if (!median)
        return milliseconds >= noMedianSlowMs;
    return milliseconds >= slowFloorMs && milliseconds > slowFactor * *median;
}

fsrs::Grade grade(const Facts& facts, const SpeedRecord& speeds)
{
    if (facts.capitalSlip)
        return fsrs::Grade::Hard;
    if (!facts.right)
        return fsrs::Grade::Again;
    return isSlow(facts.milliseconds, speeds.median(facts.answerLength)) ? fsrs::Grade::Hard
                                                                         : fsrs::Grade::Good;
}
} // namespace answerGrade
