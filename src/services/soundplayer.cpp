#include "services/soundplayer.h"

#include "services/moduleloader.h"
#include "services/soundbackend.h"

#include <QCoreApplication>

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
    // Kept loaded: a sound may still be playing when the program ends.
    loaded.backend =
        moduleLoader::load<SoundBackend>(QStringLiteral(LEXOMAND_SOUND_MODULE_NAME),
                                         QStringLiteral(LEXOMAND_SOUND_MODULE_FROM_BIN), loaded.problem);
    if (loaded.backend)
        return true;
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
