#pragma once

#include <QtGlobal>

namespace mathRules {
// floor(x * 10^decimals + 0.5) / 10^decimals: halves go up, also for negative x (-2.345 -> -2.34).
double roundTo(double x, int decimals);

// Division and remainder that round towards minus infinity: floorMod(-5, 60) is 55, so a remainder
// never takes the sign of a negative dividend. b must not be 0; b == 0 gives floorDiv 0 and floorMod a.
qint64 floorDiv(qint64 a, qint64 b);
qint64 floorMod(qint64 a, qint64 b);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). x must lie within
// the range of qint64; NaN gives 0.
qint64 roundHalfEven(double x);

// numerator / denominator rounded the same way, exactly in integers (no floating-point error on ties).
// denominator must not be 0; a negative denominator is allowed.
qint64 roundHalfEven(qint64 numerator, qint64 denominator);
} // namespace mathRules
