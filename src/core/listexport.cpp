#include "core/listexport.h"

#include <initializer_list>

namespace listExport {
namespace {
// The texts of a column, from a list of strings or from an editor's column, read where they are.
class Texts
{
public:
    Texts(const QStringList& list) : m_list(&list) {}
    Texts(const TextColumn& column) : m_column(&column) {}
    qsizetype size() const { return m_list ? m_list->size() : m_column->size(); }
    QStringView at(qsizetype row) const
    {
        return m_list ? QStringView(m_list->at(row)) : m_column->view(row);
    }

private:
    const QStringList* m_list = nullptr;
    const TextColumn* m_column = nullptr;
};

// A column as written: its texts, and the language it holds for a vocabulary file (no locale: unknown).
struct Column
{
    Texts texts;
    QStringView name;
    const char* locale = nullptr;
};

// The columns are read row by row; columns of unequal length (which a caller should never pass) give only
// the rows that have every column, never a read past the end.
qsizetype rowCount(std::initializer_list<Column> columns)
{
    qsizetype rows = columns.begin()->texts.size();
    for (const Column& column : columns)
        rows = qMin(rows, column.texts.size());
    return rows;
}

// Room for `units` UTF-16 units more in `out`, grown geometrically so that a long list is written in
// linear time; returns where to write.
char* makeRoom(QByteArray& out, qsizetype units)
{
    // Six bytes cover the longest thing one unit becomes: "&amp;" is five, UTF-8 at most three.
    const qsizetype needed = out.size() + units * 6;
    if (out.capacity() < needed)
        out.reserve(qMax(needed, 2 * out.capacity()));
    const qsizetype old = out.size();
    out.resize(needed);
    return out.data() + old;
}

void putCodePoint(char*& p, char32_t c)
{
    if (c < 0x80) {
        *p++ = char(c);
    } else if (c < 0x800) {
        *p++ = char(0xC0 | (c >> 6));
        *p++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = char(0xE0 | (c >> 12));
        *p++ = char(0x80 | ((c >> 6) & 0x3F));
        *p++ = char(0x80 | (c & 0x3F));
    } else {
        *p++ = char(0xF0 | (c >> 18));
        *p++ = char(0x80 | ((c >> 12) & 0x3F));
        *p++ = char(0x80 | ((c >> 6) & 0x3F));
        *p++ = char(0x80 | (c & 0x3F));
    }
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

enum class Form { Plain, Xml };

// The text as UTF-8, in one pass. Plain: a surrogate without its other half becomes U+FFFD, as Qt's own
// conversion does. Xml: "&", "<", ">" and CR escaped, and every character XML 1.0 cannot hold (a control
// character, a lone surrogate, U+FFFE, U+FFFF) left out, since one would make the document unreadable.
void appendUtf8(QByteArray& out, QStringView text, Form form)
{
    char* const start = makeRoom(out, text.size());
    char* p = start;
    const auto put = [&p](const char* s) {
        while (*s)
            *p++ = *s++;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        else if (QChar::isSurrogate(c))
            c = form == Form::Xml ? 0 : 0xFFFD;
        if (form == Form::Xml) {
            if (c == u'&') {
                put("&amp;");
                continue;
            }
            if (c == u'<') {
                put("&lt;");
                continue;
            }
            if (c == u'>') {
                put("&gt;");
                continue;
            }
            if (c == u'\r') { // a reader would take it for a line feed
                put("&#13;");
                continue;
            }
            if (!isXmlChar(c))
                continue;
        }
        putCodePoint(p, c);
    }
    out.resize(out.size() - (text.size() * 6 - (p - start)));
}

bool needsQuotes(QStringView field)
{
    for (QChar c : field)
        if (c == u'\t' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

// A field that begins with a quote is quoted too (needsQuotes sees it), so the reader never takes a plain
// field for the start of a quoted one.
void appendField(QByteArray& out, QStringView field)
{
    if (!needsQuotes(field)) {
        appendUtf8(out, field, Form::Plain);
        return;
    }
    out += '"';
    qsizetype from = 0;
    for (qsizetype quote = field.indexOf(u'"'); quote >= 0; quote = field.indexOf(u'"', from)) {
        appendUtf8(out, field.mid(from, quote - from + 1), Form::Plain);
        out += '"';
        from = quote + 1;
    }
    appendUtf8(out, field.mid(from), Form::Plain);
    out += '"';
}

void appendElement(QByteArray& out, const char* indent, const char* name, QStringView text)
{
    out += indent;
    out += '<';
    out += name;
    out += '>';
    appendUtf8(out, text, Form::Xml);
    out += "</";
    out += name;
    out += ">\n";
}

// Delimited text: the header line (none when empty), then one row a line, its fields separated by tabs.
QByteArray delimited(std::initializer_list<Column> columns, const char* header)
{
    const qsizetype rows = rowCount(columns);
    QByteArray out;
    // Most words are short and ASCII: one reservation covers them, the rest grows geometrically.
    out.reserve(32 + rows * 12 * qsizetype(columns.size()));
    out += header;
    for (qsizetype i = 0; i < rows; ++i) {
        bool first = true;
        for (const Column& column : columns) {
            if (!first)
                out += '\t';
            first = false;
            appendField(out, column.texts.at(i));
        }
        out += "\r\n";
    }
    return out;
}

QByteArray vocabularyFile(std::initializer_list<Column> columns, const QString& title)
{
    // Written by hand rather than through QXmlStreamWriter, which takes some ten times as long for a long
    // list (2 s for 10^6 pairs); the only text from outside is escaped by appendUtf8.
    const qsizetype rows = rowCount(columns);
    QByteArray out;
    out.reserve(512 + rows * 100 * qsizetype(columns.size()));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kvtml version=\"2.0\">\n"
           " <information>\n"
           "  <generator>Lexomand</generator>\n";
    appendElement(out, "  ", "title", title);
    out += " </information>\n"
           " <identifiers>\n";
    int id = 0;
    for (const Column& column : columns) {
        out += "  <identifier id=\"";
        out += QByteArray::number(id++);
        out += "\">\n";
        appendElement(out, "   ", "name", column.name);
        if (column.locale) {
            out += "   <locale>";
            out += column.locale;
            out += "</locale>\n";
        }
        out += "  </identifier>\n";
    }
    out += " </identifiers>\n"
           " <entries>\n";
    for (qsizetype i = 0; i < rows; ++i) {
        out += "  <entry id=\"";
        out += QByteArray::number(i);
        out += "\">\n";
        id = 0;
        for (const Column& column : columns) {
            out += "   <translation id=\"";
            out += QByteArray::number(id++);
            out += "\">\n";
            appendElement(out, "    ", "text", column.texts.at(i));
            out += "   </translation>\n";
        }
        out += "  </entry>\n";
    }
    out += " </entries>\n"
           "</kvtml>\n";
    return out;
}
} // namespace

namespace {
QByteArray pairsTabSeparated(Texts answers, Texts questions)
{
    // Names our importer (and a person opening the file in a spreadsheet) takes for the columns' names.
    return delimited({{answers, u"German"}, {questions, u"English"}}, "German\tEnglish\r\n");
}

QByteArray pairsKvtml(Texts answers, Texts questions, const QString& title)
{
    return vocabularyFile({{answers, u"German", "de"}, {questions, u"English", "en"}}, title);
}
} // namespace

QByteArray tabSeparated(const QStringList& answers, const QStringList& questions)
{
    return pairsTabSeparated(answers, questions);
}

QByteArray tabSeparated(const TextColumn& answers, const TextColumn& questions)
{
    return pairsTabSeparated(answers, questions);
}

QByteArray lines(const QStringList& entries)
{
    return delimited({{entries, {}}}, "");
}

QByteArray kvtml(const QStringList& answers, const QStringList& questions, const QString& title)
{
    return pairsKvtml(answers, questions, title);
}

QByteArray kvtml(const TextColumn& answers, const TextColumn& questions, const QString& title)
{
    return pairsKvtml(answers, questions, title);
}

QByteArray kvtml(const QStringList& entries, const QString& title)
{
    return vocabularyFile({{entries, title}}, title);
}
} // namespace listExport
