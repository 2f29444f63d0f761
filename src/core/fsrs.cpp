#include "core/fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {
namespace {
// The grade as the formulas' number 1-4; a value outside the enum (read from a damaged file) is kept in range
// so that it never indexes past the weights.
int numberOf(Grade grade)
{
    return std::clamp(static_cast<int>(grade), 1, 4);
}

double clampedDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}
} // namespace

double retrievability(double elapsedDays, double stability)
{
    if (!(stability > 0))
        return 0; // nothing learnt yet
    // A clock set back gives a negative gap: the review is as fresh as can be, not fresher.
    const double t = std::max(elapsedDays, 0.0);
    return std::pow(1 + factor * t / stability, decay);
}

double initialDifficulty(Grade grade, const Parameters& parameters)
{
    const auto& w = parameters.w;
    return clampedDifficulty(w[4] - std::exp(w[5] * (numberOf(grade) - 1)) + 1);
}

State initialState(Grade grade, const Parameters& parameters)
{
    return {initialDifficulty(grade, parameters), std::max(parameters.w[numberOf(grade) - 1], 0.1)};
}

double nextDifficulty(double difficulty, Grade grade, const Parameters& parameters)
{
    const auto& w = parameters.w;
    const double change = -w[6] * (numberOf(grade) - 3);
    // The nearer to 10, the smaller the step: a hard item cannot run away upwards.
    const double damped = difficulty + change * (10 - difficulty) / 9;
    const double reverted = w[7] * initialDifficulty(Grade::Easy, parameters) + (1 - w[7]) * damped;
    return clampedDifficulty(reverted);
}

double recallStability(double difficulty, double stability, double retrievability, Grade grade,
                       const Parameters& parameters)
{
    const auto& w = parameters.w;
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1;
    return stability * (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                                (std::exp(w[10] * (1 - retrievability)) - 1) * hardPenalty * easyBonus);
}

double forgetStability(double difficulty, double stability, double retrievability,
                       const Parameters& parameters)
{
    const auto& w = parameters.w;
    const double forgotten = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1) *
                             std::exp(w[14] * (1 - retrievability));
    // A lapse never makes the memory stronger than it was.
    return std::max(std::min(forgotten, stability), 0.01);
}

State nextState(const State& state, double elapsedDays, Grade grade, const Parameters& parameters)
{
    // A state without stability was never graded: its first grade starts it.
    if (!(state.stability > 0))
        return initialState(grade, parameters);
    const double r = retrievability(elapsedDays, state.stability);
    const double stability = grade == Grade::Again
                                 ? forgetStability(state.difficulty, state.stability, r, parameters)
                                 : recallStability(state.difficulty, state.stability, r, grade, parameters);
    return {nextDifficulty(state.difficulty, grade, parameters), stability};
}

int intervalDays(double stability, const Parameters& parameters)
{
    const int longest = std::max(parameters.maximumInterval, 1);
    const double r = clampedRetention(parameters.retention);
    const double days = std::round(stability / factor * (std::pow(r, 1 / decay) - 1));
    // Clamped as a double first: a huge or broken stability must not overflow the conversion.
    if (!(days >= 1))
        return 1;
    return days >= longest ? longest : static_cast<int>(days);
}

double clampedRetention(double retention)
{
    if (std::isnan(retention))
        return defaultRetention;
    return std::clamp(retention, lowestRetention, highestRetention);
}
} // namespace fsrs
