#include "drill/playernamedialog.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/fitlayout.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;
using layout::twipsRect;

// The window in twips.
constexpr int clientWidth = 3660;
constexpr int clientHeight = 1560;
constexpr QRect lblCaptionTwips(120, 150, 3420, 300);
constexpr QRect txtNameTwips(360, 540, 2940, 360);
constexpr QRect btnOkTwips(1230, 1020, 1200, 420);

QRect pixels(const QRect& twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}
} // namespace

PlayerNameDialog::PlayerNameDialog(QWidget* owner, QString& newName)
    : QDialog(owner, layout::fixedDialogFlags), m_newName(newName)
{
    setObjectName(QStringLiteral("frmScoreName"));
    setModal(true);

    lblCaption = named(new QLabel(this), "lblCaption");
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setGeometry(pixels(lblCaptionTwips));

    txtName = named(new QLineEdit(this), "txtName");
    txtName->setGeometry(pixels(txtNameTwips));
    accessibleName::nameAfter(lblCaption, txtName);

    btnOk = named(new QPushButton(this), "btnOk");
    btnOk->setGeometry(pixels(btnOkTwips));
    // Enter in the name field presses Ok.
    btnOk->setDefault(true);

    setFixedSize(px(clientWidth), px(clientHeight));
    loadCaptions();
    fitLayout::growToFit(this);

    // In the middle of the screen, not over the main window.
    if (const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(btnOk, &QPushButton::clicked, this, &PlayerNameDialog::confirm);
    txtName->setFocus();
}

void PlayerNameDialog::loadCaptions()
{
    // The title is the same in every language.
    setWindowTitle(QStringLiteral("High Score!"));
    lblCaption->setText(translate(QStringLiteral("Please enter your name")));
    btnOk->setText(translate(QStringLiteral("Ok")));
}

void PlayerNameDialog::confirm()
{
    const QString typed = txtName->text();
    // A name that shows nothing is no name; one with blanks around it is kept as typed.
    if (typed.trimmed().isEmpty()) {
        msgBox(this, translate(QStringLiteral("Please enter your name")),
               translate(QStringLiteral("No name")), MsgButtons::Ok, MsgIcon::Warning);
        txtName->setFocus();
        return;
    }
    m_newName = typed;
    m_nameGiven = true;
    accept();
}
