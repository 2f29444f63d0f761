#include "drill/missedwordsdialog.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include "core/listfiles.h"
#include "widgets/fitlayout.h"
#include "widgets/pairedview.h"
#include "widgets/printmodule.h"
#include "services/msgbox.h"
#include "services/uitext.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// The window in twips: two lists side by side under their captions, the buttons below.
constexpr int clientWidth = 5880;
constexpr int clientHeight = 4500;
constexpr QRect lblEnglishTwips(120, 120, 2760, 270);
constexpr QRect lblGermanTwips(3000, 120, 2760, 270);
constexpr QRect lstEnglishTwips(120, 420, 2760, 3300);
constexpr QRect lstGermanTwips(3000, 420, 2760, 3300);
constexpr QRect btnSaveTwips(120, 3900, 1800, 450);
constexpr QRect btnPrintTwips(2040, 3900, 1800, 450);
constexpr QRect btnCloseTwips(3960, 3900, 1800, 450);

QRect pixels(const QRect& twips)
{
    return layout::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    rows.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}
} // namespace

MissedWordsDialog::MissedWordsDialog(QWidget* owner, const QStringList& answers, const QStringList& questions)
    : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmWrongWords"));
    setModal(true);
    buildControls();
    setFixedSize(px(clientWidth), px(clientHeight));

    // In the order the pairs were first answered wrongly; each list filled in one call.
    lstGerman->addItems(answers);
    lstEnglish->addItems(questions);
    // An entry too long for its list shows whole as a tool tip, as in the other list views.
    for (QListWidget* list : {lstGerman, lstEnglish}) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setToolTip(list->item(row)->text());
    }
    loadCaptions();
    fitLayout::growToFit(this);
    // Enter closes at once; the lists wait for a click.
    btnClose->setFocus();
}

void MissedWordsDialog::buildControls()
{
    lblEnglish = named(new QLabel(this), "lblEnglish");
    lblEnglish->setAlignment(Qt::AlignCenter);
    lblEnglish->setGeometry(pixels(lblEnglishTwips));
    lblGerman = named(new QLabel(this), "lblGerman");
    lblGerman->setAlignment(Qt::AlignCenter);
    lblGerman->setGeometry(pixels(lblGermanTwips));

    lstEnglish = named(new QListWidget(this), "lstEnglish");
    lstEnglish->setGeometry(pixels(lstEnglishTwips));
    lstGerman = named(new QListWidget(this), "lstGerman");
    lstGerman->setGeometry(pixels(lstGermanTwips));
    // A long test can leave many wrong pairs; rows of one height lay out without measuring each.
    lstEnglish->setUniformItemSizes(true);
    lstGerman->setUniformItemSizes(true);
    // A selection moved with the keyboard stays in its own list; the mouse selects the pair.
    m_pairs = new PairedView(lstEnglish, lstGerman, false, this);

    btnSave = named(new QPushButton(this), "btnSave");
    btnSave->setGeometry(pixels(btnSaveTwips));
    btnSave->setAutoDefault(false);
    // One button for both ways to paper; the menu opens under it.
    btnPrint = named(new QPushButton(this), "btnPrint");
    btnPrint->setGeometry(pixels(btnPrintTwips));
    btnPrint->setAutoDefault(false);
    mnuPrintMenu = named(new QMenu(btnPrint), "mnuPrintMenu");
    mnuPrint = named(new QAction(mnuPrintMenu), "mnuPrint");
    mnuPrintPreview = named(new QAction(mnuPrintMenu), "mnuPrintPreview");
    mnuPrintMenu->addAction(mnuPrint);
    mnuPrintMenu->addAction(mnuPrintPreview);
    btnPrint->setMenu(mnuPrintMenu);
    btnClose = named(new QPushButton(this), "btnClose");
    btnClose->setGeometry(pixels(btnCloseTwips));
    btnClose->setDefault(true);

    CommonDialog1.DefaultExt = QStringLiteral(".txt");
    CommonDialog1.Filter = CommonDialog::wordListFilter();

    connect(btnSave, &QPushButton::clicked, this, &MissedWordsDialog::saveMissed);
    connect(btnClose, &QPushButton::clicked, this, &MissedWordsDialog::confirm);
    connect(mnuPrint, &QAction::triggered, this, &MissedWordsDialog::printList);
    connect(mnuPrintPreview, &QAction::triggered, this, &MissedWordsDialog::previewList);
}

void MissedWordsDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Wrong Words")));
    lblEnglish->setText(translate(QStringLiteral("Question")));
    lblGerman->setText(translate(QStringLiteral("Answer")));
    accessibleName::nameAfter(lblEnglish, lstEnglish);
    accessibleName::nameAfter(lblGerman, lstGerman);
    btnSave->setText(translate(QStringLiteral("Save to File")));
    btnPrint->setText(translate(QStringLiteral("Print")));
    mnuPrint->setText(translate(QStringLiteral("Print")) + QStringLiteral("..."));
    mnuPrintPreview->setText(translate(QStringLiteral("Print Preview")) + QStringLiteral("..."));
    btnClose->setText(translate(QStringLiteral("Close")));
}

void MissedWordsDialog::saveMissed()
{
    if (!CommonDialog1.ShowSave(this) || CommonDialog1.FileName.isEmpty())
        return;
    const listFiles::WriteResult written =
        listFiles::writeDoubleList(CommonDialog1.FileName, rowsOf(lstGerman), rowsOf(lstEnglish));
    // A failed write leaves any old file whole and the words still here, so the learner can try elsewhere.
    if (!written.ok) {
        msgBox(this, translate(QStringLiteral("Cannot save")) + QStringLiteral(": ") + written.error,
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    msgBox(this, translate(QStringLiteral("List saved successfully")), translate(QStringLiteral("Success")),
           MsgButtons::Ok, MsgIcon::Information);
}

void MissedWordsDialog::confirm()
{
    accept();
}

listPrinting::Printout MissedWordsDialog::printout() const
{
    listPrinting::Printout printed;
    printed.title = windowTitle();
    printed.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    printed.pageText = translate(QStringLiteral("print_page"));
    printed.heads = {lblGerman->text(), lblEnglish->text()};
    printed.columns = {rowsOf(lstGerman), rowsOf(lstEnglish)};
    return printed;
}

listPrinting::Outcome MissedWordsDialog::printTo(QPrinter& printer)
{
    return printModule::print(printout(), printer, this);
}

void MissedWordsDialog::printList()
{
    printModule::printWithDialog(this, windowTitle(), [this](QPrinter& on) { return printTo(on); });
}

void MissedWordsDialog::previewList()
{
    printModule::preview(this, windowTitle(), [this](QPrinter& on) { return printTo(on); });
}
