/*
 * Exercises the settings store, an INI file in the user's config folder, by writing through
 * settingsbackend and reading back both through the same functions and through a separate
 * QSettings object. TempSettings gives each test a config folder of its own and has to exist
 * before filePath() is used. Beside plain round trips, the tests cover values of other types,
 * removal, a folder that cannot be made, a full disk and two threads that update one value. In the
 * failure cases a write must report false and leave the stored values as they were.
 */
#include "services/settingsbackend.h"

#include "tempsettings.h"
#include "filesizelimit.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <thread>

#include <sys/resource.h>

namespace {
// A single group name with a backslash in it; QSettings writes it to the file as
// "Software%5CLexomand".
const QString keyPath = QStringLiteral("Software\\Lexomand");

// The store as another process would see it: a fresh object, nothing cached.
QVariant storedValue(const QString& name)
{
    QSettings store(settingsbackend::filePath(), QSettings::IniFormat);
    store.beginGroup(keyPath);
    // A name that is not stored gives an invalid QVariant, which differs from a stored empty text.
    return store.value(name);
}

void writeIni(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class SettingsBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void storeLivesInConfigFolder()
    {
        TempSettings settings;
        QCOMPARE(settingsbackend::filePath(), settings.path() + "/lexomand/lexomand.ini");
        QVERIFY(settingsbackend::writeString(keyPath, "SoundsOn", "False"));
        QFile file(settingsbackend::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Looks at the raw bytes, since reading through QSettings would undo the escaping and hide
        // a changed section name.
        QVERIFY(file.readAll().contains("[Software%5CLexomand]"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "True";
        // Must come back as an empty text, not as nullopt, which stands for an absent value.
        QTest::newRow("empty") << "";
        QTest::newRow("western") << "Grüße für Jürgen €";
        QTest::newRow("beyond_1252") << "日本語 ✓";
        // Characters with a meaning in INI files. Unquoted, the comma alone would make QSettings
        // read the value back as a list.
        QTest::newRow("ini_syntax") << "a=b; [c] \"d\", e\\f";
        // Blanks around an unquoted value are dropped on reading, so this passes only if the
        // writer quotes them.
        QTest::newRow("spaces_kept") << "  two  ";
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        TempSettings settings;
        // An older value is stored first, so that the second write has to replace it.
        QVERIFY(settingsbackend::writeString(keyPath, "name1", "old"));
        QVERIFY(settingsbackend::writeString(keyPath, "name1", text));
        QCOMPARE(settingsbackend::readString(keyPath, "name1"), std::optional<QString>(text));
        const QVariant stored = storedValue("name1");
        // The type counts as well as the text: a list or byte array could still hold the right
        // characters.
        QCOMPARE(stored.typeId(), int(QMetaType::QString));
        QCOMPARE(stored.toString(), text);
    }

    void absentValue()
    {
        TempSettings settings;
        QCOMPARE(settingsbackend::readString(keyPath, "language"), std::nullopt);
        QVERIFY(!QFile::exists(settingsbackend::filePath())); // reading alone creates nothing
        // The same name in another group must not answer for this one.
        QVERIFY(settingsbackend::writeString("Software\\Other", "language", "lang-German.lng"));
        QCOMPARE(settingsbackend::readString(keyPath, "language"), std::nullopt);
    }

    // Values edited by hand into a form other than a string count as absent, until a write replaces them.
    void nonStringCountsAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("line");
        // QSettings reads each of these forms as a typed value. The column names that type, so
        // that the test can first prove the line was understood as meant.
        QTest::addColumn<int>("storedType");
        QTest::newRow("variant_int") << QByteArray("value=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)")
                                     << int(QMetaType::Int);
        QTest::newRow("list") << QByteArray("value=True, False") << int(QMetaType::QStringList);
        QTest::newRow("byte_array") << QByteArray("value=@ByteArray(True)") << int(QMetaType::QByteArray);
        QTest::newRow("point") << QByteArray("value=@Point(1 2)") << int(QMetaType::QPoint);
    }

    void nonStringCountsAsAbsent()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, storedType);
        TempSettings settings;
        QVERIFY(QDir().mkpath(settings.path() + "/lexomand"));
        // "other" is a neighbour that the later write to "value" must leave alone.
        writeIni(settingsbackend::filePath(), "[Software%5CLexomand]\nother=kept\n" + line + "\n");
        QCOMPARE(storedValue("value").typeId(), storedType);

        QCOMPARE(settingsbackend::readString(keyPath, "value"), std::nullopt);
        QVERIFY(settingsbackend::writeString(keyPath, "value", "True"));
        QCOMPARE(storedValue("value").typeId(), int(QMetaType::QString));
        QCOMPARE(settingsbackend::readString(keyPath, "value"), std::optional<QString>("True"));
        QCOMPARE(settingsbackend::readString(keyPath, "other"), std::optional<QString>("kept"));
    }

    void removeValue()
    {
        TempSettings settings;
        QVERIFY(settingsbackend::writeString(keyPath, "name1", "Anna"));
        QVERIFY(settingsbackend::writeString(keyPath, "score1", "120"));
        QVERIFY(settingsbackend::removeValue(keyPath, "name1"));
        // Removing a name a second time, or one that was never written, also succeeds: true means
        // that the value is gone, not that something was deleted.
        QVERIFY(settingsbackend::removeValue(keyPath, "name1"));
        QVERIFY(settingsbackend::removeValue(keyPath, "never_written"));
        QCOMPARE(settingsbackend::readString(keyPath, "name1"), std::nullopt);
        QCOMPARE(storedValue("score1").toString(), "120");
        // An empty name must not take the whole group with it.
        QVERIFY(settingsbackend::removeValue(keyPath, ""));
        QCOMPARE(storedValue("score1").toString(), "120");
    }

    void failedWriteIsReported()
    {
        TempSettings settings;
        // A folder below a plain file cannot be made, not even by root.
        writeIni(settings.path() + "/blocker", "x");
        // Moves the store below the plain file. setPath() affects only QSettings objects made
        // afterwards.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path() + "/blocker/config");
        QVERIFY(!settingsbackend::writeString(keyPath, "SoundsOn", "False"));
        QCOMPARE(settingsbackend::readString(keyPath, "SoundsOn"), std::nullopt);
        // There is nothing to remove, so this succeeds even where a write fails.
        QVERIFY(settingsbackend::removeValue(keyPath, "SoundsOn"));
    }

    void writeOnFullDiskKeepsEveryValue()
    {
        TempSettings settings;
        QList<std::pair<QString, QString>> scores;
        for (int row = 1; row <= 8; ++row)
            scores.append({QString("name%1").arg(row), QString("Spieler mit langem Namen %1").arg(row)});
        QVERIFY(settingsbackend::writeStrings(keyPath, scores));
        QFile ini(settingsbackend::filePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray before = ini.readAll();
        ini.close();

        // Declared outside the block, so that the result is checked only after the limit object is
        // gone.
        bool written = true;
        {
            // As a nearly full disk: room for a copy of the file as it is, not for the longer new one.
            const FileSizeLimit limit(rlim_t(before.size()) + 64);
            // 4000 characters go far beyond the 64 spare bytes, so the new file cannot be written
            // in full.
            written = settingsbackend::writeString(keyPath, "name9", QString(4000, 'x'));
        }
        QVERIFY(!written);
        // Opened again by name, to read whatever file stands at that path now, even if the old one
        // was replaced.
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), before);
        QCOMPARE(storedValue("name8").toString(), QString("Spieler mit langem Namen 8"));
        QCOMPARE(storedValue("name9"), QVariant());
        // Nothing of the failed write stays behind beside the settings file.
        QCOMPARE(QDir(QFileInfo(ini).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"lexomand.ini"});
    }

    void updatesFromTwoWritersAtOnceAllCount()
    {
        // Two writers that each read a counter and write it back one higher: without the lock around
        // reading and writing, one would overwrite the other's step.
        TempSettings settings;
        QVERIFY(settingsbackend::writeString(keyPath, "count", "0"));
        // One run adds 15 steps. It runs once in the second thread and once in this one, so the
        // counter must end at 2 * 15 = 30.
        const auto count = [] {
            for (int i = 0; i < 15; ++i) {
                // The new number is worked out inside the callback from what read() returns, so
                // that reading and writing fall under one lock. A readString() followed by a
                // writeString() would leave a gap for the other thread.
                settingsbackend::updateStrings(keyPath, [](const settingsbackend::Reader& read) {
                    const int now = read("count").value_or("0").toInt();
                    return QList<std::pair<QString, QString>>{{"count", QString::number(now + 1)}};
                });
            }
        };
        std::thread other(count);
        count();
        // Both writers must be done before the total is read.
        other.join();
        QCOMPARE(storedValue("count").toString(), QString("30"));
    }
};

LEXOMAND_TEST(SettingsBackendTest)
#include "tst_settingsbackend.moc"
