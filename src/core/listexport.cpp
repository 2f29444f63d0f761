#include "core/listexport.h"

#include <QXmlStreamWriter>

namespace listExport {
namespace {
// Both sides are read pair by pair; lists of unequal length (which a caller should never pass) give only
// the pairs that have both sides, never a read past the end.
qsizetype pairCount(const QStringList& answers, const QStringList& questions)
{
    return qMin(answers.size(), questions.size());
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
        out += field.toUtf8();
        return;
    }
    out += '"';
    qsizetype from = 0;
    for (qsizetype quote = field.indexOf(u'"'); quote >= 0; quote = field.indexOf(u'"', from)) {
        out += field.mid(from, quote - from + 1).toUtf8();
        out += '"';
        from = quote + 1;
    }
    out += field.mid(from).toUtf8();
    out += '"';
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The text without the characters XML 1.0 cannot hold: control characters, a surrogate without its other
// half, U+FFFE and U+FFFF. The usual text has none and is passed on as it is.
QString xmlText(const QString& text)
{
    const auto fits = [](QChar c) { return c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xFFFE; };
    qsizetype i = 0;
    while (i < text.size() && fits(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString kept = text.left(i);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

void writeIdentifier(QXmlStreamWriter& xml, const char* id, const char* name, const char* locale)
{
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QLatin1StringView(id));
    xml.writeTextElement(QStringLiteral("name"), QLatin1StringView(name));
    xml.writeTextElement(QStringLiteral("locale"), QLatin1StringView(locale));
    xml.writeEndElement();
}

void writeTranslation(QXmlStreamWriter& xml, const QString& id, const QString& text)
{
    xml.writeStartElement(QStringLiteral("translation"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeTextElement(QStringLiteral("text"), xmlText(text));
    xml.writeEndElement();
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
    const qsizetype pairs = pairCount(answers, questions);
    QByteArray out;
    out.reserve(512 + pairs * 160);
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Lexomand"));
    xml.writeTextElement(QStringLiteral("title"), xmlText(title));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    writeIdentifier(xml, "0", "German", "de");
    writeIdentifier(xml, "1", "English", "en");
    xml.writeEndElement();

    const QString answerId = QStringLiteral("0");
    const QString questionId = QStringLiteral("1");
    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype i = 0; i < pairs; ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        writeTranslation(xml, answerId, answers.at(i));
        writeTranslation(xml, questionId, questions.at(i));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}
} // namespace listExport
