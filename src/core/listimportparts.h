#pragma once

#include "core/listimport.h"

#include <QStringDecoder>

// What the importers of delimited text and of vocabulary files share with readFile, which decodes a file
// and hands it to one of them. For the importers' own files only.
namespace listImport {
// Files are read in parts of this size: progress and a request to stop are seen at least this often.
constexpr qint64 partSize = 1 << 20;

ImportedList failure(Fault fault, qint64 line = 0, const QString& detail = {});
void noteSkipped(ImportedList& list, qint64 line, SkipReason reason);

enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// The text of a file or of a string, with the part already read kept from the first position a reader may
// still come back to. Positions count from the start of the whole text.
class TextSource
{
public:
    explicit TextSource(const QString& text) : m_buffer(text), m_end(text.size()), m_atEnd(true) {}

    TextSource(QIODevice& file, Encoding encoding, Progress* progress)
        : m_file(&file), m_encoding(encoding), m_progress(progress)
    {
        if (encoding == Encoding::Utf8)
            m_decoder = QStringDecoder(QStringDecoder::Utf8);
        else if (encoding == Encoding::Utf16LE)
            m_decoder = QStringDecoder(QStringDecoder::Utf16LE);
        else if (encoding == Encoding::Utf16BE)
            m_decoder = QStringDecoder(QStringDecoder::Utf16BE);
    }

    // True when the text reaches pos, reading on as far as needed.
    bool has(qint64 pos)
    {
        while (pos >= m_end)
            if (!load())
                return false;
        return true;
    }
    QChar at(qint64 pos) const { return m_buffer.at(qsizetype(pos - m_base)); }
    QStringView view(qint64 from, qint64 to) const
    {
        return QStringView(m_buffer).mid(qsizetype(from - m_base), qsizetype(to - from));
    }
    // Nothing before pos is needed any more.
    void release(qint64 pos) { m_released = pos; }

    // The file did not decode as its encoding says (UTF-8 that is not UTF-8).
    bool badEncoding() const { return m_badEncoding; }
    bool cancelled() const { return m_cancelled; }
    bool failed() const { return m_failed; }

private:
    bool load();

    QString m_buffer;
    qint64 m_base = 0; // the position of m_buffer's first character
    qint64 m_end = 0;  // the position after its last
    qint64 m_released = 0;
    QIODevice* m_file = nullptr;
    Encoding m_encoding = Encoding::Utf8;
    QStringDecoder m_decoder;
    Progress* m_progress = nullptr;
    bool m_atEnd = false;
    bool m_badEncoding = false;
    bool m_cancelled = false;
    bool m_failed = false;
};

// Delimited text, as readDelimitedText describes it, from a source.
ImportedList readDelimited(TextSource& source);
// A vocabulary file, as readKvtml describes it, from a device, reporting to progress when given.
ImportedList readKvtmlDevice(QIODevice& file, Progress* progress);
} // namespace listImport
