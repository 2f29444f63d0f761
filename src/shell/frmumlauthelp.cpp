/*
 * Shows a fixed-size dialog with a wrapped help text and an Ok button that closes it. The
 * constructor builds the controls first and then calls Form_Load, which fills in the translated
 * title, text and button caption.
 */
#include "shell/frmumlauthelp.h"

#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogparts.h"
#include "services/moglanguage.h"
#include "widgets/wrappedlabel.h"

using mogLanguage::translate;

namespace {
constexpr int textWidth = 340;
}

frmUmlautHelp::frmUmlautHelp(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmUmlautHelp"));
    setWindowFlags(layout::fixedDialogFlags);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    Command1 = dialogParts::defaultButton(this, "Command1", QStringLiteral("Ok"));

    auto* all = new QVBoxLayout(this);
    // The dialog takes its size from the layout, so it follows the height of the wrapped text that
    // Form_Load sets afterwards, and it cannot be resized by hand.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->setSpacing(12);
    all->addWidget(lblInfo);
    all->addLayout(dialogParts::centredRow(Command1));

    connect(Command1, &QPushButton::clicked, this, &frmUmlautHelp::Command1_Click);
    Form_Load();
}

void frmUmlautHelp::Form_Load()
{
    setWindowTitle(translate(QStringLiteral("Special Characters")));
    wrappedLabel::setText(lblInfo, translate(QStringLiteral("Special_characters_txt")), textWidth);
    Command1->setText(translate(QStringLiteral("Ok")));
}

void frmUmlautHelp::Command1_Click()
{
    accept();
}
