#pragma once

#include <QByteArray>
#include <QString>

// Valid UTF-8 (a byte-order mark is dropped) is read as UTF-8; anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);
// Windows-1252 when every character fits it, otherwise UTF-8, so that no character is lost.
QByteArray encodeText(const QString& text);
