/*
 * Translates Qt key events into virtual-key codes and a modifier mask, and hands them to a handler
 * before the watched widget sees them. A key may arrive twice: first as a ShortcutOverride, where
 * the filter can claim it from the shortcuts, then as a KeyPress, where the handler runs. The
 * handler is called only for the KeyPress.
 */
#include "widgets/keys.h"

#include <QKeyEvent>
#include <QWidget>

using namespace keycodes;

int virtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Qt reports letters by their capital, so A gives 0x41 with or without Shift. Qt's special
    // keys lie far above 0xFF and go through the switch.
    if (key >= 0x20 && key <= 0xFF)
        return key;
    switch (key) {
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Tab:
        return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Shift:
        return vkShift;
    case Qt::Key_Control:
        return vkControl;
    case Qt::Key_Alt:
        return vkMenu;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_PageUp:
        return vkPrior;
    case Qt::Key_PageDown:
        return vkNext;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    case Qt::Key_Delete:
        return vkDelete;
    default:
        return 0;
    }
}

int modifierMask(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    return (mods & Qt::ShiftModifier ? shiftMask : 0) | (mods & Qt::ControlModifier ? ctrlMask : 0) |
           (mods & Qt::AltModifier ? altMask : 0);
}

namespace {
bool isAltUmlautKey(const QKeyEvent* event)
{
    // Compared whole, not bit by bit: Ctrl+Alt+A does not match and stays open to shortcuts.
    const int mask = modifierMask(event);
    if (mask != altMask && mask != (altMask | shiftMask))
        return false;
    const int key = event->key();
    return key == Qt::Key_A || key == Qt::Key_O || key == Qt::Key_U || key == Qt::Key_S;
}

bool isAltLetter(const QKeyEvent* event)
{
    return (modifierMask(event) & altMask) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
}
} // namespace

KeyDownFilter::KeyDownFilter(QWidget* target, Handler handler)
    : QObject(target), m_handler(std::move(handler))
{
    // The target is also the parent, so the filter lives exactly as long as the widget it watches
    // unless deleted earlier.
    target->installEventFilter(this);
}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isAltUmlautKey(key)) {
            key->accept(); // the field, not a button mnemonic, takes Alt+A/O/U/S
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The handler runs first, so it sees Alt+letter even though the widget will not.
    if (m_handler(virtualKeyCode(key), modifierMask(key)))
        return true;
    return isAltLetter(key); // a text field would type the bare letter for Alt+letter
}
