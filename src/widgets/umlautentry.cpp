#include "widgets/umlautentry.h"

#include "core/germanwords.h"

#include <QLineEdit>

namespace germanWords {
void insertSpecialChar(QLineEdit* field, int keyCode, int modifierMask)
{
    const QChar c = specialChar(keyCode, modifierMask);
    if (c.isNull() || !field)
        return;
    // In front of a selection, which stays: moving the caret there drops the selection first. Inserting
    // (not setting the whole text) keeps the field's undo history and signals an edit, as typing does.
    const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->setCursorPosition(caret);
    field->insert(QString(c));
}
} // namespace germanWords
