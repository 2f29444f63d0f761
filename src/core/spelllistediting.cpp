/*
 * Decides whether an entry may join a list and which row is selected or filled next. EntryIndex
 * holds only counts, so each row added or removed must also be reported to it, or checkEntry
 * judges by stale data.
 */
#include "core/spelllistediting.h"

#include "core/textrules.h"

#include <algorithm>

namespace spellListEditing {

void EntryIndex::clear()
{
    m_counts.clear();
}

void EntryIndex::rebuild(const QStringList& entries)
{
    m_counts.clear();
    m_counts.reserve(entries.size());
    for (const QString& entry : entries)
        ++m_counts[entry];
}

void EntryIndex::add(const QString& entry)
{
    ++m_counts[entry];
}

void EntryIndex::remove(const QString& entry)
{
    const auto found = m_counts.find(entry);
    if (found == m_counts.end())
        return;
    // Erased at zero because contains looks for the key, not its count; an entry listed twice
    // stays a duplicate after one removal.
    if (--*found <= 0)
        m_counts.erase(found);
}

bool EntryIndex::contains(const QString& entry) const
{
    return m_counts.contains(entry);
}

EntryCheck checkEntry(const EntryIndex& index, const QString& fieldText)
{
    if (fieldText.isEmpty())
        return {};
    EntryCheck check;
    check.entry = textRules::trimSpaces(fieldText);
    check.entryCase = index.contains(check.entry) ? EntryCase::Duplicate : EntryCase::NewEntry;
    return check;
}

int rowForNewEntry(int selectedRow, int rowCount)
{
    return selectedRow < 0 || selectedRow >= rowCount ? rowCount : selectedRow + 1;
}

int rowAfterRemoval(int removedRow, int rowCount)
{
    // Removing row 4 of five leaves four rows, so min(4, 3) selects row 3.
    return rowCount <= 0 ? -1 : std::min(removedRow, rowCount - 1);
}
} // namespace spellListEditing
