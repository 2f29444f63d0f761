#include "core/listimport.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <array>
#include <optional>
#include <vector>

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

namespace {
ImportedList failure(Fault fault, qint64 line = 0, const QString& detail = {})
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

// Files are read in parts of this size: progress and a request to stop are seen at least this often.
constexpr qint64 partSize = 1 << 20;

// --- Reading text a part at a time ----------------------------------------------------------------------

enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves undefined stay the C1
// control of the same value, as the list reader keeps them.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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
    bool load()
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

// --- Delimited text -------------------------------------------------------------------------------------

// A quoted field that does not close within this many characters is no entry of a word list: its quote is
// taken as text, and the reader never holds more than this much ahead.
constexpr qint64 longestQuotedField = 1 << 16;

struct Field
{
    qint64 begin = 0; // a field taken as it stands: where it lies in the text
    qint64 end = 0;
    bool quoted = false;
    QString text; // a quoted field: its text, quotes undone
};

struct Record
{
    qint64 line = 0;
    std::vector<Field> fields;
    qsizetype count = 0; // fields in use; the others keep their storage for the next row

    QStringView field(const TextSource& source, qsizetype index) const
    {
        const Field& f = fields[std::size_t(index)];
        return (f.quoted ? QStringView(f.text) : source.view(f.begin, f.end)).trimmed();
    }
    bool isBlank(const TextSource& source) const
    {
        for (qsizetype i = 0; i < count; ++i)
            if (!field(source, i).isEmpty())
                return false;
        return true;
    }
};

// Reads the rows of delimited text one at a time. A field that begins with a quote and closes cleanly runs
// to the matching quote ("" inside stands for one quote) and may span lines, which become blanks: a list
// entry is one line. Any other field runs to the next separator or line end, quotes and all.
class RowReader
{
public:
    RowReader(TextSource& source, qint64 start, qint64 firstLine, QChar separator, bool releasing)
        : m_source(source), m_pos(start), m_line(firstLine), m_separator(separator), m_releasing(releasing)
    {
    }

    // False at the end of the text. The record's fields are valid until the next call.
    bool next(Record& record)
    {
        if (m_releasing)
            m_source.release(m_pos);
        if (!m_source.has(m_pos))
            return false;
        record.line = m_line;
        record.count = 0;
        for (;;) {
            if (std::size_t(record.count) == record.fields.size())
                record.fields.emplace_back();
            readField(record.fields[std::size_t(record.count++)]);
            if (m_source.has(m_pos) && m_source.at(m_pos) == m_separator) {
                ++m_pos;
                continue;
            }
            if (m_source.has(m_pos)) // a line end
                skipLineEnd(m_pos, m_line);
            return true;
        }
    }

private:
    static bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

    void skipLineEnd(qint64& pos, qint64& line)
    {
        if (m_source.at(pos) == u'\r' && m_source.has(pos + 1) && m_source.at(pos + 1) == u'\n')
            ++pos;
        ++pos;
        ++line;
    }

    bool skipBlanks(qint64& pos)
    {
        while (m_source.has(pos) && m_source.at(pos) == u' ' && m_separator != u' ')
            ++pos;
        return m_source.has(pos);
    }

    void readField(Field& field)
    {
        qint64 start = m_pos;
        if (skipBlanks(start) && m_source.at(start) == u'"' && start >= m_literalUntil &&
            readQuoted(start, field))
            return;
        field.quoted = false;
        field.begin = m_pos;
        while (m_source.has(m_pos) && m_source.at(m_pos) != m_separator && !isLineEnd(m_source.at(m_pos)))
            ++m_pos;
        field.end = m_pos;
    }

    // The quoted field opening at `quote`, when it closes cleanly; else false, and every quote before the
    // place the search reached is taken as text, so no stretch of the text is searched twice.
    bool readQuoted(qint64 quote, Field& field)
    {
        qint64 pos = quote + 1;
        qint64 line = m_line;
        QString& text = field.text;
        text.clear();
        for (;;) {
            if (!m_source.has(pos) || pos - quote > longestQuotedField) {
                m_literalUntil = pos;
                return false;
            }
            const QChar c = m_source.at(pos);
            if (c == u'"') {
                if (m_source.has(pos + 1) && m_source.at(pos + 1) == u'"') {
                    text += u'"';
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            if (isLineEnd(c)) {
                skipLineEnd(pos, line);
                text += u' ';
                continue;
            }
            text += c;
            ++pos;
        }
        qint64 after = pos;
        if (skipBlanks(after) && m_source.at(after) != m_separator && !isLineEnd(m_source.at(after))) {
            m_literalUntil = pos;
            return false;
        }
        field.quoted = true;
        m_pos = after;
        m_line = line;
        return true;
    }

    TextSource& m_source;
    qint64 m_pos;
    qint64 m_line;
    QChar m_separator;
    bool m_releasing;
    qint64 m_literalUntil = 0;
};

// What the "#key:value" lines at the top of an Anki export say.
struct AnkiHeader
{
    std::optional<QChar> separator;
    bool html = false;
    QStringList columnNames;
    QSet<int> nonFieldColumns; // from 1: the note's id, type, deck and tags
    qint64 dataStart = 0;
    qint64 dataLine = 1;
};

std::optional<QChar> ankiSeparator(const QString& value)
{
    static const QHash<QString, QChar> named = {
        {QStringLiteral("tab"), u'\t'},  {QStringLiteral("comma"), u','}, {QStringLiteral("semicolon"), u';'},
        {QStringLiteral("space"), u' '}, {QStringLiteral("pipe"), u'|'},  {QStringLiteral("colon"), u':'},
    };
    const QString key = value.trimmed().toLower();
    if (named.contains(key))
        return named.value(key);
    if (value.size() == 1)
        return value.at(0);
    return std::nullopt;
}

AnkiHeader readAnkiHeader(TextSource& text)
{
    // A "#" line longer than this is no header line.
    constexpr qint64 longestHeaderLine = 4096;
    AnkiHeader header;
    qint64 pos = 0;
    // A byte-order mark decoded as text is no part of the first line.
    if (text.has(pos) && text.at(pos) == QChar(0xFEFF))
        pos = 1;
    header.dataStart = pos;
    while (text.has(pos) && text.at(pos) == u'#') {
        qint64 end = pos;
        while (text.has(end) && text.at(end) != u'\r' && text.at(end) != u'\n' &&
               end - pos < longestHeaderLine)
            ++end;
        const QString line = text.view(pos + 1, end).toString();
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            break; // a row that merely begins with "#"
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1);
        bool known = true;
        if (key == u"separator") {
            header.separator = ankiSeparator(value);
        } else if (key == u"html") {
            header.html = value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (key == u"columns") {
            header.columnNames = value.split(header.separator.value_or(u'\t'));
        } else if (key.endsWith(u" column")) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column > 0)
                header.nonFieldColumns.insert(column);
        } else if (!key.contains(u' ') && key.size() <= 20) {
            // "#deck:", "#notetype:", "#tags:" and such: nothing to take from them here
        } else {
            known = false;
        }
        if (!known)
            break;
        if (text.has(end) && text.at(end) == u'\r' && text.has(end + 1) && text.at(end + 1) == u'\n')
            ++end;
        pos = text.has(end) ? end + 1 : end;
        header.dataStart = pos;
        ++header.dataLine;
    }
    return header;
}

// The separator that splits the first rows most evenly into two columns or more: every row split, then
// the same number of columns in each, then the most rows split; tab before semicolon before comma.
QChar detectSeparator(TextSource& text, qint64 start, qint64 firstLine)
{
    constexpr std::array<QChar, 3> candidates = {u'\t', u';', u','};
    constexpr int sampleRows = 100;
    QChar best = candidates.front();
    std::array<int, 3> bestScore = {-1, -1, -1};
    for (QChar candidate : candidates) {
        RowReader reader(text, start, firstLine, candidate, false);
        Record record;
        int rows = 0;
        int split = 0;
        qsizetype columns = -1;
        bool sameColumns = true;
        while (rows < sampleRows && reader.next(record)) {
            if (record.isBlank(text))
                continue;
            ++rows;
            if (record.count >= 2)
                ++split;
            if (columns >= 0 && columns != record.count)
                sameColumns = false;
            columns = record.count;
        }
        const std::array<int, 3> score = {rows > 0 && split == rows ? 1 : 0, sameColumns && split > 0 ? 1 : 0,
                                          split};
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// The character reference starting at html[at] ("&auml;", "&#252;", "&#xFC;"): its text, and where it
// ends; nullopt when there is none. A reference is short, so the search for its ";" is too.
std::optional<QString> characterReference(const QString& html, qsizetype at, qsizetype& semicolon)
{
    const qsizetype limit = qMin(html.size(), at + 2 + longestReferenceName + 1);
    semicolon = -1;
    for (qsizetype i = at + 1; i < limit; ++i) {
        if (html.at(i) == u';') {
            semicolon = i;
            break;
        }
        if (html.at(i) == u'&' || html.at(i).isSpace())
            break;
    }
    if (semicolon < 0)
        return std::nullopt;
    const QStringView name = QStringView(html).mid(at + 1, semicolon - at - 1);
    if (name.startsWith(u'#') && name.size() > 1) {
        bool number = false;
        const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
        const uint code = hex ? name.mid(2).toUInt(&number, 16) : name.mid(1).toUInt(&number, 10);
        if (!number || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    const QString text = namedCharacterReference(name);
    if (text.isNull())
        return std::nullopt;
    return text;
}

// Words that name a column rather than being an entry: a first row of two of them is a header row.
bool isColumnName(QStringView field)
{
    static const QSet<QString> names = {
        QStringLiteral("question"),    QStringLiteral("answer"),      QStringLiteral("front"),
        QStringLiteral("back"),        QStringLiteral("english"),     QStringLiteral("german"),
        QStringLiteral("deutsch"),     QStringLiteral("englisch"),    QStringLiteral("frage"),
        QStringLiteral("antwort"),     QStringLiteral("vorderseite"), QStringLiteral("rückseite"),
        QStringLiteral("term"),        QStringLiteral("definition"),  QStringLiteral("translation"),
        QStringLiteral("übersetzung"), QStringLiteral("meaning"),     QStringLiteral("bedeutung"),
        QStringLiteral("source"),      QStringLiteral("target"),      QStringLiteral("quelle"),
        QStringLiteral("ziel"),        QStringLiteral("en"),          QStringLiteral("de"),
    };
    return names.contains(field.trimmed().toString().toLower());
}

// "Wort", "Übersetzung": one word of letters that begins with a capital.
bool isCapitalisedWord(QStringView field)
{
    if (field.size() < 2 || !field.front().isUpper())
        return false;
    for (QChar c : field)
        if (!c.isLetter())
            return false;
    return true;
}

bool isInfoRow(const QStringList& fields)
{
    return fields.size() >= 2 && fields.first().endsWith(u':');
}

class DelimitedReader
{
public:
    explicit DelimitedReader(TextSource& source) : m_source(source) {}

    ImportedList read()
    {
        const AnkiHeader header = readAnkiHeader(m_source);
        m_html = header.html;
        const QChar separator =
            header.separator.value_or(detectSeparator(m_source, header.dataStart, header.dataLine));

        // The pair is the first two columns that hold fields (Anki may put its note id, type or deck first).
        QList<int> fieldColumns;
        for (int column = 1; fieldColumns.size() < 2; ++column)
            if (!header.nonFieldColumns.contains(column))
                fieldColumns.append(column);
        m_list.separator = separator;
        m_list.answerColumn = fieldColumns.at(0);
        m_list.questionColumn = fieldColumns.at(1);
        if (header.columnNames.size() >= m_list.questionColumn) {
            m_list.answerName = header.columnNames.at(m_list.answerColumn - 1).trimmed();
            m_list.questionName = header.columnNames.at(m_list.questionColumn - 1).trimmed();
        }
        m_namedColumns = !header.columnNames.isEmpty();

        RowReader reader(m_source, header.dataStart, header.dataLine, separator, true);
        // KWordQuiz writes its document's title and author first ("Title:" and "Author:", translated): the
        // first two rows wait until both are known.
        std::vector<std::pair<qint64, QStringList>> firstRows;
        for (Record record; reader.next(record);) {
            if (record.isBlank(m_source))
                continue;
            if (firstRows.size() < 2) {
                QStringList fields;
                for (qsizetype i = 0; i < record.count; ++i)
                    fields.append(record.field(m_source, i).toString());
                firstRows.emplace_back(record.line, fields);
                if (firstRows.size() == 2)
                    takeFirstRows(firstRows);
                continue;
            }
            QStringView answer;
            QStringView question;
            if (record.count >= m_list.questionColumn) {
                answer = record.field(m_source, m_list.answerColumn - 1);
                question = record.field(m_source, m_list.questionColumn - 1);
            }
            takeRow(record.line, record.count, answer, question);
        }
        if (firstRows.size() == 1)
            takeFirstRows(firstRows);
        if (m_source.cancelled())
            return failure(Fault::Cancelled);
        if (m_source.failed())
            return failure(Fault::Unreadable);
        if (m_list.pairs.isEmpty()) {
            if (m_firstOneColumn > 0)
                return failure(Fault::OneColumn, m_firstOneColumn);
            return failure(Fault::NoPairs);
        }
        m_list.pairs.squeeze();
        return std::move(m_list);
    }

private:
    void takeFirstRows(const std::vector<std::pair<qint64, QStringList>>& rows)
    {
        std::size_t first = 0;
        if (rows.size() == 2 && isInfoRow(rows[0].second) && isInfoRow(rows[1].second)) {
            m_list.skippedInfoRows = 2;
            first = 2;
        }
        for (std::size_t i = first; i < rows.size(); ++i) {
            const QStringList& fields = rows[i].second;
            QStringView answer;
            QStringView question;
            if (fields.size() >= m_list.questionColumn) {
                answer = fields.at(m_list.answerColumn - 1);
                question = fields.at(m_list.questionColumn - 1);
            }
            takeRow(rows[i].first, fields.size(), answer, question);
        }
    }

    void takeRow(qint64 line, qsizetype columns, QStringView answer, QStringView question)
    {
        const bool firstRow = !m_rowTaken;
        m_rowTaken = true;
        if (columns < m_list.questionColumn) {
            const SkipReason reason = columns < 2 ? SkipReason::OneColumn : SkipReason::EmptySide;
            if (reason == SkipReason::OneColumn && m_firstOneColumn == 0)
                m_firstOneColumn = line;
            noteSkipped(m_list, line, reason);
            return;
        }
        QString answerText;
        QString questionText;
        if (m_html) {
            answerText = htmlToText(answer.toString());
            questionText = htmlToText(question.toString());
            answer = answerText;
            question = questionText;
        }
        if (firstRow && !m_namedColumns) {
            if (isColumnName(answer) && isColumnName(question)) {
                m_list.headerRow = true;
                m_list.answerName = answer.toString();
                m_list.questionName = question.toString();
                return;
            }
            m_list.possibleHeaderRow = isCapitalisedWord(answer) && isCapitalisedWord(question);
        }
        if (answer.isEmpty() || question.isEmpty()) {
            noteSkipped(m_list, line, SkipReason::EmptySide);
            return;
        }
        m_list.pairs.append(answer, question);
    }

    TextSource& m_source;
    ImportedList m_list;
    bool m_html = false;
    bool m_namedColumns = false;
    bool m_rowTaken = false;
    qint64 m_firstOneColumn = 0;
};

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
        ImportedList list = DelimitedReader(source).read();
        if (!source.badEncoding())
            return list;
    }
    // Not UTF-8: read again from the start as Windows-1252, the code page of lists made on Windows.
    if (!file.seek(0))
        return failure(Fault::Unreadable);
    if (progress)
        progress->bytesRead = 0;
    TextSource source(file, Encoding::Windows1252, progress);
    return DelimitedReader(source).read();
}

// --- KDE vocabulary files -------------------------------------------------------------------------------

// The file as the XML reader sees it, a part at a time: counts what has been read, stops on a request,
// and notes the line of a zero byte (only when the file is not UTF-16, where zero bytes belong).
class WatchedDevice : public QIODevice
{
public:
    WatchedDevice(QIODevice& inner, Progress* progress) : m_inner(inner), m_progress(progress)
    {
        const QByteArray start = inner.peek(4);
        m_zerosAllowed = start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") || start.contains('\0');
        open(QIODevice::ReadOnly);
    }

    qint64 zeroByteLine() const { return m_zeroLine; }
    bool cancelled() const { return m_cancelled; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_progress && m_progress->cancel.load(std::memory_order_relaxed)) {
            m_cancelled = true;
            return -1;
        }
        const qint64 got = m_inner.read(data, qMin(maxSize, partSize));
        if (got <= 0)
            return got;
        if (m_progress)
            m_progress->bytesRead.fetch_add(got, std::memory_order_relaxed);
        if (!m_zerosAllowed && m_zeroLine == 0) {
            for (qint64 i = 0; i < got; ++i) {
                if (data[i] == '\n')
                    ++m_line;
                else if (data[i] == '\0') {
                    m_zeroLine = m_line;
                    break;
                }
            }
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_inner;
    Progress* m_progress;
    bool m_zerosAllowed = false;
    bool m_cancelled = false;
    qint64 m_line = 1;
    qint64 m_zeroLine = 0;
};

using Side = std::pair<QString, QString>; // an identifier's id (or language) and its text

class KvtmlReader
{
public:
    KvtmlReader(QIODevice& file, Progress* progress) : m_device(file, progress), m_xml(&m_device) {}

    ImportedList read()
    {
        if (!readRoot())
            return m_fault.fault != Fault::None ? m_fault : failure(Fault::NotKvtml, m_xml.lineNumber());
        if (m_xml.name() != QLatin1StringView("kvtml"))
            return failure(Fault::NotKvtml, m_xml.lineNumber());
        const bool version2 = m_xml.attributes().value(QLatin1StringView("version")).startsWith(u'2');
        if (version2)
            readVersion2();
        else
            readVersion1();
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        if (m_xml.hasError())
            return xmlFault();
        if (m_fault.fault != Fault::None)
            return m_fault;
        if (m_list.pairs.isEmpty())
            return failure(Fault::NoPairs);
        m_list.pairs.squeeze();
        return std::move(m_list);
    }

private:
    // Up to the root element; false when there is none, or the file names an outside entity.
    bool readRoot()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::DTD && namesOutsideEntity()) {
                fail(Fault::ExternalEntity, m_xml.lineNumber());
                return false;
            }
            if (token == QXmlStreamReader::Invalid) {
                m_fault = xmlFault();
                return false;
            }
        }
        return false;
    }

    bool namesOutsideEntity() const
    {
        for (const QXmlStreamEntityDeclaration& entity : m_xml.entityDeclarations())
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                return true;
        // The reader hands on only unparsed outside entities; a parsed one shows in the DTD's text.
        const QStringView dtd = m_xml.text();
        return dtd.contains(QLatin1StringView("<!ENTITY")) &&
               (dtd.contains(QLatin1StringView("SYSTEM")) || dtd.contains(QLatin1StringView("PUBLIC")));
    }

    ImportedList xmlFault()
    {
        if (m_device.cancelled())
            return failure(Fault::Cancelled);
        if (m_device.zeroByteLine() > 0)
            return failure(Fault::NulByte, m_device.zeroByteLine());
        if (m_fault.fault == Fault::ExternalEntity) // the error raised to stop there
            return m_fault;
        return failure(Fault::BadXml, m_xml.lineNumber(), m_xml.errorString());
    }

    void fail(Fault fault, qint64 line)
    {
        if (m_fault.fault == Fault::None)
            m_fault = failure(fault, line);
    }

    // The text of the current element, its children's text left out. An entity the reader cannot resolve
    // (one from outside the file, which is never read) stops the import.
    QString elementText()
    {
        QString text;
        int depth = 0;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (depth == 0)
                    text += m_xml.text();
                break;
            case QXmlStreamReader::EntityReference:
                fail(Fault::ExternalEntity, m_xml.lineNumber());
                m_xml.raiseError(QStringLiteral("outside entity"));
                return {};
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return text;
                break;
            default:
                break;
            }
        }
        return text;
    }

    QString childText(QLatin1StringView child)
    {
        QString text;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == child)
                text = elementText();
            else
                m_xml.skipCurrentElement();
        }
        return text;
    }

    // <identifiers><identifier id="0"><name>English</name><locale>en</locale>..., then
    // <entries><entry id="0"><translation id="0"><text>dog</text>...
    void readVersion2()
    {
        QStringList ids;
        QStringList names;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1StringView("identifiers")) {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() != QLatin1StringView("identifier")) {
                        m_xml.skipCurrentElement();
                        continue;
                    }
                    ids.append(m_xml.attributes().value(QLatin1StringView("id")).toString());
                    QString name;
                    QString locale;
                    while (m_xml.readNextStartElement()) {
                        if (m_xml.name() == QLatin1StringView("name"))
                            name = elementText().trimmed();
                        else if (m_xml.name() == QLatin1StringView("locale"))
                            locale = elementText().trimmed();
                        else
                            m_xml.skipCurrentElement();
                    }
                    names.append(name.isEmpty() ? locale : name);
                }
            } else if (m_xml.name() == QLatin1StringView("entries")) {
                if (ids.size() < 2) {
                    fail(Fault::TooFewLanguages, m_xml.lineNumber());
                    m_xml.skipCurrentElement();
                    continue;
                }
                m_list.answerName = names.at(0);
                m_list.questionName = names.at(1);
                readEntries2(ids.at(0), ids.at(1));
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (ids.size() < 2)
            fail(Fault::TooFewLanguages, 0);
    }

    void readEntries2(const QString& answerId, const QString& questionId)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1StringView("entry")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const qint64 line = m_xml.lineNumber();
            QString answer;
            QString question;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != QLatin1StringView("translation")) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const QString id = m_xml.attributes().value(QLatin1StringView("id")).toString();
                const QString text = childText(QLatin1StringView("text")).trimmed();
                if (id == answerId)
                    answer = text;
                else if (id == questionId)
                    question = text;
            }
            addPair(line, answer, question);
        }
    }

    // <kvtml><e><o lang="en">dog</o><t lang="de">Hund</t></e>...: the original and its first translation.
    void readVersion1()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1StringView("e")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const qint64 line = m_xml.lineNumber();
            std::optional<QString> original;
            std::optional<QString> translation;
            while (m_xml.readNextStartElement()) {
                const bool isOriginal = m_xml.name() == QLatin1StringView("o");
                const bool isTranslation = m_xml.name() == QLatin1StringView("t");
                if ((!isOriginal || original) && (!isTranslation || translation)) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const QString language = m_xml.attributes().value(QLatin1StringView("l")).toString();
                QString& name = isOriginal ? m_list.answerName : m_list.questionName;
                if (name.isEmpty())
                    name = language;
                const QString text = elementText().trimmed();
                (isOriginal ? original : translation) = text;
            }
            addPair(line, original.value_or(QString()), translation.value_or(QString()));
        }
    }

    void addPair(qint64 line, const QString& answer, const QString& question)
    {
        if (m_xml.hasError())
            return;
        if (answer.isEmpty() || question.isEmpty()) {
            noteSkipped(m_list, line,
                        answer.isEmpty() && question.isEmpty() ? SkipReason::Blank : SkipReason::EmptySide);
            return;
        }
        m_list.pairs.append(answer, question);
    }

    WatchedDevice m_device;
    QXmlStreamReader m_xml;
    ImportedList m_list;
    ImportedList m_fault;
};

ImportedList readKvtmlDevice(QIODevice& file, Progress* progress)
{
    return KvtmlReader(file, progress).read();
}
} // namespace

ImportedList readDelimitedText(const QString& text)
{
    TextSource source(text);
    return DelimitedReader(source).read();
}

ImportedList readKvtml(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readKvtmlDevice(buffer, nullptr);
}

QString htmlToText(const QString& html)
{
    if (!html.contains(u'<') && !html.contains(u'&'))
        return html;
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i);
            if (close < 0) {
                text += QStringView(html).mid(i);
                break;
            }
            const QStringView tag = QStringView(html).mid(i + 1, close - i - 1).trimmed();
            if (tag.startsWith(u"br", Qt::CaseInsensitive) || tag.startsWith(u"div", Qt::CaseInsensitive) ||
                tag.startsWith(u"/div", Qt::CaseInsensitive) || tag.startsWith(u"p", Qt::CaseInsensitive) ||
                tag.startsWith(u"/p", Qt::CaseInsensitive))
                text += u' ';
            i = close;
        } else if (c == u'&') {
            qsizetype semicolon = -1;
            if (const std::optional<QString> decoded = characterReference(html, i, semicolon)) {
                text += *decoded;
                i = semicolon;
            } else {
                text += c;
            }
        } else {
            text += c;
        }
    }
    return text.simplified();
}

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
