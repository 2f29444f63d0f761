#pragma once

#include <QString>

class QLabel;
class QWidget;

// Names that a screen reader speaks when a control takes the focus.
namespace accessibleName {
// field is the control that label stands beside: a text box takes the label's text as its name and keeps
// following it (the label is its buddy); other controls, such as lists, take the label's text as it is
// now, so call this again after the label's text changes.
void nameAfter(QLabel* label, QWidget* field);

// text without access-key marks and line breaks, as a name is spoken.
QString spoken(const QString& text);

// Announces a new text for the focused field (a new question in a drill): it becomes the field's
// description, which screen readers read out when it changes on the focused control.
void announce(QWidget* field, const QString& text);
} // namespace accessibleName
