/*
 * Offers the installed languages in a modal list and keeps the confirmed one for the caller to
 * read through chosenLanguage. The constructor builds the controls and then calls load, which sets
 * the captions and fills the list; Ok and a double click both end in confirm. Nothing here
 * switches the language.
 */
#include "shell/languagedialog.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/dialogparts.h"
#include "services/msgbox.h"
#include "services/programfolder.h"
#include "services/languagefiles.h"
#include "services/uitext.h"

using uiText::translate;

LanguageDialog::LanguageDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSelectLanguage"));
    setWindowFlags(layout::fixedDialogFlags);
    setModal(true);

    lstLanguages = new QListWidget(this);
    lstLanguages->setObjectName(QStringLiteral("lstLanguages"));
    lstLanguages->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLanguages->setFixedSize(200, 140);
    btnOk = dialogParts::defaultButton(this, "btnOk", QStringLiteral("Ok"));

    auto* all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addWidget(lstLanguages);
    all->addLayout(dialogParts::centredRow(btnOk));

    connect(btnOk, &QPushButton::clicked, this, &LanguageDialog::confirm);
    // A double click chooses the entry, as in any chooser.
    connect(lstLanguages, &QListWidget::itemDoubleClicked, this, &LanguageDialog::confirm);
    load();
}

void LanguageDialog::load()
{
    loadCaptions();
    File1 = languageFiles::languageFileNames(programFolder());
    // The message belongs to the owner window, because this dialog is still being constructed and
    // is not on screen yet.
    if (File1.isEmpty())
        msgBox(parentWidget(), QStringLiteral("No language modules installed!"), QStringLiteral("ERROR"),
               MsgButtons::Ok, MsgIcon::Error);
    lstLanguages->addItems(languageFiles::installedLanguages(File1));
    // The first row is preselected, so pressing Ok straight away chooses it.
    if (lstLanguages->count() > 0)
        lstLanguages->setCurrentRow(0);
    lstLanguages->setFocus();
}

void LanguageDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Select Language")));
    // Reads the title back, so it has to follow setWindowTitle.
    lstLanguages->setAccessibleName(windowTitle());
    btnOk->setText(translate(QStringLiteral("Ok")));
}

void LanguageDialog::confirm()
{
    // With no entry chosen (an empty list, or the selection cleared) there is no language to take.
    const QList<QListWidgetItem*> chosen = lstLanguages->selectedItems();
    if (!chosen.isEmpty())
        m_chosen = chosen.first()->text();
    // The dialog is accepted even without a choice, so callers must test chosenLanguage for empty.
    accept();
}
