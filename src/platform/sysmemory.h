#pragma once

#include <QtGlobal>

#include <optional>

struct PhysicalMemory
{
    qint64 total = 0; // bytes
    qint64 available = 0; // bytes
};

// Total and available physical memory, from /proc/meminfo (MemTotal, MemAvailable).
PhysicalMemory physicalMemory();
// Tests set fixed figures; nullopt returns to the real ones.
void setPhysicalMemoryOverride(std::optional<PhysicalMemory> memory);
