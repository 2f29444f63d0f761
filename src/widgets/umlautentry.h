#pragma once

class QLineEdit;

namespace germanWords {
// Alt+A/O/U/S insert ä ö ü ß, Alt+Shift Ä Ö Ü ß, at the caret or in front of a selection (which stays);
// the caret then follows the new character. Any other key or mask changes nothing. The field signals the
// change (textChanged, textEdited) and can undo it, as for typing.
void insertSpecialChar(QLineEdit* field, int keyCode, int modifierMask);
} // namespace germanWords
