#include "services/settingsbackend.h"

#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<QSettings> openStore(const QString& keyPath)
{
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("lexomand"), QStringLiteral("lexomand"));
    // Only our own file: values in system-wide or organisation-wide files would show through otherwise.
    store->setFallbacksEnabled(false);
    store->beginGroup(keyPath);
    return store;
}
} // namespace

namespace settingsbackend {
std::optional<QString> readString(const QString& keyPath, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    const QVariant value = openStore(keyPath)->value(name);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

bool writeString(const QString& keyPath, const QString& name, const QString& text)
{
    if (name.isEmpty()) return false;
    const auto store = openStore(keyPath);
    store->setValue(name, text);
    store->sync();
    return store->status() == QSettings::NoError;
}

bool removeValue(const QString& keyPath, const QString& name)
{
    // An empty name would address the whole group.
    if (name.isEmpty()) return true;
    const auto store = openStore(keyPath);
    if (!store->contains(name)) return true;
    store->remove(name);
    store->sync();
    return store->status() == QSettings::NoError;
}

bool writeStrings(const QString& keyPath, const QList<std::pair<QString, QString>>& values)
{
    const auto store = openStore(keyPath);
    for (const auto& [name, text] : values)
        if (!name.isEmpty()) store->setValue(name, text);
    store->sync();
    return store->status() == QSettings::NoError;
}

bool removeValues(const QString& keyPath, const QStringList& names)
{
    const auto store = openStore(keyPath);
    bool changed = false;
    for (const QString& name : names) {
        if (name.isEmpty() || !store->contains(name)) continue;
        store->remove(name);
        changed = true;
    }
    if (!changed) return true;
    store->sync();
    return store->status() == QSettings::NoError;
}

QString filePath()
{
    return openStore(QString())->fileName();
}
} // namespace settingsbackend
