#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>

class QIODevice;

// Word lists of other trainers, read into pairs: delimited text (KWordQuiz's export, Anki's "notes in plain
// text", spreadsheets) and KDE vocabulary files (.kvtml, as KWordQuiz and Parley write them). The first of
// the two sides taken becomes the answer, the second the question, as a Lexomand list orders them.
// A file is read a part at a time, never held whole; a row or entry without both sides is passed over and
// counted, the rest is imported.
namespace listImport {
enum class Fault {
    None,
    Unreadable,      // the file could not be opened or read
    TooLarge,        // larger than largestFile (fileSize says how large)
    Cancelled,       // stopped through Progress::cancel
    NoPairs,         // nothing to import
    OneColumn,       // no row has a second column (no tab, semicolon or comma separates two)
    BadXml,          // not well-formed XML (detail: the parser's reason)
    NulByte,         // a zero byte in an XML file, which no XML text may hold
    ExternalEntity,  // XML that names an outside entity; nothing is read from it
    NotKvtml,        // XML, but no KDE vocabulary file
    TooFewLanguages, // a vocabulary file with fewer than two languages
};

// Why a row or entry was passed over.
enum class SkipReason {
    OneColumn, // a row without a second column
    EmptySide, // the answer or the question is empty
    Blank,     // a vocabulary file's entry with neither (delimited text's blank rows pass unnoticed)
};

struct SkippedRow
{
    qint64 line = 0;
    SkipReason reason = SkipReason::EmptySide;
};

// A file larger than this is refused before it is read: 256 MiB is some ten times a whole bilingual
// dictionary (a few hundred thousand pairs) and already makes millions of rows in the list editor.
constexpr qint64 largestFile = qint64(256) * 1024 * 1024;
// The longest name of an HTML named character reference, without "&" and ";".
constexpr qsizetype longestReferenceName = 31;
// How many skipped rows are kept with their lines; the rest are only counted.
constexpr int skippedRowsKept = 5;

// The pairs read, their texts one after another in one block: a few bytes a character, not a string each.
class PairTexts
{
public:
    qsizetype size() const { return m_ends.size() / 2; }
    bool isEmpty() const { return m_ends.isEmpty(); }
    QStringView answer(qsizetype pair) const { return part(2 * pair); }
    QStringView question(qsizetype pair) const { return part(2 * pair + 1); }
    // The sides as strings, from pair `from` on.
    QStringList answers(qsizetype from = 0) const { return side(0, from); }
    QStringList questions(qsizetype from = 0) const { return side(1, from); }

    void append(QStringView answer, QStringView question);
    void squeeze();

private:
    QStringView part(qsizetype index) const;
    QStringList side(int which, qsizetype from) const;

    QString m_text;
    QList<quint32> m_ends; // where each text ends in m_text: answer, question, answer, ...
};

struct ImportedList
{
    Fault fault = Fault::None;
    qint64 line = 0; // where the fault is, from 1; 0 when it has no place
    QString detail;
    qint64 fileSize = 0; // of a file refused as too large

    PairTexts pairs;
    // Where the two sides came from, to tell the learner: column numbers from 1 (delimited text) or the
    // languages' order (a vocabulary file), and their names where the file gives them.
    int answerColumn = 1;
    int questionColumn = 2;
    QString answerName;
    QString questionName;
    bool headerRow = false; // the first row named the columns and is no pair
    // The first pair is two single capitalised words ("Wort", "Übersetzung"): perhaps the columns' names,
    // which only the learner can tell. It is among the pairs.
    bool possibleHeaderRow = false;
    QChar separator;                // delimited text only
    qint64 skippedInfoRows = 0;     // KWordQuiz's "Title:" and "Author:" rows, not pairs
    qint64 skippedRows = 0;         // rows or entries passed over for want of a side
    QList<SkippedRow> firstSkipped; // the first skippedRowsKept of them

    bool ok() const { return fault == Fault::None; }
    QStringList answers() const { return pairs.answers(); }
    QStringList questions() const { return pairs.questions(); }
};

// Shared with a reader on another thread: how far it has read, and a request to stop.
struct Progress
{
    std::atomic<qint64> bytesRead{0};
    std::atomic<bool> cancel{false};
};

// Delimited text, already decoded. The separator (tab, semicolon or comma, or the one Anki's
// "#separator:" names) is the one that splits every row into at least two columns; a field that is quoted
// cleanly ("a ""b""", the closing quote followed by the separator or the line end) may hold separators,
// quotes and line ends; any other field is taken as it stands (KWordQuiz writes `"girl" (young)` so). Anki's
// "#" lines choose the separator, HTML and the columns that are not fields.
ImportedList readDelimitedText(const QString& text);
// A .kvtml file (version 2, or the older version 1): the first two languages of each entry.
ImportedList readKvtml(const QByteArray& bytes);
// The file at path: ".kvtml" by its name (in any case), anything else as delimited text, decoded as UTF-16
// when it begins with a byte-order mark or its zero bytes show it, else as UTF-8 when it is valid UTF-8,
// else as Windows-1252. progress, when given, is updated as the file is read and may cancel the read.
ImportedList readFile(const QString& path, Progress* progress = nullptr);

// Anki's HTML as plain text: tags dropped (a line break or block becomes a blank), every named and
// numeric character reference decoded; a "&" that starts none stays.
QString htmlToText(const QString& html);
// The text of an HTML named character reference ("auml" gives "ä"); a null string for an unknown name.
QString namedCharacterReference(QStringView name);
} // namespace listImport
