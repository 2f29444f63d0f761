#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/textlist.h"

// The lookups of the Word Finder and the Article Finder.
namespace wordSearch {
// The form in which texts are compared without regard to case: each character through Unicode's simple
// case folding, so that "Ä" matches "ä", "Σ" matches "σ" and capital sharp s ("ẞ") matches "ß". A
// character never becomes two: "ß" does not match "ss", so "STRASSE" does not find "Straße" and "masse"
// does not find "Maße".
QString foldCase(const QString& text);

// True when part occurs anywhere in text, compared folded; the empty part occurs in every text.
bool containsIgnoringCase(const QString& text, const QString& part);

// One side of a list for many searches: the texts lie in one block with their starts, so a search is one
// scan of that block, not one per text, and no folded copy of the list is kept beside it.
class SideIndex
{
public:
    SideIndex();
    explicit SideIndex(const QStringList& texts);
    // Shares the list's block and starts.
    explicit SideIndex(const TextList& texts);

    // The rows (from 0, in list order, each once) whose text contains part as containsIgnoringCase
    // decides; no rows for the empty part.
    QList<int> rowsContaining(const QString& part) const;
    int size() const { return int(m_starts.size()) - 1; }

private:
    QString m_block;           // the texts as they are, shared with the list they come from
    QList<qsizetype> m_starts; // where each text begins in m_block; last, the end of m_block
};

// The entries that are nouns by germanWords::isNoun, in their order, duplicates kept.
QStringList nounsOf(const QStringList& entries);

// The nouns of a list, ready to be looked up by the noun alone.
class NounIndex
{
public:
    NounIndex();
    // nouns: entries that are nouns by isNoun, without blanks in front (as a list reader gives them).
    explicit NounIndex(const QStringList& nouns);
    explicit NounIndex(const TextList& nouns);

    // The index of the first noun whose text after its article ("der ", "die ", "das ") equals typed,
    // with the spaces around typed removed, compared folded; -1 when none does. The whole remainder must
    // match: "Hund" finds "der Hund" but neither "der Hund, die Hunde" nor "der Hundekorb", and
    // "der Hund" finds nothing.
    qsizetype find(const QString& typed) const;

private:
    TextList m_nouns; // shared with the list the nouns come from; compared folded as they are looked up
    bool m_blankInFront = false; // a noun with blanks in front (from a quoted field)
};
} // namespace wordSearch
