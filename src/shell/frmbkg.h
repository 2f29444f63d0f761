#pragma once

#include <QWidget>

// The black window behind everything; it owns the main window and the tool windows.
class frmBkg : public QWidget
{
    Q_OBJECT

public:
    frmBkg();
    // Covers the screen, then shows the main window owned by it.
    void showWithMainWindow(QWidget* mainWindow);
};
