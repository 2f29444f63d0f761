#pragma once

#include <QByteArray>
#include <QString>

// Valid UTF-8 (a byte-order mark is dropped) is read as UTF-8; anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);
// Windows-1252 when every character fits it and its bytes cannot be taken for UTF-8; otherwise UTF-8,
// so that the text always reads back as it was written.
QByteArray encodeText(const QString& text);

// For a reader that takes a large file apart before decoding it, so that it never holds a decoded copy of
// the whole: whether decodeText reads these bytes as UTF-8, and one part of them decoded under that
// choice (a byte-order mark is the caller's to skip).
bool isUtf8Text(const QByteArray& bytes);
QString decodeTextPart(const char* data, qsizetype size, bool utf8);
