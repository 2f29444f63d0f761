#pragma once

// Small helpers the window tests share: a control found by its object name, a list's rows as shown, a file's
// bytes, a file dropped on a window.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QLabel>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

namespace widgetTesting {
namespace detail {
// The window an object belongs to: the first window among it and its parents, a menu's popup passed over.
inline const QObject* owningWindow(const QObject* object)
{
    for (const QObject* at = object; at; at = at->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(at);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return widget;
    }
    return nullptr;
}
} // namespace detail

// A window's control (or action, menu, timer) by its object name, as a screen reader or a script finds it;
// controls of other windows it owns (an open dialog) are not looked at. Ends the test program with a clear
// message when there is none or more than one.
template <class T> T* find(const QObject* window, const char* name)
{
    T* match = nullptr;
    const QList<T*> named = window->findChildren<T*>(QLatin1String(name));
    for (T* candidate : named) {
        if (detail::owningWindow(candidate) != detail::owningWindow(window))
            continue;
        if (match)
            qFatal("two controls named %s", name);
        match = candidate;
    }
    if (!match)
        qFatal("no control named %s", name);
    return match;
}

// The text of the label of this object name in the window.
inline QString labelText(const QObject* window, const char* name)
{
    return find<QLabel>(window, name)->text();
}

// The texts of a list's rows, in order (a QListWidget's items too).
inline QStringList rows(const QListView* list)
{
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

// The whole file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file dragged onto the middle of the window and dropped there, as a file manager offers it (Copy).
inline void dropFile(QWidget* target, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The timer of this object name under the window (a drill's clock, pause or mark); fails the test without
// one.
inline QTimer* timer(const QObject* window, const char* name)
{
    return find<QTimer>(window, name);
}

// The timer fires now, as if its interval had passed.
inline void fireTimer(const QObject* window, const char* name)
{
    QTimer* fired = timer(window, name);
    QTimerEvent event(fired->timerId());
    QCoreApplication::sendEvent(fired, &event);
}
} // namespace widgetTesting
