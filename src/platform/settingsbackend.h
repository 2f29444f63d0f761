#pragma once

#include <QString>

#include <optional>

// Named string values per key path, kept in $XDG_CONFIG_HOME/lexomand/lexomand.ini (one group per
// key path). Each call opens the file afresh, so a value written elsewhere is seen at once.
namespace settingsbackend {
// The stored text; nullopt when the value is absent or not a string.
std::optional<QString> readString(const QString& keyPath, const QString& name);
// False when the value could not be written; the old value then stays.
bool writeString(const QString& keyPath, const QString& name, const QString& text);
// Removing a value that does not exist succeeds and changes nothing.
bool removeValue(const QString& keyPath, const QString& name);
QString filePath();
} // namespace settingsbackend
