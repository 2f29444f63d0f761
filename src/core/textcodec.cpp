#include "core/textcodec.h"

#include <QStringEncoder>

#include <array>

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined map to the
// C1 control of the same value, as Windows itself does, so that any byte survives a read and a write.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a character, or -1 when Windows-1252 has no byte for it.
int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < cp1252High.size(); ++i) {
        if (cp1252High[i] == c)
            return int(0x80 + i);
    }
    return -1;
}
} // namespace

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut off at the end.
// It stops at the first fault, which in a Windows-1252 list is usually its first umlaut.
bool isUtf8Text(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    const auto continuation = [&](const unsigned char* at) { return at < end && (*at & 0xC0) == 0x80; };
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80; // the range the second byte must lie in
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (p + 1 >= end || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (!continuation(p + i))
                return false;
        }
        p += length;
    }
    return true;
}

QString decodeText(const QByteArray& bytes)
{
    const bool utf8 = isUtf8Text(bytes);
    const qsizetype skip = utf8 && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return decodeTextPart(bytes.constData() + skip, bytes.size() - skip, utf8);
}

QString decodeTextPart(const char* data, qsizetype size, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(data, size);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray encodeText(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    bool ascii = true;
    for (const QChar c : text) {
        const int b = cp1252Byte(c.unicode());
        if (b < 0)
            return QStringEncoder(QStringEncoder::Utf8)(text);
        ascii = ascii && b < 0x80;
        *out++ = char(b);
    }
    // Windows-1252 bytes that also form valid UTF-8 ("ß" and "–" make one UTF-8 character) would be
    // read back as UTF-8, with other text.
    if (!ascii && isUtf8Text(bytes))
        return QStringEncoder(QStringEncoder::Utf8)(text);
    return bytes;
}
