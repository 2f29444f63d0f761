/*
 * Filters one button's events and turns an unmodified Enter press into a click.
 */
#include "widgets/buttonkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

EnterPressesButton::EnterPressesButton(QAbstractButton* button) : QObject(button), m_button(button)
{
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter or Shift+Enter
    // passes through.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A held key presses once, as Space does.
    if (!key->isAutoRepeat() && m_button->isEnabled())
        m_button->click();
    // Ignored repeats are consumed too, so they don't travel on to the parent.
    return true;
}
