#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Ends the process right after a window has been painted, so that timing the whole process measures a start
// to its first painted window. Both programs of the comparison end the same way: at once, without tearing
// down their windows.
class EndAtPaint : public QObject
{
public:
    // Armed now, or later by arm() (after a list has been read, say).
    explicit EndAtPaint(bool armed) : m_armed(armed)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    void arm() { m_armed = true; }
    // Only a paint of this window counts (else of any).
    void watchOnly(QWidget* window) { m_window = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_armed && !m_ending && event->type() == QEvent::Paint && widget &&
            (!m_window || widget->window() == m_window)) {
            m_ending = true;
            // After the paint has been flushed to the window system, which the current repaint does.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window = nullptr;
    bool m_armed = false;
    bool m_ending = false;
};
