/*
 * Carries the learner's three memory choices between the settings file and Options, with load()
 * and save() sharing the same value names.
 */
#include "memory/memoryoptions.h"

#include <QString>

#include <algorithm>

#include "services/settingsstore.h"

namespace memoryOptions {
namespace {
// Empty text fails toInt just as a word does, so both give the fallback; "12000" new words a day
// is clamped to 9999.
int readNumber(const QString& valueName, int fallback, int lowest, int highest)
{
    bool ok = false;
    const int number = settingsStore::getSetting(valueName, QString()).trimmed().toInt(&ok);
    return ok ? std::clamp(number, lowest, highest) : fallback;
}
} // namespace

Options load()
{
    Options options;
    options.remember = settingsStore::readBool(
        settingsStore::getSetting(QStringLiteral("RememberAnswers"), QString()), true);
    options.newPerDay = readNumber(QStringLiteral("NewWordsPerDay"), defaultNewPerDay, 0, highestNewPerDay);
    // Adding 0.5 rounds the percentage: a product a hair under 97 would otherwise be cut to 96.
    options.retentionPercent =
        readNumber(QStringLiteral("DesiredRetention"), 90, int(fsrs::lowestRetention * 100 + 0.5),
                   int(fsrs::highestRetention * 100 + 0.5));
    return options;
}

// Numbers are written unclamped; load() applies the ranges.
void save(const Options& options)
{
    settingsStore::saveSettings(
        {{QStringLiteral("RememberAnswers"), settingsStore::boolText(options.remember)},
         {QStringLiteral("NewWordsPerDay"), QString::number(options.newPerDay)},
         {QStringLiteral("DesiredRetention"), QString::number(options.retentionPercent)}});
}
} // namespace memoryOptions
