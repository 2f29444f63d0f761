/*
 * Checks how list text is cut into fields at commas and line ends, and how bytes are turned into
 * text and back. Qt Test runs a slot once for each row that its _data partner added, and the slot
 * fetches the row's columns by name. One table of texts feeds two tests: the first reads each text
 * from memory in several encodings, the second reads it from a temporary file in small parts. The
 * remaining tests cover encoding choices per field, the end of input, a very long line, whole-file
 * reading and the codec functions themselves.
 */
#include "core/fieldreader.h"
#include "core/textcodec.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

class FieldReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    // Forwards to the other table, so a row added there is also tried with every file variant and
    // part size.
    void fileReadInPartsGivesTheSameFields_data() { fields_data(); }
    void fileReadInPartsGivesTheSameFields();
    void readingPastTheEndFails();
    void mixedEncodingsDecidedPerField_data();
    void mixedEncodingsDecidedPerField();
    void hugeLineIsReadInOnePass();
    void readFile_data();
    void readFile();
    void decodeTextPartAgreesWithQtsDecoder();
    void decodeText_data();
    void decodeText();
    void encodeText_data();
    void encodeText();
};

void FieldReaderTest::fields_data()
{
    // QFETCH looks columns up by these names and needs the same types, so a change here must be
    // made in both tests that fetch them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Empty text holds no field at all, while a lone line end further down holds one empty field.
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("no line end") << "abc" << QStringList{"abc"};
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lf") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("cr") << "a\rb\r" << QStringList{"a", "b"};
    // Only CR followed by LF counts as a single line end. In the reverse order each ends a line,
    // which leaves an empty field between them.
    QTest::newRow("lf cr is two line ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty line") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("empty line at end") << "a\r\n\r\n" << QStringList{"a", ""};
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
    QTest::newRow("blank line") << "  \t \r\nb" << QStringList{"", "b"};
    // Blanks after the last line end still make a field, an empty one. Without them, "a\r\n" would
    // give just "a".
    QTest::newRow("blanks after last line end") << "a\r\n   " << QStringList{"a", ""};
    QTest::newRow("leading blanks skipped") << "  \tder Hund\r\n" << QStringList{"der Hund"};
    QTest::newRow("trailing blanks dropped") << "dog  \t\r\n" << QStringList{"dog"};
    QTest::newRow("inner blanks kept") << "der  Hund\r\n" << QStringList{"der  Hund"};
    QTest::newRow("comma ends field") << "dog, hound\r\n" << QStringList{"dog", "hound"};
    // The comma ends "a" and the line end then closes an empty field. In the next row nothing
    // follows the comma, so no empty field is added.
    QTest::newRow("comma at line end") << "a,\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("comma at text end") << "a," << QStringList{"a"};
    QTest::newRow("tilde is not a comma") << "eins~ zwei" << QStringList{"eins~ zwei"};
    QTest::newRow("quoted") << "\"der Hai\"\r\nshark" << QStringList{"der Hai", "shark"};
    // Inside quotes, commas don't split and outer blanks stay. Blanks outside the quotes are still
    // dropped, as the next row shows.
    QTest::newRow("quoted keeps comma and blanks") << "\" a, b \"\r\n" << QStringList{" a, b "};
    QTest::newRow("blanks around quotes") << "  \"x\"  \r\ny" << QStringList{"x", "y"};
    QTest::newRow("quoted then comma") << "\"x\" , y" << QStringList{"x", "y"};
    QTest::newRow("empty quotes") << "\"\"\r\nb" << QStringList{"", "b"};
    // Quotes are stripped only if nothing but blanks stands between the closing quote and the next
    // comma or line end. Here more text follows, so both quotes remain as ordinary characters.
    QTest::newRow("text after closing quote keeps the line")
        << "\"Hallo\" sagte er\r\nb" << QStringList{"\"Hallo\" sagte er", "b"};
    // A quoted field can't run over a line end. The opening quote becomes plain text and the next
    // line is read afresh, its own quote kept too.
    QTest::newRow("quote never closed on its line")
        << "\"open\r\nnext\"\r\nlast" << QStringList{"\"open", "next\"", "last"};
    QTest::newRow("quote inside a field") << "5\" nail\r\n" << QStringList{"5\" nail"};
    // Joined from pieces because a plain literal converted to QString would stop at the NUL.
    QTest::newRow("nul character") << QString("a") + QChar(0) + "b\r\n"
                                   << QStringList{QString("a") + QChar(0) + "b"};
}

void FieldReaderTest::fields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    // The same fields from the text, and from its bytes in each encoding a file may have. The first line
    // "ä" in Windows-1252 makes the last file invalid UTF-8.
    const QList<QByteArray> files{text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(),
                                  "\xE4\r\n" + ::encodeText(text)};
    // Reader 0 takes the text itself; readers 1 to 3 take the three byte arrays in order.
    QList<FieldReader> readers{FieldReader(text)};
    for (const QByteArray& bytes : files)
        readers << FieldReader::fromFileBytes(bytes);
    for (qsizetype i = 0; i < readers.size(); ++i) {
        FieldReader& reader = readers[i];
        QStringList fields;
        QString field;
        // Ties the two calls together: as long as atEnd() is false, next() has to deliver a field.
        while (!reader.atEnd()) {
            QVERIFY(reader.next(field));
            fields << field;
        }
        // Index 3 is the Windows-1252 file, whose extra first line has to come off before the
        // comparison. Putting another entry ahead of it in the list would shift this index.
        if (i == 3)
            QCOMPARE(fields.takeFirst(), QString::fromUtf8("ä"));
        QCOMPARE(fields, expected);
    }

    // skip() has to step over exactly the fields that next() returns, empty ones included:
    // "a,\r\nb" counts as 3.
    FieldReader counter(text);
    int skipped = 0;
    while (counter.skip())
        ++skipped;
    QCOMPARE(skipped, expected.size());
}

void FieldReaderTest::fileReadInPartsGivesTheSameFields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // Some variants add lines of their own, so the row's expected list doesn't fit them. The
    // fields read from the whole byte array serve as the reference instead.
    Q_UNUSED(expected);

    // Every way a file may begin or end, cut into parts of every small size: a part boundary between CR
    // and LF, inside a mark or inside a multibyte character must change nothing.
    const QList<QByteArray> files{
        text.toUtf8(),
        "\xEF\xBB\xBF" + text.toUtf8(),
        "\xE4\r\n" + ::encodeText(text),
        text.toUtf8() + "\x1A\x1A",
        "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
        QString::fromUtf8("\r\nÜbung\r\n\r").toUtf8() + text.toUtf8()};
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    for (const QByteArray& bytes : files) {
        QFile file(path);
        // The same path is reused for each variant; truncating keeps the tail of a longer earlier
        // file out of a shorter one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the buffered bytes, so that openFile() below sees the complete file.
        file.close();
        QStringList whole;
        QString field;
        FieldReader wholeReader = FieldReader::fromFileBytes(bytes);
        while (wholeReader.next(field))
            whole << field;
        // Size 1 separates every CR from its LF and splits every multibyte character. Size 64
        // exceeds the longest file here: 19 characters in UTF-16 plus the mark make 40 bytes.
        for (const qsizetype partSize : {1, 2, 3, 4, 5, 7, 64}) {
            std::optional<FieldReader> reader = FieldReader::openFile(path, partSize);
            QVERIFY(reader);
            QStringList fields;
            // Taken before the first read, as an upper bound on the characters still to come. The
            // check at the end of the loop allows it to be too large, since line ends, marks and
            // multibyte characters take up bytes without adding as many characters, but never too
            // small.
            qsizetype room = reader->remainingSize();
            while (!reader->atEnd()) {
                QVERIFY(reader->next(field));
                fields << field;
            }
            QVERIFY(!reader->next(field));
            // next() has just returned false; this makes sure that reaching the end isn't reported
            // as a failure.
            QVERIFY(!reader->failed());
            QCOMPARE(fields, whole);
            QVERIFY(room >= fields.join(QString()).size());
        }
    }
}

void FieldReaderTest::mixedEncodingsDecidedPerField_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QStringList umlauts{QString::fromUtf8("der Bär"), QString::fromUtf8("die Übung")};
    // The literals are split after an escape because a hex escape takes in every hex digit that
    // follows: "\xdfe" would be read as one escape.
    QTest::newRow("utf-8 list with one windows-1252 line")
        << QByteArray("der B\xc3\xa4r\r\nGr\xfc\xdf"
                      "e\r\ndie \xc3\x9c"
                      "bung\r\n")
        << QStringList{umlauts[0], QString::fromUtf8("Grüße"), umlauts[1]};
    QTest::newRow("windows-1252 list stays windows-1252") << QByteArray("der B\xe4r\r\ndie \xdc"
                                                                        "bung\r\n")
                                                          << umlauts;
    // One bad byte changes the reading of its whole field: C3 A4 80 becomes three Windows-1252
    // characters, "Ã", "¤" and "€". The next field is still decoded as UTF-8.
    QTest::newRow("stray byte inside a utf-8 field")
        << QByteArray("der B\xc3\xa4r \x80\r\ndie \xc3\x9c"
                      "bung\r\n")
        << QStringList{QString::fromUtf8("der BÃ¤r €"), umlauts[1]};
}

void FieldReaderTest::mixedEncodingsDecidedPerField()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    FieldReader reader = FieldReader::fromFileBytes(bytes);
    QStringList fields;
    QString field;
    while (reader.next(field))
        fields << field;
    QCOMPARE(fields, expected);
}

void FieldReaderTest::readingPastTheEndFails()
{
    FieldReader reader("only\r\n");
    QString field = "untouched";
    QVERIFY(reader.next(field));
    // Reading the field also consumes its line end, so the end is reached without another call.
    QVERIFY(reader.atEnd());
    // Set again because the successful read replaced it; a failed next() must leave the caller's
    // string as it was.
    field = "untouched";
    QVERIFY(!reader.next(field));
    QCOMPARE(field, QString("untouched"));
    QVERIFY(!reader.skip());
}

void FieldReaderTest::hugeLineIsReadInOnePass()
{
    // 8 MB in one line, then a short one: a scan that went back to the start for every field would hang here.
    const QString huge(8 * 1024 * 1024, u'x');
    FieldReader reader(huge + "\r\nend");
    QString field;
    QVERIFY(reader.next(field));
    QCOMPARE(field.size(), huge.size());
    QVERIFY(reader.next(field));
    QCOMPARE(field, QString("end"));
    QVERIFY(reader.atEnd());
}

void FieldReaderTest::readFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("text");

    QTest::newRow("windows-1252") << "a.txt" << QByteArray("B\xe4r") << true << QString::fromUtf8("Bär");
    QTest::newRow("utf-8") << "a.txt" << QByteArray("B\xc3\xa4r") << true << QString::fromUtf8("Bär");
    // An existing empty file yields a value holding empty text, which differs from the missing
    // value expected in the two rows below.
    QTest::newRow("empty file") << "a.txt" << QByteArray() << true << QString();
    QTest::newRow("missing") << "" << QByteArray() << false << QString();
    QTest::newRow("folder") << "sub" << QByteArray() << false << QString();
}

void FieldReaderTest::readFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(QString, text);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // An empty name stands for a file that is never created, and "sub" leads to the folder made
    // above. Neither ends in .txt, so nothing is written for them.
    const QString path = dir.filePath(name.isEmpty() ? "missing.txt" : name);
    if (name.endsWith(".txt")) {
        // Local to this block so that the destructor closes and flushes the file before readFile()
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const std::optional<QString> read = FieldReader::readFile(path);
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, text);
}

// Compares decodeTextPart() with Qt's own UTF-8 decoder on random short byte strings. Where Qt
// finds valid UTF-8 the two texts must be equal; where it reports an error, the result must have
// one character per byte.
void FieldReaderTest::decodeTextPartAgreesWithQtsDecoder()
{
    // Bytes that begin, continue or break sequences at each of UTF-8's edges (overlong forms, surrogates,
    // the last code point, a byte-order mark, noncharacters), and plain ones between them.
    const QByteArray edges("\x80\x8F\x90\x9F\xA0\xBB\xBE\xBF\xC0\xC1\xC2\xDF\xE0\xED\xEE\xEF"
                           "\xF0\xF4\xF5\xFF",
                           20);
    // The fixed seed gives the same byte strings on every run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 200000; ++round) {
        QByteArray bytes;
        // Gives 0 to 8 bytes: the empty string is included, and there is room for two four-byte
        // sequences.
        const int length = int(random.bounded(9));
        for (int i = 0; i < length; ++i)
            bytes +=
                random.bounded(3) == 0 ? char(random.bounded(128)) : edges.at(random.bounded(edges.size()));
        // Stateless makes a sequence cut off at the end count as an error instead of being held
        // for a later call. ConvertInitialBom keeps a leading byte-order mark as a character, so
        // decodeTextPart() has to keep it too.
        QStringDecoder qt(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // Calling the decoder returns a lazy object, and converting it to QString does the work.
        // With auto here, hasError() would be asked before anything was decoded.
        const QString asUtf8 = qt(bytes);
        const QString expected = qt.hasError() ? QString::fromLatin1(bytes) : asUtf8;
        QString decoded = decodeTextPart(bytes.constData(), bytes.size());
        // Windows-1252 and Latin-1 differ only in 0x80..0x9F: compare the rest.
        if (qt.hasError()) {
            QCOMPARE(decoded.size(), bytes.size());
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                if (uchar(bytes[i]) < 0x80 || uchar(bytes[i]) >= 0xA0)
                    decoded[i] = QChar(uchar(bytes[i]));
                else
                    decoded[i] = expected[i];
            }
        }
        // The input is shown in hex on failure, since most of these bytes can't be printed as
        // text.
        QVERIFY2(decoded == expected, bytes.toHex(' ').constData());
    }
}

void FieldReaderTest::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Lexomand#\r\n") << QString("Lexomand#\r\n");
    QTest::newRow("1252 umlauts") << QByteArray("\xe4\xf6\xfc\xdf\xc4\xd6\xdc")
                                  << QString::fromUtf8("äöüßÄÖÜ");
    QTest::newRow("1252 high range") << QByteArray("\x80\x9f\x8a") << QString::fromUtf8("€ŸŠ");
    // Windows-1252 assigns no character to 0x81, so it becomes the code point of the same number.
    QTest::newRow("1252 undefined byte kept") << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("utf-8") << QByteArray("\xc3\xa4 \xc4\x8d \xe2\x82\xac") << QString::fromUtf8("ä č €");
    QTest::newRow("utf-8 bom dropped") << QByteArray("\xef\xbb\xbfLexomand#") << QString("Lexomand#");
    // C3 A4 alone would be a valid "ä", but the E4 after it begins a sequence that never finishes,
    // so all three bytes are read as Windows-1252.
    QTest::newRow("broken utf-8 is 1252") << QByteArray("\xc3\xa4\xe4") << QString::fromUtf8("Ã¤ä");
    QTest::newRow("nul bytes") << QByteArray("a\0b", 3) << QString("a") + QChar(0) + "b";
    // Notepad's "Unicode": UTF-16 after its byte-order mark, either byte order.
    QTest::newRow("utf-16 little endian") << QByteArray("\xff\xfe"
                                                        "B\0\xe4\0r\0=\0\x3d\xd8\x00\xde",
                                                        14)
                                          << QString::fromUtf8("Bär=😀");
    // The explicit size is needed because the literal contains NULs: two mark bytes plus three
    // characters of two bytes make 8.
    QTest::newRow("utf-16 big endian") << QByteArray("\xfe\xff\0B\0\xe4\0r", 8) << QString::fromUtf8("Bär");
    // Only the first mark is dropped; a second one is text and stays as U+FEFF.
    QTest::newRow("utf-16 second mark kept")
        << QByteArray("\xfe\xff\xfe\xff\0a", 6) << QString(QChar(0xFEFF)) + "a";
    QTest::newRow("utf-16 ctrl-z at the end") << QByteArray("\xff\xfe"
                                                            "a\0\x1a\0",
                                                            6)
                                              << QString("a");
    // Old DOS editors end a file with Ctrl-Z; anywhere else it is a character.
    QTest::newRow("ctrl-z at the end") << QByteArray("a=b\r\n\x1a") << QString("a=b\r\n");
    // Every Ctrl-Z in a run at the end is removed, not just the last.
    QTest::newRow("ctrl-z after windows-1252") << QByteArray("B\xe4r\x1a\x1a") << QString::fromUtf8("Bär");
    QTest::newRow("ctrl-z inside kept") << QByteArray("a\x1a"
                                                      "b")
                                        << QString("a\x1a"
                                                   "b");
}

void FieldReaderTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The member of the same name hides the free function here, so the leading :: is required.
    QCOMPARE(::decodeText(bytes), text);
}

void FieldReaderTest::encodeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << QString("dog\r\n") << QByteArray("dog\r\n");
    QTest::newRow("umlauts one byte each") << QString::fromUtf8("Bär Straße")
                                           << QByteArray("B\xe4r Stra\xdf"
                                                         "e");
    QTest::newRow("euro in 1252") << QString::fromUtf8("€") << QByteArray("\x80");
    // The choice is made for the whole text: "č" has no Windows-1252 byte, so "ä" is written as
    // two UTF-8 bytes as well.
    QTest::newRow("c-caron forces utf-8") << QString::fromUtf8("Bär č") << QByteArray("B\xc3\xa4r \xc4\x8d");
    // In Windows-1252 the byte 0x85 is the ellipsis, so writing this control character as one byte
    // would read back as something else.
    QTest::newRow("control 0x85 is not 1252") << QString(QChar(0x85)) << QByteArray("\xc2\x85");
}

void FieldReaderTest::encodeText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(::encodeText(text), bytes);
    // Encoded text carries no mark of its encoding, so decodeText() must recognise it from the
    // bytes alone and return the original text.
    QCOMPARE(::decodeText(bytes), text);
}

// The .moc include has to come after the class, because the generated code needs the full
// definition of a Q_OBJECT class declared in a .cpp.
LEXOMAND_TEST(FieldReaderTest)
#include "tst_fieldreader.moc"
