/*
 * Small functions on UTF-16 text that share no state and return new values, leaving their argument
 * as it was.
 */
#include "core/textrules.h"

namespace textRules {
bool isUpperLetterAt(const QString& text, int position)
{
    if (position < 1 || position > text.size())
        return false;
    const QChar c = text.at(position - 1);
    // Positions count UTF-16 units, so a pair is judged as a whole only from its first half; a
    // position on the second half gives false.
    if (c.isHighSurrogate() && position < text.size() && text.at(position).isLowSurrogate())
        return QChar::isUpper(QChar::surrogateToUcs4(c, text.at(position)));
    return c.isUpper();
}

QString typeableForm(const QString& text)
{
    // Composing comes first, so that "a" with a combining diaeresis is already one "ä" when the
    // units are looked at singly.
    QString form = text.normalized(QString::NormalizationForm_C);
    qsizetype at = 0;
    while (at < form.size() && form.at(at).unicode() < 0x80)
        ++at;
    if (at == form.size())
        return form; // plain ASCII, the usual case
    QString plain;
    // The 2 spare units let one "…" become three dots without a reallocation; more of them just
    // make the string grow.
    plain.reserve(form.size() + 2);
    plain.append(QStringView(form).left(at));
    for (; at < form.size(); ++at) {
        const char16_t c = form.at(at).unicode();
        switch (c) {
        case u'\u2018': // ‘
        case u'\u2019': // ’
        case u'\u201A': // ‚
            plain.append(u'\'');
            break;
        case u'\u201C': // “
        case u'\u201D': // ”
        case u'\u201E': // „
            plain.append(u'"');
            break;
        case u'\u2013': // –
        case u'\u2014': // —
            plain.append(u'-');
            break;
        case u'\u2026': // …
            plain.append(QLatin1String("..."));
            break;
        case u'\u00A0': // no-break space
        case u'\u202F': // narrow no-break space
            plain.append(u' ');
            break;
        default:
            // Surrogates match no case above, so both halves of a pair pass through here in order
            // and stay together.
            plain.append(QChar(c));
        }
    }
    return plain;
}

QString trimSpaces(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    qsizetype start = 0;
    while (start < end && text.at(start) == u' ')
        ++start;
    // For "  a b " end is 5 and start 2, which gives the 3 characters "a b". A text of spaces
    // alone brings end to 0, and the result is empty.
    return text.mid(start, end - start);
}

QString leftTrimSpaces(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}
} // namespace textRules
