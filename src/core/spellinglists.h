#pragma once

#include <QString>

// The lists the Spelling Helper opens: single-column lists, whose entries are its words, and two-column
// lists, whose pairs are.
namespace spellingLists {

struct WordCount
{
    bool readable = false; // false when the file could not be read at all
    QString kind;          // "Single", "Double" or "False" (the kind its first field names)
    bool valid = false;    // a list of either kind whose every word is whole (a pair lacks no second field)
    qint64 words = 0;      // entries of a single-column list, pairs of a two-column one
};

// One read of a list, counting its words without keeping them. A file of neither kind is readable but not
// valid; so is a two-column list with an odd number of fields after its header.
WordCount countWords(const QString& path);
} // namespace spellingLists
