#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;

namespace modGerLanguage {
// A noun entry: at least five characters once spaces are trimmed, and after leading spaces one of the
// articles "der ", "die ", "das " (lower case, one space).
bool isNoun(const QString& text);
// The text without its first four characters when it is a noun entry, else the empty text. Callers pass
// texts without leading spaces.
QString stripArticle(const QString& text);
// True when an entry equals the text, or holds the same noun under any article ("die Hund" for "der Hund").
// Entries that are not nouns never match by their noun; a text that is not a noun matches only an equal
// entry.
bool nounInList(const QStringList& entries, const QString& text);
// Alt+A/O/U/S (mask 4) insert ä ö ü ß, Alt+Shift (mask 5) Ä Ö Ü ß, at the caret or in front of a selection
// (which stays); the caret then follows the new character. Any other key or mask changes nothing.
// The field signals the change (textChanged, textEdited) and can undo it, as for typing.
void insertSpecialChar(QLineEdit* field, int keyCode, int modifierMask);
} // namespace modGerLanguage
