#pragma once

// Small helpers the window tests share: a list's rows as shown, a file's bytes, a file dropped on a window.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QListView>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

namespace widgetTesting {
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
    auto* found = window->findChild<QTimer*>(QLatin1String(name));
    if (!found)
        qFatal("no timer named %s", name);
    return found;
}

// The timer fires now, as if its interval had passed.
inline void fireTimer(const QObject* window, const char* name)
{
    QTimer* fired = timer(window, name);
    QTimerEvent event(fired->timerId());
    QCoreApplication::sendEvent(fired, &event);
}
} // namespace widgetTesting
