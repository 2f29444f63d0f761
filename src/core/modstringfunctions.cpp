/*
 * Tests and trims text by plain character comparison, independent of locale.
 */
#include "core/modstringfunctions.h"

namespace modStringFunctions {
bool isUpperLetterAt(const QString& text, int position)
{
    if (position < 1 || position > text.size()) return false;
    const QChar c = text.at(position - 1);
    return c >= u'A' && c <= u'Z';
}

QString trimSpaces(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    qsizetype start = 0;
    // The end was trimmed first and bounds this loop, so a text of spaces only stops at 0 and
    // yields an empty string.
    while (start < end && text.at(start) == u' ')
        ++start;
    return text.mid(start, end - start);
}

QString leftTrimSpaces(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}
} // namespace modStringFunctions
