#pragma once

// Small helpers the window tests share: a control found by its object name, a list's rows as shown, a file's
// bytes, a file dropped on a window.

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace widgetTesting {
// The one object of class T named objectName under parent, at any depth. When there is none or more than
// one, the test fails saying how many there are, and gets nullptr: QVERIFY the result before using it.
template <class T> T* child(const QObject* parent, const char* objectName)
{
    const QList<T*> found = parent->findChildren<T*>(QString::fromLatin1(objectName));
    if (found.size() == 1)
        return found.first();
    const QString where = parent->objectName().isEmpty() ? QLatin1String(parent->metaObject()->className())
                                                         : parent->objectName();
    QTest::qFail(qPrintable(QStringLiteral("found %1 %2 named \"%3\" under %4, where one was expected")
                                .arg(found.size())
                                .arg(QLatin1String(T::staticMetaObject.className()),
                                     QLatin1String(objectName), where)),
                 __FILE__, __LINE__);
    return nullptr;
}

// The text of the one label named objectName under parent; a null string, with the test failed, when there
// is not exactly one.
inline QString labelText(const QObject* parent, const char* objectName)
{
    const QLabel* label = child<QLabel>(parent, objectName);
    return label ? label->text() : QString();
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
} // namespace widgetTesting
