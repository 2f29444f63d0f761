/*
 * Fits label texts by measuring them as word-wrapped rectangles before showing them. The limits
 * live as dynamic properties on the label itself, so setLargestPoints stores them once and every
 * later setText starts again from them, not from the last result. A label without them starts at
 * its current font size and never changes height.
 */
#include "widgets/fittedtext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <limits>

namespace {
const char* const largestProperty = "fittedTextLargestPoints";
const char* const heightProperty = "fittedTextHeight";
const char* const tallestProperty = "fittedTextTallestHeight";
const char* const floorProperty = "fittedTextFloorPoints";

QRect wrappedRect(const QFont& font, const QString& text, int width)
{
    // The height is practically unbounded, so only the width shapes the wrapping; half of the
    // maximum keeps coordinate sums from overflowing.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                                           Qt::TextWordWrap, text);
}

bool fits(const QFont& font, const QString& text, const QSize& room)
{
    const QRect needed = wrappedRect(font, text, room.width());
    // Word wrap does not break inside a word, so a too long word shows up as excess width.
    return needed.width() <= room.width() && needed.height() <= room.height();
}
} // namespace

void fittedText::setLargestPoints(QLabel* label, int points, int tallestHeight, int floorPoints)
{
    label->setProperty(largestProperty, points);
    label->setProperty(floorProperty, qBound(smallestPoints, floorPoints, points));
    // Call this while the label has its resting height: setText returns to the height recorded
    // here.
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
    // Undoes the growth an earlier, longer text caused, before the room is measured.
    if (height.isValid())
        label->resize(label->width(), height.toInt());
    QSize room = label->contentsRect().size();
    QFont font = label->font();
    const QVariant floor = label->property(floorProperty);
    const int floorPoints = floor.isValid() ? floor.toInt() : smallestPoints;
    int points = largest;
    // With largest 12 and floor 8 this tries 12, 11, 10 and 9; 8 is then taken untested.
    for (; points > floorPoints; --points) {
        font.setPointSize(points);
        if (fits(font, text, room))
            break;
    }
    font.setPointSize(points);
    // A word wider than the line would be cut whatever the height: it alone takes the text below the floor.
    while (points > smallestPoints && wrappedRect(font, text, room.width()).width() > room.width())
        font.setPointSize(--points);
    if (!fits(font, text, room) && label->property(tallestProperty).isValid()) {
        // Borders and margins: a label 40 high with 36 of contents needs 54 for a text 50 high.
        const int frame = label->height() - room.height();
        const int needed = wrappedRect(font, text, room.width()).height();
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
