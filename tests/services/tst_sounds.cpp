#include "services/sounds.h"

#include "services/soundplayer.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool mapsAudioLibrary()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}
} // namespace

class ModSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_started.clear();
        soundplayer::setObserver([this](const QString& path) { m_started << path; });
    }

    void cleanup() { soundplayer::setObserver({}); }

    // The audio libraries come with the first sound, not with the start (this runs first).
    void audioLibrariesLoadWithTheFirstSound()
    {
        QVERIFY(!soundplayer::isLoaded());
        QVERIFY2(!mapsAudioLibrary(), "Qt Multimedia was loaded before any sound");
        sounds::playSound(QFINDTESTDATA("data/click.wav"), false);
        QVERIFY(soundplayer::isLoaded());
        QVERIFY(mapsAudioLibrary());
    }

    void unreadableFileIsSilence()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        sounds::playSound(folder.filePath("wrong.wav"), false);
        sounds::playSound(folder.path(), false); // a folder is no sound
        QVERIFY(m_started.isEmpty());
    }

    // Two sounds in a row start both and return at once, with or without a sound device.
    void presentFilePlays()
    {
        const QString click = QFINDTESTDATA("data/click.wav");
        QVERIFY(!click.isEmpty());
        QElapsedTimer clock;
        clock.start();
        sounds::playSound(click, false);
        sounds::playSound(click, false);
        QVERIFY2(clock.elapsed() < 2000, QByteArray::number(clock.elapsed()));
        QCOMPARE(m_started, (QStringList{click, click}));
        QTest::qWait(50); // the event loop survives the replaced sound
    }

private:
    QStringList m_started;
};

LEXOMAND_TEST(ModSoundTest)
#include "tst_sounds.moc"
