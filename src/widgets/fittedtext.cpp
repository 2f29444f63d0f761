#include "widgets/fittedtext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <limits>

namespace {
const char* const largestProperty = "fittedTextLargestPoints";
const char* const heightProperty = "fittedTextHeight";
const char* const tallestProperty = "fittedTextTallestHeight";

bool fits(const QFont& font, const QString& text, const QSize& room)
{
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}
} // namespace

void fittedText::setLargestPoints(QLabel* label, int points, int tallestHeight)
{
    label->setProperty(largestProperty, points);
    label->setProperty(heightProperty, label->height());
    label->setProperty(tallestProperty, qMax(label->height(), tallestHeight));
    setText(label, label->text());
}

void fittedText::setText(QLabel* label, const QString& text)
{
    label->setWordWrap(true);
    const QVariant stored = label->property(largestProperty);
    const int largest = stored.isValid() ? stored.toInt() : label->font().pointSize();
    const QVariant height = label->property(heightProperty);
    if (height.isValid())
        label->resize(label->width(), height.toInt());
    QSize room = label->contentsRect().size();
    QFont font = label->font();
    int points = largest;
    for (; points > smallestPoints; --points) {
        font.setPointSize(points);
        if (fits(font, text, room))
            break;
    }
    font.setPointSize(points);
    if (!fits(font, text, room) && label->property(tallestProperty).isValid()) {
        const int frame = label->height() - room.height();
        const int needed = QFontMetrics(font)
                               .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                               .height();
        label->resize(label->width(), qMin(label->property(tallestProperty).toInt(), needed + frame));
        room = label->contentsRect().size();
    }
    label->setFont(font);
    label->setText(text);
    label->setToolTip(fits(font, text, room) ? QString() : text);
}

bool fittedText::isCut(const QWidget* control, const QString& text, int room)
{
    return QFontMetrics(control->font()).horizontalAdvance(text) > room;
}

void fittedText::tipWhenCut(QLabel* label)
{
    label->setToolTip(isCut(label, label->text(), label->contentsRect().width()) ? label->text() : QString());
}
