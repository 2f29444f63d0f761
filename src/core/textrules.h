#pragma once

#include <QString>

namespace textRules {
// True when the character at the 1-based position is an upper-case letter: "A".."Z", and the German
// capitals "Ä", "Ö", "Ü" with every other upper-case letter. False for a position outside the text and for
// anything else (lower case, digits, spaces, marks). A character outside the basic plane counts whole.
bool isUpperLetterAt(const QString& text, int position);
// The text as the learner can type it, for comparing answers: composed Unicode (NFC), so that an umlaut
// stored as a letter and a combining mark matches the one key, and the typographic look-alikes of keyboard
// characters as those characters: ’ ‘ ‚ as ', “ ” „ as ", – — as -, … as ..., a no-break space as a space.
QString typeableForm(const QString& text);
// Remove spaces (U+0020 only, never tabs) on both sides / on the left.
QString trimSpaces(const QString& text);
QString leftTrimSpaces(const QString& text);
} // namespace textRules
