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

moduleLoader::Once<SoundBackend>& module()
{
    static moduleLoader::Once<SoundBackend> loaded(QStringLiteral(LEXOMAND_SOUND_MODULE_NAME),
                                                   QStringLiteral(LEXOMAND_SOUND_MODULE_FROM_BIN));
    return loaded;
}
} // namespace

namespace soundplayer {
bool prepare()
{
    auto& loaded = module();
    if (loaded.tried())
        return loaded.loaded() != nullptr;
    if (!QCoreApplication::instance())
        return false; // nothing to play into yet
    // Kept loaded: a sound may still be playing when the program ends.
    if (loaded.backend())
        return true;
    // Said once: the program goes on without sounds, as without a sound device.
    qWarning("Lexomand: no sounds: %s", qPrintable(loaded.problem()));
    return false;
}

bool isLoaded()
{
    return module().loaded() != nullptr;
}

void play(const QString& path, bool loop)
{
    if (const auto notify = observer())
        notify(path);
    if (prepare())
        module().loaded()->play(path, loop);
}

void setObserver(std::function<void(const QString& path)> observer_)
{
    observer() = std::move(observer_);
}
} // namespace soundplayer
