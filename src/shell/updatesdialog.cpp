/*
 * Shows a translated text, an address below it and an Ok button that accepts the dialog. The
 * constructor creates all the controls before it calls load(), which writes the translated texts
 * into them. The address is set once at construction and load() leaves it alone.
 */
#include "shell/updatesdialog.h"

#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogparts.h"
#include "services/uitext.h"
#include "shell/contactaddresses.h"
#include "widgets/wrappedlabel.h"

using uiText::translate;

namespace {
constexpr int textWidth = 320;
}

UpdatesDialog::UpdatesDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmUpdates"));
    setWindowFlags(layout::fixedDialogFlags);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(contactAddresses::updates(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    // Changing a copy of the label's own font keeps its family and size; only the weight differs.
    QFont addressFont = Label2->font();
    addressFont.setBold(true);
    Label2->setFont(addressFont);
    // The address can be selected and copied.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This caption lasts only until load(), called at the end of the constructor, replaces it with
    // the translated one.
    btnOk = dialogParts::defaultButton(this, "btnOk", QStringLiteral("&Ok"));

    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(10);
    all->addWidget(Label1);
    all->addWidget(Label2);
    all->addLayout(dialogParts::centredRow(btnOk));

    connect(btnOk, &QPushButton::clicked, this, &UpdatesDialog::confirm);
    load();
}

void UpdatesDialog::load()
{
    setWindowTitle(translate(QStringLiteral("Program Updates")));
    wrappedLabel::setText(Label1, translate(QStringLiteral("Program Updates text")), textWidth);
    btnOk->setText(translate(QStringLiteral("Ok")));
}

void UpdatesDialog::confirm()
{
    accept();
}
