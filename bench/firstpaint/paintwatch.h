#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Calls back once, after the next paint of a window that `wanted` accepts has been flushed to the window
// system (the paint's own repaint ends first).
class PaintWatch : public QObject
{
public:
    PaintWatch(std::function<bool(const QWidget*)> wanted, std::function<void()> painted)
        : m_wanted(std::move(wanted)), m_painted(std::move(painted))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (m_painted && event->type() == QEvent::Paint && widget && m_wanted(widget->window()))
            QTimer::singleShot(0, this, [painted = std::exchange(m_painted, {})] { painted(); });
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QWidget*)> m_wanted;
    std::function<void()> m_painted;
};
