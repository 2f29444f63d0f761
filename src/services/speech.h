#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "services/speechbackend.h"

class QPluginLoader;

// Reading words aloud. The engine lives in the speech module (speechbackend.h), loaded and started once,
// after the main window's first paint or when something is first to be read: nothing here ever waits for
// it. Until it has started, and when it has no engine or no voice for a language, nothing is read and
// whyNot() names the reason for the learner.
class Speech : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,     // not started yet
        Starting, // the engine is starting
        Ready,    // the engine answered with its voices
        NoEngine, // no module, or an engine that failed to start
    };

    // The one service of the program; needs the application object, which owns it.
    static Speech& instance();

    // Loads the module and starts its engine, once; returns at once.
    void start();
    State state() const { return m_state; }
    // The language key of the reason why text in the language cannot be read now; empty when it can (also
    // before the start, which a first request makes).
    QString whyNot(SpeechLanguage language) const;
    // Reads text aloud in place of anything still being read. Before the engine is ready the last text waits
    // for it (and starts it if need be); a text without a voice, or an empty one, is not read.
    void say(const QString& text, SpeechLanguage language);
    // Silence, and the text waiting for the engine is dropped.
    void stop();

    // Display Options: each new question of a drill is read aloud.
    bool speakQuestions() const { return m_speakQuestions; }
    void setSpeakQuestions(bool on);

    // Tests: this engine from now on in place of the module's (not owned), as yet unstarted.
    void useBackend(SpeechBackend* backend);

signals:
    // The state or the voices changed: what can be read, and why not.
    void changed();

private:
    explicit Speech(QObject* parent);
    SpeechBackend* loadModule();
    void startedAs(quint64 generation, const SpeechBackend::Voices& voices);
    void started(const SpeechBackend::Voices& voices);

    State m_state = State::Idle;
    SpeechBackend* m_backend = nullptr; // owned by the module's loader, or by a test
    bool m_testBackend = false;
    SpeechBackend::Voices m_voices;
    quint64 m_generation = 0; // an answer from an engine replaced since is not taken
    bool m_speakQuestions = false;
    struct Waiting
    {
        QString text;
        SpeechLanguage language = SpeechLanguage::German;
    };
    std::unique_ptr<Waiting> m_waiting; // the text to read once the engine is ready
};
