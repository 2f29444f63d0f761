#pragma once

#include <QString>

class QDropEvent;
class QMimeData;

// Files dragged onto a window that opens word lists. A list is only ever read: the drop is taken as a copy,
// so a file manager that offers to move the file never deletes it after the drop.
namespace listDrops {
// The first local file of the drag whose name ends in ".txt" (exactly, as lists are named); empty when the
// drag holds none.
QString listPath(const QMimeData* data);

// Accepts the drag or drop as a copy when it holds a list and its source allows copying (true); otherwise
// ignores it, so no "drop here" cursor shows (false). Use for the drag's enter and move events and for the
// drop itself, with open false while the window takes no list.
bool acceptAsCopy(QDropEvent* event, bool open = true);
} // namespace listDrops
