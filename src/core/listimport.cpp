#include "core/listimport.h"
#include "core/listimportparts.h"

#include <QFile>

#include <array>
#include <optional>

namespace listImport {
void PairTexts::append(QStringView answer, QStringView question)
{
    m_text += answer;
    m_ends.append(quint32(m_text.size()));
    m_text += question;
    m_ends.append(quint32(m_text.size()));
}

void PairTexts::squeeze()
{
    m_text.squeeze();
    m_ends.squeeze();
}

QStringView PairTexts::part(qsizetype index) const
{
    const qsizetype begin = index == 0 ? 0 : qsizetype(m_ends.at(index - 1));
    return QStringView(m_text).mid(begin, qsizetype(m_ends.at(index)) - begin);
}

QStringList PairTexts::side(int which, qsizetype from) const
{
    QStringList texts;
    texts.reserve(qMax<qsizetype>(0, size() - from));
    for (qsizetype pair = from; pair < size(); ++pair)
        texts.append(part(2 * pair + which).toString());
    return texts;
}

ImportedList failure(Fault fault, qint64 line, const QString& detail)
{
    ImportedList list;
    list.fault = fault;
    list.line = line;
    list.detail = detail;
    return list;
}

void noteSkipped(ImportedList& list, qint64 line, SkipReason reason)
{
    ++list.skippedRows;
    if (list.firstSkipped.size() < skippedRowsKept)
        list.firstSkipped.append({line, reason});
}

// --- Decoding a file a part at a time -------------------------------------------------------------------

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves undefined stay the C1
// control of the same value, as the list reader keeps them.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

bool TextSource::load()
{
    if (m_atEnd)
        return false;
    if (m_progress && m_progress->cancel.load(std::memory_order_relaxed)) {
        m_cancelled = true;
        m_atEnd = true;
        return false;
    }
    const QByteArray part = m_file->read(partSize);
    if (part.isEmpty()) {
        m_atEnd = true;
        m_failed = !m_file->atEnd();
        if (m_decoder.isValid() && m_decoder.hasError())
            m_badEncoding = true;
        // A Ctrl-Z that an old DOS editor put at the very end is no part of the text: a Ctrl-Z that ends
        // a part stays out of sight until more text follows it.
        if (m_base + m_buffer.size() > m_end)
            m_buffer.chop(1);
        return false;
    }
    if (m_progress)
        m_progress->bytesRead.fetch_add(part.size(), std::memory_order_relaxed);
    // What the readers are done with goes, once it is the larger part of what is held.
    const qint64 done = m_released - m_base;
    if (done > 0 && done >= (m_end - m_base) / 2) {
        m_buffer.remove(0, qsizetype(done));
        m_base = m_released;
    }
    if (m_encoding == Encoding::Windows1252) {
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + part.size());
        QChar* out = m_buffer.data() + at;
        for (qsizetype i = 0; i < part.size(); ++i) {
            const auto b = static_cast<unsigned char>(part.at(i));
            out[i] = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
        }
    } else {
        m_buffer += m_decoder.decode(part);
        if (m_encoding == Encoding::Utf8 && m_decoder.hasError()) {
            m_badEncoding = true;
            m_atEnd = true;
        }
    }
    m_end = m_base + m_buffer.size();
    if (!m_buffer.isEmpty() && m_buffer.back() == QChar(0x1A))
        --m_end;
    return true;
}

namespace {
// UTF-16 by its byte-order mark, or, without one, by its zero bytes: text in a Latin script has a zero in
// nearly every other byte, always on the same side. Nullopt for 8-bit text.
std::optional<Encoding> utf16Encoding(const QByteArray& start)
{
    if (start.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (start.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    const qsizetype units = start.size() / 2;
    for (qsizetype i = 0; i < units; ++i) {
        evenZeros += start.at(2 * i) == 0 ? 1 : 0;
        oddZeros += start.at(2 * i + 1) == 0 ? 1 : 0;
    }
    if (units < 2)
        return std::nullopt;
    if (oddZeros * 2 >= units && evenZeros * 10 < oddZeros)
        return Encoding::Utf16LE;
    if (evenZeros * 2 >= units && oddZeros * 10 < evenZeros)
        return Encoding::Utf16BE;
    return std::nullopt;
}

ImportedList readDelimitedFile(QFile& file, Progress* progress)
{
    const QByteArray start = file.peek(4096);
    const std::optional<Encoding> utf16 = utf16Encoding(start);
    {
        TextSource source(file, utf16.value_or(Encoding::Utf8), progress);
        ImportedList list = readDelimited(source);
        if (!source.badEncoding())
            return list;
    }
    // Not UTF-8: read again from the start as Windows-1252, the code page of lists made on Windows.
    if (!file.seek(0))
        return failure(Fault::Unreadable);
    if (progress)
        progress->bytesRead = 0;
    TextSource source(file, Encoding::Windows1252, progress);
    return readDelimited(source);
}
} // namespace

ImportedList readFile(const QString& path, Progress* progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(Fault::Unreadable);
    if (file.size() > largestFile) {
        ImportedList list = failure(Fault::TooLarge);
        list.fileSize = file.size();
        return list;
    }
    ImportedList list = path.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive)
                            ? readKvtmlDevice(file, progress)
                            : readDelimitedFile(file, progress);
    // A request to stop that came while the last part was read still counts: the learner has said no.
    if (progress && progress->cancel.load())
        return failure(Fault::Cancelled);
    return list;
}
} // namespace listImport
