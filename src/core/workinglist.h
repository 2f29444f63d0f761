#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/textlist.h"

// A list of texts that reads, removes or moves to the end its text at any position in O(log n), so that a
// drill over 10^6 pairs books an answer without shifting the texts behind it. Positions count from 0 as in
// QList, and the order is exactly that of a QStringList given the same removals and moves.
// The texts stay where they are, in one block (core/textlist.h); slots that never move name them, and a
// Fenwick tree over the slots still in use finds the slot of a position. Moving a text to the end gives it
// a new slot; freed slots are dropped once they outnumber the texts, so the slots never exceed about twice
// the texts.
class WorkingList
{
public:
    WorkingList() = default;
    explicit WorkingList(const QStringList& texts);
    // Shares the list's block: a list read as a TextList is drilled without a string for each text.
    explicit WorkingList(TextList texts);

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The text at position i, 0 <= i < size().
    QString at(qsizetype i) const;
    // Where the text at position i, 0 <= i < size(), stood in the list this one was made from.
    qsizetype originOf(qsizetype i) const;
    // Removes the text at position i; a position outside the list changes nothing.
    void removeAt(qsizetype i);
    // Moves the text at position i behind all the others; a position outside the list changes nothing.
    void moveToEnd(qsizetype i);
    void clear();
    // The texts in order, as a plain list (O(n)).
    QStringList toList() const;

private:
    qsizetype slotOf(qsizetype i) const;
    qsizetype countUpTo(qsizetype slotCount) const;
    void addAt(qsizetype slot, int step);
    qsizetype textOf(qsizetype slot) const;
    void appendSlot(qsizetype text);
    void freeSlot(qsizetype slot);
    void rebuild();
    void compactIfSparse();

    TextList m_texts;
    // Slot k holds text m_slots[k] of m_texts while m_inUse[k] is set; until a text is moved, slot k holds
    // text k and m_slots is empty.
    std::vector<int> m_slots;
    qsizetype m_slotCount = 0;
    std::vector<bool> m_inUse;
    std::vector<int> m_tree; // Fenwick tree over m_inUse, 1-based: m_tree[k] counts slots (k - lowbit(k), k]
    qsizetype m_count = 0;
};
