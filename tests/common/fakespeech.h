#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "services/speechbackend.h"

// A speech engine for tests, installed in place of the module's: it reports the voices it is given (or no
// engine), answers its start on the next turn of the event loop or only when the test says, and records
// what it is asked to read.
class FakeSpeech : public SpeechBackend
{
public:
    struct Said
    {
        QString text;
        SpeechLanguage language;
        bool operator==(const Said&) const = default;
    };

    // An engine with a voice for each language; clear a list for a language it cannot read.
    FakeSpeech();

    Voices voices;
    bool answersAtOnce = true; // false: a slow engine, ready only when finishStart() is called
    QList<Said> said;
    int stops = 0;

    // Installs this engine in the program's speech service, unstarted; the service's Speak-each-question
    // choice is set as given.
    void install(bool speakQuestions = false);
    // The slow engine's answer.
    void finishStart();
    bool started() const { return static_cast<bool>(m_ready); }

    void start(std::function<void(const Voices& voices)> ready) override;
    void say(const QString& text, SpeechLanguage language) override;
    void stop() override;

private:
    std::function<void(const Voices&)> m_ready;
};
