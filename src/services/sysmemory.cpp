/*
 * Supplies physical memory figures in bytes. physicalMemory returns the override when one is set;
 * otherwise it reads /proc/meminfo whole and hands the text to parseMeminfo, which converts each
 * line through kilobytesAsBytes. The override is one value shared by the whole process and stays
 * until it is set again.
 */
#include "services/sysmemory.h"

#include <QFile>

#include <limits>

namespace {
std::optional<PhysicalMemory>& memoryOverride()
{
    static std::optional<PhysicalMemory> figures;
    return figures;
}

// "MemTotal:       16318412 kB" -> bytes; -1 when the line is not a number in kB.
qint64 kilobytesAsBytes(QStringView rest)
{
    rest = rest.trimmed();
    if (rest.endsWith(QLatin1String("kB")))
        rest.chop(2);
    bool ok = false;
    const qint64 kilobytes = rest.trimmed().toLongLong(&ok);
    // The limit is tested before multiplying, since signed overflow is undefined; 16318412 kB
    // passes and becomes 16710053888 bytes.
    if (!ok || kilobytes < 0 || kilobytes > std::numeric_limits<qint64>::max() / 1024)
        return -1;
    return kilobytes * 1024;
}
} // namespace

PhysicalMemory parseMeminfo(const QString& text)
{
    PhysicalMemory memory;
    qint64 freeBytes = -1;
    // A flag, not a test for 0: a MemAvailable of 0 is a real figure that MemFree must not
    // replace.
    bool haveAvailable = false;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QStringView key = line.left(colon).trimmed();
        const qint64 bytes = kilobytesAsBytes(line.mid(colon + 1));
        if (bytes < 0)
            continue;
        if (key == QLatin1String("MemTotal")) {
            memory.total = bytes;
        } else if (key == QLatin1String("MemAvailable")) {
            memory.available = bytes;
            haveAvailable = true;
        } else if (key == QLatin1String("MemFree")) {
            freeBytes = bytes;
        }
    }
    // Kernels before 3.14 have no MemAvailable; free memory is the nearest figure they give.
    if (!haveAvailable && freeBytes >= 0)
        memory.available = freeBytes;
    return memory;
}

PhysicalMemory physicalMemory()
{
    if (memoryOverride())
        return *memoryOverride();
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parseMeminfo(QString::fromLatin1(file.readAll()));
}

void setPhysicalMemoryOverride(std::optional<PhysicalMemory> memory)
{
    memoryOverride() = memory;
}
