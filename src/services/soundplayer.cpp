#include "services/soundplayer.h"

#include "services/soundbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> installed;
    return installed;
}

struct Module
{
    bool tried = false;
    SoundBackend* backend = nullptr; // owned by the plugin loader, which keeps the module for the whole run
    QString problem;
};

Module& module()
{
    static Module loaded;
    return loaded;
}

// Beside the executable (a build, or a program folder copied as a whole), else where `cmake --install` puts
// it, relative to the installed executable.
QStringList moduleCandidates()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString fileName = QStringLiteral(LEXOMAND_SOUND_MODULE_NAME);
    return {QDir(exeFolder).filePath(fileName),
            QDir::cleanPath(exeFolder + QLatin1Char('/') + QStringLiteral(LEXOMAND_SOUND_MODULE_FROM_BIN) +
                            QLatin1Char('/') + fileName)};
}
} // namespace

namespace soundplayer {
bool prepare()
{
    Module& loaded = module();
    if (loaded.tried)
        return loaded.backend != nullptr;
    loaded.tried = true;
    if (!QCoreApplication::instance()) {
        loaded.problem = QStringLiteral("no application");
        return false;
    }
    for (const QString& candidate : moduleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        // The loader is never unloaded: a sound may still be playing when the program ends.
        auto* loader = new QPluginLoader(candidate, QCoreApplication::instance());
        loaded.backend = qobject_cast<SoundBackend*>(loader->instance());
        if (loaded.backend)
            return true;
        loaded.problem = loader->errorString();
    }
    if (loaded.problem.isEmpty())
        loaded.problem = QStringLiteral("%1 not found").arg(moduleCandidates().join(QStringLiteral(", ")));
    // Said once: the program goes on without sounds, as without a sound device.
    qWarning("Lexomand: no sounds: %s", qPrintable(loaded.problem));
    return false;
}

bool isLoaded()
{
    return module().backend != nullptr;
}

void play(const QString& path, bool loop)
{
    if (const auto notify = observer())
        notify(path);
    if (prepare())
        module().backend->play(path, loop);
}

void setObserver(std::function<void(const QString& path)> observer_)
{
    observer() = std::move(observer_);
}
} // namespace soundplayer
