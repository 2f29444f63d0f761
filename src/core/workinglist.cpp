#include "core/workinglist.h"

#include <bit>

#include "core/largeblocks.h"

namespace {
qsizetype lowBit(qsizetype k)
{
    return k & -k;
}
} // namespace

WorkingList::WorkingList(const QStringList& texts) : WorkingList(TextList(texts)) {}

WorkingList::WorkingList(TextList texts) : m_texts(std::move(texts)), m_slotCount(m_texts.size())
{
    rebuild();
}

QString WorkingList::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_count);
    return m_texts.at(textOf(slotOf(i)));
}

qsizetype WorkingList::originOf(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_count);
    return textOf(slotOf(i));
}

qsizetype WorkingList::textOf(qsizetype slot) const
{
    return m_slots.empty() ? slot : m_slots[size_t(slot)];
}

void WorkingList::removeAt(qsizetype i)
{
    if (i < 0 || i >= m_count)
        return;
    freeSlot(slotOf(i));
    compactIfSparse();
}

void WorkingList::moveToEnd(qsizetype i)
{
    // The last text is already behind all the others.
    if (i < 0 || i >= m_count - 1)
        return;
    const qsizetype slot = slotOf(i);
    const qsizetype text = textOf(slot);
    freeSlot(slot);
    appendSlot(text);
    compactIfSparse();
}

void WorkingList::clear()
{
    m_texts = TextList();
    m_slots.clear();
    m_slotCount = 0;
    m_inUse.clear();
    m_tree.clear();
    m_count = 0;
}

QStringList WorkingList::toList() const
{
    QStringList texts;
    texts.reserve(m_count);
    for (qsizetype slot = 0; slot < m_slotCount; ++slot) {
        if (m_inUse[size_t(slot)])
            texts.append(m_texts.at(textOf(slot)));
    }
    return texts;
}

qsizetype WorkingList::slotOf(qsizetype i) const
{
    // The first slot at which the count of slots in use reaches i + 1, found by halving steps: slots
    // 1..found (1-based) always hold fewer than i + 1 texts, and `left` is what is still to count past them.
    const qsizetype slotCount = m_slotCount;
    qsizetype found = 0;
    qsizetype left = i + 1;
    for (qsizetype step = std::bit_floor(size_t(slotCount)); step > 0; step /= 2) {
        const qsizetype next = found + step;
        if (next <= slotCount && m_tree[size_t(next)] < left) {
            found = next;
            left -= m_tree[size_t(next)];
        }
    }
    return found; // slot found + 1, 1-based
}

qsizetype WorkingList::countUpTo(qsizetype slotCount) const
{
    qsizetype count = 0;
    for (qsizetype k = slotCount; k > 0; k -= lowBit(k))
        count += m_tree[size_t(k)];
    return count;
}

void WorkingList::addAt(qsizetype slot, int step)
{
    const qsizetype slotCount = m_slotCount;
    for (qsizetype k = slot + 1; k <= slotCount; k += lowBit(k))
        m_tree[size_t(k)] += step;
}

void WorkingList::appendSlot(qsizetype text)
{
    if (m_slots.empty()) {
        // Until now each slot held the text of its own number.
        m_slots.resize(size_t(m_slotCount));
        for (size_t slot = 0; slot < m_slots.size(); ++slot)
            m_slots[slot] = int(slot);
    }
    m_slots.push_back(int(text));
    m_inUse.push_back(true);
    // The new node covers the slots (k - lowbit(k), k]: the new one and those already counted below it.
    const qsizetype k = ++m_slotCount;
    m_tree.resize(size_t(k) + 1);
    m_tree[size_t(k)] = int(1 + countUpTo(k - 1) - countUpTo(k - lowBit(k)));
    ++m_count;
}

void WorkingList::freeSlot(qsizetype slot)
{
    addAt(slot, -1);
    m_inUse[size_t(slot)] = false;
    --m_count;
}

void WorkingList::rebuild()
{
    // Every slot in use: each node counts its whole range.
    const qsizetype slotCount = m_slotCount;
    m_inUse.assign(size_t(slotCount), true);
    if (m_tree.capacity() < size_t(slotCount) + 1) {
        std::vector<int> tree;
        tree.reserve(size_t(slotCount) + 1);
        adviseLargePages(tree.data(), tree.capacity() * sizeof(int));
        m_tree = std::move(tree);
    }
    m_tree.assign(size_t(slotCount) + 1, 0);
    for (qsizetype k = 1; k <= slotCount; ++k)
        m_tree[size_t(k)] = int(lowBit(k));
    m_count = slotCount;
}

void WorkingList::compactIfSparse()
{
    // Each compaction costs the keptSlots, and at least half of them were freed since the last one.
    const qsizetype freed = m_slotCount - m_count;
    if (freed <= m_count + 64)
        return;
    std::vector<int> keptSlots;
    keptSlots.reserve(size_t(m_count));
    for (qsizetype slot = 0; slot < m_slotCount; ++slot) {
        if (m_inUse[size_t(slot)])
            keptSlots.push_back(int(textOf(slot)));
    }
    m_slots = std::move(keptSlots);
    m_slotCount = m_count;
    rebuild();
}
