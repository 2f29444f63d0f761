#pragma once

#include <QString>

#include <optional>

// The rules of the test options window that do not depend on its widgets.
namespace testOptionsRules {
// A count text as a number: optional sign, digits with an optional fraction ("12", "+3", "2.5", ".5",
// "5."); no blanks, exponents or group separators. Anything else gives no value.
std::optional<double> countValue(const QString& text);

// What the word-count field holds after a change: an empty text stays empty; a text that is not a
// number, a negative number, 0, or a number larger than pairCount becomes pairCount; any other number
// stays as typed (fractions included, Ok rounds them).
QString applyCountRule(const QString& text, int pairCount);

// The number of words Ok stores: pairCount with "All" or an empty field; otherwise the field's number
// rounded half to even (2.5 -> 2, 3.5 -> 4). A text that is not a usable count, or one that rounds
// below 1 ("0.4"), gives pairCount too, and the result never exceeds pairCount.
int wordCountOnOk(const QString& text, bool allPairs, int pairCount);

// The description of the chosen combination: a text key, and whether "Asks", a blank, the field's
// text and a blank go before that key's text.
struct Description
{
    QString key;
    bool asksCount;
};

// In test mode with random order, a words choice with an empty field reads as "All"; in sequential
// test mode it keeps the counted form.
Description description(bool random, bool practice, bool wordsChosen, bool fieldEmpty);
} // namespace testOptionsRules
