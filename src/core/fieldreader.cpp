#include "core/fieldreader.h"

#include "core/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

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
    if (stored.utf16) {
        FieldReader reader(std::move(stored.text));
        reader.m_inexactLine = stored.inexactLine;
        return reader;
    }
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
    readOnIfUsedUp();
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
    readOnIfUsedUp();
    return true;
}

bool FieldReader::skip()
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!scan(start, length))
        return false;
    readOnIfUsedUp();
    return true;
}

qsizetype FieldReader::remainingSize() const
{
    // A byte never makes more than one character.
    if (!m_fromBytes)
        return std::max<qsizetype>(0, m_text.size() - m_pos);
    const qsizetype unread = m_file ? std::max<qint64>(0, m_file->size() - m_file->pos()) : 0;
    return std::max<qsizetype>(0, (m_file ? m_bytes.size() : m_end) - m_pos) + unread;
}

bool FieldReader::scan(qsizetype& start, qsizetype& length)
{
    if (m_fromBytes)
        return scanField(m_bytes.constData(), m_end, m_pos, start, length);
    return scanField(m_text.constData(), m_text.size(), m_pos, start, length);
}

std::optional<FieldReader> FieldReader::openFile(const QString& path, qsizetype partSize)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // The first bytes tell a UTF-16 file, which is decoded whole, and a UTF-8 byte-order mark.
    QByteArray start = file->read(std::max<qsizetype>(partSize, 3));
    if (file->error() != QFileDevice::NoError)
        return std::nullopt;
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        start += file->readAll();
        if (file->error() != QFileDevice::NoError)
            return std::nullopt;
        return fromFileBytes(std::move(start));
    }
    FieldReader reader;
    reader.m_fromBytes = true;
    reader.m_pos = start.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    reader.m_bytes = std::move(start);
    reader.m_file = std::move(file);
    reader.m_partSize = std::max<qsizetype>(partSize, 1);
    reader.readNextLines();
    return reader;
}

void FieldReader::readOnIfUsedUp()
{
    if (m_file && m_pos >= m_end) {
        // Moved by hand, so that the buffer keeps its place and the pages it has touched.
        const qsizetype carried = m_bytes.size() - m_pos;
        std::memmove(m_bytes.data(), m_bytes.constData() + m_pos, size_t(carried));
        m_bytes.truncate(carried);
        m_pos = 0;
        m_end = 0;
        readNextLines();
    }
}

void FieldReader::readNextLines()
{
    // Whether a part may end after byte i: after a LF, or after a CR known not to be followed by a LF.
    const auto endsLine = [this](qsizetype i) {
        return m_bytes[i] == '\n' || (m_bytes[i] == '\r' && i + 1 < m_bytes.size() && m_bytes[i + 1] != '\n');
    };
    qsizetype searched = m_pos; // the bytes before this hold no line end a part may end after
    while (true) {
        for (qsizetype i = m_bytes.size() - 1; i >= searched; --i) {
            if (endsLine(i)) {
                m_end = i + 1;
                return;
            }
        }
        // A CR at the end may yet be followed by a LF: it is looked at again with the next bytes.
        searched = std::max(searched, m_bytes.size() - 1);
        const qsizetype held = m_bytes.size();
        m_bytes.resize(held + m_partSize);
        const qint64 read = m_file->read(m_bytes.data() + held, m_partSize);
        m_bytes.truncate(held + std::max<qint64>(read, 0));
        if (read > 0)
            continue;
        // The end of the file, or a failed read: what is held is the rest, without a closing Ctrl-Z.
        m_failed = read < 0;
        m_file.reset();
        m_end = m_bytes.size();
        while (m_end > m_pos && m_bytes[m_end - 1] == '\x1A')
            --m_end;
        return;
    }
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
