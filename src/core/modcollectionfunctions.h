#pragma once

#include <QString>
#include <QStringList>

// Collections are QStringLists; item i of a collection is index i - 1 here.
namespace modCollectionFunctions {
// Appends the pair to the two collections kept in step, unless they already hold it (both sides equal,
// case-sensitive). Two pairs that share one side are both kept.
void addUniquePair(QStringList& answers, QStringList& questions, const QString& answer,
                   const QString& question);
void clearCollection(QStringList& collection);
} // namespace modCollectionFunctions
