#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QThread;
class QTimer;
class QWidget;

// Runs one piece of slow work (reading a big list) on a worker thread, so that its window stays painted and
// answers meanwhile, then runs the window's follow-up in the window's thread. While the work runs a wait
// cursor shows, and when it takes longer than the indicator delay a text with a busy bar appears in the
// window. The window itself keeps its controls from acting on what the work has not finished.
class BackgroundWork : public QObject
{
    Q_OBJECT

public:
    // The indicator is a child of `owner`, placed over `place` (in the owner's coordinates).
    BackgroundWork(QWidget* owner, const QRect& place);
    // Work still running is waited for (it may hold what its owner handed it); its follow-up never runs then.
    ~BackgroundWork() override;

    // Starts the work at once. `work` runs on the worker thread and must touch nothing the window's thread
    // uses; `done` runs in this object's thread when it has finished. False, running nothing, while another
    // piece of work runs.
    bool start(std::function<void()> work, std::function<void()> done);
    bool isRunning() const { return m_thread != nullptr; }

    void setIndicatorText(const QString& text);
    void setIndicatorDelay(int milliseconds);
    QWidget* indicator() const { return m_indicator; }

signals:
    void started();  // the work has been handed to the worker thread
    void finished(); // the follow-up has run

private:
    void workFinished();
    void stopWaiting();

    QThread* m_thread = nullptr;
    std::function<void()> m_done;
    QTimer* m_indicatorTimer;
    QWidget* m_indicator;
    bool m_cursorSet = false;
};
