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

// Whether these bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF, no
// sequence cut off at the end), by the decoder's own judgement.
bool readsAsUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

void appendWindows1252(QChar* out, const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
}

constexpr char ctrlZ = 0x1A;

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut off) into
// out, which has room for size units: the number of units written, or -1 when the bytes are not UTF-8.
// Lists are read a field at a time, so this runs millions of times: plain ASCII, nearly every byte of a
// list, goes straight through.
qsizetype decodeUtf8(QChar* out, const unsigned char* in, qsizetype size)
{
    QChar* const begin = out;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = in[i];
        if (b < 0x80) {
            *out++ = QChar(char16_t(b));
            ++i;
            continue;
        }
        char32_t c = 0;
        qsizetype length = 0;
        unsigned char low = 0x80; // the range the second byte must lie in
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F;
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F;
            length = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;  // no overlong form
            high = b == 0xED ? 0x9F : 0xBF; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07;
            length = 4;
            low = b == 0xF0 ? 0x90 : 0x80;  // no overlong form
            high = b == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        } else {
            return -1;
        }
        if (i + length > size || in[i + 1] < low || in[i + 1] > high)
            return -1;
        for (qsizetype k = 1; k < length; ++k) {
            if (!isContinuation(in[i + k]))
                return -1;
            c = (c << 6) | (in[i + k] & 0x3F);
        }
        if (QChar::requiresSurrogates(c)) {
            *out++ = QChar(QChar::highSurrogate(c));
            *out++ = QChar(QChar::lowSurrogate(c));
        } else {
            *out++ = QChar(char16_t(c));
        }
        i += length;
    }
    return out - begin;
}
// The line (from 1) that text[0, at) ends in: CR, LF and CRLF each end one line.
qint64 lineAt(const QString& text, qsizetype at)
{
    qint64 line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' || (c == u'\r' && !(i + 1 < text.size() && text.at(i + 1) == u'\n')))
            ++line;
    }
    return line;
}

// UTF-16 text in either byte order. A unit that cannot be read as a character (a surrogate without its
// partner, a last byte alone) becomes U+FFFD; inexactLine is then the first line where that happened.
QString decodeUtf16(QByteArrayView bytes, bool little, qint64& inexactLine)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units + bytes.size() % 2, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto unitAt = [in, little](qsizetype i) {
        return char16_t(little ? in[2 * i] | in[2 * i + 1] << 8 : in[2 * i] << 8 | in[2 * i + 1]);
    };
    qsizetype firstInexact = -1;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = unitAt(i);
        if (QChar::isHighSurrogate(c) && i + 1 < units && QChar::isLowSurrogate(unitAt(i + 1))) {
            out[i] = QChar(c);
            out[i + 1] = QChar(unitAt(i + 1));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out[i] = QChar::ReplacementCharacter;
            if (firstInexact < 0)
                firstInexact = i;
        } else {
            out[i] = QChar(c);
        }
    }
    if (bytes.size() % 2 != 0) {
        out[units] = QChar::ReplacementCharacter;
        if (firstInexact < 0)
            firstInexact = units;
    }
    inexactLine = firstInexact < 0 ? 0 : lineAt(text, firstInexact);
    return text;
}
} // namespace

StoredText storedText(const QByteArray& bytes)
{
    StoredText stored;
    const bool little = bytes.startsWith("\xFF\xFE");
    if (little || bytes.startsWith("\xFE\xFF")) {
        // The mark itself is skipped here; a second one would be a character of the text.
        stored.utf16 = true;
        stored.text = decodeUtf16(QByteArrayView(bytes).sliced(2), little, stored.inexactLine);
        qsizetype end = stored.text.size();
        while (end > 0 && stored.text.at(end - 1) == QChar(ctrlZ))
            --end;
        stored.text.truncate(end);
        return stored;
    }
    stored.begin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    stored.end = bytes.size();
    while (stored.end > stored.begin && bytes.at(stored.end - 1) == ctrlZ)
        --stored.end;
    return stored;
}

QString decodeText(const QByteArray& bytes)
{
    const StoredText stored = storedText(bytes);
    if (stored.utf16)
        return stored.text;
    return decodeTextPart(bytes.constData() + stored.begin, stored.end - stored.begin);
}

QString decodeTextPart(const char* data, qsizetype size)
{
    QString text;
    appendTextPart(text, data, size);
    return text;
}

void appendTextPart(QString& out, const char* data, qsizetype size)
{
    if (size <= 0)
        return;
    const qsizetype start = out.size();
    // UTF-8 never makes more UTF-16 units than it has bytes, and Windows-1252 makes one a byte.
    out.resize(start + size);
    QChar* const place = out.data() + start;
    const qsizetype units = decodeUtf8(place, reinterpret_cast<const unsigned char*>(data), size);
    if (units < 0)
        appendWindows1252(place, data, size);
    else if (units < size)
        out.truncate(start + units);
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
    if (!ascii && readsAsUtf8(bytes))
        return QStringEncoder(QStringEncoder::Utf8)(text);
    return bytes;
}
