#include "core/fieldreader.h"

#include "core/textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace {
char16_t code(QChar c)
{
    return c.unicode();
}

char16_t code(char c)
{
    return static_cast<unsigned char>(c);
}

template <typename Char> bool isBlank(Char c)
{
    return code(c) == u' ' || code(c) == u'\t';
}

template <typename Char> bool endsField(Char c)
{
    return code(c) == u',' || code(c) == u'\r' || code(c) == u'\n';
}

// One field of d[0, n) from pos: its place in d, and pos moved past it. False when pos is at the end.
template <typename Char>
bool scanField(const Char* d, qsizetype n, qsizetype& pos, qsizetype& start, qsizetype& length)
{
    if (pos >= n)
        return false;

    // Past the terminator at `at`: a comma, CR, LF or CRLF.
    const auto consume = [&](qsizetype at) {
        if (at >= n)
            return n;
        if (code(d[at]) == u'\r' && at + 1 < n && code(d[at + 1]) == u'\n')
            return at + 2;
        return at + 1;
    };

    qsizetype p = pos;
    while (p < n && isBlank(d[p]))
        ++p;

    if (p < n && code(d[p]) == u'"') {
        qsizetype close = p + 1;
        while (close < n && code(d[close]) != u'"' && code(d[close]) != u'\r' && code(d[close]) != u'\n')
            ++close;
        if (close < n && code(d[close]) == u'"') {
            qsizetype after = close + 1;
            while (after < n && isBlank(d[after]))
                ++after;
            if (after == n || endsField(d[after])) {
                start = p + 1;
                length = close - start;
                pos = consume(after);
                return true;
            }
        }
    }

    qsizetype end = p;
    while (end < n && !endsField(d[end]))
        ++end;
    qsizetype last = end;
    while (last > p && isBlank(d[last - 1]))
        --last;
    start = p;
    length = last - p;
    pos = consume(end);
    return true;
}
} // namespace

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

FieldReader FieldReader::fromFileBytes(QByteArray bytes)
{
    FieldReader reader;
    reader.m_bytes = std::move(bytes);
    reader.m_fromBytes = true;
    reader.m_utf8 = isUtf8Text(reader.m_bytes);
    // A byte-order mark says UTF-8 even where a stray byte spoils the rest, and is never part of a field.
    if (reader.m_bytes.startsWith("\xEF\xBB\xBF"))
        reader.m_pos = 3;
    return reader;
}

bool FieldReader::atEnd() const
{
    return m_pos >= (m_fromBytes ? m_bytes.size() : m_text.size());
}

bool FieldReader::next(QString& field)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!scan(start, length))
        return false;
    if (!m_fromBytes) {
        field = m_text.mid(start, length);
        return true;
    }
    const char* data = m_bytes.constData() + start;
    const bool utf8 = m_utf8 || isUtf8Text(QByteArray::fromRawData(data, length));
    field = decodeTextPart(data, length, utf8);
    return true;
}

bool FieldReader::skip()
{
    qsizetype start = 0;
    qsizetype length = 0;
    return scan(start, length);
}

bool FieldReader::scan(qsizetype& start, qsizetype& length)
{
    if (m_fromBytes)
        return scanField(m_bytes.constData(), m_bytes.size(), m_pos, start, length);
    return scanField(m_text.constData(), m_text.size(), m_pos, start, length);
}

std::optional<QByteArray> FieldReader::readBytes(const QString& path)
{
    // Only regular files: a folder cannot be read, and a pipe or device could block for ever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> FieldReader::readFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes);
}
