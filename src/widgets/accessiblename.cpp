/*
 * Gives controls the names and descriptions that assistive tools read, with access-key marks
 * stripped.
 */
#include "widgets/accessiblename.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

namespace accessibleName {
QString spoken(const QString& text)
{
    QString plain = text;
    // A placeholder shields each literal "&&" while single marks go: "&Salt && Pepper" becomes
    // "Salt & Pepper".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(u'&');
    plain.replace(u'\x01', u'&');
    return plain.simplified();
}

void nameAfter(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    if (!qobject_cast<QLineEdit*>(field) || field->parentWidget() != label->parentWidget())
        field->setAccessibleName(spoken(label->text()));
}

void announce(QWidget* field, const QString& text)
{
    field->setAccessibleDescription(text);
    // Sent after the description is set, so a reader that queries it gets the new text.
    QAccessibleEvent event(field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
} // namespace accessibleName
