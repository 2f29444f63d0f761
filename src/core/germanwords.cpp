#include "core/germanwords.h"

#include "core/keycodes.h"

namespace germanWords {

bool isNoun(QStringView text)
{
    // Looked at in place: the Article Finder asks this of every entry of a list.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    if (end - start < 5)
        return false;
    // "der ", "die " or "das ", compared letter by letter: a call for each entry of a long list.
    const QChar* a = text.data() + start;
    if (a[0] != u'd' || a[3] != u' ')
        return false;
    return (a[1] == u'e' && a[2] == u'r') || (a[1] == u'i' && a[2] == u'e') || (a[1] == u'a' && a[2] == u's');
}

QString stripArticle(const QString& text)
{
    return isNoun(text) ? text.mid(4) : QString();
}

bool nounInList(const QStringList& entries, const QString& text)
{
    const QString noun = stripArticle(text);
    for (const QString& entry : entries) {
        if (entry == text || (!noun.isEmpty() && stripArticle(entry) == noun))
            return true;
    }
    return false;
}

QChar specialChar(int keyCode, int modifierMask)
{
    using namespace keycodes;
    if (modifierMask != altMask && modifierMask != (altMask | shiftMask))
        return {};
    const bool shift = modifierMask & shiftMask;
    switch (keyCode) {
    case vkA:
        return QChar(shift ? 0x00C4 : 0x00E4);
    case vkO:
        return QChar(shift ? 0x00D6 : 0x00F6);
    case vkU:
        return QChar(shift ? 0x00DC : 0x00FC);
    case vkS:
        return QChar(0x00DF); // ß has no capital in use
    default:
        return {};
    }
}
} // namespace germanWords
