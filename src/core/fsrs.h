#pragma once

#include <array>

// The schedule of the learner's memory: FSRS-5, the open spaced-repetition scheduler, from its published
// formulas and default parameters. Plain functions of numbers: the store keeps the state, the clock is the
// caller's. Difficulty is in [1, 10]; stability is in days (the interval after which recall falls to 90%).
namespace fsrs {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The 19 published default weights of FSRS-5.
inline constexpr std::array<double, 19> defaultWeights{
    0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
    1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
inline constexpr double decay = -0.5;
inline constexpr double factor = 19.0 / 81.0; // 0.9^(1/decay) - 1: recall is 90% after `stability` days

inline constexpr double defaultRetention = 0.90;
inline constexpr double lowestRetention = 0.70;
inline constexpr double highestRetention = 0.97;
inline constexpr int maximumInterval = 36500;

struct Parameters
{
    std::array<double, 19> w = defaultWeights;
    double retention = defaultRetention; // desired recall at the due date, kept in [0.70, 0.97]
    int maximumInterval = fsrs::maximumInterval;
};

struct State
{
    double difficulty = 0;
    double stability = 0;
};

// The chance of recall after elapsedDays days (0 and more) with this stability: (1 + factor t / S)^decay.
double retrievability(double elapsedDays, double stability);

// The state after an item's first grade: S0(G) = w[G-1], D0(G) = w4 - e^(w5 (G-1)) + 1 clamped to [1, 10].
State initialState(Grade grade, const Parameters& parameters = {});
double initialDifficulty(Grade grade, const Parameters& parameters = {});

// The difficulty after a review: the change -w6 (G - 3), damped linearly towards 10, then reverted by w7
// towards the difficulty of a first Easy; clamped to [1, 10].
double nextDifficulty(double difficulty, Grade grade, const Parameters& parameters = {});
// The stability after a recall (Hard, Good or Easy) at retrievability r, with the Hard penalty w15 and the
// Easy bonus w16.
double recallStability(double difficulty, double stability, double retrievability, Grade grade,
                       const Parameters& parameters = {});
// The stability after a lapse (Again) at retrievability r; never above the stability before it.
double forgetStability(double difficulty, double stability, double retrievability,
                       const Parameters& parameters = {});

// The state after a review elapsedDays after the last one (a later day: reviews of the same day are not
// graded).
State nextState(const State& state, double elapsedDays, Grade grade, const Parameters& parameters = {});

// The whole days until the next review at the desired retention: S / factor (r^(1/decay) - 1), rounded, at
// least 1 and at most the parameters' maximum.
int intervalDays(double stability, const Parameters& parameters = {});

// The retention kept in its allowed range.
double clampedRetention(double retention);
} // namespace fsrs
