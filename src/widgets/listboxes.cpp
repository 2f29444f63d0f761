/*
 * Finds and replaces rows by their text, with one linear search behind both lookups.
 */
#include "widgets/listboxes.h"

#include <QListWidget>

namespace listBoxes {
bool listContains(const QListWidget* list, const QString& text, bool exact)
{
    return listIndexOf(list, text, exact) >= 0;
}

int listIndexOf(const QListWidget* list, const QString& text, bool exact)
{
    // Lowered once, outside the loop; each row's text is lowered as it is compared.
    const QString lowered = exact ? text : text.toLower();
    const int rows = list->count();
    for (int row = 0; row < rows; ++row) {
        const QString rowText = list->item(row)->text();
        if (exact ? rowText == text : rowText.toLower() == lowered)
            return row;
    }
    return -1;
}

void replaceListItem(QListWidget* list, const QString& text, int index)
{
    // Without a current row the index stays -1, item gives null and nothing changes.
    if (index == -1)
        index = list->currentRow();
    if (QListWidgetItem* item = list->item(index))
        item->setText(text);
}
} // namespace listBoxes
