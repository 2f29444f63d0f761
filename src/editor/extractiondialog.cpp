/*
 * Shows answers and questions side by side and writes the selected pairs to a file the user names.
 * Construction builds the views and their models, fills the models from the two columns, then sets
 * the translated captions. The row number is what ties the sides together: the selection is read
 * from the answers alone, and the same row is fetched from both models. Saving closes the window
 * only after a successful write.
 */
#include "editor/extractiondialog.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "core/listfiles.h"
#include "editor/extractionhelpdialog.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/layout.h"
#include "widgets/pairedview.h"
#include "widgets/pairlistmodel.h"
#include "widgets/uniformlistview.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

constexpr int listWidth = 3855; // twips, as the editor's lists
constexpr int listHeight = 3765;

// Builds one side of the pair display; both sides get the same size and selection mode so that
// their rows line up. The view belongs to parent. The model stays with the caller, since setModel
// takes no ownership.
QListView* listView(QWidget* parent, const char* name, PairListModel* model)
{
    auto* list = named(new UniformListView(parent), name);
    list->setModel(model);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFixedSize(px(listWidth), px(listHeight));
    return list;
}
} // namespace

// Wraps the string lists in columns and hands over to the constructor below, so that all set-up
// happens in one place.
ExtractionDialog::ExtractionDialog(QWidget* owner, const QStringList& answers, const QStringList& questions)
    : ExtractionDialog(owner, TextColumn(answers), TextColumn(questions))
{
}

ExtractionDialog::ExtractionDialog(QWidget* owner, const TextColumn& answers, const TextColumn& questions)
    : QDialog(owner, layout::fixedDialogFlags)
{
    setObjectName(QStringLiteral("frmExtract"));
    // The order matters: fillLists needs the models made by buildControls, and loadCaptions
    // replaces the texts the buttons were built with.
    buildControls();
    fillLists(answers, questions);
    loadCaptions();
}

void ExtractionDialog::buildControls()
{
    m_answers = new PairListModel(this);
    m_questions = new PairListModel(this);
    lstGerman = listView(this, "lstGerman", m_answers);
    lstEnglish = listView(this, "lstEnglish", m_questions);
    // Disabled, so the questions take neither mouse nor keyboard and the user's selection can only
    // be made in lstGerman, the one selectedRows reads.
    lstEnglish->setEnabled(false);
    // Made after both views have their models, because setModel gives a view a new selection model
    // and anything tied to the earlier one would lose touch.
    m_pairs = new PairedView(lstGerman, lstEnglish, true, this);

    btnSaveAs = named(new QPushButton(QStringLiteral("&Save Selected Words"), this), "btnSaveAs");
    btnSaveAs->setDefault(true);
    btnHelp = named(new QPushButton(QStringLiteral("&Help"), this), "btnHelp");
    // Without this, Help would become the default button while it has the focus, and Enter would
    // open the help instead of saving.
    btnHelp->setAutoDefault(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(lstGerman);
    lists->addWidget(lstEnglish);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSaveAs);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    auto* column = new QVBoxLayout(this);
    column->addLayout(lists);
    column->addLayout(buttons);
    // Keeps the window at the size its contents ask for, also after loadCaptions puts in longer or
    // shorter texts.
    column->setSizeConstraint(QLayout::SetFixedSize);
    lstGerman->setFocus();

    CommonDialog1.DefaultExt = QStringLiteral(".txt");
    CommonDialog1.Filter = CommonDialog::wordListFilter();

    connect(btnSaveAs, &QPushButton::clicked, this, &ExtractionDialog::saveListAs);
    connect(btnHelp, &QPushButton::clicked, this, &ExtractionDialog::showHelp);
}

// Both columns should have the same length: selectedRows counts rows by the answers only, and
// saveSelected then uses those numbers for the questions too.
void ExtractionDialog::fillLists(const TextColumn& answers, const TextColumn& questions)
{
    // The blocks shared, not copied: the editor's later changes go to blocks of its own.
    m_answers->setTexts(answers);
    m_questions->setTexts(questions);
}

void ExtractionDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Extract Words to File")));
    btnSaveAs->setText(translate(QStringLiteral("Save Selected Words")));
    btnHelp->setText(translate(QStringLiteral("Help")));
    lstGerman->setAccessibleName(translate(QStringLiteral("Answer")));
    lstEnglish->setAccessibleName(translate(QStringLiteral("Question")));
    CommonDialog1.DialogTitle = translate(QStringLiteral("Save Selected Words to File"));
}

// Turns the selection ranges into sorted row numbers without duplicates. If rows 5 to 6 were
// selected first and row 2 afterwards, the marks at 2, 5 and 6 are read from the top and give 2,
// 5, 6. An empty selection gives an empty list.
QList<int> ExtractionDialog::selectedRows() const
{
    // One mark per row, then one pass: list order whatever the order of selecting, linear in the rows.
    const int rows = m_answers->rowCount();
    std::vector<bool> chosen(size_t(rows), false);
    for (const QItemSelectionRange& range : lstGerman->selectionModel()->selection()) {
        // The range is clipped to 0 up to rows - 1, so no mark falls outside the vector; an
        // invalid range, with top and bottom at -1, marks nothing.
        for (int row = std::max(range.top(), 0); row <= range.bottom() && row < rows; ++row)
            chosen[size_t(row)] = true;
    }
    QList<int> selected;
    for (int row = 0; row < rows; ++row) {
        if (chosen[size_t(row)])
            selected.append(row);
    }
    return selected;
}

void ExtractionDialog::saveListAs()
{
    saveSelected();
}

void ExtractionDialog::showHelp()
{
    // Lives on the stack: exec returns once the help is closed, and the dialog is destroyed before
    // its parent.
    ExtractionHelpDialog help(this);
    help.exec();
}

// Asks for the file first, then collects the pairs, writes them and reports the outcome.
// Cancelling, or an empty file name, returns with the window and its selection unchanged.
void ExtractionDialog::saveSelected()
{
    if (!CommonDialog1.ShowSave(this) || CommonDialog1.FileName.isEmpty())
        return;
    QStringList answers;
    QStringList questions;
    // Each pass appends to both lists, so entry k of answers and entry k of questions come from
    // the same row.
    for (const int row : selectedRows()) {
        answers.append(m_answers->text(row));
        questions.append(m_questions->text(row));
    }
    const listFiles::WriteResult written =
        listFiles::writeDoubleList(CommonDialog1.FileName, answers, questions);
    if (!written.ok) {
        // The window stays open with its selection, so the learner can choose another place.
        msgBox(this, translate(QStringLiteral("Cannot save")) + QStringLiteral(": ") + written.error,
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    msgBox(this, translate(QStringLiteral("Words successfully saved")), translate(QStringLiteral("Saved")),
           MsgButtons::Ok, MsgIcon::Information);
    // Reached only after a successful write, and after the message, which needs this window as its
    // parent.
    accept();
}
