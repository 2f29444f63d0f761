#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "core/textcolumn.h"
#include "core/textlist.h"

// Word-list files: a header line ("Lexomand#" two-column, "Lexomand-Single#" single-column; old ".lst"
// lists have none), then one field per line, a "," in an entry stored as "~".
namespace listFiles {
// True when path names a regular file that can be opened for reading; false for an empty path, a missing
// file, a folder or anything unreadable. Never fails.
bool fileExists(const QString& path);
// The part after the last "\" or "/"; the whole path when it has neither.
QString fileNameOf(const QString& path);

// A plain decimal number (optional sign, digits, optional fraction with ".") in its usual form: "007" -> "7",
// "+3.50" -> "3.5", "-0" -> "0", ".5" -> "0.5", "5." -> "5". The digits are normalised as text, so long
// numbers stay exact. Anything else (exponents, thousands separators, blanks, words) comes back unchanged.
QString generalValue(const QString& field);

enum class ReadStatus { Ok, CannotOpen, WrongKind, OddFields };
enum class FieldMode { Text, GeneralValue };

// inexactLine, in every list read: the first line of a damaged UTF-16 list with characters that could not
// be read (they are U+FFFD now, and would be saved so); 0 when the list was read exactly.

// answers: the first field of each pair (the German side); questions: the second.
struct PairList
{
    ReadStatus status = ReadStatus::CannotOpen;
    QString kind;
    QStringList answers;
    QStringList questions;
    qint64 inexactLine = 0;
};

// Reads a two-column list. WrongKind when the first field is not a "Double" header (kind then tells what it
// is; an empty file is "False"). OddFields when the last pair lacks its question; the whole pairs before it
// are kept. Each field: generalValue in GeneralValue mode, decodeField when asked, then "~" -> ",".
PairList readDoubleList(const QString& path, FieldMode mode, bool applyDecodeHook = false);
// The same, keeping only the pairs for which keepPair (asked once per pair, in list order) says yes; the
// others are passed over without being copied. The whole file is still checked for an odd number of fields.
PairList readDoubleList(const QString& path, FieldMode mode, const std::function<bool()>& keepPair);

// A two-column list read as readDoubleList reads it in Text mode, each side into one TextList, so that
// a large list is read without a string for each entry.
struct PairColumns
{
    ReadStatus status = ReadStatus::CannotOpen;
    QString kind;
    TextList answers;
    TextList questions;
    qint64 inexactLine = 0;
};
// With keepAnswer, only the pairs whose answer it keeps (given each answer as readPairColumns holds it).
PairColumns readPairColumns(const QString& path, const std::function<bool(QStringView)>& keepAnswer = {});
// Every pair, each field taken as readDoubleList takes it in this mode (and with the decode hook when asked).
PairColumns readPairColumns(const QString& path, FieldMode mode, bool applyDecodeHook = false);
// The same, keeping only the answers for which keepAnswer (given each answer as readPairColumns holds it)
// says yes; questions stays empty, and the questions are passed over without being decoded. The answer of
// a last pair without its question is not kept.
PairColumns readAnswerColumn(const QString& path, const std::function<bool(QStringView)>& keepAnswer);

struct EntryList
{
    ReadStatus status = ReadStatus::CannotOpen;
    QString kind;
    QStringList entries;
    qint64 inexactLine = 0;
};

// Reads a single-column list ("Single" header, else WrongKind), one entry per field, as readDoubleList.
EntryList readSingleList(const QString& path, FieldMode mode = FieldMode::Text, bool applyDecodeHook = false);

// Reads an old ".lst" list: pairs from the very first field, as text, with "~" -> ","; kind stays empty.
PairList readOldList(const QString& path);

// One read of a list: the kind of its first field ("False" when it has no field at all) and, for a
// two-column list, the number of pairs without keeping them. pairsValid is false on an odd number of
// fields after the header.
struct ListSummary
{
    bool readable = false;
    QString kind;
    bool pairsValid = false;
    qint64 pairCount = 0;
};
ListSummary summarizeList(const QString& path);

struct WriteResult
{
    bool ok = false;
    QString error; // the system's reason when ok is false
};

// Writes the header line and one line per entry, CRLF, "," as "~", then encodeField; an entry's own line
// breaks become blanks, so that one entry stays one line. Windows-1252 when every character fits, else
// UTF-8. The file is replaced only when the whole write succeeded; otherwise the old file stays as it was.
WriteResult writeDoubleList(const QString& path, const QStringList& answers, const QStringList& questions);
WriteResult writeDoubleList(const QString& path, const TextColumn& answers, const TextColumn& questions);
WriteResult writeSingleList(const QString& path, const QStringList& entries);
// Replaces the file with these bytes as the lists are replaced: whole or not at all.
WriteResult writeFileBytes(const QString& path, const QByteArray& bytes);
} // namespace listFiles
