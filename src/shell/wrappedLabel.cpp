/*
 * Sets wrapping and text before width and least height, since heightForWidth() depends on both.
 */
#include "shell/wrappedLabel.h"

#include <QLabel>

void wrappedLabel::setText(QLabel* label, const QString& text, int width)
{
    label->setWordWrap(true);
    label->setText(text);
    label->setFixedWidth(width);
    label->setMinimumHeight(label->heightForWidth(width));
}
