/*
 * Builds a default button owned by its dialog, and a centring row without a parent, which the
 * caller must add to a layout.
 */
#include "widgets/dialogparts.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton* dialogParts::defaultButton(QWidget* dialog, const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setDefault(true);
    button->setMinimumWidth(90);
    return button;
}

QHBoxLayout* dialogParts::centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    // Equal stretches on both sides share the spare width.
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}
