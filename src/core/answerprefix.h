#pragma once

#include <QString>

namespace answerPrefix {
// What is left of a typed text once it is cut from its end until it is a beginning of the answer
// (case-sensitive, character for character): the longest common beginning of the two. The empty text
// is a beginning of every answer. A surrogate pair is never split. The typed text is taken composed (NFC)
// and compared with the answer in typeable form (textRules), so the keys the learner has
// continue an answer written with a decomposed umlaut or typographic quotes; the text kept is the composed
// typed text.
QString keepAnswerBeginning(const QString& typed, const QString& answer);
} // namespace answerPrefix
