/*
 * Builds the window for a list of single words and keeps its rows, duplicate index, entry field
 * and word count in step. The visible rows live in m_entries and the duplicate check reads
 * m_index, so a change to one needs the same change to the other. A typed word runs from the field
 * through the check in addEntry into a history step, and the row overrides further down carry such
 * steps out on model and index together. Reading, saving, exporting and printing start in the
 * inherited window, which gets the single-column part from the overrides here. Captions must be
 * loaded before rows, because loading them resets the count label.
 */
#include "spelling/wordlisteditor.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "core/listexport.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/fitlayout.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/speakcontrol.h"
#include "widgets/pairlistmodel.h"
#include "widgets/umlautentry.h"
#include "widgets/uniformlistview.h"
#include "widgets/wholeentries.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;
using layout::twipsRect;

// The window in twips: the word count above the list at its right, the entry field and the buttons below.
constexpr int clientWidth = 4560;
constexpr int clientHeight = 5640;
constexpr int margin = 240;
// 4560 less two margins of 240 leaves 4080 twips, shared by the count, the list, and the entry
// field with its Speak button.
constexpr int columnWidth = clientWidth - 2 * margin;
constexpr int countTop = 270;
constexpr int countHeight = 270;
constexpr int listTop = 600;
constexpr int listHeight = 3765;
constexpr int fieldTop = 4440;
// Both heights must end above the buttons: the large field reaches 4440 + 525 = 4965, and the
// buttons start at 5100.
constexpr int largeFieldHeight = 525;
constexpr int smallFieldHeight = 285;
constexpr int buttonTop = 5100;
constexpr int buttonWidth = 1815;
constexpr int buttonHeight = 375;
constexpr int speakGap = 120; // between the entry field and its Speak button
} // namespace

// The order matters: load sets texts on the controls and on the export command, so both must exist
// by then. Text size follows, and growToFit comes last because it works on the finished geometry.
WordListEditor::WordListEditor(QWidget* owner, const QString& listPath, const QString& lastList,
                               bool largeText)
    : ListEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmSpellListEditor"));
    // The window deletes itself when it closes, so it must be created with new and not used by its
    // creator after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept only when listPath is empty; otherwise load puts the opened list's path in its place.
    lastListPath = lastList;
    buildControls();
    buildFileMenu();
    // Beside Add List to Current, as in the two-column editor.
    mnuExport = fileCommand("mnuExport", QStringLiteral("Ex&port List..."), {}, mnuAdd);
    connect(mnuExport, &QAction::triggered, this, &WordListEditor::exportList);
    load(listPath);
    sizeForText(largeText);
    // A larger desktop font grows the controls whose texts would be cut.
    fitLayout::growToFit(this);
}

void WordListEditor::buildControls()
{
    auto* client = named(new QWidget(this), "client");
    setCentralWidget(client);

    lblNumWords = named(new QLabel(QStringLiteral("0 words"), client), "lblNumWords");
    lblNumWords->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumWords->setGeometry(twipsRect(margin, countTop, columnWidth, countHeight));

    m_entries = new PairListModel(this);
    lstEnglish = named(new UniformListView(client), "lstEnglish");
    lstEnglish->setModel(m_entries);
    watchRows(m_entries);
    lstEnglish->setSelectionMode(QAbstractItemView::SingleSelection);
    lstEnglish->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wholeEntries::show(lstEnglish);
    lstEnglish->setGeometry(twipsRect(margin, listTop, columnWidth, listHeight));

    txtEnglish = named(new QLineEdit(client), "txtEnglish");
    // Field and selection are read at the moment of the call. With "Haus" typed, "Haus" is spoken
    // whatever is selected; with the field empty and row 2 selected, row 2's word is. With
    // neither, the text is empty.
    m_speak = new SpeakControl(this, client, [this]() -> SpeakControl::Spoken {
        const QString typed = txtEnglish->text();
        const int row = selectedRow();
        return {typed.isEmpty() && row >= 0 ? m_entries->text(row) : typed, SpeechLanguage::German};
    });
    // The spoken word depends on the field and on the selection, so a change in either refreshes
    // the control. The selection model connected here is the one setModel created; setting another
    // model later would leave this connection on the old one.
    connect(txtEnglish, &QLineEdit::textChanged, m_speak, &SpeakControl::refresh);
    connect(lstEnglish->selectionModel(), &QItemSelectionModel::selectionChanged, m_speak,
            &SpeakControl::refresh);

    btnAdd = named(new QPushButton(QStringLiteral("Add &Words"), client), "btnAdd");
    // textChanged is not sent for a field that starts empty, so the starting state is set by hand.
    btnAdd->setEnabled(false);
    btnRemove = named(new QPushButton(QStringLiteral("&Remove"), client), "btnRemove");

    // Tab goes from the field to Speak, Add, Remove and then the list, although the list is
    // created first and stands above them.
    setTabOrder(txtEnglish, m_speak->button());
    setTabOrder(m_speak->button(), btnAdd);
    setTabOrder(btnAdd, btnRemove);
    setTabOrder(btnRemove, lstEnglish);
    txtEnglish->setFocus();

    connect(btnAdd, &QPushButton::clicked, this, &WordListEditor::addEntry);
    connect(btnRemove, &QPushButton::clicked, this, &WordListEditor::removeEntry);
    connect(txtEnglish, &QLineEdit::textChanged, this, &WordListEditor::entryChanged);
    new KeyDownFilter(txtEnglish, [this](int key, int mask) { return keyInEnglish(key, mask); });
    watchEntryField(txtEnglish);
    // Mouse events in an item view arrive at its viewport, so a filter on the list itself would
    // miss the release.
    lstEnglish->viewport()->installEventFilter(this);
}

// The path goes into CommonDialog1 before reading, because a refusal works on that name and may
// empty it; that is why it is tested again afterwards. With an empty path only the captions are
// loaded and the list starts new.
void WordListEditor::load(const QString& listPath)
{
    loadCaptions();
    if (listPath.isEmpty())
        return;
    CommonDialog1.FileName = listPath;
    lastListPath = listPath;
    if (loadSingleList(listPath, true))
        setRowsFromCurrentFile(true);
    // A list refused at opening leaves a new list without a file, captioned as one.
    if (!CommonDialog1.FileName.isEmpty())
        setFileCaption(CommonDialog1.FileName);
}

// Puts the translated texts in place and then lays out what depends on their width. It writes a
// count of 0 whatever the rows are, so it belongs before loading; takeRows shows the real count
// afterwards.
void WordListEditor::loadCaptions()
{
    loadFileCaptions();
    btnAdd->setText(translate(QStringLiteral("Add Words")));
    btnRemove->setText(translate(QStringLiteral("Remove")));
    lblNumWords->setText(QStringLiteral("0 ") + translate(QStringLiteral("words")));
    mnuExport->setText(translate(QStringLiteral("Export List")) + QStringLiteral("..."));
    lstEnglish->setAccessibleName(translate(QStringLiteral("words")));
    // The box holds the word that Add Words puts into the list.
    txtEnglish->setAccessibleName(accessibleName::spoken(btnAdd->text()));
    // The design's width, or more where a language's text needs it.
    const int addWidth = std::max(px(buttonWidth), btnAdd->sizeHint().width());
    const int removeWidth = std::max(px(buttonWidth), btnRemove->sizeHint().width());
    btnAdd->setGeometry(px(margin), px(buttonTop), addWidth, px(buttonHeight));
    // Placed from its right edge, so a longer text widens it to the left. At the design width it
    // starts at 4320 - 1815 = 2505 twips, 450 after the Add button's end at 2055.
    btnRemove->setGeometry(px(clientWidth - margin) - removeWidth, px(buttonTop), removeWidth,
                           px(buttonHeight));
    m_speak->refresh();
    placeEntryRow();
}

// The Speak button takes the width its text needs and the field gets the rest of the 4080 twips,
// less the gap of 120. The field's present height is kept, so a new height must be set before this
// runs.
void WordListEditor::placeEntryRow()
{
    QPushButton* speak = m_speak->button();
    const int speakWidth = speak->sizeHint().width();
    const int fieldWidth = px(columnWidth) - px(speakGap) - speakWidth;
    txtEnglish->setGeometry(px(margin), px(fieldTop), fieldWidth, txtEnglish->height());
    speak->setGeometry(px(margin) + fieldWidth + px(speakGap), px(fieldTop), speakWidth,
                       std::max(txtEnglish->height(), speak->sizeHint().height()));
}

void WordListEditor::sizeForText(bool largeText)
{
    // Only the entry field changes; nothing else moves.
    QFont font = txtEnglish->font();
    font.setPointSize(largeText ? 18 : 8);
    txtEnglish->setFont(font);
    // This call matters for the height; the full column width lasts only until placeEntryRow makes
    // room for the Speak button.
    txtEnglish->setGeometry(
        twipsRect(margin, fieldTop, columnWidth, largeText ? largeFieldHeight : smallFieldHeight));
    placeEntryRow();
    centralWidget()->setFixedSize(px(clientWidth), px(clientHeight));
    // The window takes its size from the fixed central widget and the menu, and the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

int WordListEditor::rowCount() const
{
    return m_entries->rowCount();
}

QStringList WordListEditor::entries() const
{
    return m_entries->texts();
}

int WordListEditor::selectedRow() const
{
    const QModelIndexList selected = lstEnglish->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A row outside the list clears the selection instead of failing: with 3 rows, 0 to 2 select,
// while -1 and 3 clear.
void WordListEditor::selectRow(int row)
{
    QItemSelectionModel* selection = lstEnglish->selectionModel();
    if (row < 0 || row >= rowCount()) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_entries->index(row, 0);
    // ClearAndSelect makes the row both current and selected; selectedRow looks only at the
    // selection.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstEnglish->scrollTo(index);
}

void WordListEditor::updateWordCount()
{
    lblNumWords->setText(QString::number(rowCount()) + QLatin1Char(' ') + translate(QStringLiteral("words")));
}

bool WordListEditor::loadSingleList(const QString& path, bool replace)
{
    return loadList(path, replace);
}

// A new word becomes a history step, a duplicate only a message, and an empty field neither. In
// every case the field is emptied and gets the focus back, ready for the next word.
void WordListEditor::addEntry()
{
    const spellListEditing::EntryCheck check = spellListEditing::checkEntry(m_index, txtEnglish->text());
    if (check.entryCase == spellListEditing::EntryCase::Duplicate) {
        // The message quotes the field, so it has to come before the field is emptied.
        msgBox(this,
               QLatin1Char('\'') + txtEnglish->text() + QStringLiteral("' ") +
                   translate(QStringLiteral("spell_Word in List")),
               translate(QStringLiteral("spell_duplicate word")));
    } else if (check.entryCase == spellListEditing::EntryCase::NewEntry) {
        // The entry as returned by the check goes in, not the raw field text, and its place is
        // worked out from the selection and row count before the insertion.
        insertStep(spellListEditing::rowForNewEntry(selectedRow(), rowCount()), {check.entry});
    }
    emptyField(txtEnglish);
    txtEnglish->setFocus();
}

void WordListEditor::removeEntry()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    removeStep(selected);
    txtEnglish->setFocus();
}

// Returns true for Enter alone; a key passed on for a special character still gives false.
bool WordListEditor::keyInEnglish(int keyCode, int modifierMask)
{
    // Enter adds the entry even while Add is disabled (the check refuses an empty field).
    const bool enter = keyCode == keycodes::vkReturn;
    if (enter)
        addEntry();
    germanWords::insertSpecialChar(txtEnglish, keyCode, modifierMask);
    return enter;
}

// Also runs when the program changes the text, so choosing an entry in the list enables Add as
// typing does.
void WordListEditor::entryChanged()
{
    btnAdd->setEnabled(!txtEnglish->text().isEmpty());
}

// Copies the selected word into the field over anything typed there; the row itself stays in the
// list. setText also drops the field's own undo history.
void WordListEditor::entrySelected()
{
    txtEnglish->setText(m_entries->text(selectedRow()));
}

// The filter sees the release before the viewport does, so the copy waits for the next turn of the
// event loop, when the list has handled the click. With this window as context, the call is
// dropped if the window is gone by then.
bool WordListEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The press has moved the selection already; the release shows the entry chosen.
    if (watched == lstEnglish->viewport() && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, &WordListEditor::entrySelected);
    return ListEditorWindow::eventFilter(watched, event);
}

// Only a two-column list is reported as WrongKind. Any other failure keeps the outcome that a new
// ListFileContent starts with, and no columns are filled in.
ListFileContent WordListEditor::readListFile(const QString& path) const
{
    listFiles::EntryList list = listFiles::readSingleList(path, listFiles::FieldMode::Text, true);
    ListFileContent content;
    if (list.status == listFiles::ReadStatus::Ok) {
        content.outcome = ListFileContent::Outcome::Read;
        content.columns = {TextColumn(list.entries)};
        content.inexactLine = list.inexactLine;
    } else if (list.status == listFiles::ReadStatus::WrongKind && list.kind == QLatin1String("Double")) {
        content.outcome = ListFileContent::Outcome::WrongKind;
    }
    return content;
}

// Replacing sets the rows directly, while adding goes through appendStep as a step of the history.
// The count is read from the model, so it is updated after either.
void WordListEditor::takeRows(QList<TextColumn> columns, bool replace)
{
    if (replace)
        setRows(columns);
    else
        appendStep(columns);
    updateWordCount();
    emptyField(txtEnglish);
}

void WordListEditor::clearRows()
{
    m_index.clear();
    m_entries->setTexts(TextColumn());
    emptyField(txtEnglish);
    updateWordCount();
}

QStringList WordListEditor::rowTexts(int row) const
{
    return {m_entries->text(row)};
}

// value(0) gives an empty string for an empty list of texts, where at(0) would be out of range.
void WordListEditor::insertRow(int row, const QStringList& texts)
{
    m_index.add(texts.value(0));
    m_entries->insertText(row, texts.value(0));
}

// The index needs the word that the model still holds, so the model's row goes last.
void WordListEditor::removeRow(int row)
{
    m_index.remove(m_entries->text(row));
    m_entries->removeText(row);
}

// The old word is read from the model before it is overwritten. It leaves the index before the new
// one enters, so that replacing a word by itself keeps it indexed. The column is ignored, as there
// is only one.
void WordListEditor::replaceText(int row, int, const QString& text)
{
    m_index.remove(m_entries->text(row));
    m_index.add(text);
    m_entries->replaceText(row, text);
}

// Needs at least one column, since constFirst has no answer for an empty list. Words enter the
// index one by one, but the model takes them in a single call.
void WordListEditor::appendRows(const QList<TextColumn>& columns)
{
    const TextColumn& added = columns.constFirst();
    for (qsizetype row = 0; row < added.size(); ++row)
        m_index.add(added.at(row));
    m_entries->appendTexts(added);
}

// Keeps the first count rows. With 5 rows and a count of 3, rows 4 and 3 leave the index and rows
// 0 to 2 stay. The index goes first because the words come from the model.
void WordListEditor::truncateRows(int count)
{
    for (int row = rowCount() - 1; row >= count; --row)
        m_index.remove(m_entries->text(row));
    TextColumn kept = m_entries->column();
    kept.truncate(count);
    m_entries->setTexts(std::move(kept));
}

QList<TextColumn> WordListEditor::allRows() const
{
    return {m_entries->column()};
}

// Rebuilds the index from the same column the model gets, so nothing of the earlier rows remains
// in either. The count label is left to the caller.
void WordListEditor::setRows(const QList<TextColumn>& columns)
{
    m_index.rebuild(columns.constFirst().toStringList());
    m_entries->setTexts(columns.constFirst());
}

void WordListEditor::showStep(int row)
{
    updateWordCount();
    selectRow(row);
    // A field without typing of its own to undo forgets what it could redo: the list's step is now the last
    // thing done, which Ctrl+Y must find next.
    if (!txtEnglish->isUndoAvailable())
        txtEnglish->setText(txtEnglish->text());
}

void WordListEditor::exportList()
{
    // For another program: plain text unless the name ends in .kvtml. No name is offered, only the list's
    // folder: the list's name with ".txt" would be the list file itself.
    CommonDialog dialog;
    dialog.Filter = translate(QStringLiteral("export_lines")) + QStringLiteral(" (*.txt)|*.txt|") +
                    translate(QStringLiteral("export_kvtml")) + QStringLiteral(" (*.kvtml)|*.kvtml");
    dialog.DefaultExt = QStringLiteral(".txt");
    if (!CommonDialog1.FileName.isEmpty())
        dialog.InitDir = QFileInfo(CommonDialog1.FileName).absolutePath();
    // The text is built inside the callback, once the format is known, from the rows as they are
    // then.
    exportRows(dialog, [this](bool kvtml) {
        return kvtml ? listExport::kvtml(entries(), exportTitle()) : listExport::lines(entries());
    });
}

listPrinting::Printout WordListEditor::printout() const
{
    listPrinting::Printout printed = printoutHeading();
    // One heading for one column; the two lists must stay the same length and order.
    printed.heads = {translate(QStringLiteral("print_words"))};
    printed.columns = {entries()};
    return printed;
}

listFiles::WriteResult WordListEditor::writeListFile(const QString& path) const
{
    return listFiles::writeSingleList(path, entries());
}

void WordListEditor::refuseWrongKind(bool replace)
{
    // A two-column list chosen in place of the list leaves a new one; one chosen to add leaves it as it was.
    if (replace) {
        const QString refused = CommonDialog1.FileName; // a copy: the reset empties the file name
        resetAfterRefusedFile(refused);
    }
    // Shown in both cases, and after any reset, so the editor is already in its final state while
    // the message waits.
    msgBox(this, translate(QStringLiteral("Double List")));
}
