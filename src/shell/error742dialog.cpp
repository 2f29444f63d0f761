/*
 * Shows a fixed English explanation of a broken language file, with the program's web address in a
 * box of its own and one button that closes the window.
 */
#include "shell/error742dialog.h"

#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogparts.h"
#include "widgets/addressbox.h"
#include "shell/contactaddresses.h"
#include "widgets/wrappedlabel.h"

namespace {
// In pixels, unlike the twips of the display options; it sets where the explanation wraps.
constexpr int textWidth = 340;
}

Error742Dialog::Error742Dialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmError742"));
    setWindowFlags(layout::fixedDialogFlags);
    setWindowTitle(QStringLiteral("About Error 742"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    wrappedLabel::setText(
        Label1,
        QStringLiteral("You should never see the text, \"Error 742.\" If you do, the language file "
                       "is corrupt. Change languages or download a new language file at:"),
        textWidth);
    Text1 = new AddressBox(contactAddresses::web(), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    btnOk = dialogParts::defaultButton(this, "btnOk", QStringLiteral("Ok"));

    auto* all = new QVBoxLayout(this);
    // The window takes its size from the wrapped text and the address box, and the user cannot
    // resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(10);
    all->addWidget(Label1);
    all->addWidget(Text1);
    all->addLayout(dialogParts::centredRow(btnOk));

    connect(btnOk, &QPushButton::clicked, this, &Error742Dialog::confirm);
}

// Ends the dialog as accepted, so a caller waiting in exec gets QDialog::Accepted.
void Error742Dialog::confirm()
{
    accept();
}
