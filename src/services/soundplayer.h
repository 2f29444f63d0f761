#pragma once

#include <QString>

#include <functional>

// Asynchronous WAV playback. A new sound replaces one still playing; without a sound device or a
// readable file nothing is heard, and playing never blocks.
namespace soundplayer {
void play(const QString& path, bool loop);
// Tests observe which files were started.
void setObserver(std::function<void(const QString& path)> observer);
} // namespace soundplayer
