#include "core/workinglist.h"

#include <bit>

namespace {
qsizetype lowBit(qsizetype k)
{
    return k & -k;
}
} // namespace

WorkingList::WorkingList(QStringList texts) : m_texts(std::move(texts))
{
    rebuild();
}

const QString& WorkingList::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < m_count);
    return m_texts.at(slotOf(i));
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
    QString text = std::move(m_texts[slot]);
    freeSlot(slot);
    appendSlot(std::move(text));
    compactIfSparse();
}

void WorkingList::clear()
{
    m_texts.clear();
    m_inUse.clear();
    m_tree.clear();
    m_count = 0;
}

QStringList WorkingList::toList() const
{
    if (qsizetype(m_texts.size()) == m_count)
        return m_texts; // no freed slot: shared, not copied
    QStringList texts;
    texts.reserve(m_count);
    for (qsizetype slot = 0; slot < m_texts.size(); ++slot) {
        if (m_inUse[size_t(slot)])
            texts.append(m_texts.at(slot));
    }
    return texts;
}

qsizetype WorkingList::slotOf(qsizetype i) const
{
    // The first slot at which the count of slots in use reaches i + 1, found by halving steps: slots
    // 1..found (1-based) always hold fewer than i + 1 texts, and `left` is what is still to count past them.
    const qsizetype slotCount = m_texts.size();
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
    const qsizetype slotCount = m_texts.size();
    for (qsizetype k = slot + 1; k <= slotCount; k += lowBit(k))
        m_tree[size_t(k)] += step;
}

void WorkingList::appendSlot(QString text)
{
    m_texts.append(std::move(text));
    m_inUse.push_back(true);
    // The new node covers the slots (k - lowbit(k), k]: the new one and those already counted below it.
    const qsizetype k = m_texts.size();
    m_tree.resize(size_t(k) + 1);
    m_tree[size_t(k)] = int(1 + countUpTo(k - 1) - countUpTo(k - lowBit(k)));
    ++m_count;
}

void WorkingList::freeSlot(qsizetype slot)
{
    addAt(slot, -1);
    m_inUse[size_t(slot)] = false;
    m_texts[slot] = QString(); // the text's memory goes now, not at the next compaction
    --m_count;
}

void WorkingList::rebuild()
{
    // Every slot in use: each node counts its whole range.
    const qsizetype slotCount = m_texts.size();
    m_inUse.assign(size_t(slotCount), true);
    m_tree.assign(size_t(slotCount) + 1, 0);
    for (qsizetype k = 1; k <= slotCount; ++k)
        m_tree[size_t(k)] = int(lowBit(k));
    m_count = slotCount;
}

void WorkingList::compactIfSparse()
{
    // Each compaction costs the slots, and at least half of them were freed since the last one.
    const qsizetype freed = m_texts.size() - m_count;
    if (freed <= m_count + 64)
        return;
    QStringList texts;
    texts.reserve(m_count);
    for (qsizetype slot = 0; slot < m_texts.size(); ++slot) {
        if (m_inUse[size_t(slot)])
            texts.append(std::move(m_texts[slot]));
    }
    m_texts = std::move(texts);
    rebuild();
}
