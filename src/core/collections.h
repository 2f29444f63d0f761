#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// Collections are QStringLists; item i of a collection is index i - 1 here.
namespace collections {
using PairSet = QSet<std::pair<QString, QString>>;

// Appends the pair to the two collections kept in step, unless they already hold it (both sides equal,
// case-sensitive). Two pairs that share one side are both kept. `recorded` holds the pairs of the two
// collections and grows with them, so the check costs no scan; it starts empty with them.
void addUniquePair(QStringList& answers, QStringList& questions, PairSet& recorded, const QString& answer,
                   const QString& question);
void clearCollection(QStringList& collection);
} // namespace collections
