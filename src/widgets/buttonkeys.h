#pragma once

#include <QObject>

class QAbstractButton;

// Enter (main keyboard or keypad) on a focused button presses it, as Space does. Qt does this by itself
// only for the auto-default buttons of dialogs; the buttons of a main window need it added.
class EnterPressesButton : public QObject
{
public:
    // Installs itself on the button, which owns it.
    explicit EnterPressesButton(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
};
