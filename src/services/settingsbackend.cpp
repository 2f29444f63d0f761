#include "services/settingsbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <memory>

#include <unistd.h>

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

QMap<QString, QVariant> everyValue(const QSettings& store)
{
    QMap<QString, QVariant> values;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys)
        values.insert(key, store.value(key));
    return values;
}

QString uniqueName(const QString& path, const char* purpose)
{
    static std::atomic<int> count{0};
    return path + QStringLiteral(".%1-%2-%3")
                      .arg(QLatin1String(purpose))
                      .arg(QCoreApplication::applicationPid())
                      .arg(++count);
}

// Whether the file at path holds exactly these values. QSettings keeps the files it has read in a
// process-wide cache and would answer from what it meant to write; a second name for the same file (a
// hard link, which needs no room on the disk) makes it read what is really there.
bool readsBack(const QString& path, const QMap<QString, QVariant>& expected)
{
    const QString checkPath = uniqueName(path, "check");
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(checkPath).constData()) != 0)
        return false;
    bool same = false;
    {
        const QSettings written(checkPath, QSettings::IniFormat);
        same = written.status() == QSettings::NoError && everyValue(written) == expected;
    }
    QFile::remove(checkPath);
    return same;
}

// Applies change to a copy of the settings file and puts the copy in its place only once it reads back
// whole: QSettings reports no error when a full disk cuts its file, and would replace the learner's
// options and high scores with an empty file. The lock keeps a second instance from writing between our
// read and our write.
bool update(const QString& keyPath, const std::function<void(QSettings& group)>& change)
{
    const QString path = openStore(QString())->fileName();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".update-lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;

    // A name never used before in this process, for the same reason as in readsBack.
    const QString copyPath = uniqueName(path, "new");
    QFile::remove(copyPath);
    if (QFile::exists(path) && !QFile::copy(path, copyPath)) {
        QFile::remove(copyPath);
        return false;
    }
    QMap<QString, QVariant> expected;
    {
        QSettings copy(copyPath, QSettings::IniFormat);
        copy.beginGroup(keyPath);
        change(copy);
        copy.endGroup();
        copy.sync();
        if (copy.status() != QSettings::NoError) {
            QFile::remove(copyPath);
            return false;
        }
        expected = everyValue(copy);
    }
    const bool whole = readsBack(copyPath, expected);
    // rename() replaces the old file in one step; QFile::rename would refuse an existing target.
    if (!whole ||
        std::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(copyPath);
        return false;
    }
    return true;
}
} // namespace

namespace settingsbackend {
std::optional<QString> readString(const QString& keyPath, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QVariant value = openStore(keyPath)->value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool writeString(const QString& keyPath, const QString& name, const QString& text)
{
    if (name.isEmpty())
        return false;
    return update(keyPath, [&](QSettings& group) { group.setValue(name, text); });
}

bool removeValue(const QString& keyPath, const QString& name)
{
    // An empty name would address the whole group.
    if (name.isEmpty() || !openStore(keyPath)->contains(name))
        return true;
    return update(keyPath, [&](QSettings& group) { group.remove(name); });
}

bool writeStrings(const QString& keyPath, const QList<std::pair<QString, QString>>& values)
{
    return update(keyPath, [&](QSettings& group) {
        for (const auto& [name, text] : values)
            if (!name.isEmpty())
                group.setValue(name, text);
    });
}

bool removeValues(const QString& keyPath, const QStringList& names)
{
    bool present = false;
    {
        const auto store = openStore(keyPath);
        for (const QString& name : names)
            present = present || (!name.isEmpty() && store->contains(name));
    }
    if (!present)
        return true;
    return update(keyPath, [&](QSettings& group) {
        for (const QString& name : names)
            if (!name.isEmpty())
                group.remove(name);
    });
}

bool updateStrings(const QString& keyPath, const Change& change)
{
    return update(keyPath, [&](QSettings& group) {
        const Reader read = [&group](const QString& name) -> std::optional<QString> {
            if (name.isEmpty())
                return std::nullopt;
            const QVariant value = group.value(name);
            if (value.typeId() != QMetaType::QString)
                return std::nullopt;
            return value.toString();
        };
        for (const auto& [name, text] : change(read))
            if (!name.isEmpty())
                group.setValue(name, text);
    });
}

QString filePath()
{
    return openStore(QString())->fileName();
}
} // namespace settingsbackend
