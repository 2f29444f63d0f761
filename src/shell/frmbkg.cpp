/*
 * Fills the primary screen with black and puts the main window, centred, in front of it.
 */
#include "shell/frmbkg.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/appearance.h"

frmBkg::frmBkg() : QWidget(nullptr, Qt::Tool)
{
    setObjectName(QStringLiteral("frmBkg"));
    setWindowTitle(QStringLiteral("Lexomand"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void frmBkg::showWithMainWindow(QWidget* mainWindow)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    // The background is shown first, so that the main window, shown and raised afterwards, ends up
    // above it.
    showMaximized();
    if (const QScreen* screen = mainWindow->screen()) {
        // The size must be settled before centring, since the frame's position is worked out from
        // it.
        mainWindow->adjustSize();
        QRect frame = mainWindow->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainWindow->move(frame.topLeft());
    }
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
}
