#include "modalwatcher.h"

#include <QApplication>
#include <QWidget>

ModalWatcher::ModalWatcher(Handler handler) : m_handler(std::move(handler))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start();
}

ModalWatcher::~ModalWatcher()
{
    m_timer.stop();
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // The splash belongs to start-up, which the fixture answers itself.
    if (!modal || modal == m_current || !modal->isVisible() ||
        modal->objectName() == QLatin1String("frmSplash"))
        return;
    m_current = modal;
    m_seen.append(modal->objectName());
    // Handled from the event loop, so that a handler opening the next modal does not block this timer.
    QTimer::singleShot(0, this, [this, modal = QPointer<QWidget>(modal)] {
        if (modal)
            m_handler(modal);
    });
}
