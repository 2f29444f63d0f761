/*
 * Tries opening a sound file first, so that an unreadable one never reaches the player.
 */
#include "services/sounds.h"

#include "services/soundplayer.h"

#include <QFile>

namespace sounds {
void playSound(const QString& path, bool loop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    soundplayer::play(path, loop);
}
} // namespace sounds
