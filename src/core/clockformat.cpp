#include "core/clockformat.h"

#include "core/mathrules.h"

namespace clockFormat {
namespace {
// Works on the magnitude, so that even the most negative qint64 has a positive counterpart.
QString twoDigitsOf(quint64 n)
{
    return n > 9 ? QString::number(n) : QLatin1Char('0') + QString::number(n);
}

quint64 magnitude(qint64 n)
{
    return n < 0 ? 0 - quint64(n) : quint64(n);
}
} // namespace

QString twoDigits(qint64 n)
{
    return n < 0 ? QLatin1Char('-') + twoDigitsOf(magnitude(n)) : twoDigitsOf(quint64(n));
}

QString formatClock(qint64 seconds)
{
    if (seconds < 0) {
        const quint64 m = magnitude(seconds);
        return QLatin1Char('-') + twoDigitsOf(m / 60) + QLatin1Char(':') + twoDigitsOf(m % 60);
    }
    return twoDigits(mathRules::floorDiv(seconds, 60)) + QLatin1Char(':') +
           twoDigits(mathRules::floorMod(seconds, 60));
}
} // namespace clockFormat
