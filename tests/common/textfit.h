#pragma once

#include <QStringList>

class QWidget;

namespace textfit {
// One line for each control of the window, the window included in its search, whose text does not fit
// the room it has: labels and buttons by their size hints, group boxes by their titles, word-wrapped
// labels by the height their text needs at their width. Hidden controls are left out.
QStringList cutTexts(QWidget* window);
} // namespace textfit
