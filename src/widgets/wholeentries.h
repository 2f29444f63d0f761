#pragma once

#include <QtGlobal>

class QListView;

// Lets a list view show its longest entries whole: the view scrolls sideways (a horizontal scroll bar
// appears) as far as its longest entry reaches, and every entry shows whole as its tool tip.
// A list of uniform item sizes takes the width of one row for all rows (which one depends on Qt's version),
// so every row's size is widened to that of the entry with the most characters. That entry is found again
// only where rows change (all of them only on a reset, or when the longest goes), so an edit of a million-row
// list stays cheap. The view's model must be set before, and stay.
namespace wholeEntries {
void show(QListView* list);

// A model that tells the length of a row's text without making the text: a list of a million rows is
// searched for its longest entry in a few milliseconds instead of a tenth of a second.
class Lengths
{
public:
    virtual ~Lengths() = default;
    virtual qsizetype entryLength(int row) const = 0;
};
} // namespace wholeEntries
