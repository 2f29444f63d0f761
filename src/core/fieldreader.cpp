#include "core/fieldreader.h"

#include "core/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    StoredText stored = storedText(bytes);
    if (stored.utf16)
        return FieldReader(std::move(stored.text));
    FieldReader reader;
    reader.m_bytes = std::move(bytes);
    reader.m_fromBytes = true;
    reader.m_pos = stored.begin;
    reader.m_end = stored.end;
    return reader;
}

bool FieldReader::atEnd() const
{
    return m_pos >= (m_fromBytes ? m_end : m_text.size());
}

bool FieldReader::next(QString& field)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!scan(start, length))
        return false;
    if (m_fromBytes)
        field = decodeTextPart(m_bytes.constData() + start, length);
    else
        field = m_text.mid(start, length);
    return true;
}

bool FieldReader::appendNext(QString& block)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!scan(start, length))
        return false;
    if (m_fromBytes)
        appendTextPart(block, m_bytes.constData() + start, length);
    else
        block.append(QStringView(m_text).sliced(start, length));
    return true;
}

bool FieldReader::skip()
{
    qsizetype start = 0;
    qsizetype length = 0;
    return scan(start, length);
}

qsizetype FieldReader::remainingSize() const
{
    // A byte never makes more than one character.
    return std::max<qsizetype>(0, (m_fromBytes ? m_end : m_text.size()) - m_pos);
}

bool FieldReader::scan(qsizetype& start, qsizetype& length)
{
    if (m_fromBytes)
        return scanField(m_bytes.constData(), m_end, m_pos, start, length);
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
