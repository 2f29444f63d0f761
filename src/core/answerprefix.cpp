#include "core/answerprefix.h"

#include <algorithm>

QString answerPrefix::keepAnswerBeginning(const QString& typed, const QString& answer)
{
    const qsizetype limit = std::min(typed.size(), answer.size());
    qsizetype kept = 0;
    while (kept < limit && typed.at(kept) == answer.at(kept))
        ++kept;
    // A cut right after the first half of a surrogate pair would leave half a character.
    if (kept > 0 && kept < typed.size() && typed.at(kept - 1).isHighSurrogate()) --kept;
    return typed.left(kept);
}
