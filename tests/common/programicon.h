#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include "widgets/appearance.h"

// True when the window shows the program's own icon (not merely the same empty icon as another window).
inline bool showsProgramIcon(const QWidget* window)
{
    const QIcon icon = window->windowIcon();
    return !icon.isNull() &&
           icon.pixmap(32, 32).toImage() == appearance::programIcon().pixmap(32, 32).toImage();
}
