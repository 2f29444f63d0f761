#pragma once

#include <QString>

class QLabel;

namespace wrappedLabel {
// Sets a label's text wrapped to a fixed width and makes it tall enough for every line, so that a
// fixed-size window grows with a longer translation instead of cutting it off.
void setText(QLabel* label, const QString& text, int width);
// The same for a label whose fixed width is set already.
void setText(QLabel* label, const QString& text);
} // namespace wrappedLabel
