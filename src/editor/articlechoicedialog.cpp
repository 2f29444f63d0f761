/*
 * Lets the user pick one of three German articles from a short list and keeps the choice for the
 * caller. Ok and a double click both run confirm, which accepts, and accepting or rejecting leads
 * to done. There the selected row is stored before the base class ends the dialog, so the article
 * must be read after closing, separately from the result code.
 */
#include "editor/articlechoicedialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/uitext.h"
#include "widgets/dialogparts.h"
#include "widgets/layout.h"

using uiText::translate;

ArticleChoiceDialog::ArticleChoiceDialog(QWidget* owner) : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmArticle"));
    setModal(true);
    lstArticle = layout::named(new QListWidget(this), "lstArticle");
    // German words, the same in every language.
    lstArticle->addItems({QStringLiteral("der"), QStringLiteral("die"), QStringLiteral("das")});
    // No row starts selected, so pressing Ok at once yields an empty article.
    lstArticle->setCurrentRow(-1);
    // Three rows, the frame at top and bottom, and 2 spare pixels: rows of 17 and a frame of 1
    // give 51 + 2 + 2 = 55. The items must be in already, as sizeHintForRow is -1 for a missing
    // row.
    lstArticle->setFixedSize(layout::px(2175),
                             3 * lstArticle->sizeHintForRow(0) + 2 * lstArticle->frameWidth() + 2);
    btnOk = dialogParts::defaultButton(this, "btnOk", QStringLiteral("&Ok"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(dialogParts::centredRow(lstArticle));
    column->addLayout(dialogParts::centredRow(btnOk));
    column->setSizeConstraint(QLayout::SetFixedSize);

    btnOk->setText(translate(QStringLiteral("Ok")));
    setWindowTitle(translate(QStringLiteral("Choose Article")));

    connect(btnOk, &QPushButton::clicked, this, &ArticleChoiceDialog::confirm);
    connect(lstArticle, &QListWidget::itemDoubleClicked, this, &ArticleChoiceDialog::confirm);
    lstArticle->setFocus();
}

void ArticleChoiceDialog::confirm()
{
    accept();
}

void ArticleChoiceDialog::done(int result)
{
    // Every way of closing ends here (Ok, a double click, Esc, the close box).
    const QList<QListWidgetItem*> selected = lstArticle->selectedItems();
    // Asks for the selection, not the current row, because gaining focus can make a row current
    // without selecting it.
    m_article = selected.isEmpty() ? QString() : selected.first()->text();
    QDialog::done(result);
}
