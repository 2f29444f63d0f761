#include "lists/modGerLanguage.h"

#include "lists/modStringFunctions.h"

#include <QLineEdit>

namespace modGerLanguage {
namespace {
// The character for a key and modifier mask, or a null QChar when the combination inserts nothing.
QChar specialChar(int keyCode, int modifierMask)
{
    if (modifierMask != 4 && modifierMask != 5) return {};
    const bool shift = modifierMask == 5;
    switch (keyCode) {
    case 65:
        return QChar(shift ? 0x00C4 : 0x00E4);
    case 79:
        return QChar(shift ? 0x00D6 : 0x00F6);
    case 85:
        return QChar(shift ? 0x00DC : 0x00FC);
    case 83:
        return QChar(0x00DF); // ß has no capital in use
    default:
        return {};
    }
}
} // namespace

bool isNoun(const QString& text)
{
    if (modStringFunctions::trimSpaces(text).size() < 5) return false;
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
        if (entry == text || (!noun.isEmpty() && stripArticle(entry) == noun)) return true;
    }
    return false;
}

void insertSpecialChar(QLineEdit* field, int keyCode, int modifierMask)
{
    const QChar c = specialChar(keyCode, modifierMask);
    if (c.isNull() || !field) return;
    // In front of a selection, which stays: moving the caret there drops the selection first. Inserting
    // (not setting the whole text) keeps the field's undo history and signals an edit, as typing does.
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->setCursorPosition(caret);
    field->insert(QString(c));
}
} // namespace modGerLanguage
