/*
 * Checks the lookup of display texts in a language file of key=text entries, and the cache that
 * remembers them. translate() gives the text, "error 742" for a key that is not found, or a bare
 * "error" for the empty key when the file has a comment. init() selects the shared test file and
 * empties the cache; useFile() then switches to a temporary file that a test may change or delete.
 * Selecting a file does not empty the cache: keys asked before keep their result until
 * resetTextCache(), while a new key is looked up in the file as it is now.
 */
#include "services/uitext.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// True only if every byte was accepted. The file is closed on return, so the next lookup sees the
// content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool appendLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    // The 2 stands for the line end, "\r\n".
    return file.open(QIODevice::Append) && file.write(line + "\r\n") == line.size() + 2;
}
} // namespace

class MogLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void translate_data();
    void translate();
    void keysDifferingInCaseShareOneResult();
    void emptyKeyWithoutComment();
    void missingKeyStaysMissingUntilReset();
    void uncachedKeySeesTheFileAsItIsNow();
    void unreadableFileIsNotRemembered_data();
    void unreadableFileIsNotRemembered();
    void languageChange();

private:
    // Returns the path of the new file, or an empty text if it could not be written, which the
    // callers check first.
    QString useFile(const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void MogLanguageTest::init()
{
    // Replacing the old object also deletes the folder of the test before, with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = QFINDTESTDATA("data/lang-Test.lng");
    uiText::setLanguageFile(m_path);
    QVERIFY(!m_path.isEmpty());
    uiText::setLanguageFile(m_path);
    // The cache outlives a single test, so without this a key asked earlier would answer from
    // another test's file.
    uiText::resetTextCache();
}

void MogLanguageTest::cleanupTestCase()
{
    uiText::setLanguageFile(QString());
    uiText::resetTextCache();
}

QString MogLanguageTest::useFile(const QByteArray& bytes)
{
    m_path = m_dir->filePath("lang-Temp.lng");
    // Only the path changes here. The cache is left alone, which languageChange() relies on.
    uiText::setLanguageFile(m_path);
    return writeFile(m_path, bytes) ? m_path : QString();
}

void MogLanguageTest::translate_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "Open List"
                           << "Open List";
    QTest::newRow("blanks before the key") << "Percent"
                                           << "Prozent";
    // Only the first equals sign parts key and text, so the rest, "b=c", is the value.
    QTest::newRow("equals sign in the value") << "a"
                                              << "b=c";
    QTest::newRow("first line of a key wins") << "start test"
                                              << "Test starten";
    QTest::newRow("tilde in the value") << "eins"
                                        << "eins, zwei";
    // The key has to be asked with its tilde, while the tilde in the text comes out as a comma.
    QTest::newRow("tilde kept in the key") << "Check for capitalized nouns~ etc."
                                           << "Check for capitalized nouns, etc.";
    QTest::newRow("blank after equals kept") << "spaced"
                                             << " blank kept";
    // One line can hold several fields parted by commas, each with a key of its own; "y" below is
    // the second.
    QTest::newRow("field before a comma") << "x"
                                          << "1";
    QTest::newRow("field after a comma") << "y"
                                         << "2";
    QTest::newRow("umlaut key in windows-1252") << QString::fromUtf8("ÜBUNG") << "Exercise";
    QTest::newRow("commented-out line") << "'percent"
                                        << "error 742";
    // A field without an equals sign defines no key, not even one with an empty text.
    QTest::newRow("field without equals sign") << "dog"
                                               << "error 742";
    QTest::newRow("second field without equals sign") << "hound"
                                                      << "error 742";
    QTest::newRow("missing key") << "No such key"
                                 << "error 742";
    // The empty key finds the comment line, which gives "error" in place of "error 742";
    // emptyKeyWithoutComment() shows the other case.
    QTest::newRow("empty key meets a comment") << ""
                                               << "error";
}

void MogLanguageTest::translate()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(uiText::translate(key), text);
    QCOMPARE(uiText::translate(key), text); // the second time from memory
}

void MogLanguageTest::keysDifferingInCaseShareOneResult()
{
    const QString path = useFile("start test=Test starten\r\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(uiText::translate("Start Test"), QString("Test starten"));
    // With the file gone, the next two spellings can only be answered from the cache, which must
    // therefore ignore case.
    QVERIFY(QFile::remove(path));
    QCOMPARE(uiText::translate("Start test"), QString("Test starten"));
    QCOMPARE(uiText::translate("START TEST"), QString("Test starten"));
}

void MogLanguageTest::emptyKeyWithoutComment()
{
    QVERIFY(!useFile("a=b\r\nc=d").isEmpty());
    QCOMPARE(uiText::translate(""), QString("error 742"));
    QCOMPARE(uiText::translate("c"), QString("d"));
}

void MogLanguageTest::missingKeyStaysMissingUntilReset()
{
    const QString path = useFile("' texts\r\nopen list=Open List\r\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(uiText::translate("Close"), QString("error 742"));
    // The failed lookup is remembered too, so the added line shows only after the reset.
    QVERIFY(appendLine(path, "close=Schließen"));
    QCOMPARE(uiText::translate("Close"), QString("error 742"));
    uiText::resetTextCache();
    QCOMPARE(uiText::translate("Close"), QString::fromUtf8("Schließen"));
}

void MogLanguageTest::uncachedKeySeesTheFileAsItIsNow()
{
    const QString path = useFile("open list=Open List\r\nclose=Close\r\n");
    QVERIFY(!path.isEmpty());
    QCOMPARE(uiText::translate("open list"), QString("Open List"));

    // "close" and "new" were not asked before, so they come from the new content, while "open
    // list" keeps its remembered text.
    QVERIFY(writeFile(path, "open list=Liste öffnen\r\nclose=Schließen\r\nnew=Neu\r\n"));
    QCOMPARE(uiText::translate("close"), QString::fromUtf8("Schließen"));
    QCOMPARE(uiText::translate("new"), QString("Neu"));
    QCOMPARE(uiText::translate("open list"), QString("Open List")); // asked before the change

    QVERIFY(appendLine(path, "later=Später"));
    QCOMPARE(uiText::translate("later"), QString::fromUtf8("Später"));

    // Replaced at once by a file of the same size, as an editor saves it.
    const QByteArray before = "one=1\r\n";
    // Both contents are 7 bytes long, so a check of the file size alone would miss the change and
    // not find "two".
    const QByteArray after = "two=2\r\n";
    QVERIFY(writeFile(path, before));
    QCOMPARE(uiText::translate("one"), QString("1"));
    QSaveFile replacement(path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(after);
    // commit() puts the finished file in the place of the old one, so the path now leads to a
    // different file.
    QVERIFY(replacement.commit());
    QCOMPARE(uiText::translate("two"), QString("2"));
}

void MogLanguageTest::unreadableFileIsNotRemembered_data()
{
    QTest::addColumn<QString>("badPath");
    QTest::newRow("missing file") << "lang-Missing.lng";
    QTest::newRow("folder") << "folder.lng";
    QTest::newRow("no path") << "";
}

void MogLanguageTest::unreadableFileIsNotRemembered()
{
    QFETCH(QString, badPath);
    // The comment line makes the empty key a second probe: "error" if the file was read, "error
    // 742" if not.
    const QString good = useFile("open list=Open List\r\n'comment\r\n");
    QVERIFY(!good.isEmpty());
    QVERIFY(QDir(m_dir->path()).mkdir("folder.lng"));

    // An empty name has to stay empty, as filePath() would turn it into a real path.
    m_path = badPath.isEmpty() ? QString() : m_dir->filePath(badPath);

    uiText::setLanguageFile(m_path);
    // Unlike a key missing from a readable file, this failure must not be remembered, or the
    // lookups after the switch back would still fail without a reset.
    QCOMPARE(uiText::translate("open list"), QString("error 742"));
    QCOMPARE(uiText::translate(""), QString("error 742"));

    // Once the file can be read again, its texts come back without a change of language.
    m_path = good;
    uiText::setLanguageFile(m_path);
    QCOMPARE(uiText::translate("open list"), QString("Open List"));
    QCOMPARE(uiText::translate(""), QString("error"));

    // A text already found stays while the file is away.
    QVERIFY(QFile::remove(good));
    QCOMPARE(uiText::translate("Open List"), QString("Open List"));
}

void MogLanguageTest::languageChange()
{
    // Puts the key into the cache from the shared test file, before the switch.
    QCOMPARE(uiText::translate("Open List"), QString("Open List"));
    QVERIFY(!useFile("open list=Liste öffnen\r\npercent=Prozent\r\n").isEmpty());
    QCOMPARE(uiText::translate("Open List"), QString("Open List")); // kept until the cache is reset
    // The shared test file has a text for "a" and the new one has none, so the error shows which
    // file was read.
    QCOMPARE(uiText::translate("a"), QString("error 742"));         // a new key reads the new file
    uiText::resetTextCache();
    QCOMPARE(uiText::translate("Open List"), QString::fromUtf8("Liste öffnen"));
    QCOMPARE(uiText::translate("Percent"), QString("Prozent"));
}

LEXOMAND_TEST(MogLanguageTest)
#include "tst_uitext.moc"
