/*
 * Recognises German nouns by a leading lower-case article and maps Alt key combinations to umlauts
 * and ß. nounInList relies on stripArticle, which relies on isNoun.
 */
#include "core/modgerlanguage.h"

#include "core/keycodes.h"
#include "core/modstringfunctions.h"

namespace modGerLanguage {

bool isNoun(const QString& text)
{
    // Four characters for the article and its space plus at least one of the noun; "der " trims to
    // three and fails.
    if (modStringFunctions::trimSpaces(text).size() < 5)
        return false;
    const QString start = modStringFunctions::leftTrimSpaces(text).left(4);
    return start == u"der " || start == u"die " || start == u"das ";
}

QString stripArticle(const QString& text)
{
    return isNoun(text) ? text.mid(4) : QString();
}

bool nounInList(const QStringList& entries, const QString& text)
{
    const QString noun = stripArticle(text);
    for (const QString& entry : entries) {
        // Nouns match whatever their article, so "die See" finds "der See". The empty check
        // matters because every entry without an article also strips to an empty string.
        if (entry == text || (!noun.isEmpty() && stripArticle(entry) == noun))
            return true;
    }
    return false;
}

QChar specialChar(int keyCode, int modifierMask)
{
    using namespace keycodes;
    // The mask must match exactly; any further modifier bit gives a null QChar.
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
} // namespace modGerLanguage
