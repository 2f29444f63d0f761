/*
 * Each wait is a polling timer under one shared holder, and a running timer is what marks a wait
 * as pending. A tick ends its wait when the test has changed, a new modal window shows or the time
 * is up. Cancelling and counting go through the holder's running timers.
 */
#include "modalhelper.h"

#include "testfailure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// Parent of the polling timers, so that cancelAll can find them.
QObject& waits()
{
    static QObject* holder = [] {
        auto* object = new QObject(QCoreApplication::instance());
        object->setObjectName(QStringLiteral("ModalHelperWaits"));
        return object;
    }();
    return *holder;
}

QList<QTimer*> activeWaits()
{
    QList<QTimer*> active;
    for (QTimer* timer : waits().findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        // A finished timer stays a child until its deferred deletion, so only running ones count.
        if (timer->isActive())
            active << timer;
    }
    return active;
}

// Stopped at once, deleted later: it may be running its own slot.
void finish(QTimer* timer)
{
    timer->stop();
    timer->deleteLater();
}
} // namespace

void ModalHelper::onNextModal(std::function<void(QWidget* modal)> action, int timeoutMs)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    const QString owner = testsupport::currentTestName();
    auto* timer = new QTimer(&waits());
    timer->setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=, action = std::move(action)] {
        if (testsupport::currentTestName() != owner) {
            // Its test is over: never act on another test's window.
            finish(timer);
            qWarning("A modal window awaited by %s never appeared", qPrintable(owner));
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            // Ended before the action, which may spin an event loop of its own; a timer still
            // running there could act on a second window.
            finish(timer);
            action(modal);
            return;
        }
        // Looked at only after the window check, so with a limit of 5000 ms a window found on a
        // tick at 5004 ms is still served.
        if (clock.elapsed() > timeoutMs) {
            finish(timer);
            testsupport::failCurrentTest(
                QStringLiteral("No modal window appeared within %1 ms").arg(timeoutMs), __FILE__, __LINE__);
        }
    });
    timer->start();
}

int ModalHelper::cancelAll()
{
    const QList<QTimer*> timers = activeWaits();
    for (QTimer* timer : timers)
        finish(timer);
    return int(timers.size());
}

int ModalHelper::pendingCount()
{
    return int(activeWaits().size());
}
