#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// The one layout vocabulary of the windows: sizes are given in twips, 15 to a pixel at 96 dpi (Qt
// scales them for high-dpi screens); controls carry their given names as object names.
namespace layout {
inline constexpr int twipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <typename T> T* named(T* widget, const char* name)
{
    return named(widget, QString::fromLatin1(name));
}

// A window with a title bar, a system menu and a close box, and nothing to resize, minimise or maximise.
inline constexpr Qt::WindowFlags fixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                    Qt::WindowCloseButtonHint;
} // namespace layout
