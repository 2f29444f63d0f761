#pragma once

#include <QString>

namespace sounds {
// Starts the wave file and returns at once; a file that cannot be opened for reading is silence.
void playSound(const QString& path, bool loop);
} // namespace sounds
