/*
 * Sorts lists into kinds by how their first field begins; the encode and decode hooks hand text
 * back unchanged.
 */
#include "core/listformat.h"

namespace listFormat {
QString listKind(const QString& firstField)
{
    // Case matters, and whatever follows the "#" is ignored.
    if (firstField.startsWith(QLatin1String("Lexomand#")))
        return QStringLiteral("Double");
    if (firstField.startsWith(QLatin1String("Lexomand-Single#")))
        return QStringLiteral("Single");
    return QStringLiteral("False");
}

QString encodeField(const QString& text)
{
    return text;
}

QString decodeField(const QString& text)
{
    return text;
}
} // namespace listFormat
