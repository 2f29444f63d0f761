#pragma once

#include <QPointer>
#include <QWidget>

// The black window behind everything; it owns the main window and the tool windows. It never comes in
// front of them: its owned windows are transient for it, so the window manager keeps them above, it takes
// no focus, and a click on it brings them back to the front.
class BackgroundWindow : public QWidget
{
    Q_OBJECT

public:
    BackgroundWindow();
    // Readies the main window owned by it to be shown: laid out, centred on the screen, made native.
    void prepare(QWidget* mainWindow);
    // Shows the main window owned by it, then covers the screen behind it once the main window is painted.
    void showWithMainWindow(QWidget* mainWindow);

signals:
    // The main window has been painted (or waited for long enough) and this window is behind it.
    void shownBehindMainWindow();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Raises the visible windows it owns, and activates the last of them when none of them is active.
    void raiseOwnedWindows();
    void showBehindMainWindow();
    // An owned window made native before this one keeps no owner; give it this one.
    void keepAbove(QWidget* owned);

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_prepared;
};
