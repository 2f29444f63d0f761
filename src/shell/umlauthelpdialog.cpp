/*
 * Shows a wrapped help text above an Ok button that accepts the dialog. The constructor makes the
 * controls and lays them out before load() fills in the translated texts, because load() writes
 * straight into them.
 */
#include "shell/umlauthelpdialog.h"

#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogparts.h"
#include "services/uitext.h"
#include "widgets/wrappedlabel.h"

using uiText::translate;

namespace {
constexpr int textWidth = 340;
}

UmlautHelpDialog::UmlautHelpDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmUmlautHelp"));
    setWindowFlags(layout::fixedDialogFlags);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    Command1 = dialogParts::defaultButton(this, "Command1", QStringLiteral("Ok"));

    auto* all = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so it follows the length of the translated text.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(12);
    all->addWidget(lblInfo);
    all->addLayout(dialogParts::centredRow(Command1));

    connect(Command1, &QPushButton::clicked, this, &UmlautHelpDialog::confirm);
    load();
}

// Changes texts only, so it can run again on the same controls.
void UmlautHelpDialog::load()
{
    setWindowTitle(translate(QStringLiteral("Special Characters")));
    wrappedLabel::setText(lblInfo, translate(QStringLiteral("Special_characters_txt")), textWidth);
    Command1->setText(translate(QStringLiteral("Ok")));
}

void UmlautHelpDialog::confirm()
{
    accept();
}
