/*
 * Cuts a text into fields, one per call, and reads such a text from a regular file. A single
 * position moves forward through the text, and reading a field and skipping one both go through
 * the same scan. A comma and a line end close a field alike, so the caller cannot tell from a
 * field where a line ended.
 */
#include "lists/fieldreader.h"

#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool endsField(QChar c)
{
    return c == u',' || c == u'\r' || c == u'\n';
}
} // namespace

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

bool FieldReader::atEnd() const
{
    return m_pos >= m_text.size();
}

bool FieldReader::next(QString& field)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!scan(start, length))
        return false;
    field = m_text.mid(start, length);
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
    const qsizetype n = m_text.size();
    // A comma or line end at the very end adds no empty field: "a," gives one field, while "a,,b"
    // gives three, the middle one empty.
    if (m_pos >= n)
        return false;
    const QChar* d = m_text.constData();

    // Past the terminator at `at`: a comma, CR, LF or CRLF.
    const auto consume = [&](qsizetype at) {
        if (at >= n)
            return n;
        if (d[at] == u'\r' && at + 1 < n && d[at + 1] == u'\n')
            return at + 2;
        return at + 1;
    };

    qsizetype pos = m_pos;
    while (pos < n && isBlank(d[pos]))
        ++pos;

    if (pos < n && d[pos] == u'"') {
        qsizetype close = pos + 1;
        while (close < n && d[close] != u'"' && d[close] != u'\r' && d[close] != u'\n')
            ++close;
        if (close < n && d[close] == u'"') {
            qsizetype after = close + 1;
            while (after < n && isBlank(d[after]))
                ++after;
            // Only blanks may stand between the closing quote and the end of the field. For "a, b"
            // ,c the quote closes at 5, after stops at 7, and the field is a, b with m_pos at 8.
            // For "a"b the test fails and the code below takes the field with its quotes.
            if (after == n || endsField(d[after])) {
                start = pos + 1;
                length = close - start;
                m_pos = consume(after);
                return true;
            }
        }
    }

    qsizetype end = pos;
    while (end < n && !endsField(d[end]))
        ++end;
    qsizetype last = end;
    while (last > pos && isBlank(d[last - 1]))
        --last;
    start = pos;
    length = last - pos;
    m_pos = consume(end);
    return true;
}

std::optional<QString> FieldReader::readFile(const QString& path)
{
    // Only regular files: a folder cannot be read, and a pipe or device could block for ever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeText(bytes);
}
