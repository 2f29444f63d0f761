/*
 * Keeps two parallel lists free of repeated pairs by a linear scan before both are appended to.
 */
#include "core/modcollectionfunctions.h"

namespace modCollectionFunctions {
void addUniquePair(QStringList& answers, QStringList& questions, const QString& answer,
                   const QString& question)
{
    // The shorter length bounds the scan, so lists of unequal length are never indexed past their
    // end.
    const qsizetype pairs = std::min(answers.size(), questions.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        if (answers[i] == answer && questions[i] == question)
            return;
    }
    answers.append(answer);
    questions.append(question);
}

void clearCollection(QStringList& collection)
{
    collection.clear();
}
} // namespace modCollectionFunctions
