#pragma once

#include <QSize>

class QWidget;

// Windows placed in twips keep their places while their texts fit; a text that a translation or a
// larger desktop font makes too big grows its control instead of being cut.
namespace fitLayout {
// A text a control must also hold (a count box's "9999999"), beside the one it shows now.
inline constexpr char widestTextProperty[] = "fitLayoutWidestText";
// A control that never grows wider (it may grow taller): it shrinks its text, or shows a cut text whole
// as its tool tip.
inline constexpr char keepWidthProperty[] = "fitLayoutKeepWidth";

// The size a control needs to show its text whole (and its widest text); an invalid size for a control
// without text.
QSize textNeeds(const QWidget* control);

// Grows every control under root whose text does not fit, by as little as it needs, to the right and
// down; the controls it would then cover move aside, and the frames and root grow to hold them. Never
// shrinks anything, so a second call on a window that fits changes nothing.
void growToFit(QWidget* root);
} // namespace fitLayout
