// The speech module: Qt TextToSpeech on a thread of its own, loaded by the program after its first paint or
// when something is first to be read aloud.
#include "services/speechbackend.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <optional>

namespace {
// The locale that reads a language: the usual country's first, else any the engine has for the language.
std::optional<QLocale> localeFor(const QList<QLocale>& offered, QLocale::Language language,
                                 QLocale::Territory usual)
{
    std::optional<QLocale> found;
    for (const QLocale& locale : offered) {
        if (locale.language() != language)
            continue;
        if (locale.territory() == usual)
            return locale;
        if (!found)
            found = locale;
    }
    return found;
}

// Lives on the engine's thread: speech-dispatcher may take seconds to start, or never answer, and the
// program's windows must not wait for it.
class SpeechWorker : public QObject
{
public:
    SpeechBackend::Voices open()
    {
        SpeechBackend::Voices voices;
        if (QTextToSpeech::availableEngines().isEmpty()) {
            voices.problem = QStringLiteral("no Qt TextToSpeech engine is installed");
            return voices;
        }
        m_engine = new QTextToSpeech(this);
        if (m_engine->state() == QTextToSpeech::Error) {
            voices.problem = QStringLiteral("%1: %2").arg(m_engine->engine(), m_engine->errorString());
            return voices;
        }
        voices.engine = true;
        const QList<QLocale> offered = m_engine->availableLocales();
        m_german = localeFor(offered, QLocale::German, QLocale::Germany);
        m_english = localeFor(offered, QLocale::English, QLocale::UnitedKingdom);
        for (auto [locale, names] :
             {std::pair{&m_german, &voices.german}, std::pair{&m_english, &voices.english}}) {
            if (!*locale)
                continue;
            m_engine->setLocale(**locale);
            for (const QVoice& voice : m_engine->availableVoices())
                names->append(voice.name());
            // An engine that reads a locale without naming its voices still reads it.
            if (names->isEmpty())
                names->append(locale->value().name());
        }
        return voices;
    }

    void say(const QString& text, SpeechLanguage language)
    {
        const std::optional<QLocale>& locale = language == SpeechLanguage::German ? m_german : m_english;
        if (!m_engine || !locale)
            return;
        m_engine->stop();
        if (m_engine->locale() != *locale)
            m_engine->setLocale(*locale);
        m_engine->say(text);
    }

    void stop()
    {
        if (m_engine)
            m_engine->stop();
    }

    void close()
    {
        delete m_engine;
        m_engine = nullptr;
    }

private:
    QTextToSpeech* m_engine = nullptr;
    std::optional<QLocale> m_german;
    std::optional<QLocale> m_english;
};
} // namespace

class QtSpeechBackend : public QObject, public SpeechBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEXOMAND_SPEECH_BACKEND_IID)
    Q_INTERFACES(SpeechBackend)

public:
    void start(std::function<void(const Voices& voices)> ready) override
    {
        if (m_thread)
            return;
        // Neither the thread nor its worker has a parent: each is ended on its own thread, in order.
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("speech"));
        m_worker = new SpeechWorker;
        m_worker->moveToThread(m_thread);
        m_thread->start();
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QtSpeechBackend::finish);
        QPointer<QtSpeechBackend> self(this);
        SpeechWorker* worker = m_worker;
        QMetaObject::invokeMethod(m_worker, [self, worker, ready = std::move(ready)] {
            const Voices voices = worker->open();
            if (self)
                QMetaObject::invokeMethod(
                    self, [ready, voices] { ready(voices); }, Qt::QueuedConnection);
        });
    }

    void say(const QString& text, SpeechLanguage language) override
    {
        if (SpeechWorker* worker = m_worker)
            QMetaObject::invokeMethod(worker, [worker, text, language] { worker->say(text, language); });
    }

    void stop() override
    {
        if (SpeechWorker* worker = m_worker)
            QMetaObject::invokeMethod(worker, [worker] { worker->stop(); });
    }

private:
    // At the end of the run: the engine is deleted on its own thread, which then ends. An engine that still
    // hangs in its start is left to the end of the process: a program that is closing must not wait for it.
    void finish()
    {
        if (!m_thread)
            return;
        SpeechWorker* worker = std::exchange(m_worker, nullptr);
        QMetaObject::invokeMethod(worker, [worker] {
            worker->close();
            delete worker;
        });
        m_thread->quit();
        if (m_thread->wait(500))
            delete std::exchange(m_thread, nullptr);
    }

    QThread* m_thread = nullptr;
    SpeechWorker* m_worker = nullptr;
};

#include "qtspeechbackend.moc"
