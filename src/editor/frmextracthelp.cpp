/*
 * Presents the translated extraction help in a wrapped label above an Ok button that accepts and
 * so closes the window.
 */
#include "editor/frmextracthelp.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/moglanguage.h"
#include "widgets/dialogparts.h"
#include "widgets/layout.h"

using mogLanguage::translate;

frmExtractHelp::frmExtractHelp(QWidget* owner) : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmExtractHelp"));
    setModal(true);
    lblContent = layout::named(new QLabel(this), "lblContent");
    // Wrapping works together with the fixed width below: without it, each paragraph would stay on
    // one line and be cut at the label's edge.
    lblContent->setWordWrap(true);
    lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblContent->setFixedWidth(layout::px(5400));
    btnOK = dialogParts::defaultButton(this, "btnOK", QStringLiteral("&Ok"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblContent);
    column->addLayout(dialogParts::centredRow(btnOK));
    // The window follows the layout's size hint, so its height fits the help text set afterwards,
    // whatever the language.
    column->setSizeConstraint(QLayout::SetFixedSize);

    lblContent->setText(translate(QStringLiteral("extract_help")));
    btnOK->setText(translate(QStringLiteral("Ok")));
    setWindowTitle(translate(QStringLiteral("Help on Extracting Words")));
    connect(btnOK, &QPushButton::clicked, this, &frmExtractHelp::btnOK_Click);
}

void frmExtractHelp::btnOK_Click()
{
    accept();
}
