/*
 * Shows one translated help text with an Ok button; the fixed width makes the text wrap, and the
 * window takes its height from the result.
 */
#include "editor/extractionhelpdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/uitext.h"
#include "widgets/dialogparts.h"
#include "widgets/layout.h"

using uiText::translate;

ExtractionHelpDialog::ExtractionHelpDialog(QWidget* owner) : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmExtractHelp"));
    setModal(true);
    lblContent = layout::named(new QLabel(this), "lblContent");
    lblContent->setWordWrap(true);
    lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the width is fixed. The label's height follows from the wrapped text, so a longer
    // translation makes the window taller rather than cutting lines off.
    lblContent->setFixedWidth(layout::px(5400));
    btnOK = dialogParts::defaultButton(this, "btnOK", QStringLiteral("&Ok"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblContent);
    column->addLayout(dialogParts::centredRow(btnOK));
    // Ties the window to its layout's size hint, so it adapts to the texts set below and the user
    // cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    lblContent->setText(translate(QStringLiteral("extract_help")));
    btnOK->setText(translate(QStringLiteral("Ok")));
    setWindowTitle(translate(QStringLiteral("Help on Extracting Words")));
    connect(btnOK, &QPushButton::clicked, this, &ExtractionHelpDialog::confirm);
}

void ExtractionHelpDialog::confirm()
{
    accept();
}
