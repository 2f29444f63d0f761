/*
 * Checks the settings layer above settingsbackend: texts by name, yes/no values and the test
 * options, each with a default for when nothing usable is stored. The tests save through
 * settingsStore or write INI lines by hand, then compare what the loaders return with the raw
 * values that storedValues() reads. TempSettings has to come first in a test, because the path of
 * the settings file depends on it. The direction needs the most care, as it is spread over two
 * stored names, askEnglish and askMixed, and saving one direction must not leave the other name
 * contradicting it.
 */
#include "services/settingsstore.h"

#include "services/settingsbackend.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace settingsStore;

namespace {
// Turns four flags into options. It can only give a single direction, Normal or Reverse; the
// fields not set here keep their defaults.
TestOptions options(bool practice, bool random, bool askEnglish, bool grammar)
{
    TestOptions stored;
    stored.practice = practice;
    stored.random = random;
    stored.direction = askEnglish ? Direction::Normal : Direction::Reverse;
    stored.capitalReminder = grammar;
    return stored;
}

// The values as another process would see them: a fresh object, nothing cached.
QMap<QString, QVariant> storedValues()
{
    QSettings store(settingsbackend::filePath(), QSettings::IniFormat);
    store.beginGroup(programKey);
    QMap<QString, QVariant> values;
    for (const QString& name : store.childKeys())
        values.insert(name, store.value(name));
    // The whole map is returned, so that a comparison also fails on a name that should not have
    // been stored.
    return values;
}

void writeIniByHand(const QByteArray& group)
{
    // In a fresh TempSettings the folder need not exist yet, and QFile does not create folders.
    QVERIFY(QDir().mkpath(QFileInfo(settingsbackend::filePath()).path()));
    QFile file(settingsbackend::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header has to be the stored form of programKey, with the backslash as %5C, or the
    // loaders would not find the lines below it.
    file.write("[Software%5CLexomand]\n" + group);
}
} // namespace

class ModRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void saveThenGet()
    {
        TempSettings settings;
        QCOMPARE(getSetting("name1", "nobody"), "nobody");
        saveSetting("name1", "Jürgen");
        // Saving the same text twice must leave one unchanged value.
        saveSetting("name1", "Jürgen");
        QCOMPARE(getSetting("name1", "nobody"), "Jürgen");
        QCOMPARE(storedValues(), (QMap<QString, QVariant>{{"name1", QString("Jürgen")}}));
        // An empty stored text is a value, not an absent one.
        saveSetting("language", "");
        QCOMPARE(getSetting("language", "lang-English.lng"), "");
    }

    void numberStoredByHandCountsAsAbsent()
    {
        TempSettings settings;
        // A typed value instead of a text. It counts as absent, so the reads below give their
        // defaults until saveSoundsOn() replaces it with a plain "False".
        writeIniByHand("SoundsOn=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\0)\n");
        QCOMPARE(getSetting("SoundsOn", "True"), "True");
        QVERIFY(loadSoundsOn());
        saveSoundsOn(false);
        QCOMPARE(storedValues().value("SoundsOn"), QVariant(QString("False")));
        QVERIFY(!loadSoundsOn());
    }

    void textEndsAtNul_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // The length is given because fromUtf16() would otherwise stop at the NUL: 4 letters, the
        // NUL and 4 more letters make 9.
        QTest::newRow("middle") << QString::fromUtf16(u"Anna\0Bert", 9) << "Anna";
        // The text before the NUL is empty, and that empty text is the value. The test passes
        // "default" as fallback, so a value taken for absent would show.
        QTest::newRow("first") << QString::fromUtf16(u"\0Anna", 5) << "";
        QTest::newRow("two") << QString::fromUtf16(u"a\0b\0c", 5) << "a";
    }

    void textEndsAtNul()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        TempSettings settings;
        saveSetting("name1", stored);
        QCOMPARE(getSetting("name1", "default"), read);
    }

    void manyValuesAtOnce()
    {
        TempSettings settings;
        saveSetting("language", "lang-English.lng");
        // Names outside the list stay as they are, here "language".
        saveSettings({{"name1", "Anna"}, {"score1", "460"}, {"name2", "Ben"}});
        QCOMPARE(storedValues(), (QMap<QString, QVariant>{{"language", QString("lang-English.lng")},
                                                          {"name1", QString("Anna")},
                                                          {"score1", QString("460")},
                                                          {"name2", QString("Ben")}}));
        // "date8" was never stored; an unknown name must not keep the others from being deleted.
        deleteSettings({"name1", "score1", "name2", "date8"});
        QCOMPARE(storedValues(), (QMap<QString, QVariant>{{"language", QString("lang-English.lng")}}));
    }

    void deleteSetting()
    {
        TempSettings settings;
        saveSetting("score1", "120");
        // The namespace is needed because this slot has the same name and would hide the function;
        // readBool() below is called the same way.
        settingsStore::deleteSetting("name1");
        QCOMPARE(storedValues(), (QMap<QString, QVariant>{{"score1", QString("120")}}));
        settingsStore::deleteSetting("score1");
        QCOMPARE(getSetting("score1", ""), "");
        QVERIFY(storedValues().isEmpty());
    }

    void readBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("result");
        // Where the text decides, the fallback is the opposite of the result, so that a reader
        // that merely returned the fallback would fail. In the rows with unreadable text the two
        // are equal.
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("lower_true") << "true" << false << true;
        QTest::newRow("upper_false") << "FALSE" << true << false;
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("minus_one") << "-1" << false << true;
        QTest::newRow("two") << "2" << false << true;
        // A number is false only if it is zero, however it is written: "0.00" and "+0" are false,
        // "0.5" and "-1" are true.
        QTest::newRow("zero_fraction") << "0.00" << true << false;
        QTest::newRow("fraction") << "0.5" << false << true;
        QTest::newRow("signed_zero") << "+0" << true << false;
        // Too large for a 64-bit integer but clearly not zero. A conversion that gave up on
        // overflow would return the fallback, false.
        QTest::newRow("beyond_64_bits") << "100000000000000000000000" << false << true;
        QTest::newRow("padded") << " True " << false << true;
        QTest::newRow("yes_fallback_true") << "yes" << true << true;
        QTest::newRow("yes_fallback_false") << "yes" << false << false;
        QTest::newRow("empty") << "" << true << true;
        // The whole text has to be a number: "1x" is not read as 1, so the fallback decides.
        QTest::newRow("trailing_garbage") << "1x" << false << false;
        QTest::newRow("lone_sign") << "-" << true << true;
    }

    void readBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, fallback);
        QFETCH(bool, result);
        QCOMPARE(settingsStore::readBool(text, fallback), result);
    }

    void firstStartDefaults()
    {
        TempSettings settings;
        TestOptions modes;
        // The number of chosen pairs is not among the stored settings, so loading must leave the
        // caller's 7 alone.
        modes.chosenCount = 7;
        loadTestOptions(modes);
        QVERIFY(modes.practice);
        QVERIFY(modes.random);
        QVERIFY((modes.direction == Direction::Normal));
        QVERIFY(modes.capitalReminder);
        QVERIFY(modes.allPairs);
        QCOMPARE(modes.chosenCount, 7);
        QVERIFY(loadShowTranslation());
        QVERIFY(loadSoundsOn());
        QCOMPARE(getLargeTextSetting(), "True");
        // Loading defaults must not write them to the file.
        QVERIFY(!QFile::exists(settingsbackend::filePath()));
    }

    // Each wrapper writes its own name with "True"/"False", and reads back what it wrote.
    void wrappersWriteTheirNames()
    {
        TempSettings settings;
        // The third flag is false, which means Reverse. It is stored as askEnglish "False", and
        // askMixed is written as "False" along with it.
        saveTestOptions(options(false, true, false, true));
        saveShowTranslation(false);
        saveSoundsOn(false);
        saveLargeTextSetting(false);
        const QMap<QString, QVariant> expected{
            {"ModeIsPractice", QString("False")}, {"doRandom", QString("True")},
            {"askEnglish", QString("False")},     {"checkGrammar", QString("True")},
            {"askMixed", QString("False")},       {"ShowTranslation", QString("False")},
            {"SoundsOn", QString("False")},       {"LargeText", QString("False")}};
        QCOMPARE(storedValues(), expected);

        TestOptions modes;
        loadTestOptions(modes);
        QVERIFY(!modes.practice);
        QVERIFY(modes.random);
        QVERIFY((modes.direction == Direction::Reverse));
        QVERIFY(modes.capitalReminder);
        QVERIFY(!loadShowTranslation());
        QVERIFY(!loadSoundsOn());
        QCOMPARE(getLargeTextSetting(), "False");

        // Each flag is now the opposite of the first save, so a writer that always stored the same
        // text would be caught.
        saveTestOptions(options(true, false, true, false));
        QCOMPARE(storedValues().value("ModeIsPractice"), QVariant(QString("True")));
        QCOMPARE(storedValues().value("doRandom"), QVariant(QString("False")));
        saveLargeTextSetting(true);
        QCOMPARE(getLargeTextSetting(), "True");
    }

    // Texts written by hand or by an older program: the readers convert them, LargeText stays raw.
    void wrappersReadOtherTexts()
    {
        TempSettings settings;
        // "0" and "false" read as false and "-1" as true. "maybe" and the empty ShowTranslation
        // are unreadable and give the default, true. LargeText comes back exactly as written, in
        // lower case.
        writeIniByHand("ModeIsPractice=0\ndoRandom=maybe\naskEnglish=false\ncheckGrammar=-1\n"
                       "SoundsOn=FALSE\nLargeText=false\nShowTranslation=\n");
        TestOptions modes;
        loadTestOptions(modes);
        QVERIFY(!modes.practice);
        QVERIFY(modes.random);
        QVERIFY((modes.direction == Direction::Reverse));
        QVERIFY(modes.capitalReminder);
        QVERIFY(!loadSoundsOn());
        QVERIFY(loadShowTranslation());
        QCOMPARE(getLargeTextSetting(), "false");
    }

    // askEnglish keeps the last single direction, so that a program that knows no mixed direction still
    // reads one; askMixed chooses the mixed one over it. Rows: an ini written by hand (empty: none), the
    // direction saved then (Mixed: none saved), and what is read back and stored.
    void mixedDirectionBesideAskEnglish_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("askEnglish");
        QTest::addColumn<QString>("askMixed");
        const int normal = int(Direction::Normal);
        const int reverse = int(Direction::Reverse);
        const int mixed = int(Direction::Mixed);
        // Marks a row in which nothing is saved: the test saves only when the number is 0 or more.
        const int none = -1;
        // clang-format off
        QTest::newRow("older_file_normal") << QByteArray("askEnglish=True\n") << none << normal << "True" << "";
        // Without askMixed the single direction stands, here Reverse.
        QTest::newRow("older_file_reverse") << QByteArray("askEnglish=False\n") << none << reverse << "False"
            << "";
        QTest::newRow("mixed_by_hand") << QByteArray("askEnglish=False\naskMixed=True\n") << none << mixed
            << "False" << "True";
        // The stored "0" stays as it is, because loading a value does not rewrite it.
        QTest::newRow("mixed_off_by_hand") << QByteArray("askEnglish=False\naskMixed=0\n") << none << reverse
            << "False" << "0";
        // Saving Mixed sets askMixed but leaves askEnglish at "False", the last single direction.
        QTest::newRow("mixed_keeps_reverse") << QByteArray("askEnglish=False\n") << mixed << mixed << "False"
            << "True";
        // With no earlier file there is no single direction to keep, so askEnglish stays absent,
        // which the test sees as an empty text.
        QTest::newRow("mixed_keeps_normal") << QByteArray() << mixed << mixed << "" << "True";
        // Saving a single direction must also turn askMixed off; the "True" left from before would
        // otherwise win at the next load.
        QTest::newRow("reverse_after_mixed") << QByteArray("askEnglish=True\naskMixed=True\n") << reverse
            << reverse << "False" << "False";
        QTest::newRow("normal_after_mixed") << QByteArray("askEnglish=False\naskMixed=True\n") << normal
            << normal << "True" << "False";
        // clang-format on
    }

    void mixedDirectionBesideAskEnglish()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, saved);
        QFETCH(int, loaded);
        QFETCH(QString, askEnglish);
        QFETCH(QString, askMixed);
        TempSettings settings;
        // An empty text means no settings file at all, as on a first start.
        if (!ini.isEmpty())
            writeIniByHand(ini);
        if (saved >= 0) {
            TestOptions chosen;
            chosen.direction = Direction(saved);
            saveTestOptions(chosen);
        }
        TestOptions modes;
        loadTestOptions(modes);
        QCOMPARE(int(modes.direction), loaded);
        // Compares the raw texts, since the loaded direction alone would not show which of the two
        // names produced it.
        QCOMPARE(storedValues().value("askEnglish").toString(), askEnglish);
        QCOMPARE(storedValues().value("askMixed").toString(), askMixed);
    }
};

LEXOMAND_TEST(ModRegistryTest)
#include "tst_settingsstore.moc"
