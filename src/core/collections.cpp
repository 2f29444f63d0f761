/*
 * Appends a pair to two parallel lists only when inserting it makes the set of recorded pairs
 * grow, so one hash operation both checks and records.
 */
#include "core/collections.h"

namespace collections {
void addUniquePair(QStringList& answers, QStringList& questions, PairSet& recorded, const QString& answer,
                   const QString& question)
{
    const qsizetype before = recorded.size();
    recorded.insert({answer, question});
    if (recorded.size() == before)
        return;
    answers.append(answer);
    questions.append(question);
}

void clearCollection(QStringList& collection)
{
    collection.clear();
}
} // namespace collections
