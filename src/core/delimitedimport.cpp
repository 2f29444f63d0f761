#include "core/listimport.h"
#include "core/listimportparts.h"

#include <QHash>
#include <QSet>

#include <array>
#include <optional>
#include <vector>

namespace listImport {
namespace {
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
} // namespace

ImportedList readDelimited(TextSource& source)
{
    return DelimitedReader(source).read();
}

ImportedList readDelimitedText(const QString& text)
{
    TextSource source(text);
    return DelimitedReader(source).read();
}

// --- Anki's HTML ----------------------------------------------------------------------------------------

namespace {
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
} // namespace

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
} // namespace listImport
