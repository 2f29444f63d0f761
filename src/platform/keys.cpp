/*
 * Translates Qt key events into a numeric key code and modifier mask, and offers a widget's key
 * presses to a handler before the widget sees them. A shortcut override only decides whether the
 * field claims the key; the handler runs on the key press that follows.
 */
#include "keys.h"

#include <QKeyEvent>
#include <QWidget>

int virtualKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Qt's codes for letters and digits equal their Latin-1 capitals (Key_A is 0x41, 65); special
    // keys lie far above 0xFF and need the table.
    if (key >= 0x20 && key <= 0xFF)
        return key;
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

int modifierMask(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

namespace {
bool isAltUmlautKey(const QKeyEvent* event)
{
    const int mask = modifierMask(event);
    // 4 is Alt alone, 5 is Alt+Shift; Ctrl+Alt gives 6 and is refused.
    if (mask != 4 && mask != 5)
        return false;
    const int key = event->key();
    return key == Qt::Key_A || key == Qt::Key_O || key == Qt::Key_U || key == Qt::Key_S;
}

bool isAltLetter(const QKeyEvent* event)
{
    return (modifierMask(event) & 4) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
}
} // namespace

KeyDownFilter::KeyDownFilter(QWidget* target, Handler handler) : QObject(target), m_handler(std::move(handler))
{
    // The target is also the QObject parent, so the filter is deleted with its widget.
    target->installEventFilter(this);
}

bool KeyDownFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isAltUmlautKey(key)) {
            // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of
            // triggering a shortcut.
            key->accept(); // the field, not a button mnemonic, takes Alt+A/O/U/S
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_handler(virtualKeyCode(key), modifierMask(key)))
        return true;
    return isAltLetter(key); // a text field would type the bare letter for Alt+letter
}
