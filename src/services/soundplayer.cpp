#include "services/soundplayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> installed;
    return installed;
}

QPointer<QSoundEffect>& current()
{
    static QPointer<QSoundEffect> effect;
    return effect;
}
} // namespace

namespace soundplayer {
void play(const QString& path, bool loop)
{
    if (const auto notify = observer())
        notify(path);
    // Without a device QSoundEffect never finishes (it stays "playing"), so it is not started at all.
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return;
    if (QSoundEffect* previous = current()) {
        previous->stop();
        previous->deleteLater();
    }
    // Owned by the application, so that it is gone before the sound system shuts down.
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
    effect->play(); // starts once loaded; returns at once
    current() = effect;
}

void setObserver(std::function<void(const QString& path)> observer_)
{
    observer() = std::move(observer_);
}
} // namespace soundplayer
