// The sound module: playback through Qt Multimedia, loaded by the program only when a sound is to be played.
#include "services/soundbackend.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

class QtSoundBackend : public QObject, public SoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEXOMAND_SOUND_BACKEND_IID)
    Q_INTERFACES(SoundBackend)

public:
    void play(const QString& path, bool loop) override
    {
        // Without a device QSoundEffect never finishes (it stays "playing"), so it is not started at all.
        if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
            return;
        if (m_current) {
            m_current->stop();
            m_current->deleteLater();
        }
        // Owned by the application, so that it is gone before the sound system shuts down.
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
        effect->play(); // starts once loaded; returns at once
        m_current = effect;
    }

private:
    QPointer<QSoundEffect> m_current;
};

#include "qtsoundbackend.moc"
