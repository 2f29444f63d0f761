/*
 * Checks the rule for language file names: "lang-", a name that is not empty, then ".lng", with no
 * path separators anywhere.
 */
#include "services/languagefiles.h"
#include "testmain.h"

#include <QTest>

class LanguageFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void isLanguageFileName_data();
    void isLanguageFileName();
};

void LanguageFilesTest::isLanguageFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("shipped") << "lang-English.lng" << true;
    QTest::newRow("umlaut in name") << QString::fromUtf8("lang-Türkçe.lng") << true;
    // Only the extension ignores case; the "other prefix" row shows that "Lang-" is refused.
    QTest::newRow("capital extension") << "lang-Nederlands.LNG" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no name") << "lang-.lng" << false;
    QTest::newRow("climbs out") << "../../../../etc/passwd" << false;
    // Prefix and extension both fit here, so the slashes in between are what must cause the
    // refusal.
    QTest::newRow("climbs out with the form") << "lang-../../x.lng" << false;
    QTest::newRow("absolute") << "/tmp/lang-Evil.lng" << false;
    // The C++ escape stands for a single backslash, which is refused like a slash.
    QTest::newRow("backslash") << "lang-..\\x.lng" << false;
    QTest::newRow("other prefix") << "Lang-English.lng" << false;
    QTest::newRow("other extension") << "lang-English.txt" << false;
}

void LanguageFilesTest::isLanguageFileName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QCOMPARE(languageFiles::isLanguageFileName(fileName), accepted);
}

LEXOMAND_TEST(LanguageFilesTest)
#include "tst_languagefiles.moc"
