#include "services/msgbox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {
MsgBoxResponder& responder()
{
    static MsgBoxResponder installed;
    return installed;
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box no wider than its text would have its title cut by the window manager ("L..."): a strut as wide
// as the title and the title bar's icon and buttons keeps it whole.
void makeRoomForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(
        new QSpacerItem(msgBoxTitleWidth(title, box.font()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

MsgResult resultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::Ok;
    }
}
} // namespace

int msgBoxTitleWidth(const QString& title, const QFont& font)
{
    QFont bold = font; // title bars mostly show their text in bold
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The window icon and up to three buttons, each about two lines high, and margins.
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

MsgResult msgBox(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    return msgBox(parent, text, title, buttons, icon, {});
}

MsgResult msgBox(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                 const QStringList& buttonTexts)
{
    const MsgBoxCall call{text, title.isEmpty() ? QStringLiteral("Lexomand") : title, buttons, icon,
                          buttonTexts};
    // A copy, so that a responder may replace itself while it answers.
    if (const MsgBoxResponder answer = responder())
        return answer(call);

    QMessageBox box(parent);
    box.setWindowTitle(call.title);
    // File names and typed words may contain "<", which rich text would swallow.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(qtIcon(icon));
    makeRoomForTitle(box, call.title);
    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        escape = QMessageBox::No;
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = QMessageBox::Yes;
        escape = QMessageBox::Cancel;
        break;
    }
    const QList<QMessageBox::StandardButton> order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    if (buttons != MsgButtons::Ok) {
        for (qsizetype i = 0; i < buttonTexts.size() && i < order.size(); ++i)
            if (QAbstractButton* button = box.button(order.at(i)))
                button->setText(buttonTexts.at(i));
    }
    box.setDefaultButton(first);
    // Escape and the close button both press this one.
    box.setEscapeButton(escape);
    box.exec();
    auto* clicked = box.clickedButton();
    return resultOf(clicked ? box.standardButton(clicked) : escape);
}

void setMsgBoxResponder(MsgBoxResponder responder_)
{
    responder() = std::move(responder_);
}
