#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace germanWords {
// A noun entry: at least five characters once spaces are trimmed, and after leading spaces one of the
// articles "der ", "die ", "das " (lower case, one space).
bool isNoun(QStringView text);
// The text without its first four characters when it is a noun entry, else the empty text. Callers pass
// texts without leading spaces.
QString stripArticle(const QString& text);
// True when an entry equals the text, or holds the same noun under any article ("die Hund" for "der Hund").
// Entries that are not nouns never match by their noun; a text that is not a noun matches only an equal
// entry.
bool nounInList(const QStringList& entries, const QString& text);
// The character that Alt+A/O/U/S type: ä ö ü ß with Alt alone, Ä Ö Ü ß with Alt+Shift; a null QChar for
// any other key or modifier mask.
QChar specialChar(int keyCode, int modifierMask);
} // namespace germanWords
