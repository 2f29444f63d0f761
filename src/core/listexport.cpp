#include "core/listexport.h"

namespace listExport {
namespace {
// Both sides are read pair by pair; lists of unequal length (which a caller should never pass) give only
// the pairs that have both sides, never a read past the end.
qsizetype pairCount(const QStringList& answers, const QStringList& questions)
{
    return qMin(answers.size(), questions.size());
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
} // namespace

QByteArray tabSeparated(const QStringList& answers, const QStringList& questions)
{
    const qsizetype pairs = pairCount(answers, questions);
    QByteArray out;
    // Most words are short and ASCII: one reservation covers them, the rest grows geometrically.
    out.reserve(32 + pairs * 24);
    // Names our importer (and a person opening the file in a spreadsheet) takes for the columns' names.
    out += "German\tEnglish\r\n";
    for (qsizetype i = 0; i < pairs; ++i) {
        appendField(out, answers.at(i));
        out += '\t';
        appendField(out, questions.at(i));
        out += "\r\n";
    }
    return out;
}

QByteArray kvtml(const QStringList& answers, const QStringList& questions, const QString& title)
{
    // Written by hand rather than through QXmlStreamWriter, which takes some ten times as long for a long
    // list (2 s for 10^6 pairs); the only text from outside is escaped by appendUtf8.
    const qsizetype pairs = pairCount(answers, questions);
    QByteArray out;
    out.reserve(512 + pairs * 200);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kvtml version=\"2.0\">\n"
           " <information>\n"
           "  <generator>Lexomand</generator>\n";
    appendElement(out, "  ", "title", title);
    out += " </information>\n"
           " <identifiers>\n"
           "  <identifier id=\"0\">\n"
           "   <name>German</name>\n"
           "   <locale>de</locale>\n"
           "  </identifier>\n"
           "  <identifier id=\"1\">\n"
           "   <name>English</name>\n"
           "   <locale>en</locale>\n"
           "  </identifier>\n"
           " </identifiers>\n"
           " <entries>\n";
    for (qsizetype i = 0; i < pairs; ++i) {
        out += "  <entry id=\"";
        out += QByteArray::number(i);
        out += "\">\n"
               "   <translation id=\"0\">\n";
        appendElement(out, "    ", "text", answers.at(i));
        out += "   </translation>\n"
               "   <translation id=\"1\">\n";
        appendElement(out, "    ", "text", questions.at(i));
        out += "   </translation>\n"
               "  </entry>\n";
    }
    out += " </entries>\n"
           "</kvtml>\n";
    return out;
}
} // namespace listExport
