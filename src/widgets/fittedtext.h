#pragma once

#include <QString>

class QLabel;
class QWidget;

// Long texts in fixed places: a question shrinks and wraps to show whole, a cut cell shows its text
// as a tool tip.
namespace fittedText {
inline constexpr int smallestPoints = 6;

// The size a label's text is shown at when it fits, and the height the label may grow to when a text
// does not fit even at the floor size; its present height is the one it keeps otherwise. Refits the
// text shown.
void setLargestPoints(QLabel* label, int points, int tallestHeight, int floorPoints = smallestPoints);
// Shows the text wrapped at word boundaries at the largest point size, from the label's largest size
// down to its floor (smallestPoints unless set), at which it fits the label; a text that fits at none is
// shown at the floor in a label grown as far as it may, and its tool tip holds it whole when it is still
// cut. A single word wider than the label goes below the floor, down to smallestPoints, rather than be cut.
void setText(QLabel* label, const QString& text);

// Whether a single line of text, in this widget's font, is wider than the room it has.
bool isCut(const QWidget* control, const QString& text, int room);
// Gives a label whose text it cuts that text as its tool tip, and takes it away when the text fits.
void tipWhenCut(QLabel* label);
} // namespace fittedText
