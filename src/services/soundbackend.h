#pragma once

#include <QString>
#include <QtPlugin>

// What the sound module does. The module holds the audio libraries (Qt Multimedia, and PulseAudio under it);
// the program loads it when the first sound is to be played, so that a start pays only for what it shows.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // Starts the wave file and returns at once; a new sound replaces one still playing. Silence without a
    // sound device.
    virtual void play(const QString& path, bool loop) = 0;
};

#define LEXOMAND_SOUND_BACKEND_IID "org.lexomand.SoundBackend/1"
Q_DECLARE_INTERFACE(SoundBackend, LEXOMAND_SOUND_BACKEND_IID)
