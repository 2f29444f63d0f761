#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Key handlers take the key as a virtual-key code and a modifier mask (1 Shift, 2 Ctrl, 4 Alt).
// Letters give their capital (65..90), digits 48..57; Qt keys in the Latin-1 range keep their code.
int virtualKeyCode(const QKeyEvent* event);
int modifierMask(const QKeyEvent* event);

constexpr int vkReturn = 13;
constexpr int vkEscape = 27;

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
