#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The parts the small modal windows share.
namespace dialogParts {
// The window's default button, named for tests and wide enough for any language's "Ok".
QPushButton* defaultButton(QWidget* dialog, const char* objectName, const QString& text);
// A row holding the widget in its middle.
QHBoxLayout* centredRow(QWidget* widget);
} // namespace dialogParts
