#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

#include "core/keycodes.h"

// The virtual-key code of a key event (see core/keycodes.h): letters give their capital, digits their
// own code, Qt keys in the Latin-1 range keep theirs; 0 for a key no handler knows.
int virtualKeyCode(const QKeyEvent* event);
int modifierMask(const QKeyEvent* event);

// Calls a window's <control>_KeyDown handler for every key pressed in a widget. The handler returns
// true when it has used the key up (Enter that pressed a button), and the widget then never sees it.
// Alt+A/O/U/S (with or without Shift) win over button mnemonics, and Alt with a letter never types the
// letter itself: only the handler decides what Alt+letter inserts.
class KeyDownFilter : public QObject
{
public:
    using Handler = std::function<bool(int keyCode, int modifierMask)>;
    KeyDownFilter(QWidget* target, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};
