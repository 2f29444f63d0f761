#include "core/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 generator(
        quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return generator;
}
} // namespace

double rnd()
{
    // The top 53 bits scaled by 2^-53: every double in [0, 1) on the 2^-53 grid, never 1.0, and the same
    // sequence for a seed with every standard library.
    return double(engine()() >> 11) * 0x1.0p-53;
}

void seedRnd(quint64 seed)
{
    engine().seed(seed);
}
