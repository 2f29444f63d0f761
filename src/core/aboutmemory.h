#pragma once

#include <QLocale>
#include <QString>

struct AboutMemoryTexts
{
    QString total; // "64mb", "16384kb"
    QString available;
    bool low = false; // less than a quarter of the memory is free
};

// The About window's memory figures from bytes: megabytes to two decimals above 18000 kb total
// (the free amount only above 40000 kb, else kilobytes), otherwise kilobytes; numbers in the
// locale's form without trailing zeros or group separators, the unit right after them. megabytes and
// kilobytes are the forms of a figure (its number as %1) in the language shown.
AboutMemoryTexts aboutMemoryTexts(qint64 total, qint64 available, const QLocale& locale = QLocale(),
                                  const QString& megabytes = QStringLiteral("%1mb"),
                                  const QString& kilobytes = QStringLiteral("%1kb"));
