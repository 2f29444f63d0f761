#pragma once

#include <QString>

namespace listFormat {
// "Double" when the field begins with "Lexomand#", "Single" when it begins with "Lexomand-Single#",
// otherwise "False". Case-sensitive; whatever follows the header text is ignored.
QString listKind(const QString& firstField);

// Hooks between an entry and its line: every writer passes each entry through encodeField after the
// comma rule, the list editors' readers pass each field through decodeField before it. Both keep the text.
QString encodeField(const QString& text);
QString decodeField(const QString& text);
} // namespace listFormat
