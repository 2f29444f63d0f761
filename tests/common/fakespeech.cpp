/*
 * Stands in for a speech engine: start() keeps the callback that reports the voices, finishStart()
 * runs it, and reading and stopping only leave a record.
 */
#include "fakespeech.h"

#include <QCoreApplication>

#include "services/speech.h"
#include "testmain.h"

FakeSpeech::FakeSpeech()
{
    voices.engine = true;
    voices.german = {QStringLiteral("German")};
    voices.english = {QStringLiteral("English")};
}

void FakeSpeech::install(bool speakQuestions)
{
    Speech::instance().useBackend(this);
    Speech::instance().setSpeakQuestions(speakQuestions);
}

void FakeSpeech::start(std::function<void(const Voices& voices)> ready)
{
    m_ready = std::move(ready);
    // Queued, so the callback runs from the event loop after start() has returned.
    if (answersAtOnce)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { finishStart(); }, Qt::QueuedConnection);
}

void FakeSpeech::finishStart()
{
    if (m_ready)
        m_ready(voices);
}

void FakeSpeech::say(const QString& text, SpeechLanguage language)
{
    said.append({text, language});
}

void FakeSpeech::stop()
{
    ++stops;
}

void testsupport::installSilentSpeech()
{
    // Static, since install() hands the speech service a pointer that outlives this call.
    static FakeSpeech silent;
    silent.voices = {};
    silent.install();
}
