#pragma once

#include <QString>

namespace clockFormat {
// At least two digits: 5 -> "05", 10 -> "10", 125 -> "125"; a negative number keeps its minus in
// front ("-05").
QString twoDigits(qint64 n);

// Minutes and seconds, "mm:ss"; the minutes grow past two digits (3725 -> "62:05", 7500 -> "125:00").
// A negative count, which a running clock never reaches, is shown with a minus in front ("-00:05").
QString formatClock(qint64 seconds);
} // namespace clockFormat
