#pragma once

#include <QByteArray>
#include <QString>

// A file's whole text: UTF-16 (little or big endian) when it begins with that byte-order mark, as Notepad
// saves "Unicode"; otherwise 8-bit, UTF-8 when it is valid UTF-8 (a byte-order mark is dropped), else
// Windows-1252. A Ctrl-Z (0x1A) at the very end, which old DOS editors append, is not part of the text.
QString decodeText(const QByteArray& bytes);
// Windows-1252 when every character fits it and its bytes cannot be taken for UTF-8; otherwise UTF-8,
// so that the text always reads back as it was written.
QByteArray encodeText(const QString& text);

// Where the text of a file's bytes lies, for a reader that takes a large file apart before decoding it, so
// that it never holds a decoded copy of the whole. A UTF-16 file is decoded whole into text (it has no
// 8-bit parts to decode one by one); any other file's text is the bytes [begin, end): without a UTF-8
// byte-order mark and a closing Ctrl-Z.
// A UTF-16 unit that no other completes (a lone surrogate), or a last byte without its partner, cannot be
// read as any character: it becomes U+FFFD, and inexactLine names the first line (from 1) where that
// happened; 0 when every character was read as it was written. 8-bit text is always read exactly.
struct StoredText
{
    bool utf16 = false;
    QString text;
    qsizetype begin = 0;
    qsizetype end = 0;
    qint64 inexactLine = 0;
};
StoredText storedText(const QByteArray& bytes);

// One 8-bit part of a file decoded on its own: as UTF-8 when these bytes are valid UTF-8, else as
// Windows-1252. The text a decoder makes of the part is kept unless the decoder found a fault, so that
// valid UTF-8 is decoded only once. appendTextPart appends it to out.
QString decodeTextPart(const char* data, qsizetype size);
void appendTextPart(QString& out, const char* data, qsizetype size);
