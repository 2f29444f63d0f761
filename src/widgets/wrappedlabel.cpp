#include "widgets/wrappedlabel.h"

#include <QLabel>

void wrappedLabel::setText(QLabel* label, const QString& text, int width)
{
    label->setWordWrap(true);
    label->setText(text);
    label->setFixedWidth(width);
    // An empty label has no height for a width (-1).
    label->setMinimumHeight(qMax(0, label->heightForWidth(width)));
}

void wrappedLabel::setText(QLabel* label, const QString& text)
{
    setText(label, text, label->width());
}
