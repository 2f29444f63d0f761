#include "shell/backgroundwindow.h"

#include <QApplication>
#include <QChildEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "widgets/appearance.h"

namespace {
// How long the background waits for the main window's first paint before it shows anyway.
constexpr int showBehindWait = 300;
} // namespace

BackgroundWindow::BackgroundWindow() : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmBkg"));
    setWindowTitle(QStringLiteral("Lexomand"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void BackgroundWindow::prepare(QWidget* mainWindow)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    if (const QScreen* screen = mainWindow->screen()) {
        mainWindow->adjustSize();
        QRect frame = mainWindow->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainWindow->move(frame.topLeft());
    }
    // Both are made native now, so that the main window is transient for this one from the start and stays
    // above it.
    winId();
    mainWindow->winId();
    keepAbove(mainWindow);
    m_prepared = mainWindow;
}

void BackgroundWindow::showWithMainWindow(QWidget* mainWindow)
{
    // The main window is painted first and this one after it: a screen-sized window painted first holds
    // back the window the learner waits for by a tenth of a second or more.
    if (m_prepared != mainWindow)
        prepare(mainWindow);
    m_mainWindow = mainWindow;
    mainWindow->installEventFilter(this);
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
    // Also when the main window is never painted (minimised at once, say).
    QTimer::singleShot(showBehindWait, this, &BackgroundWindow::showBehindMainWindow);
}

void BackgroundWindow::showBehindMainWindow()
{
    if (!m_mainWindow || isVisible())
        return;
    showMaximized();
    // Without a window manager the window mapped last is on top: the main window goes back in front.
    m_mainWindow->raise();
    if (!QApplication::activeWindow())
        m_mainWindow->activateWindow();
    emit shownBehindMainWindow();
}

void BackgroundWindow::keepAbove(QWidget* owned)
{
    QWindow* handle = owned->windowHandle();
    if (handle && windowHandle() && handle->transientParent() != windowHandle())
        handle->setTransientParent(windowHandle());
}

bool BackgroundWindow::event(QEvent* event)
{
    // Tool windows are made and shown later; each is kept above this one when it is shown.
    if (event->type() == QEvent::ChildAdded)
        if (auto* owned = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            owned->installEventFilter(this);
    if (event->type() == QEvent::WindowActivate)
        raiseOwnedWindows();
    return QWidget::event(event);
}

bool BackgroundWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Paint && !isVisible())
        QTimer::singleShot(0, this,
                           &BackgroundWindow::showBehindMainWindow); // once the paint has been flushed
    if (event->type() == QEvent::Show)
        if (auto* owned = qobject_cast<QWidget*>(watched);
            owned && owned->isWindow() && owned->parent() == this)
            keepAbove(owned);
    return QWidget::eventFilter(watched, event);
}

void BackgroundWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    raiseOwnedWindows();
}

void BackgroundWindow::raiseOwnedWindows()
{
    QWidget* last = nullptr;
    bool oneIsActive = false;
    for (QObject* child : children()) {
        auto* owned = qobject_cast<QWidget*>(child);
        if (!owned || !owned->isWindow() || !owned->isVisible())
            continue;
        keepAbove(owned);
        owned->raise();
        last = owned;
        oneIsActive = oneIsActive || owned->isActiveWindow();
    }
    // Only when the focus would otherwise stay nowhere or here: an active owned window keeps it.
    const QWidget* active = QApplication::activeWindow();
    if (last && !oneIsActive && (!active || active == this))
        last->activateWindow();
}
