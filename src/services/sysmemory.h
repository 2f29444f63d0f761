#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct PhysicalMemory
{
    qint64 total = 0;     // bytes
    qint64 available = 0; // bytes
};

// Total and available physical memory, from /proc/meminfo (MemTotal, MemAvailable).
PhysicalMemory physicalMemory();
// Tests set fixed figures; nullopt returns to the real ones.
void setPhysicalMemoryOverride(std::optional<PhysicalMemory> memory);

// The figures in a text of /proc/meminfo's form; MemFree stands in for a missing MemAvailable, and a
// missing or unreadable line gives 0.
PhysicalMemory parseMeminfo(const QString& text);
