/*
 * Writes small list files into a temporary folder and checks what countWords reports about them.
 * In these rows the first line settles the kind: after "Lexomand-Single#" each line is an entry,
 * after "Lexomand#" two lines make one. Being readable and being valid are separate results, as a
 * file can open well and still not be a proper list.
 */
#include "core/spellinglists.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SpellingListsTest : public QObject
{
    Q_OBJECT

private slots:
    void countWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("words");

        QTest::newRow("single") << QByteArray("Lexomand-Single#\r\nHaus\r\nBaum\r\nMaus\r\n") << true
                                << "Single" << true << qint64(3);
        QTest::newRow("single_header_only")
            << QByteArray("Lexomand-Single#\r\n") << true << "Single" << true << qint64(0);
        // Bare line feeds count like CR LF, and the last entry counts without a line end.
        QTest::newRow("single_without_last_line_end")
            << QByteArray("Lexomand-Single#\nHaus\nBaum") << true << "Single" << true << qint64(2);
        // A single-column list may hold any number of entries, an odd one included.
        QTest::newRow("single_empty_line_is_an_entry")
            << QByteArray("Lexomand-Single#\r\nHaus\r\n\r\n") << true << "Single" << true << qint64(2);
        QTest::newRow("double") << QByteArray("Lexomand#\r\nHaus\r\nhouse\r\nBaum\r\ntree\r\n") << true
                                << "Double" << true << qint64(2);
        // Three lines make one full pair and one left over, so the list is invalid. The 1 in the
        // last column isn't compared, as countWords() checks the number only for valid lists.
        QTest::newRow("double_lacking_a_field")
            << QByteArray("Lexomand#\r\nHaus\r\nhouse\r\nBaum\r\n") << true << "Double" << false << qint64(1);
        // The kind is the text "False", not a bool.
        QTest::newRow("neither_kind")
            << QByteArray("Vokabeln\r\nHaus\r\n") << true << "False" << false << qint64(0);
        // An empty file still opens, so it is readable, but it has no first line to give it a
        // kind.
        QTest::newRow("empty_file") << QByteArray() << true << "False" << false << qint64(0);
    }

    void countWords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(QString, kind);
        QFETCH(bool, valid);
        QFETCH(qint64, words);
        // The folder is deleted when this object goes out of scope, so it must live until
        // countWords has read the file.
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("liste.txt"));
        QFile file(path);
        // Without QIODevice::Text the bytes reach the disk unchanged. Text mode would turn line
        // feeds into CR LF on Windows and blur the rows that differ in this.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; before that countWords could find the file
        // empty or cut short.
        file.close();

        const spellingLists::WordCount count = spellingLists::countWords(path);
        QCOMPARE(count.readable, readable);
        QCOMPARE(count.kind, kind);
        QCOMPARE(count.valid, valid);
        if (valid)
            QCOMPARE(count.words, words);
    }

    void missingFileIsNotReadable()
    {
        // The folder exists and only the file is absent, so the result comes from the missing file
        // alone.
        QTemporaryDir folder;
        const spellingLists::WordCount count =
            spellingLists::countWords(QDir(folder.path()).filePath(QStringLiteral("weg.txt")));
        QVERIFY(!count.readable);
        QVERIFY(!count.valid);
    }
};

LEXOMAND_TEST(SpellingListsTest)
#include "tst_spellinglists.moc"
