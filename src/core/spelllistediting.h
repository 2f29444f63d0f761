#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The rules of the Spelling list editor's Add and Remove procedures over a single-column list. Entries are
// compared exactly (case-sensitive); trimming removes spaces only.
namespace spellListEditing {

// How often each entry stands in the list, so that the duplicate check of one Add costs no scan of a long
// list. The rows stay with the caller.
class EntryIndex
{
public:
    void clear();
    void rebuild(const QStringList& entries);
    void add(const QString& entry);
    void remove(const QString& entry);
    bool contains(const QString& entry) const;

private:
    QHash<QString, int> m_counts;
};

enum class EntryCase {
    Empty,     // the field is the empty text (a field of spaces is not): refused without a word
    NewEntry,  // the trimmed text is not in the list: added
    Duplicate, // the trimmed text is in the list: refused with a message
};

struct EntryCheck
{
    EntryCase entryCase = EntryCase::Empty;
    QString entry; // the field's text without the spaces at both ends
};

EntryCheck checkEntry(const EntryIndex& index, const QString& fieldText);

// The row a new entry takes: just after the selected row, or at the end when no row (-1) is selected.
int rowForNewEntry(int selectedRow, int rowCount);
// The row selected after row removedRow was removed from a list that now has rowCount rows: the row that
// moved into its place, the new last row when the last was removed, -1 when the list is empty.
int rowAfterRemoval(int removedRow, int rowCount);
} // namespace spellListEditing
