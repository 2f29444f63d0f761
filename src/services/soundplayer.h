#pragma once

#include <QString>

#include <functional>

// Asynchronous WAV playback. A new sound replaces one still playing; without a sound device, the sound
// module or a readable file nothing is heard, and playing never blocks.
//
// The audio libraries live in a module of their own (soundbackend.h), loaded by the first sound or by
// prepare(): a start that plays nothing does not load them.
namespace soundplayer {
void play(const QString& path, bool loop);
// Loads the sound module now (once; later calls only answer); false when it cannot be loaded.
bool prepare();
// Whether the sound module has been loaded.
bool isLoaded();
// Tests observe which files were started.
void setObserver(std::function<void(const QString& path)> observer);
} // namespace soundplayer
