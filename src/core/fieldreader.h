#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// Reads the fields of a list or language file, one pass over its text:
// - blanks (spaces, tabs) in front of a field are skipped, and so are those at the end of an unquoted field;
// - a field ends at a comma or at the end of its line (CR, LF or CRLF); the comma or line end is consumed;
// - an empty line is an empty field;
// - "text" in quotes, closed on the same line and followed only by blanks before the comma or line end,
//   is the text between the quotes; any other quote is an ordinary character, so that an entry that merely
//   begins with a quote (‘"Hallo" sagte er’) comes back whole and never swallows the lines after it.
// The text after the last line end is the end: "a\r\n" holds one field, "a\r\n\r\n" two.
class FieldReader
{
public:
    explicit FieldReader(QString text);
    // A file's undecoded bytes, each field decoded on its own: a field that is valid UTF-8 is read as UTF-8
    // and any other as Windows-1252, so one stray Windows-1252 byte does not spoil every umlaut of the list
    // (a file valid as UTF-8 is UTF-8 through and through, as each of its fields is). Every character that
    // quotes or ends a field is ASCII in UTF-8 and Windows-1252 alike, so the fields are the same, and a long
    // list never needs a decoded copy of the whole file beside its entries. A file marked as UTF-16 is
    // decoded whole; the marks and a closing Ctrl-Z are dropped (storedText).
    static FieldReader fromFileBytes(QByteArray bytes);
    // A file's fields as fromFileBytes gives them, the file read a part at a time, so that a long list
    // is never held whole beside its entries (a UTF-16 file is still decoded whole). A part ends after a
    // line end, which no field crosses. nullopt as readBytes; a read that fails later makes failed() true
    // and ends the fields there. A copy of such a reader reads on from the same file.
    static std::optional<FieldReader> openFile(const QString& path, qsizetype partSize = 512 * 1024);
    // True when reading the file failed part-way: the fields read are not the whole file.
    bool failed() const { return m_failed; }
    // The first line (from 1) of a UTF-16 text with a unit that could not be read as a character (now
    // U+FFFD); 0 when the text was read exactly (StoredText::inexactLine).
    qint64 inexactLine() const { return m_inexactLine; }

    bool atEnd() const;
    // False when the text is already at its end (reading past the end is an error for every caller).
    bool next(QString& field);
    // As next, without keeping the field: counting a long list need not copy it.
    bool skip();
    // As next, the field appended to block: a reader that keeps many fields in one text makes no string
    // for each.
    bool appendNext(QString& block);
    // How many characters the fields still to come may take at most: a size to reserve for them.
    qsizetype remainingSize() const;

    // The whole file, as bytes or decoded (UTF-8 when valid, else Windows-1252); nullopt when the path is
    // not a regular file or cannot be opened or read. The file is closed before these return.
    static std::optional<QByteArray> readBytes(const QString& path);
    static std::optional<QString> readFile(const QString& path);

private:
    FieldReader() = default;
    bool scan(qsizetype& start, qsizetype& length);
    // After a field: when the whole lines read so far are used up, the next part of the file.
    void readOnIfUsedUp();
    // Reads the file on until the bytes held end in a line end, or the file ends.
    void readNextLines();

    QString m_text;
    QByteArray m_bytes;
    bool m_fromBytes = false;
    qsizetype m_pos = 0;
    qsizetype m_end = 0; // fromBytes: where the text ends in m_bytes (read from a file: its whole lines)
    std::shared_ptr<QFile> m_file; // the file read a part at a time, until it is read to its end
    qsizetype m_partSize = 0;
    bool m_failed = false;
    qint64 m_inexactLine = 0;
};
