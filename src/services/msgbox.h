#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QWidget;

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Question, Warning, Error, Information };
enum class MsgResult { Ok, Yes, No, Cancel };

// What a message box showed; title is the one on screen ("Lexomand" when none was given).
struct MsgBoxCall
{
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QStringList buttonTexts; // the buttons' own texts, in the order Yes, No, Cancel; empty for the usual ones
};

// Shows a modal message box and returns the button pressed. An empty title shows "Lexomand".
// Closing a box with its close button counts as Cancel, or No where there is no Cancel, or Ok.
MsgResult msgBox(QWidget* parent, const QString& text, const QString& title = {},
                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

// The same with buttons that say what they do ("Keep", "Swap", "Cancel" in place of Yes, No, Cancel):
// buttonTexts in that order, one for each button of `buttons`. The answer is still Yes, No or Cancel.
MsgResult msgBox(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 const QStringList& buttonTexts);

// The least width a box needs to show this title whole in its title bar, with the bar's icon and buttons.
int msgBoxTitleWidth(const QString& title, const QFont& font);

// Tests answer boxes through a responder instead of showing them; an empty one restores real boxes.
using MsgBoxResponder = std::function<MsgResult(const MsgBoxCall&)>;
void setMsgBoxResponder(MsgBoxResponder responder);
