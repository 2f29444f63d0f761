/*
 * Offers the three German articles in a list and remembers which row was selected when the window
 * closed. The button and a double click share one handler, which accepts; that leads to done, as
 * rejecting does. Because done stores the text in both cases, a caller that must tell Ok from Esc
 * has to look at the dialog's result, not at the article.
 */
#include "editor/frmarticle.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/moglanguage.h"
#include "widgets/dialogparts.h"
#include "widgets/layout.h"

using mogLanguage::translate;

frmArticle::frmArticle(QWidget* owner) : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmArticle"));
    setModal(true);
    lstArticle = layout::named(new QListWidget(this), "lstArticle");
    // German words, the same in every language.
    lstArticle->addItems({QStringLiteral("der"), QStringLiteral("die"), QStringLiteral("das")});
    // Starts without a choice, so an untouched list gives an empty article.
    lstArticle->setCurrentRow(-1);
    // The factor 3 matches the number of items added above; with another number of articles the
    // list would scroll or leave a gap.
    lstArticle->setFixedSize(layout::px(2175),
                             3 * lstArticle->sizeHintForRow(0) + 2 * lstArticle->frameWidth() + 2);
    btnOk = dialogParts::defaultButton(this, "btnOk", QStringLiteral("&Ok"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(dialogParts::centredRow(lstArticle));
    column->addLayout(dialogParts::centredRow(btnOk));
    column->setSizeConstraint(QLayout::SetFixedSize);

    btnOk->setText(translate(QStringLiteral("Ok")));
    setWindowTitle(translate(QStringLiteral("Choose Article")));

    connect(btnOk, &QPushButton::clicked, this, &frmArticle::btnOk_Click);
    connect(lstArticle, &QListWidget::itemDoubleClicked, this, &frmArticle::btnOk_Click);
    lstArticle->setFocus();
}

void frmArticle::btnOk_Click()
{
    accept();
}

void frmArticle::done(int result)
{
    // Every way of closing ends here (Ok, a double click, Esc, the close box).
    const QList<QListWidgetItem*> selected = lstArticle->selectedItems();
    // first() needs a non-empty list, hence the test. The text is taken before the base class
    // finishes the dialog, so it is ready when exec returns.
    m_article = selected.isEmpty() ? QString() : selected.first()->text();
    QDialog::done(result);
}
