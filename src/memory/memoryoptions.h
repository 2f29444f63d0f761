#pragma once

#include "core/fsrs.h"

// What the learner chose about the memory of their answers, kept in the settings file.
namespace memoryOptions {

inline constexpr int defaultNewPerDay = 20;
inline constexpr int highestNewPerDay = 9999;

struct Options
{
    bool remember = true;             // "RememberAnswers"
    int newPerDay = defaultNewPerDay; // "NewWordsPerDay": new pairs Review Due Words adds a day
    int retentionPercent = 90;        // "DesiredRetention": recall wanted at the due date, 70-97
    double retention() const { return retentionPercent / 100.0; }
};

// Absent or unreadable values give their defaults; numbers out of range are brought into it.
Options load();
void save(const Options& options);
} // namespace memoryOptions
