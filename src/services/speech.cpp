/*
 * Speaks texts through an engine in a module that is loaded at the first need. say() keeps a text
 * waiting while the engine is not ready and calls start(); the engine's answer comes back through
 * startedAs() to started(), which settles the state and speaks the waiting text. Once the state is
 * Ready, say() passes texts straight on if the language has a voice. Changes of state are
 * announced by changed().
 */
#include "services/speech.h"

#include <QCoreApplication>
#include <QPointer>

#include "services/moduleloader.h"
#include "services/settingsstore.h"

namespace {
// A QPointer turns null when the application deletes its child, so instance() does not return a
// dangling object.
QPointer<Speech>& service()
{
    static QPointer<Speech> made;
    return made;
}

const QStringList& voicesFor(const SpeechBackend::Voices& voices, SpeechLanguage language)
{
    return language == SpeechLanguage::German ? voices.german : voices.english;
}
} // namespace

Speech::Speech(QObject* parent) : QObject(parent), m_speakQuestions(settingsStore::loadSpeakQuestions()) {}

Speech& Speech::instance()
{
    QPointer<Speech>& made = service();
    if (!made)
        made = new Speech(QCoreApplication::instance());
    return *made;
}

SpeechBackend* Speech::loadModule()
{
    QString problem;
    // Kept loaded: the engine's thread may still be ending when the program does.
    if (auto* backend =
            moduleLoader::load<SpeechBackend>(QStringLiteral(LEXOMAND_SPEECH_MODULE_NAME),
                                              QStringLiteral(LEXOMAND_SPEECH_MODULE_FROM_BIN), problem))
        return backend;
    // Said once: the program goes on without speech, and the Speak buttons say why.
    qWarning("Lexomand: no speech: %s", qPrintable(problem));
    return nullptr;
}

void Speech::start()
{
    if (m_state != State::Idle)
        return;
    // A backend set by useBackend, even a null one, keeps the real module from being loaded; null
    // then leads to NoEngine.
    if (!m_backend && !m_testBackend)
        m_backend = loadModule();
    SpeechBackend* const backend = m_backend;
    if (!backend) {
        // start() acts only from Idle, so a failed load is not tried again until useBackend resets
        // the state.
        m_state = State::NoEngine;
        m_waiting.reset();
        emit changed();
        return;
    }
    // Set before the call below, because the engine may answer inside it; set afterwards, it would
    // overwrite Ready or NoEngine.
    m_state = State::Starting;
    const quint64 generation = ++m_generation;
    QPointer<Speech> self(this);
    backend->start([self, generation](const SpeechBackend::Voices& voices) {
        if (Speech* const speech = self.data())
            speech->startedAs(generation, voices);
    });
    // The engine may have answered at once; otherwise the Speak buttons say it is starting.
    if (m_state == State::Starting)
        emit changed();
}

// For example, an engine started as generation 1 is ignored once useBackend has raised the count
// to 2.
void Speech::startedAs(quint64 generation, const SpeechBackend::Voices& voices)
{
    // An engine replaced since (a test's) answers too late to count.
    if (generation == m_generation)
        started(voices);
}

void Speech::started(const SpeechBackend::Voices& voices)
{
    m_voices = voices;
    m_state = voices.engine ? State::Ready : State::NoEngine;
    if (!voices.engine && !voices.problem.isEmpty())
        qWarning("Lexomand: no speech: %s", qPrintable(voices.problem));
    // Taken out of m_waiting after the state is settled, so that say() speaks the text, or drops
    // it without an engine or voice, instead of queuing it again.
    if (const std::unique_ptr<Waiting> waiting = std::move(m_waiting))
        say(waiting->text, waiting->language);
    emit changed();
}

// An empty answer means speech can be tried. Idle counts as such, since say() starts the engine
// itself.
QString Speech::whyNot(SpeechLanguage language) const
{
    switch (m_state) {
    case State::Idle:
        return {};
    case State::Starting:
        return QStringLiteral("speech_starting");
    case State::NoEngine:
        return QStringLiteral("speech_none");
    case State::Ready:
        break;
    }
    if (voicesFor(m_voices, language).isEmpty())
        return language == SpeechLanguage::German ? QStringLiteral("speech_no_german")
                                                  : QStringLiteral("speech_no_english");
    return {};
}

void Speech::say(const QString& text, SpeechLanguage language)
{
    if (text.trimmed().isEmpty())
        return;
    if (m_state == State::Idle || m_state == State::Starting) {
        // Only the latest text waits; a newer one replaces it. It is stored before start(), which
        // may get the engine's answer at once.
        m_waiting = std::make_unique<Waiting>(Waiting{text, language});
        start();
        return;
    }
    if (m_state == State::Ready && !voicesFor(m_voices, language).isEmpty())
        m_backend->say(text, language);
}

void Speech::stop()
{
    // Also silences a text still waiting for the engine, which itself goes on starting.
    m_waiting.reset();
    if (m_state == State::Ready)
        m_backend->stop();
}

void Speech::setSpeakQuestions(bool on)
{
    m_speakQuestions = on;
    // Started now, so that the next question finds the engine ready.
    if (on)
        start();
}

void Speech::useBackend(SpeechBackend* backend)
{
    m_backend = backend;
    m_testBackend = true;
    m_state = State::Idle;
    m_voices = {};
    m_waiting.reset();
    // Makes a late answer from the engine before this one fail the check in startedAs().
    ++m_generation;
    emit changed();
}
