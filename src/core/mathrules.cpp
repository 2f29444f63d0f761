/*
 * Rounds and divides with one shared convention: results step towards minus infinity first, then a
 * remainder decides whether to go up. The integer roundHalfEven builds on floorDiv, while the
 * floating-point one uses std::floor.
 */
#include "core/mathrules.h"

#include <cmath>

namespace mathRules {
double roundTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    if (b == 0)
        return 0;
    const qint64 q = a / b;
    // C++ division truncates towards zero; step down when the signs differ and something is left over.
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

qint64 floorMod(qint64 a, qint64 b)
{
    if (b == 0)
        return a;
    const qint64 r = a % b;
    return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

qint64 roundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    const double below = std::floor(x);
    const double diff = x - below;
    auto result = qint64(below);
    // For -2.5, below is -3 and diff 0.5; -3 is odd, so the result steps up to -2.
    if (diff > 0.5 || (diff == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

qint64 roundHalfEven(qint64 numerator, qint64 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 q = floorDiv(numerator, denominator);
    // Flooring with a positive denominator keeps the rest from 0 to below it, so only rounding up
    // remains: 7/2 gives q 3, twiceRest 2, hence 4.
    const qint64 twiceRest = 2 * (numerator - q * denominator);
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 != 0))
        return q + 1;
    return q;
}
} // namespace mathRules
