#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers every modal window that appears while it lives, in order: each new modal is recorded by its
// object name and handed to the handler, which closes it (types a name, presses Ok, ...). A test that
// drives a whole drill uses it for the correction, score, name and review windows.
class ModalWatcher : public QObject
{
public:
    using Handler = std::function<void(QWidget* modal)>;
    explicit ModalWatcher(Handler handler);
    ~ModalWatcher() override;

    QStringList seen() const { return m_seen; }

private:
    void poll();

    Handler m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    QStringList m_seen;
};
