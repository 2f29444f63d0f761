#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>

// The two languages of a list: its first column is German, its second English.
enum class SpeechLanguage { German, English };

// What the speech module does. The module holds the speech libraries (Qt TextToSpeech, and speech-dispatcher
// or Flite under it); the program loads it after its first paint or when something is first to be read
// aloud, so that a start pays only for what it shows.
class SpeechBackend
{
public:
    // What the engine offers once it has started: no engine at all (problem says why), or its voices for
    // each language (none for a language it cannot read).
    struct Voices
    {
        bool engine = false;
        QString problem;
        QStringList german;
        QStringList english;
    };

    virtual ~SpeechBackend() = default;
    // Starts the engine and returns at once: an engine may take seconds to start, or never answer. ready is
    // called once, on the calling thread's event loop, when the engine has started or failed.
    virtual void start(std::function<void(const Voices& voices)> ready) = 0;
    // Reads text aloud with a voice of the language, in place of anything still being read; returns at once.
    virtual void say(const QString& text, SpeechLanguage language) = 0;
    // Silence: whatever is being read stops.
    virtual void stop() = 0;
};

#define LEXOMAND_SPEECH_BACKEND_IID "org.lexomand.SpeechBackend/1"
Q_DECLARE_INTERFACE(SpeechBackend, LEXOMAND_SPEECH_BACKEND_IID)
