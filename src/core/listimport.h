#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Word lists of other trainers, read into pairs: delimited text (KWordQuiz's export, Anki's "notes in plain
// text", spreadsheets) and KDE vocabulary files (.kvtml, as KWordQuiz and Parley write them). The first of
// the two sides taken becomes the answer, the second the question, as a Lexomand list orders them.
namespace listImport {
enum class Fault {
    None,
    Unreadable,      // the file could not be opened or read
    NoPairs,         // nothing to import
    OneColumn,       // a row without a second column (no tab, semicolon or comma separates two)
    EmptySide,       // a row or entry whose answer or question is empty
    OpenQuote,       // a quoted field never closed
    TextAfterQuote,  // a closing quote followed by more text in the same field
    BadXml,          // not well-formed XML (detail: the parser's reason)
    NotKvtml,        // XML, but no KDE vocabulary file
    TooFewLanguages, // a vocabulary file with fewer than two languages
};

struct ImportedList
{
    Fault fault = Fault::None;
    qint64 line = 0; // where the fault is, from 1; 0 when it has no place
    QString detail;

    QStringList answers;
    QStringList questions;
    // Where the two sides came from, to tell the learner: column numbers from 1 (delimited text) or the
    // languages' order (a vocabulary file), and their names where the file gives them.
    int answerColumn = 1;
    int questionColumn = 2;
    QString answerName;
    QString questionName;
    bool headerRow = false;     // the first row named the columns and is no pair
    QChar separator;            // delimited text only
    qint64 skippedInfoRows = 0; // KWordQuiz's "Title:" and "Author:" rows, not pairs

    bool ok() const { return fault == Fault::None; }
};

// Delimited text, already decoded. The separator (tab, semicolon or comma, or the one Anki's
// "#separator:" names) is the one that splits every row into at least two columns; fields may be quoted
// ("a ""b""" is a "b"); Anki's "#" lines choose the separator, HTML and the columns that are not fields.
ImportedList readDelimitedText(const QString& text);
// A .kvtml file (version 2, or the older version 1): the first two languages of each entry.
ImportedList readKvtml(const QByteArray& bytes);
// The file at path: ".kvtml" by its name (in any case), anything else as delimited text, decoded as UTF-8
// when it is valid UTF-8, else as Windows-1252.
ImportedList readFile(const QString& path);
} // namespace listImport
