#pragma once

#include <cstdio>
#include <cstring>

#include <sys/resource.h>

// Figures of this process from /proc/self/status, in KiB: "VmRSS" (resident now), "VmHWM" (the most it
// has been resident so far); -1 when the line is missing.
inline long statusKib(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kib = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

inline long residentKib()
{
    return statusKib("VmRSS");
}

inline long peakResidentKib()
{
    return statusKib("VmHWM");
}

// CPU time (user and system, every thread) used so far, in milliseconds.
inline double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}
