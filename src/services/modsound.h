#pragma once

#include <QString>

namespace modSound {
// Starts the wave file and returns at once; a file that cannot be opened for reading is silence.
void playSound(const QString& path, bool loop);
} // namespace modSound
