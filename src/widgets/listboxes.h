#pragma once

#include <QString>

class QListWidget;

namespace listBoxes {
// Whether some row equals the text: exactly, or when exact is false, after both are lower-cased.
bool listContains(const QListWidget* list, const QString& text, bool exact);
// The first such row, -1 when none (also for an empty list).
int listIndexOf(const QListWidget* list, const QString& text, bool exact);
// Puts the text into the row at index (-1: the current row). The other rows keep their places; an index
// outside the list changes nothing. The selection is left to the caller.
void replaceListItem(QListWidget* list, const QString& text, int index = -1);
} // namespace listBoxes
