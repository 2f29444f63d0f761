#pragma once

#include <QString>

namespace modStringFunctions {
// True when the character at the 1-based position is "A".."Z"; false for a position outside the text and
// for any other character, accented capitals included.
bool isUpperLetterAt(const QString& text, int position);
// Remove spaces (U+0020 only, never tabs) on both sides / on the left.
QString trimSpaces(const QString& text);
QString leftTrimSpaces(const QString& text);
} // namespace modStringFunctions
