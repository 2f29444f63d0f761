#include "core/listimport.h"

#include "core/fieldreader.h"
#include "core/textcodec.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace listImport {
namespace {
ImportedList failure(Fault fault, qint64 line = 0, const QString& detail = {})
{
    ImportedList list;
    list.fault = fault;
    list.line = line;
    list.detail = detail;
    return list;
}

// --- Delimited text -------------------------------------------------------------------------------------

struct Record
{
    qint64 line = 0;
    QStringList fields;

    bool isBlank() const
    {
        for (const QString& field : fields)
            if (!field.isEmpty())
                return false;
        return true;
    }
};

// Reads the rows of delimited text one at a time. A field that begins with a quote runs to the matching
// quote ("" inside stands for one quote) and may span lines, which become blanks: a list entry is one line.
class RowReader
{
public:
    RowReader(const QString& text, qsizetype start, qint64 firstLine, QChar separator)
        : m_text(text), m_pos(start), m_line(firstLine), m_separator(separator)
    {
    }

    // False at the end of the text, or at a fault (then fault() tells which, and faultLine() where).
    bool next(Record& record)
    {
        const qsizetype size = m_text.size();
        if (m_pos >= size || m_fault != Fault::None)
            return false;
        record.line = m_line;
        record.fields.clear();
        for (;;) {
            QString field;
            if (!readField(field))
                return false;
            record.fields.append(field.trimmed());
            if (m_pos < size && m_text.at(m_pos) == m_separator) {
                ++m_pos;
                continue;
            }
            if (m_pos < size) // a line end
                skipLineEnd();
            return true;
        }
    }

    Fault fault() const { return m_fault; }
    qint64 faultLine() const { return m_faultLine; }

private:
    bool isLineEnd(QChar c) const { return c == u'\r' || c == u'\n'; }

    void skipLineEnd()
    {
        if (m_text.at(m_pos) == u'\r' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    bool fail(Fault fault, qint64 line)
    {
        m_fault = fault;
        m_faultLine = line;
        return false;
    }

    bool readField(QString& field)
    {
        const qsizetype size = m_text.size();
        qsizetype start = m_pos;
        while (start < size && m_text.at(start) == u' ' && m_separator != u' ')
            ++start;
        if (start < size && m_text.at(start) == u'"') {
            m_pos = start + 1;
            return readQuoted(field);
        }
        while (m_pos < size && m_text.at(m_pos) != m_separator && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
        return true;
    }

    bool readQuoted(QString& field)
    {
        const qsizetype size = m_text.size();
        const qint64 openedOn = m_line;
        for (;;) {
            if (m_pos >= size)
                return fail(Fault::OpenQuote, openedOn);
            const QChar c = m_text.at(m_pos);
            if (c == u'"') {
                if (m_pos + 1 < size && m_text.at(m_pos + 1) == u'"') {
                    field += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (isLineEnd(c)) {
                skipLineEnd();
                field += u' ';
                continue;
            }
            field += c;
            ++m_pos;
        }
        while (m_pos < size && m_text.at(m_pos) == u' ' && m_separator != u' ')
            ++m_pos;
        if (m_pos < size && m_text.at(m_pos) != m_separator && !isLineEnd(m_text.at(m_pos)))
            return fail(Fault::TextAfterQuote, m_line);
        return true;
    }

    const QString& m_text;
    qsizetype m_pos;
    qint64 m_line;
    QChar m_separator;
    Fault m_fault = Fault::None;
    qint64 m_faultLine = 0;
};

// What the "#key:value" lines at the top of an Anki export say.
struct AnkiHeader
{
    std::optional<QChar> separator;
    bool html = false;
    QStringList columnNames;
    QSet<int> nonFieldColumns; // from 1: the note's id, type, deck and tags
    qsizetype dataStart = 0;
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

AnkiHeader readAnkiHeader(const QString& text)
{
    AnkiHeader header;
    qsizetype pos = 0;
    // A byte-order mark decoded as text is no part of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        pos = 1;
    header.dataStart = pos;
    while (pos < text.size() && text.at(pos) == u'#') {
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QString line = text.mid(pos + 1, end - pos - 1);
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
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        pos = end < text.size() ? end + 1 : end;
        header.dataStart = pos;
        ++header.dataLine;
    }
    return header;
}

// The separator that splits the first rows most evenly into two columns or more: every row split, then
// the same number of columns in each, then the most rows split; tab before semicolon before comma.
QChar detectSeparator(const QString& text, qsizetype start, qint64 firstLine)
{
    constexpr std::array<QChar, 3> candidates = {u'\t', u';', u','};
    constexpr int sampleRows = 100;
    QChar best = candidates.front();
    std::array<int, 3> bestScore = {-1, -1, -1};
    for (QChar candidate : candidates) {
        RowReader reader(text, start, firstLine, candidate);
        Record record;
        int rows = 0;
        int split = 0;
        qsizetype columns = -1;
        bool sameColumns = true;
        while (rows < sampleRows && reader.next(record)) {
            if (record.isBlank())
                continue;
            ++rows;
            if (record.fields.size() >= 2)
                ++split;
            if (columns >= 0 && columns != record.fields.size())
                sameColumns = false;
            columns = record.fields.size();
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

// Anki's HTML as plain text: tags dropped (a line break or block becomes a blank), entities decoded.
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
                text += html.mid(i);
                break;
            }
            const QString tag = html.mid(i + 1, close - i - 1).trimmed().toLower();
            if (tag.startsWith(u"br") || tag.startsWith(u"div") || tag.startsWith(u"/div") ||
                tag.startsWith(u"p") || tag.startsWith(u"/p"))
                text += u' ';
            i = close;
        } else if (c == u'&') {
            const qsizetype semicolon = html.indexOf(u';', i);
            const QString name = semicolon > i ? html.mid(i + 1, semicolon - i - 1) : QString();
            static const QHash<QString, QChar> entities = {
                {QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},
                {QStringLiteral("gt"), u'>'},    {QStringLiteral("quot"), u'"'},
                {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), u' '},
            };
            std::optional<char32_t> decoded;
            if (entities.contains(name)) {
                decoded = entities.value(name).unicode();
            } else if (name.startsWith(u'#') && name.size() > 1) {
                bool number = false;
                const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
                const uint code = hex ? name.mid(2).toUInt(&number, 16) : name.mid(1).toUInt(&number, 10);
                if (number && code > 0 && code <= 0x10FFFF)
                    decoded = char32_t(code);
            }
            if (decoded) {
                text += QString::fromUcs4(&*decoded, 1);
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

// Words that name a column rather than being an entry: a first row of two of them is a header row.
bool isColumnName(const QString& field)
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
    return names.contains(field.trimmed().toLower());
}

bool isInfoRow(const Record& record)
{
    return record.fields.size() >= 2 && record.fields.first().endsWith(u':');
}

// --- KDE vocabulary files -------------------------------------------------------------------------------

using Side = std::pair<QString, QString>; // an identifier's id (or language) and its text

struct KvtmlEntry
{
    qint64 line = 0;
    QList<Side> sides;
};

QString childText(QXmlStreamReader& xml, QLatin1StringView child)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == child)
            text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else
            xml.skipCurrentElement();
    }
    return text;
}

class KvtmlReader
{
public:
    explicit KvtmlReader(const QByteArray& bytes) : m_xml(bytes) {}

    ImportedList read()
    {
        if (!m_xml.readNextStartElement())
            return m_xml.hasError() ? xmlFault() : failure(Fault::NotKvtml, m_xml.lineNumber());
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
        return m_list;
    }

private:
    ImportedList xmlFault() { return failure(Fault::BadXml, m_xml.lineNumber(), m_xml.errorString()); }

    void fail(Fault fault, qint64 line)
    {
        if (m_fault.fault == Fault::None)
            m_fault = failure(fault, line);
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
                            name = m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                        else if (m_xml.name() == QLatin1StringView("locale"))
                            locale = m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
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
        else if (m_list.answers.isEmpty())
            fail(Fault::NoPairs, 0);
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
                const QString text = childText(m_xml, QLatin1StringView("text")).trimmed();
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
                const QString text = m_xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                (isOriginal ? original : translation) = text;
            }
            addPair(line, original.value_or(QString()), translation.value_or(QString()));
        }
        if (m_list.answers.isEmpty())
            fail(Fault::NoPairs, 0);
    }

    void addPair(qint64 line, const QString& answer, const QString& question)
    {
        if (answer.isEmpty() || question.isEmpty()) {
            fail(Fault::EmptySide, line);
            return;
        }
        m_list.answers.append(answer);
        m_list.questions.append(question);
    }

    QXmlStreamReader m_xml;
    ImportedList m_list;
    ImportedList m_fault;
};
} // namespace

ImportedList readDelimitedText(const QString& text)
{
    const AnkiHeader header = readAnkiHeader(text);
    const QChar separator =
        header.separator.value_or(detectSeparator(text, header.dataStart, header.dataLine));

    // The pair is the first two columns that hold fields (Anki may put its note id, type or deck first).
    QList<int> fieldColumns;
    for (int column = 1; fieldColumns.size() < 2; ++column)
        if (!header.nonFieldColumns.contains(column))
            fieldColumns.append(column);
    ImportedList list;
    list.separator = separator;
    list.answerColumn = fieldColumns.at(0);
    list.questionColumn = fieldColumns.at(1);
    if (header.columnNames.size() >= list.questionColumn) {
        list.answerName = header.columnNames.at(list.answerColumn - 1).trimmed();
        list.questionName = header.columnNames.at(list.questionColumn - 1).trimmed();
    }

    QList<Record> rows;
    RowReader reader(text, header.dataStart, header.dataLine, separator);
    for (Record record; reader.next(record);)
        if (!record.isBlank())
            rows.append(record);
    if (reader.fault() != Fault::None)
        return failure(reader.fault(), reader.faultLine());

    qsizetype first = 0;
    // KWordQuiz writes its document's title and author first ("Title:" and "Author:", translated).
    if (rows.size() >= 2 && isInfoRow(rows.at(0)) && isInfoRow(rows.at(1))) {
        list.skippedInfoRows = 2;
        first = 2;
    }
    list.answers.reserve(rows.size() - first);
    list.questions.reserve(rows.size() - first);
    for (qsizetype i = first; i < rows.size(); ++i) {
        const Record& row = rows.at(i);
        if (row.fields.size() < list.questionColumn)
            return failure(row.fields.size() < 2 ? Fault::OneColumn : Fault::EmptySide, row.line);
        QString answer = row.fields.at(list.answerColumn - 1);
        QString question = row.fields.at(list.questionColumn - 1);
        if (header.html) {
            answer = htmlToText(answer);
            question = htmlToText(question);
        }
        if (i == first && header.columnNames.isEmpty() && isColumnName(answer) && isColumnName(question)) {
            list.headerRow = true;
            list.answerName = answer;
            list.questionName = question;
            continue;
        }
        if (answer.isEmpty() || question.isEmpty())
            return failure(Fault::EmptySide, row.line);
        list.answers.append(answer);
        list.questions.append(question);
    }
    if (list.answers.isEmpty())
        return failure(Fault::NoPairs);
    return list;
}

ImportedList readKvtml(const QByteArray& bytes)
{
    return KvtmlReader(bytes).read();
}

ImportedList readFile(const QString& path)
{
    const std::optional<QByteArray> bytes = FieldReader::readBytes(path);
    if (!bytes)
        return failure(Fault::Unreadable);
    if (path.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive))
        return readKvtml(*bytes);
    return readDelimitedText(decodeText(*bytes));
}
} // namespace listImport
