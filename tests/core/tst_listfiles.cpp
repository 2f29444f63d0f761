/*
 * Checks the list readers and writers against fixtures under data/ and against files built in
 * temporary folders. Table functions fill rows of input and expected output, and Qt Test runs the
 * test of the same name once per row. The readers are also held against one another: pairs,
 * columns, summaries and noun filters must agree on the same bytes, even random ones. The write
 * tests compare exact bytes, read entries back, and look at what stays in the folder after a save
 * that fails, is killed or meets older leftovers. Pipes, file locks, fork and resource limits come
 * from POSIX calls, so the program needs a Unix-like system.
 */
#include "core/listfiles.h"
#include "core/germanwords.h"
#include "core/listformat.h"
#include "core/wordsearch.h"
#include "filesizelimit.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace listFiles;

// Test tables store their cells by meta type, so the enums used as columns are declared as such.
// The macro has to stand at global scope with the full name, which is why it comes before the
// unnamed namespace.
Q_DECLARE_METATYPE(listFiles::ReadStatus)
Q_DECLARE_METATYPE(listFiles::FieldMode)

namespace {
// QFINDTESTDATA works from the source file it is written in, so looking up fixtures through this
// one function ties them to the data folder beside this test.
QString dataFile(const QString& name)
{
    return QFINDTESTDATA("data/" + name);
}

// A file that cannot be opened gives a marker text instead of an empty array, so a lost file fails
// a comparison and is not mistaken for an empty one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opening with WriteOnly cuts an existing file to nothing first, so no old tail remains. The file
// is closed when the function returns, and the caller can then read the path or change its size.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Takes UTF-8 literals. Note the difference in the tables: u8({""}) is a list of one empty entry,
// while QStringList{} has no entry at all.
QStringList u8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Text as Notepad saves it as "Unicode": UTF-16 after its byte-order mark.
QByteArray utf16(const QString& text, QSysInfo::Endian order)
{
    QByteArray bytes;
    // Works on UTF-16 units, not on characters, so half of a surrogate pair can be written as it
    // is; the damaged lists below depend on that. An ä (U+00E4) becomes E4 00 in little endian and
    // 00 E4 in big endian, and the mark becomes FF FE or FE FF.
    for (const QChar c : QChar(0xFEFF) + text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        if (order == QSysInfo::LittleEndian)
            bytes.append(low).append(high);
        else
            bytes.append(high).append(low);
    }
    return bytes;
}

} // namespace

// Qt Test calls the private slots by name and takes the table for x from x_data, so a new test
// needs its declaration here, and its table must keep the matching name. The class has no data
// members: a test builds what it needs itself and does not depend on the order of the others.
class ListFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileNameOf_data();
    void fileNameOf();
    void fileExists();
    void generalValue_data();
    void generalValue();
    void listKind_data();
    void listKind();
    void readDoubleList_data();
    void readDoubleList();
    void readSingleList_data();
    void readSingleList();
    void readOldList();
    void readChosenPairs_data();
    void readChosenPairs();
    void summarizeList_data();
    void summarizeList();
    void unicodeAndDosLists_data();
    void unicodeAndDosLists();
    void damagedUtf16NamesItsFirstBadLine_data();
    void damagedUtf16NamesItsFirstBadLine();
    void columnsReadAsPairs_data();
    void columnsReadAsPairs();
    void badInputNeverBreaksAReader_data();
    void badInputNeverBreaksAReader();
    void writtenBytes_data();
    void writtenBytes();
    void roundTrip_data();
    void roundTrip();
    void kindFromTheFirstBytes_data();
    void kindFromTheFirstBytes();
    void failedWriteKeepsOldFile();
    void failedSmallWriteKeepsOldFile();
    void writeIntoImpossiblePlace_data();
    void writeIntoImpossiblePlace();
    void saveKilledPartWayIsCleanedUp();
    void saveRemovesOnlyItsOwnLeftovers();
    void saveFollowsLinksAndKeepsPermissions();
};

// The name is what follows the last separator, whichever of the two kinds that is, so Windows
// paths are understood on other systems too.
void ListFilesTest::fileNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("backslashes") << "C:\\Lists\\Tiere.txt"
                                 << "Tiere.txt";
    QTest::newRow("slashes") << "C:/Lists/Tiere.txt"
                             << "Tiere.txt";
    // After C++ escaping this is /home/a\b/Tiere.txt: the slash comes last and wins. In the next
    // row the backslash does.
    QTest::newRow("mixed, last wins") << "/home/a\\b/Tiere.txt"
                                      << "Tiere.txt";
    QTest::newRow("mixed, backslash last") << "/home/a/b\\Tiere.txt"
                                           << "Tiere.txt";
    QTest::newRow("no separator") << "Tiere.txt"
                                  << "Tiere.txt";
    // Nothing follows the last separator, so the name is empty; the folder's name is not used in
    // its place.
    QTest::newRow("ends in separator") << "/home/lists/"
                                       << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ListFilesTest::fileNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(listFiles::fileNameOf(path), name);
}

void ListFilesTest::readChosenPairs_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("pattern"); // one letter per pair: k keep, s skip
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("status");

    // The last pair shows the field rules at work on kept pairs: 007 is read as a general value
    // and becomes 7, and the ~ in sie~ben stands for a comma, so its question reads sie,ben.
    const QByteArray three = "Lexomand#\r\neins\r\none\r\nzwei\r\ntwo\r\n007\r\nsie~ben\r\n";
    QTest::newRow("keep all") << three << "kkk" << QStringList{"eins", "zwei", "7"} << int(ReadStatus::Ok);
    QTest::newRow("keep middle") << three << "sks" << QStringList{"zwei"} << int(ReadStatus::Ok);
    QTest::newRow("keep none") << three << "sss" << QStringList{} << int(ReadStatus::Ok);
    // Three fields follow the header, so zwei has no question. The pair eins/one was already kept
    // when that shows, and it stays in the result beside the OddFields status.
    QTest::newRow("odd fields found after the kept pairs")
        << QByteArray("Lexomand#\r\neins\r\none\r\nzwei\r\n") << "ks" << QStringList{"eins"}
        << int(ReadStatus::OddFields);
    QTest::newRow("wrong kind") << QByteArray("Lexomand-Single#\r\neins\r\n") << "k" << QStringList{}
                                << int(ReadStatus::WrongKind);
}

void ListFilesTest::readChosenPairs()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, pattern);
    QFETCH(QStringList, answers);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString file = dir.filePath("list.txt");
    QVERIFY(writeBytes(file, content));
    // Counts the reader's calls. The predicate is expected to be asked once per pair in file
    // order, so with sks it answers no, yes, no and only zwei is kept. The size test comes first
    // in the condition: a call past the end of the pattern answers no and does not index outside
    // the string.
    qsizetype asked = 0;
    const PairList list = listFiles::readDoubleList(
        file, FieldMode::GeneralValue, [&] { return asked < pattern.size() && pattern.at(asked++) == u'k'; });
    QCOMPARE(int(list.status), status);
    QCOMPARE(list.answers, answers);
    // Answer and question must be dropped together; a question kept without its answer would shift
    // the later pairs.
    QCOMPARE(list.questions.size(), answers.size());
    // Only this pattern keeps the last pair, and for sss there is no last question to ask for.
    if (pattern == u"kkk")
        QCOMPARE(list.questions.last(), QStringLiteral("sie,ben"));
}

// Only a regular file counts as existing here: an empty path, a missing file, a folder and a named
// pipe are all refused.
void ListFilesTest::fileExists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("list.txt");
    QVERIFY(writeBytes(file, "Lexomand#\r\n"));
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QVERIFY(listFiles::fileExists(file));
    QVERIFY(!listFiles::fileExists(""));
    QVERIFY(!listFiles::fileExists(dir.filePath("missing.txt")));
    QVERIFY(!listFiles::fileExists(dir.path()));
    // Opening a pipe for reading would wait for a writer for ever.
    QVERIFY(!listFiles::fileExists(fifo));
    // The reader has to refuse the pipe by itself as well, as a caller may not have asked
    // fileExists first. If it opened the pipe, this test would hang and not fail.
    QCOMPARE(listFiles::readDoubleList(fifo, FieldMode::Text).status, ReadStatus::CannotOpen);
}

// A field counts as a number if it has at most one sign, at most one point, at least one ASCII
// digit and nothing else. Leading zeros, a plus sign, trailing zeros of the fraction and a bare
// point are then dropped, so +3.50 becomes 3.5. Any other field comes back unchanged.
void ListFilesTest::generalValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("zeros") << "000"
                           << "0";
    QTest::newRow("plus and trailing zero") << "+3.50"
                                            << "3.5";
    QTest::newRow("negative") << "-12"
                              << "-12";
    // Zero loses its minus sign, also when it is written with a fraction, so -0 and 0 give the
    // same text.
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    QTest::newRow("negative zero fraction") << "-0.000"
                                            << "0";
    // A fraction without a whole part gains a zero before the point: .5 becomes 0.5.
    QTest::newRow("bare fraction") << ".5"
                                   << "0.5";
    QTest::newRow("negative bare fraction") << "-.25"
                                            << "-0.25";
    QTest::newRow("trailing point") << "5."
                                    << "5";
    QTest::newRow("fraction of zeros") << "12.000"
                                       << "12";
    // The work has to be done on the text. A double keeps about 17 significant digits and would
    // change this number of 39 digits.
    QTest::newRow("long digits stay exact") << "00012345678901234567890.1234567890123456789"
                                            << "12345678901234567890.1234567890123456789";
    QTest::newRow("word") << "sieben"
                          << "sieben";
    QTest::newRow("empty") << ""
                           << "";
    // A point or a sign without a digit is no number and stays as it is; dropping it would leave
    // an empty entry.
    QTest::newRow("point alone") << "."
                                 << ".";
    QTest::newRow("sign alone") << "-"
                                << "-";
    QTest::newRow("exponent") << "1E3"
                              << "1E3";
    // Two points make it text. Were the points taken as thousands separators, the entry would
    // become 1000000.
    QTest::newRow("thousands separator") << "1.000.000"
                                         << "1.000.000";
    QTest::newRow("two signs") << "+-1"
                               << "+-1";
    QTest::newRow("digits and word") << "3 Hunde"
                                     << "3 Hunde";
    QTest::newRow("inner blank") << "1 000"
                                 << "1 000";
    // The Arabic-Indic digit three is a digit to Unicode-aware tests such as QChar::isDigit, but
    // it has to stay the text it is.
    QTest::newRow("non-ascii digits") << QString::fromUtf8("٣") << QString::fromUtf8("٣");
}

void ListFilesTest::generalValue()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QCOMPARE(listFiles::generalValue(field), value);
}

// The kind is found by the start of the header, with case respected. The answer is one of three
// texts, and a header that fits neither kind gives the text False, not a bool.
void ListFilesTest::listKind_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kind");

    QTest::newRow("double") << "Lexomand#"
                            << "Double";
    // Text after the # does not matter, here or for the single kind; before the header not even a
    // blank is allowed.
    QTest::newRow("double with text after") << "Lexomand#2"
                                            << "Double";
    QTest::newRow("single") << "Lexomand-Single#"
                            << "Single";
    QTest::newRow("single with text after") << "Lexomand-Single#x"
                                            << "Single";
    QTest::newRow("lower case") << "lexomand#"
                                << "False";
    QTest::newRow("no hash") << "Lexomand"
                             << "False";
    QTest::newRow("single lower case") << "Lexomand-single#"
                                       << "False";
    QTest::newRow("leading text") << " Lexomand#"
                                  << "False";
    QTest::newRow("empty") << ""
                           << "False";
}

void ListFilesTest::listKind()
{
    QFETCH(QString, field);
    QFETCH(QString, kind);
    QCOMPARE(listFormat::listKind(field), kind);
}

void ListFilesTest::readDoubleList_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<FieldMode>("mode");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");

    // The same fixture is read in both modes. In this one the question 007 stays as written; in
    // the next row it becomes 7, while the other fields do not change.
    QTest::newRow("windows-1252 as text")
        << dataFile("tiere-cp1252.txt") << FieldMode::Text << ReadStatus::Ok << "Double"
        << u8({"der Bär", "eins, zwei", "Übung", "sieben"}) << u8({"bear", "one, two", "exercise", "007"});
    QTest::newRow("windows-1252 as general values")
        << dataFile("tiere-cp1252.txt") << FieldMode::GeneralValue << ReadStatus::Ok << "Double"
        << u8({"der Bär", "eins, zwei", "Übung", "sieben"}) << u8({"bear", "one, two", "exercise", "7"});
    QTest::newRow("utf-8 with bom") << dataFile("tiere-utf8-bom.txt") << FieldMode::Text << ReadStatus::Ok
                                    << "Double" << u8({"der Bär", "brčko"}) << u8({"bear", "Czech word"});
    QTest::newRow("header only") << dataFile("header-only.txt") << FieldMode::Text << ReadStatus::Ok
                                 << "Double" << QStringList{} << QStringList{};
    // A comma typed by hand splits its line into two fields. Fields are paired off in sequence
    // without regard to lines: der Hund, dog, hound, die Katze gives der Hund/dog and hound/die
    // Katze. The status is still Ok because the number of fields is even.
    QTest::newRow("hand-made comma shifts pairs")
        << dataFile("hand-made-comma.txt") << FieldMode::Text << ReadStatus::Ok << "Double"
        << u8({"der Hund", "hound"}) << u8({"dog", "die Katze"});
    // The empty line counts as a field, so one field is left without a partner. The whole pairs
    // before it are still returned.
    QTest::newRow("empty line at the end")
        << dataFile("trailing-empty-line.txt") << FieldMode::Text << ReadStatus::OddFields << "Double"
        << u8({"der Hund"}) << u8({"dog"});
    QTest::newRow("lower-case header") << dataFile("lowercase-header.txt") << FieldMode::Text
                                       << ReadStatus::WrongKind << "False" << QStringList{} << QStringList{};
    // The status alone would not tell why the list was refused; the kind says that it is a
    // single-column list.
    QTest::newRow("single-column list") << dataFile("single.txt") << FieldMode::Text << ReadStatus::WrongKind
                                        << "Single" << QStringList{} << QStringList{};
    // The texts are joined with QChar(0) because a QString made from a C string would end at its
    // first zero character.
    QTest::newRow("nul bytes") << dataFile("nul-bytes.txt") << FieldMode::Text << ReadStatus::Ok << "Double"
                               << QStringList{QString("ab") + QChar(0) + "cd", QString(QChar(0))}
                               << QStringList{"nul", "only a nul"};
    // Quotes stay when they surround just a part of the field or are never closed; an open quote
    // must not swallow the lines after it.
    QTest::newRow("line ends and quotes")
        << dataFile("mixed-line-ends-quotes.txt") << FieldMode::Text << ReadStatus::Ok << "Double"
        << u8({"der Hund", "der Hai", "\"Hallo\" sagte er", "\"open quote"})
        << u8({"dog", "shark", "\"hello\" he said", "no close"});
    // A name made by adding to a fixture's path is one that is not in the data folder. The kind is
    // empty here, unlike the text False that a readable file of another form gives.
    QTest::newRow("missing") << dataFile("header-only.txt") + ".missing" << FieldMode::Text
                             << ReadStatus::CannotOpen << "" << QStringList{} << QStringList{};
    QTest::newRow("folder") << QFileInfo(dataFile("header-only.txt")).absolutePath() << FieldMode::Text
                            << ReadStatus::CannotOpen << "" << QStringList{} << QStringList{};
}

void ListFilesTest::readDoubleList()
{
    QFETCH(QString, path);
    QFETCH(FieldMode, mode);
    QFETCH(ReadStatus, status);
    QFETCH(QString, kind);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);

    const PairList list = listFiles::readDoubleList(path, mode, true);
    QCOMPARE(list.status, status);
    QCOMPARE(list.kind, kind);
    QCOMPARE(list.answers, answers);
    QCOMPARE(list.questions, questions);
}

// The same file in both modes: 42.50 is kept as text and becomes 42.5 as a general value.
void ListFilesTest::readSingleList_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<FieldMode>("mode");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("text") << dataFile("single.txt") << FieldMode::Text << ReadStatus::Ok << "Single"
                          << u8({"Straße", "Haus", "eins,zwei", "42.50"});
    QTest::newRow("general values") << dataFile("single.txt") << FieldMode::GeneralValue << ReadStatus::Ok
                                    << "Single" << u8({"Straße", "Haus", "eins,zwei", "42.5"});
    QTest::newRow("two-column list") << dataFile("tiere-cp1252.txt") << FieldMode::Text
                                     << ReadStatus::WrongKind << "Double" << QStringList{};
    QTest::newRow("missing") << dataFile("single.txt") + ".missing" << FieldMode::Text
                             << ReadStatus::CannotOpen << "" << QStringList{};
}

void ListFilesTest::readSingleList()
{
    QFETCH(QString, path);
    QFETCH(FieldMode, mode);
    QFETCH(ReadStatus, status);
    QFETCH(QString, kind);
    QFETCH(QStringList, entries);

    const EntryList list = listFiles::readSingleList(path, mode);
    QCOMPARE(list.status, status);
    QCOMPARE(list.kind, kind);
    QCOMPARE(list.entries, entries);
}

void ListFilesTest::readOldList()
{
    const PairList old = listFiles::readOldList(dataFile("old.lst"));
    QCOMPARE(old.status, ReadStatus::Ok);
    // No header is looked for in an old list, so no kind is set; the first field is already an
    // answer.
    QCOMPARE(old.kind, QString());
    QCOMPARE(old.answers, u8({"der Hund", "der Bär"}));
    QCOMPARE(old.questions, u8({"dog", "bear, brown"}));

    // A list with a header read as an old list: the header is just its first answer.
    const PairList odd = listFiles::readOldList(dataFile("trailing-empty-line.txt"));
    // This file has four fields: Lexomand#, der Hund, dog and the empty line. Read with its header
    // it leaves three, an odd number; read as an old list it gives two pairs and the status Ok.
    QCOMPARE(odd.status, ReadStatus::Ok);
    QCOMPARE(odd.answers, u8({"Lexomand#", "dog"}));
    QCOMPARE(odd.questions, u8({"der Hund", ""}));

    // The header alone is one field here, and so an answer without a question.
    QCOMPARE(listFiles::readOldList(dataFile("header-only.txt")).status, ReadStatus::OddFields);
    QCOMPARE(listFiles::readOldList(dataFile("old.lst") + ".missing").status, ReadStatus::CannotOpen);
}

// The three outcomes differ in readable and kind: a missing file is not readable and has no kind,
// a readable file of another form has the kind False, and pairsValid is true just for a two-column
// list whose fields come out even.
void ListFilesTest::summarizeList_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("pairsValid");
    QTest::addColumn<qint64>("pairCount");

    QTest::newRow("four pairs") << dataFile("tiere-cp1252.txt") << true << "Double" << true << qint64(4);
    QTest::newRow("header only") << dataFile("header-only.txt") << true << "Double" << true << qint64(0);
    // pairCount still gives the whole pairs before the odd field, so a count above zero does not
    // mean that the list is valid.
    QTest::newRow("odd fields") << dataFile("trailing-empty-line.txt") << true << "Double" << false
                                << qint64(1);
    QTest::newRow("single") << dataFile("single.txt") << true << "Single" << false << qint64(0);
    QTest::newRow("not a list") << dataFile("lowercase-header.txt") << true << "False" << false << qint64(0);
    QTest::newRow("old list") << dataFile("old.lst") << true << "False" << false << qint64(0);
    QTest::newRow("missing") << dataFile("old.lst") + ".missing" << false << "" << false << qint64(0);
}

void ListFilesTest::summarizeList()
{
    QFETCH(QString, path);
    QFETCH(bool, readable);
    QFETCH(QString, kind);
    QFETCH(bool, pairsValid);
    QFETCH(qint64, pairCount);

    const ListSummary summary = listFiles::summarizeList(path);
    QCOMPARE(summary.readable, readable);
    QCOMPARE(summary.kind, kind);
    QCOMPARE(summary.pairsValid, pairsValid);
    QCOMPARE(summary.pairCount, pairCount);
}

void ListFilesTest::unicodeAndDosLists_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");

    // Holds a ~ that is read as a comma, a letter outside Windows-1252 and a character outside the
    // BMP, which takes two UTF-16 units.
    const QString list = QString::fromUtf8("Lexomand#\r\nder Bär\r\nbear\r\neins~ zwei\r\nbrčko 😀\r\n");
    const QStringList answers = u8({"der Bär", "eins, zwei"});
    const QStringList questions = u8({"bear", "brčko 😀"});
    const auto le = QSysInfo::LittleEndian;
    const auto be = QSysInfo::BigEndian;
    QTest::newRow("utf-16 little endian")
        << utf16(list, le) << ReadStatus::Ok << "Double" << answers << questions;
    QTest::newRow("utf-16 big endian")
        << utf16(list, be) << ReadStatus::Ok << "Double" << answers << questions;
    // Ctrl-Z (0x1A) is the character that DOS programs put at the end of a text file. At the very
    // end it belongs to no entry; left in, it would be a field of its own and make the fields odd.
    QTest::newRow("utf-16 with ctrl-z at the end")
        << utf16(list + QChar(0x1A), le) << ReadStatus::Ok << "Double" << answers << questions;
    QTest::newRow("utf-16 header only")
        << utf16("Lexomand#\r\n", be) << ReadStatus::Ok << "Double" << QStringList{} << QStringList{};
    QTest::newRow("utf-16 odd fields") << utf16("Lexomand#\r\nder Hund\r\n", le) << ReadStatus::OddFields
                                       << "Double" << QStringList{} << QStringList{};
    QTest::newRow("utf-16 single-column list")
        << utf16("Lexomand-Single#\r\nHaus\r\n", le) << ReadStatus::WrongKind << "Single" << QStringList{}
        << QStringList{};
    // UTF-8 without a mark has to be recognised by its bytes; the test name says which wrong guess
    // is excluded.
    QTest::newRow("utf-8 without mark is not utf-16")
        << list.toUtf8() << ReadStatus::Ok << "Double" << answers << questions;

    const QByteArray cp1252 = "Lexomand#\r\nder B\xe4r\r\nbear\r\n";
    const QStringList bear = u8({"der Bär"});
    QTest::newRow("ctrl-z after the last line")
        << cp1252 + "\x1A" << ReadStatus::Ok << "Double" << bear << QStringList{"bear"};
    // Here the character follows the last word directly, with no line end between them. It must go
    // without taking bear with it.
    QTest::newRow("ctrl-z ends the last line") << QByteArray("Lexomand#\r\nder B\xe4r\r\nbear\x1A")
                                               << ReadStatus::Ok << "Double" << bear << QStringList{"bear"};
    QTest::newRow("several ctrl-z at the end")
        << cp1252 + "\x1A\x1A\x1A" << ReadStatus::Ok << "Double" << bear << QStringList{"bear"};
    QTest::newRow("ctrl-z after a utf-8 mark")
        << QByteArray("\xEF\xBB\xBFLexomand#\r\nder B\xc3\xa4r\r\nbear\r\n\x1A") << ReadStatus::Ok << "Double"
        << bear << QStringList{"bear"};
    // Anywhere else it is a character of its entry.
    QTest::newRow("ctrl-z inside an entry kept") << QByteArray("Lexomand#\r\na\x1A"
                                                               "b\r\nbear\r\n")
                                                 << ReadStatus::Ok << "Double"
                                                 << QStringList{"a\x1A"
                                                                "b"}
                                                 << QStringList{"bear"};
    // A line end follows, so the character is no longer at the end of the file and stays in the
    // entry.
    QTest::newRow("ctrl-z before the last line end kept")
        << QByteArray("Lexomand#\r\nder B\xe4r\r\nbear\x1A\r\n") << ReadStatus::Ok << "Double" << bear
        << QStringList{"bear\x1A"};
    // Once the end character is taken away nothing is left, so the result is the same as for an
    // empty file.
    QTest::newRow("ctrl-z alone is an empty file")
        << QByteArray("\x1A") << ReadStatus::WrongKind << "False" << QStringList{} << QStringList{};
}

// A UTF-16 list with a unit that is no character: the list is still read, and the first line where a
// character was replaced is named, in every reader the windows use.
void ListFilesTest::damagedUtf16NamesItsFirstBadLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("answer");

    const auto le = QSysInfo::LittleEndian;
    // The two halves of U+1F600, kept apart so that the rows can place them together, alone or in
    // the wrong order.
    const QString high(QChar(0xD83D));
    const QString low(QChar(0xDE00));
    QTest::newRow("whole pair read exactly")
        << utf16("Lexomand#\r\nHund\r\ndog " + high + low + "\r\n", le) << qint64(0) << "Hund";
    QTest::newRow("lone high surrogate on line 3")
        << utf16("Lexomand#\r\nHund\r\ndog" + high + "\r\nKatze\r\n" + high + "cat\r\n", le) << qint64(3)
        << "Hund";
    // In the entry itself the lone half becomes U+FFFD, so the reader still sees where the
    // character was.
    QTest::newRow("lone low surrogate on line 2, big endian")
        << utf16("Lexomand#\r\nH" + low + "und\r\ndog\r\n", QSysInfo::BigEndian) << qint64(2)
        << QString("H") + QChar(QChar::ReplacementCharacter) + "und";
    QTest::newRow("reversed pair, lines ended by LF alone")
        << utf16("Lexomand#\nHund\ndog\nKatze" + low + high + "\ncat\n", le) << qint64(4) << "Hund";
    QTest::newRow("a last byte without its partner")
        << utf16("Lexomand#\r\nHund\r\ndog", le) + "x" << qint64(3) << "Hund";
}

void ListFilesTest::damagedUtf16NamesItsFirstBadLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    QFETCH(QString, answer);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(writeBytes(path, bytes));

    const PairList list = listFiles::readDoubleList(path, FieldMode::Text);
    QCOMPARE(list.status, ReadStatus::Ok);
    // value(0) gives an empty text if the list is empty, so a failed reading ends in a plain
    // mismatch and not in an access past the end.
    QCOMPARE(list.answers.value(0), answer);
    QCOMPARE(list.inexactLine, line);
    // The column reader must report the same line, since a window may read through either of them.
    QCOMPARE(listFiles::readPairColumns(path).inexactLine, line);
}

void ListFilesTest::unicodeAndDosLists()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadStatus, status);
    QFETCH(QString, kind);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(writeBytes(path, bytes));

    const PairList list = listFiles::readDoubleList(path, FieldMode::Text);
    QCOMPARE(list.status, status);
    QCOMPARE(list.kind, kind);
    QCOMPARE(list.answers, answers);
    QCOMPARE(list.questions, questions);
    // The summary and the reader must tell the same story for the same bytes, so its expected
    // values are derived from the row and need no columns of their own.
    const ListSummary summary = listFiles::summarizeList(path);
    QCOMPARE(summary.kind, kind);
    QCOMPARE(summary.pairsValid, kind == "Double" && status == ReadStatus::Ok);
    QCOMPARE(summary.pairCount, kind == "Double" ? qint64(answers.size()) : 0);
    // One row in the table is of this kind, and its only entry is Haus. It shows that the file
    // refused above is readable by the reader meant for it.
    if (kind == "Single")
        QCOMPARE(listFiles::readSingleList(path).entries, QStringList{"Haus"});
}

// The finders read a list into blocks: the same pairs as readDoubleList, for any bytes.
void ListFilesTest::columnsReadAsPairs_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The fixtures are copied byte by byte into a new file, so both readers are compared on them
    // and on the made-up rows in the same way.
    for (const char* name : {"tiere-cp1252.txt", "tiere-utf8-bom.txt", "header-only.txt",
                             "hand-made-comma.txt", "trailing-empty-line.txt", "lowercase-header.txt",
                             "single.txt", "nul-bytes.txt", "mixed-line-ends-quotes.txt"})
        QTest::newRow(name) << contentsOf(dataFile(name));
    QTest::newRow("utf-16") << utf16(QString::fromUtf8("Lexomand#\r\ndas Auto~s\r\ncar\r\n"),
                                     QSysInfo::LittleEndian);
    // Every character below U+0300 stays as it is; decomposed umlauts are composed, here and in
    // readDoubleList alike.
    QString plain;
    // The 736 characters from U+0020 to U+02FF include the comma, the quote and the ~, which mean
    // something in a list. The row fixes no result for them, only that both readers give the same
    // one.
    for (char16_t c = 0x20; c < 0x300; ++c)
        plain += QChar(c);
    // The letters are written as base letter and combining mark: u and U+0308 must be read as ü,
    // and A with a ring and an acute accent as a single letter.
    QTest::newRow("composition") << ("Lexomand#\r\n" + plain +
                                     "\r\nx\r\ndie Mu\u0308he\r\ncare\r\n"
                                     "der A\u030A\u0301rger~ A\u0301\r\nq\r\n")
                                        .toUtf8();
    // die Katze is a noun but has no question, so it is in no whole pair. A noun reader that took
    // answers as they came would return it and differ from the pairs.
    QTest::newRow("noun without its question") << QByteArray("Lexomand#\r\nder Hund\r\ndog\r\ndie Katze\r\n");
    // Numbers change in GeneralValue mode only; a sign, a point or a digit alone and a number with a "~"
    // do not.
    QTest::newRow("numbers") << QByteArray("Lexomand#\r\n007\r\n+3.50\r\n-0\r\n.5\r\n5.\r\n-\r\n+\r\n.\r\n"
                                           "1~5\r\n12 Uhr\r\n 0042 \r\n-007.100\r\n");
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the e of Größe is one. The file mixes UTF-8 lines with one in Windows-1252 bytes, so the
    // readers must choose the encoding alike.
    QTest::newRow("windows-1252 line in utf-8") << QByteArray("Lexomand#\r\nder B\xc3\xa4r\r\nGr\xfc\xdf"
                                                              "e\r\ndie \xc3\x9c"
                                                              "bung\r\nx\r\n");
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated. Line ends and
    // commas fall at random places, which gives lines and fields of many lengths.
    QRandomGenerator random(913);
    for (char& byte : binary)
        byte = char(random.bounded(256));
    QTest::newRow("header then binary") << "Lexomand#\r\n" + binary;
    // One more line is added to the same bytes, so the readers also meet them with a different
    // end.
    QTest::newRow("header then binary, odd") << "Lexomand#\r\n" + binary + "\r\nlast";
}

void ListFilesTest::columnsReadAsPairs()
{
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(writeBytes(path, bytes));

    // These plain pairs are the yardstick for the rest of the test; the filtered readings further
    // down are compared with what is computed from them.
    const PairList pairs = listFiles::readDoubleList(path, FieldMode::Text);
    const PairColumns columns = listFiles::readPairColumns(path);
    QCOMPARE(columns.status, pairs.status);
    QCOMPARE(columns.kind, pairs.kind);
    QCOMPARE(columns.answers.toStringList(), pairs.answers);
    QCOMPARE(columns.questions.toStringList(), pairs.questions);

    // A test's pairs, and the list editor's with the decode hook.
    for (const bool editor : {false, true}) {
        // Both combinations matter: numbers change in the mode of the tests, while the editor must
        // get the text as it stands in the file.
        const FieldMode mode = editor ? FieldMode::Text : FieldMode::GeneralValue;
        const PairList values = listFiles::readDoubleList(path, mode, editor);
        const PairColumns valueColumns = listFiles::readPairColumns(path, mode, editor);
        QCOMPARE(valueColumns.status, values.status);
        QCOMPARE(valueColumns.answers.toStringList(), values.answers);
        QCOMPARE(valueColumns.questions.toStringList(), values.questions);
        QCOMPARE(valueColumns.inexactLine, values.inexactLine);
    }

    // The Article Finder's nouns: the nouns among the answers of the whole pairs.
    const PairColumns nouns =
        listFiles::readAnswerColumn(path, [](QStringView answer) { return germanWords::isNoun(answer); });
    // The status speaks of the whole file, not of the chosen entries: a file with odd fields says
    // so even when the filter left the last one out.
    QCOMPARE(nouns.status, pairs.status);
    QCOMPARE(nouns.kind, pairs.kind);
    QCOMPARE(nouns.answers.toStringList(), wordSearch::nounsOf(pairs.answers));
    // This reader gives answers only; the questions are read past and not kept.
    QVERIFY(nouns.questions.isEmpty());

    // The article drill's pairs: those whose answer is a noun, each with its question.
    const PairColumns nounPairs =
        listFiles::readPairColumns(path, [](QStringView answer) { return germanWords::isNoun(answer); });
    QStringList nounQuestions;
    // The expected questions are picked from the plain pairs by the same noun test, so an answer
    // that came back with its neighbour's question would be found out.
    for (qsizetype i = 0; i < pairs.answers.size(); ++i) {
        if (germanWords::isNoun(pairs.answers.at(i)))
            nounQuestions.append(pairs.questions.at(i));
    }
    QCOMPARE(nounPairs.status, pairs.status);
    QCOMPARE(nounPairs.answers.toStringList(), wordSearch::nounsOf(pairs.answers));
    QCOMPARE(nounPairs.questions.toStringList(), nounQuestions);
}

void ListFilesTest::badInputNeverBreaksAReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("kind");
    // A count of -1 marks a row whose result cannot be told in advance; the test then skips the
    // fixed values and checks only that the readers agree.
    QTest::addColumn<qint64>("pairs");

    QByteArray binary(256 * 1024, Qt::Uninitialized);
    // With a fixed seed the array starts the same way in each run. The row that expects it to be
    // no list counts on its first bytes not being a header.
    QRandomGenerator random(742);
    for (char& byte : binary)
        byte = char(random.bounded(256));
    // Six MiB without a line end: a reader must not rely on a line fitting into some buffer,
    // neither for the header nor for an entry.
    const QByteArray hugeLine = QByteArray(6 * 1024 * 1024, 'x');

    QTest::newRow("empty file") << QByteArray() << ReadStatus::WrongKind << "False" << qint64(0);
    QTest::newRow("binary") << binary << ReadStatus::WrongKind << "False" << qint64(0);
    QTest::newRow("only nul bytes") << QByteArray(1000, '\0') << ReadStatus::WrongKind << "False"
                                    << qint64(0);
    QTest::newRow("huge header line") << "Lexomand#" + hugeLine + "\r\na\r\nb\r\n"
                                      << ReadStatus::Ok << "Double" << qint64(1);
    // The last line has no line end and is still a field, so the huge entry gets its question b.
    QTest::newRow("huge entry") << "Lexomand#\r\n" + hugeLine + "\r\nb" << ReadStatus::Ok << "Double"
                                << qint64(1);
    // A byte-order mark is never part of the header, even where Windows-1252 text follows it.
    QTest::newRow("bom before windows-1252") << QByteArray("\xEF\xBB\xBFLexomand#\r\nB\xe4r\r\nbear\r\n")
                                             << ReadStatus::Ok << "Double" << qint64(1);
    QTest::newRow("header then binary")
        << "Lexomand#\r\n" + binary << ReadStatus::Ok << "Double" << qint64(-1);
}

void ListFilesTest::badInputNeverBreaksAReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadStatus, status);
    QFETCH(QString, kind);
    QFETCH(qint64, pairs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("bad.txt");
    QVERIFY(writeBytes(path, bytes));

    const PairList list = listFiles::readDoubleList(path, FieldMode::GeneralValue);
    const ListSummary summary = listFiles::summarizeList(path);
    QCOMPARE(summary.kind, kind);
    QCOMPARE(list.kind, kind);
    // The fixed expectations apply to rows with a known count. The checks after this block run for
    // every row.
    if (pairs >= 0) {
        QCOMPARE(list.status, status);
        QCOMPARE(qint64(list.answers.size()), pairs);
        QCOMPARE(summary.pairCount, pairs);
    }
    // Whatever the bytes, the count agrees with the reading.
    QCOMPARE(summary.pairsValid, list.status == ReadStatus::Ok);
    // Both sides of a pair must be there for each answer, whatever the bytes; callers may then use
    // one index for both lists.
    QCOMPARE(summary.pairCount, qint64(list.answers.size()));
    QCOMPARE(list.answers.size(), list.questions.size());
    // These readers may refuse the content, but they must return and must not report a readable
    // file as one that cannot be opened.
    QVERIFY(listFiles::readSingleList(path).status != ReadStatus::CannotOpen);
    QVERIFY(listFiles::readOldList(path).status != ReadStatus::CannotOpen);
}

void ListFilesTest::writtenBytes_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QByteArray>("bytes");

    // A comma is stored as ~ because a bare comma would split the entry when it is read. A ~ of
    // the user's own is stored the same way, so the file cannot tell the two apart.
    QTest::newRow("pairs in windows-1252")
        << false << u8({"der Bär", "eins, zwei", "a~b"}) << u8({"bear", "one, two", "x"})
        << QByteArray("Lexomand#\r\nder B\xe4r\r\nbear\r\neins~ zwei\r\none~ two\r\na~b\r\nx\r\n");
    QTest::newRow("empty double list")
        << false << QStringList{} << QStringList{} << QByteArray("Lexomand#\r\n");
    // One letter that Windows-1252 lacks changes the encoding of the whole file: the ä is now C3
    // A4 and not E4. No byte-order mark is written.
    QTest::newRow("c-caron makes the whole file utf-8")
        << false << u8({"der Bär"}) << u8({"brčko"})
        << QByteArray("Lexomand#\r\nder B\xc3\xa4r\r\nbr\xc4\x8dko\r\n");
    // Each empty entry takes its own line. Leaving it out would pair the following texts wrongly.
    QTest::newRow("empty entries are lines")
        << false << u8({""}) << u8({""}) << QByteArray("Lexomand#\r\n\r\n\r\n");
    // CR and LF are each replaced by a blank, so two\r\nlines gets two blanks and x\ny gets one. A
    // line end left in the entry would be read as the start of another field.
    QTest::newRow("line break in an entry stays one line")
        << false << QStringList{"two\r\nlines"} << QStringList{"x\ny"}
        << QByteArray("Lexomand#\r\ntwo  lines\r\nx y\r\n");
    QTest::newRow("single list") << true << u8({"Straße", "a, b"}) << QStringList{}
                                 << QByteArray("Lexomand-Single#\r\nStra\xdf"
                                               "e\r\na~ b\r\n");
    QTest::newRow("empty single list")
        << true << QStringList{} << QStringList{} << QByteArray("Lexomand-Single#\r\n");
}

void ListFilesTest::writtenBytes()
{
    QFETCH(bool, single);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    // The old content is longer than most of the new lists, so a write over it that did not
    // shorten the file would leave a visible tail.
    QVERIFY(writeBytes(path, "an older and much longer file that the new list replaces completely\r\n"));
    const WriteResult result =
        single ? writeSingleList(path, answers) : writeDoubleList(path, answers, questions);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    QCOMPARE(contentsOf(path), bytes);
    if (!single) {
        // The list editor's columns, written to the same bytes.
        QVERIFY(writeBytes(path, "an older file\r\n"));
        QVERIFY(writeDoubleList(path, TextColumn(answers), TextColumn(questions)).ok);
        QCOMPARE(contentsOf(path), bytes);
    }
    // Hidden files are listed too, so a temporary file of the save that was left behind would
    // show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
}

void ListFilesTest::roundTrip_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("umlauts") << QString::fromUtf8("die Übung") << QString::fromUtf8("die Übung");
    QTest::newRow("outside windows-1252")
        << QString::fromUtf8("brčko „x“ €") << QString::fromUtf8("brčko „x“ €");
    QTest::newRow("comma") << "eins, zwei"
                           << "eins, zwei";
    // Reading turns ~ into a comma, so this text does not survive a save; the row pins that as the
    // known behaviour.
    QTest::newRow("tilde comes back as comma") << "a~b"
                                               << "a,b";
    QTest::newRow("leading blanks lost") << "  Haus"
                                         << "Haus";
    QTest::newRow("trailing blanks lost") << "Haus  "
                                          << "Haus";
    // Quotes that surround only the first word are part of the text and come back. Two rows
    // further on they surround the whole entry, are taken as the field's quoting and are lost.
    QTest::newRow("begins with a quoted word") << "\"Hallo\" sagte er"
                                               << "\"Hallo\" sagte er";
    QTest::newRow("quote without its partner") << "\"Hallo"
                                               << "\"Hallo";
    QTest::newRow("wholly quoted loses its quotes") << "\"Hallo\""
                                                    << "Hallo";
    // In Windows-1252 ß and the dash are the bytes DF 96, which also form one valid UTF-8
    // character. The list must still come back as written and not with another letter in the
    // middle.
    QTest::newRow("windows-1252 bytes that look like utf-8")
        << QString::fromUtf8("groß–klein") << QString::fromUtf8("groß–klein");
    // The same trap in two characters: Ä© would be C4 A9 in Windows-1252, which read as UTF-8 is
    // ĩ.
    QTest::newRow("umlaut before a symbol") << QString::fromUtf8("Ä©") << QString::fromUtf8("Ä©");
    QTest::newRow("decomposed umlaut read composed")
        << QString::fromUtf8("Mu\u0308he") << QString::fromUtf8("Mühe");
    // Holds for the Text mode used by this test; as a general value the entry would lose its
    // zeros.
    QTest::newRow("number kept as text") << "007"
                                         << "007";
    QTest::newRow("empty") << ""
                           << "";
}

void ListFilesTest::roundTrip()
{
    QFETCH(QString, entry);
    QFETCH(QString, readBack);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    // The entry sits between two plain pairs, so a fault would also shift its neighbours.
    QVERIFY(writeDoubleList(path, {"der Hund", entry, "die Katze"}, {"dog", entry, "cat"}).ok);
    // Both sides hold the same entry, so the file has it on two lines in a row.
    const PairList list = listFiles::readDoubleList(path, FieldMode::Text);
    QCOMPARE(list.status, ReadStatus::Ok);
    QCOMPARE(list.answers, (QStringList{"der Hund", readBack, "die Katze"}));
    QCOMPARE(list.questions, (QStringList{"dog", readBack, "cat"}));

    // Ende comes after the entry so that an empty one is a line in the middle of the file and not
    // its end.
    QVERIFY(writeSingleList(path, {entry, "Ende"}).ok);
    QCOMPARE(listFiles::readSingleList(path).entries, (QStringList{readBack, "Ende"}));
}

void ListFilesTest::kindFromTheFirstBytes_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size"); // the file is made this long, the rest zero bytes
    QTest::addColumn<QString>("kind");

    // 1 GiB on disk costs nothing (a sparse file), but reading it whole would cost a gigabyte.
    QTest::newRow("huge file that is no list")
        << QByteArray("PK\x03\x04 zip\r\n") << (qint64(1) << 30) << "False";
    QTest::newRow("huge single list")
        << QByteArray("Lexomand-Single#\r\nx\r\n") << (qint64(1) << 30) << "Single";
    // The first 64 KiB end inside a UTF-8 character; the mark still makes the header a header.
    QByteArray cut = "\xEF\xBB\xBFLexomand#\r\n";
    // The mark and the header line take 3 + 11 = 14 bytes, so 65536 - 14 - 1 = 65521 letters
    // follow. C3 is then the last of the first 65536 bytes, and its partner A4 the first one after
    // them.
    cut += QByteArray(65536 - cut.size() - 1, 'a') + "\xC3\xA4\r\nb\r\n";
    QTest::newRow("mark, character cut at the boundary") << cut << qint64(cut.size()) << "Double";
    QTest::newRow("huge utf-16 file that is no list")
        << utf16("PK zip\r\n", QSysInfo::LittleEndian) << (qint64(1) << 30) << "False";
    QTest::newRow("huge utf-16 single list")
        << utf16("Lexomand-Single#\r\nx\r\n", QSysInfo::BigEndian) << (qint64(1) << 30) << "Single";
    // The header line alone is 70009 bytes long, more than 64 KiB, so the first read finds no line
    // end and the kind must still be right.
    const QByteArray longHeader = "Lexomand#" + QByteArray(70000, 'x') + "\r\na\r\nb\r\n";
    QTest::newRow("header line longer than the first bytes")
        << longHeader << qint64(longHeader.size()) << "Double";
}

void ListFilesTest::kindFromTheFirstBytes()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QVERIFY(writeBytes(path, start));
    // Makes the file longer with zero bytes. In the rows whose size is that of the content, this
    // changes nothing.
    QVERIFY(QFile::resize(path, size));

    const ListSummary summary = listFiles::summarizeList(path);
    QVERIFY(summary.readable);
    QCOMPARE(summary.kind, kind);
    const PairList pairs = listFiles::readDoubleList(path, FieldMode::Text);
    QCOMPARE(pairs.kind, kind);
    QCOMPARE(pairs.status == ReadStatus::WrongKind, kind != "Double");
    // For a single list the reader would accept the header and go on to read the whole GiB, which
    // is what this test avoids.
    if (kind != "Single")
        QCOMPARE(listFiles::readSingleList(path).status, ReadStatus::WrongKind);
}

void ListFilesTest::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    const QByteArray old = "Lexomand#\r\nder Hund\r\ndog\r\n";
    QVERIFY(writeBytes(path, old));

    QStringList answers;
    QStringList questions;
    // The 2000 pairs take at least 46000 bytes, far more than the limit below, so the write cannot
    // finish.
    for (int i = 0; i < 2000; ++i) {
        answers << QString("Antwort %1").arg(i);
        questions << QString("question %1").arg(i);
    }
    // Declared outside the block so that the limit object is gone before the checks run while the
    // result is still there.
    WriteResult result;
    {
        const FileSizeLimit limit(4096); // as a full disk: the write stops part way
        result = writeDoubleList(path, answers, questions);
    }
    QVERIFY(!result.ok);
    // EFBIG is what a write past the file-size limit gives. The caller must get the system's text
    // for that cause, not for some later call that also failed.
    QCOMPARE(result.error, qt_error_string(EFBIG));
    // The list being replaced must be whole, byte for byte, and the unfinished new file must be
    // gone.
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
}

void ListFilesTest::failedSmallWriteKeepsOldFile()
{
    // A list smaller than Qt's write buffer: the failure shows only when the buffer is flushed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    const QByteArray old = "Lexomand#\r\nder Hund\r\ndog\r\ndie Katze\r\ncat\r\n";
    QVERIFY(writeBytes(path, old));

    WriteResult result;
    {
        // The new list takes 29 bytes, so even this one passes a limit of 8.
        const FileSizeLimit limit(8);
        result = writeDoubleList(path, {"das Pferd"}, {"horse"});
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.error, qt_error_string(EFBIG));
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
}

void ListFilesTest::writeIntoImpossiblePlace_data()
{
    QTest::addColumn<QString>("relativePath");

    // The three rows fail in different ways: a file where a folder is needed, no folder at all,
    // and a folder where the file should go.
    QTest::newRow("parent is a file") << "plain.txt/list.txt";
    QTest::newRow("missing folder") << "no/such/folder/list.txt";
    QTest::newRow("path is a folder") << "folder";
}

void ListFilesTest::writeIntoImpossiblePlace()
{
    QFETCH(QString, relativePath);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath("plain.txt"), "Lexomand#\r\n"));
    QVERIFY(QDir(dir.path()).mkdir("folder"));

    const QString path = dir.filePath(relativePath);
    const WriteResult pairs = writeDoubleList(path, {"der Hund"}, {"dog"});
    QVERIFY(!pairs.ok);
    QVERIFY(!pairs.error.isEmpty());
    const WriteResult entries = writeSingleList(path, {"Hund"});
    QVERIFY(!entries.ok);
    QVERIFY(!entries.error.isEmpty());

    // A failed save must not harm what is in its way: the file keeps its bytes and the folder
    // stays a folder.
    QCOMPARE(contentsOf(dir.filePath("plain.txt")), QByteArray("Lexomand#\r\n"));
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"folder", "plain.txt"}));
}

// A save killed before its rename (here by the file-size limit's signal, part way through the write) leaves
// the old list whole and its own file beside it, under a name the next save of that list knows and removes.
void ListFilesTest::saveKilledPartWayIsCleanedUp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    const QByteArray old = "Lexomand#\r\nder Hund\r\ndog\r\n";
    QVERIFY(writeBytes(path, old));
    QStringList answers;
    QStringList questions;
    for (int i = 0; i < 2000; ++i) {
        answers << QString("Antwort %1").arg(i);
        questions << QString("question %1").arg(i);
    }

    // The signal ends the process it reaches, so the save runs in a child, and the parent then
    // looks at the folder as a later start of the program would.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The default action of this signal also writes a core file; the zero limit prevents it.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // If the signal were ignored, the write would only fail with EFBIG and the save would
        // clean up after itself, which is not the case under test.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        writeDoubleList(path, answers, questions);
        // _exit skips destructors, so a child that got this far would not delete the temporary
        // folder the parent still uses. The parent would then fail on WIFSIGNALED.
        _exit(0); // not reached: the write past the limit ends the process
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);

    QCOMPARE(contentsOf(path), old);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2);
    // Exactly two files are there and one is the list; the other is taken whichever way the
    // listing sorts them.
    const QString leftover = left.at(0) == "list.txt" ? left.at(1) : left.at(0);
    QVERIFY2(QRegularExpression("^list\\.txt\\.lexomand-save-[A-Za-z0-9]{6}$").match(leftover).hasMatch(),
             qPrintable(leftover));

    // The limits were set in the child and ended with it, so the same save can now finish here.
    QVERIFY(writeDoubleList(path, answers, questions).ok);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
    QCOMPARE(listFiles::readDoubleList(path, FieldMode::Text).answers, answers);
}

// Files of other names, other lists' leftovers and the file of a save still being written stay.
void ListFilesTest::saveRemovesOnlyItsOwnLeftovers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    // A leftover is known by the list's full name, the marker and exactly six letters or digits.
    // The names to be kept miss this by one thing: five or seven characters, a dash among them,
    // another list's name, or no marker. The last fits fully and is saved by its lock alone.
    const QStringList gone = {"list.txt.lexomand-save-Ab12Cd", "list.txt.lexomand-save-000000"};
    const QStringList kept = {"list.txt.ZuloWi",
                              "list.txt.lexomand-save-Ab12C",
                              "list.txt.lexomand-save-Ab12Cde",
                              "list.txt.lexomand-save-Ab-2Cd",
                              "other.txt.lexomand-save-Ab12Cd",
                              "xlist.txt.lexomand-save-Ab12Cd",
                              "list.txt.lexomand-save-Busy00"};
    for (const QString& name : gone + kept)
        QVERIFY(writeBytes(dir.filePath(name), "Lexomand#\r\na\r\nb\r\n"));
    // Another save of the list is still writing this one: it holds its lock.
    const int busy =
        ::open(QFile::encodeName(dir.filePath("list.txt.lexomand-save-Busy00")).constData(), O_RDONLY);
    QVERIFY(busy >= 0);
    // A flock lock belongs to the open file, not to the process. So it stops the save below even
    // though both run in this process, as another program's lock would.
    QCOMPARE(::flock(busy, LOCK_EX), 0);

    QVERIFY(writeSingleList(path, {"Haus"}).ok);
    ::close(busy);
    // Sorted again after list.txt is added, because the folder is listed by name and the
    // comparison depends on order.
    QStringList expected = kept + QStringList{"list.txt"};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QCOMPARE(contentsOf(path), QByteArray("Lexomand-Single#\r\nHaus\r\n"));
}

// A list reached through a link is replaced where it lies; the link stays, and the list keeps its
// permissions.
void ListFilesTest::saveFollowsLinksAndKeepsPermissions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath("real.txt");
    const QString link = dir.filePath("link.txt");
    QVERIFY(writeBytes(real, "Lexomand-Single#\r\nalt\r\n"));
    // Narrower than the usual permissions of a new file, so a save that simply made a new one
    // would be noticed.
    QVERIFY(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::link(real, link));

    QVERIFY(writeSingleList(link, {"neu"}).ok);
    // The save must put its new file in the place of real.txt; renaming it over the link would
    // leave the old list unchanged behind it.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentsOf(real), QByteArray("Lexomand-Single#\r\nneu\r\n"));
    // The mask leaves out the bits for the current user (0x0700), which Qt reports as well as the
    // owner's. What remains is owner, group and others, and just the owner's read and write bits
    // may be set.
    QCOMPARE(QFile::permissions(real) & QFileDevice::Permissions(0x7077),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code is included
// at the end, where the class is already known.
LEXOMAND_TEST(ListFilesTest)
#include "tst_listfiles.moc"
