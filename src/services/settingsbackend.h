#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// Named string values per key path, kept in $XDG_CONFIG_HOME/lexomand/lexomand.ini (one group per
// key path). Each call opens the file afresh, so a value written elsewhere is seen at once. A write
// replaces the file only with a copy that reads back whole, under a lock shared by every instance of
// the program: a failed write leaves every stored value as it was.
namespace settingsbackend {
// The stored text; nullopt when the value is absent or not a string.
std::optional<QString> readString(const QString& keyPath, const QString& name);
// False when the value could not be written; the old value then stays.
bool writeString(const QString& keyPath, const QString& name, const QString& text);
// Removing a value that does not exist succeeds and changes nothing.
bool removeValue(const QString& keyPath, const QString& name);
// Many values in one write of the file: what the high-score table stores and clears at once.
bool writeStrings(const QString& keyPath, const QList<std::pair<QString, QString>>& values);
bool removeValues(const QString& keyPath, const QStringList& names);
// Reads values and writes what change returns from them in one step that no other instance of the
// program can come between (a high score entered by two instances at once keeps both rows).
using Reader = std::function<std::optional<QString>(const QString& name)>;
using Change = std::function<QList<std::pair<QString, QString>>(const Reader& read)>;
bool updateStrings(const QString& keyPath, const Change& change);
QString filePath();
} // namespace settingsbackend
