#pragma once

#include <QString>

class QWidget;

namespace windowCaptions {
// The caption text for a list: the file name after the last backslash or slash, without the part
// from its last "." on (a name without "." is used whole).
QString listCaptionName(const QString& path);
// Sets the window's caption to prefix + "'" + listCaptionName(path) + "'".
void setListCaption(QWidget* window, const QString& prefix, const QString& path);
} // namespace windowCaptions
