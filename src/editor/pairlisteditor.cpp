/*
 * Runs the window in which question and answer pairs are typed, checked, added, removed, loaded
 * and exported. Two list models hold the pairs side by side, and a sorted index of the same pairs
 * answers whether an entry is already known. Typed text passes through the capital-letter offer
 * and the duplicate check before it reaches the base class as a step, and the row methods then
 * change index and models together. Loading a whole list only marks the index as stale, and it is
 * built after the first paint or when first asked for. Both models must therefore keep equal
 * length and order, and the index is reached through its accessor wherever its content matters.
 */
#include "editor/pairlisteditor.h"

#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <utility>

#include "core/listexport.h"
#include "core/textrules.h"
#include "editor/articlechoicedialog.h"
#include "editor/extractiondialog.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/accesskeys.h"
#include "widgets/fitlayout.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/pairedview.h"
#include "widgets/pairlistmodel.h"
#include "widgets/speakcontrol.h"
#include "widgets/umlautentry.h"
#include "widgets/uniformlistview.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;
using layout::twipsRect;

// The window as designed, in twips. Large text gives the entry fields one line each, one under the other;
// small text puts them side by side under the lists and moves the buttons up.
constexpr int clientWidth = 8415;
constexpr int largeClientHeight = 6090;
constexpr int smallClientHeight = 5565;
constexpr int margin = 240;
constexpr int listTop = 600;
constexpr int listHeight = 3765;
constexpr int leftListWidth = 3855;
constexpr int rightListLeft = 4200;
constexpr int rightListWidth = 3975;
// 4200 + 3975 = 8175, which leaves the same margin of 240 to the client width of 8415 as on the
// left.
constexpr int rightEdge = rightListLeft + rightListWidth;
constexpr int headingWidth = 1935;
constexpr int headingHeight = 270;
constexpr int fieldTop = 4440;
constexpr int largeFieldWidth = 6015;
constexpr int largeFieldHeight = 525;
constexpr int smallFieldWidth = 3855;
constexpr int smallFieldHeight = 285;
// 2160 + 6015 = 8175, so the large answer field ends at rightEdge, while the question field above
// it starts at the left margin.
constexpr int largeAnswerLeft = 2160;
// The question field ends at 4440 + 525 = 4965, so 75 twips stay free between the two large
// fields.
constexpr int largeAnswerTop = 5040;
constexpr int largeButtonTop = 5640;
// Two lines of instruction end at 5580 + 495 = 6075, just inside the large client height of 6090.
// The small layout has 5040 + 495 = 5535 of 5565.
constexpr int largeInstructionsTop = 5580;
constexpr int smallButtonTop = 5040;
constexpr int buttonWidth = 1815;
constexpr int buttonHeight = 375;
constexpr int instructionsHeight = 495; // two lines, for the languages whose instruction is long
constexpr int gap = 120;

// Callers give the horizontal alignment only; the vertical centring is added here.
QLabel* label(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment)
{
    auto* shown = named(new QLabel(text, parent), name);
    shown->setAlignment(alignment | Qt::AlignVCenter);
    return shown;
}

QListView* listView(QWidget* parent, const char* name, PairListModel* model)
{
    auto* list = named(new UniformListView(parent), name);
    list->setModel(model);
    // selectedRow and selectRow rely on there being at most one selected row.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a row would change the model without the index and the undo steps, so rows
    // change only through the editor's own methods.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

// Works on a copy of the widget's font, so family and weight stay as they are.
void setPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}
} // namespace

// The order matters: captions and rows need the controls and the menu, and growToFit must measure
// the final texts and sizes. fitButtons, reached through load, sets widths and keeps each y, while
// sizeForText moves the buttons and keeps each x, so neither undoes the other.
PairListEditor::PairListEditor(QWidget* owner, const QString& listPath, bool largeText)
    : ListEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmListEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenu();
    load(listPath);
    sizeForText(largeText);
    // A larger desktop font grows the controls whose texts would be cut.
    fitLayout::growToFit(this);
}

void PairListEditor::buildControls()
{
    auto* client = named(new QWidget(this), "client");
    setCentralWidget(client);

    lblGerman = label(client, "lblGerman", QStringLiteral("Question"), Qt::AlignLeft);
    lblGerman->setGeometry(twipsRect(margin, 45, headingWidth, headingHeight));
    Label1 = label(client, "Label1", QStringLiteral("(English)"), Qt::AlignLeft);
    Label1->setGeometry(twipsRect(margin, 300, headingWidth, headingHeight));
    lblEnglish = label(client, "lblEnglish", QStringLiteral("Answer"), Qt::AlignRight);
    lblEnglish->setGeometry(twipsRect(rightEdge - headingWidth, 45, headingWidth, headingHeight));
    Label2 = label(client, "Label2", QStringLiteral("(Deutsch)"), Qt::AlignRight);
    Label2->setGeometry(twipsRect(rightEdge - headingWidth, 300, headingWidth, headingHeight));
    lblNumWords = label(client, "lblNumWords", QStringLiteral("0 words"), Qt::AlignHCenter);
    // The count fills the room between the headings: it starts at 240 + 1935 = 2175 and is 8175 -
    // 240 - 3870 = 4065 wide, ending at 6240 where the right headings begin.
    lblNumWords->setGeometry(
        twipsRect(margin + headingWidth, 180, rightEdge - margin - 2 * headingWidth, headingHeight));

    m_questions = new PairListModel(this);
    m_answers = new PairListModel(this);
    lstEnglish = listView(client, "lstEnglish", m_questions);
    lstEnglish->setGeometry(twipsRect(margin, listTop, leftListWidth, listHeight));
    lstGerman = listView(client, "lstGerman", m_answers);
    lstGerman->setGeometry(twipsRect(rightListLeft, listTop, rightListWidth, listHeight));
    // Made after both lists have their models. Its followed signal brings the newly selected pair
    // into the entry fields.
    m_pairs = new PairedView(lstEnglish, lstGerman, true, this);
    watchRows(m_answers);
    connect(m_pairs, &PairedView::followed, this, &PairListEditor::showSelectedPair);

    txtEnglish = named(new QLineEdit(client), "txtEnglish");
    txtGerman = named(new QLineEdit(client), "txtGerman");
    txtGerman->setAlignment(Qt::AlignRight);

    btnAdd = named(new QPushButton(QStringLiteral("Add &Words"), client), "btnAdd");
    // Both fields start empty; entryChanged turns the button on once each has text.
    btnAdd->setEnabled(false);
    btnRemove = named(new QPushButton(QStringLiteral("&Remove"), client), "btnRemove");
    lblInstructions = label(client, "lblInstructions",
                            QStringLiteral("Press \"Enter\" to jump to the next field"), Qt::AlignHCenter);
    lblInstructions->setWordWrap(true);
    m_speak = new SpeakControl(this, client, [this]() -> SpeakControl::Spoken {
        // m_speak is still null while the SpeakControl constructor runs, so a call from there
        // falls through to the English field.
        const QWidget* from = m_speak ? m_speak->lastFocused() : nullptr;
        // A list counts as its side's entry field, because the fields show the selected pair.
        // Without a last focus the English side is spoken.
        if (from == txtGerman || from == lstGerman)
            return {txtGerman->text(), SpeechLanguage::German};
        return {txtEnglish->text(), SpeechLanguage::English};
    });
    m_speak->followFocus({txtEnglish, txtGerman, lstEnglish, lstGerman});

    setTabOrder(txtEnglish, txtGerman);
    setTabOrder(txtGerman, btnAdd);
    setTabOrder(btnAdd, m_speak->button());
    setTabOrder(m_speak->button(), btnRemove);
    setTabOrder(btnRemove, lstEnglish);
    setTabOrder(lstEnglish, lstGerman);
    txtEnglish->setFocus();

    connect(btnAdd, &QPushButton::clicked, this, &PairListEditor::addEntry);
    connect(btnRemove, &QPushButton::clicked, this, &PairListEditor::removeEntry);
    connect(txtEnglish, &QLineEdit::textChanged, this, &PairListEditor::entryChanged);
    connect(txtGerman, &QLineEdit::textChanged, this, &PairListEditor::entryChanged);
    for (QLineEdit* field : {txtEnglish, txtGerman})
        connect(field, &QLineEdit::textChanged, m_speak, &SpeakControl::refresh);
    new KeyDownFilter(txtEnglish, [this](int key, int mask) { return keyInEnglish(key, mask); });
    new KeyDownFilter(txtGerman, [this](int key, int mask) { return keyInGerman(key, mask); });
    // After the key filters, so that Ctrl+X reaches the menu before a field takes it for cutting.
    watchEntryField(txtEnglish);
    watchEntryField(txtGerman);
}

// mnuAdd and mnuLine2 belong to the base class and are handed to fileCommand, so buildFileMenu has
// to come first. The English texts given here are replaced in loadCaptions.
void PairListEditor::buildMenu()
{
    buildFileMenu();
    mnuOpenOldList = fileCommand("mnuOpenOldList", QStringLiteral("Open .lst List"), {}, mnuAdd);
    mnuImport = fileCommand("mnuImport", QStringLiteral("&Import List..."), {}, mnuAdd);
    mnuExport = fileCommand("mnuExport", QStringLiteral("Ex&port List..."), {}, mnuAdd);
    mnuExtract = fileCommand("mnuExtract", QStringLiteral("&Extract Words to File"), {}, mnuLine2);
    // There is nothing to extract from at start; listLoaded enables the command.
    mnuExtract->setEnabled(false);
    CommonDialogOld.DefaultExt = QStringLiteral(".lst");
    CommonDialogOld.Filter = QStringLiteral("Lexomand v1-3 Word Lists (*.lst)|*.lst");
    connect(mnuOpenOldList, &QAction::triggered, this, &PairListEditor::chooseOldList);
    connect(mnuImport, &QAction::triggered, this, &PairListEditor::chooseImport);
    connect(mnuExport, &QAction::triggered, this, &PairListEditor::exportList);
    connect(mnuExtract, &QAction::triggered, this, &PairListEditor::extractList);
}

void PairListEditor::load(const QString& listPath)
{
    loadCaptions();
    if (listPath.isEmpty())
        return;
    // Set before the reading, because the caption below depends on whether the name is still there
    // afterwards.
    CommonDialog1.FileName = listPath;
    if (loadList(listPath, true))
        setRowsFromCurrentFile(true);
    // A list refused at opening leaves a new list without a file, captioned as one.
    if (!CommonDialog1.FileName.isEmpty())
        setFileCaption(CommonDialog1.FileName);
}

// Sets the word count back to zero, so a call with rows already shown needs updateWordCount after
// it. The names and the button widths are derived from the translated texts and so come last.
void PairListEditor::loadCaptions()
{
    loadFileCaptions();
    lblGerman->setText(translate(QStringLiteral("Question")));
    lblEnglish->setText(translate(QStringLiteral("Answer")));
    btnAdd->setText(translate(QStringLiteral("Add Words")));
    btnRemove->setText(translate(QStringLiteral("Remove")));
    mnuOpenOldList->setText(translate(QStringLiteral("Open List lst")));
    mnuImport->setText(translate(QStringLiteral("Import List")) + QStringLiteral("..."));
    mnuExport->setText(translate(QStringLiteral("Export List")) + QStringLiteral("..."));
    mnuExtract->setText(translate(QStringLiteral("Extract Words to File")));
    lblInstructions->setText(translate(QStringLiteral("LE_instructions")));
    lblNumWords->setText(QStringLiteral("0 ") + translate(QStringLiteral("words")));
    nameFields();
    fitButtons();
}

void PairListEditor::nameFields()
{
    // Each column's heading and language name it, for its list and for the box that adds to it.
    const QString question = accessibleName::spoken(lblGerman->text() + u' ' + Label1->text());
    const QString answer = accessibleName::spoken(lblEnglish->text() + u' ' + Label2->text());
    // The casts give the braced list one element type; a QListView pointer and a QLineEdit pointer
    // share none that the compiler would deduce.
    for (QWidget* field : {static_cast<QWidget*>(lstEnglish), static_cast<QWidget*>(txtEnglish)})
        field->setAccessibleName(question);
    for (QWidget* field : {static_cast<QWidget*>(lstGerman), static_cast<QWidget*>(txtGerman)})
        field->setAccessibleName(answer);
}

void PairListEditor::fitButtons()
{
    // The design's width, or more where a language's text needs it; the instruction takes the room between.
    const int addWidth = std::max(px(buttonWidth), btnAdd->sizeHint().width());
    const int removeWidth = std::max(px(buttonWidth), btnRemove->sizeHint().width());
    btnAdd->setGeometry(px(margin), btnAdd->y(), addWidth, px(buttonHeight));
    btnRemove->setGeometry(px(rightEdge) - removeWidth, btnRemove->y(), removeWidth, px(buttonHeight));
    // Refreshed before its button is measured, since the width below comes from the size hint.
    m_speak->refresh();
    QPushButton* speak = m_speak->button();
    const int speakWidth = speak->sizeHint().width();
    // Placed leftwards from the Remove button, so a longer Remove text pushes Speak to the left
    // and narrows the instruction.
    speak->setGeometry(btnRemove->x() - px(gap) - speakWidth, btnRemove->y(), speakWidth, px(buttonHeight));
    // QRect::right() is left + width - 1, so one is added to reach the first free pixel.
    const int instructionsLeft = btnAdd->geometry().right() + 1 + px(gap);
    lblInstructions->setGeometry(instructionsLeft, lblInstructions->y(),
                                 speak->x() - px(gap) - instructionsLeft, px(instructionsHeight));
}

// Chooses heights, font size and vertical places for one of the two layouts. In the small one the
// answer field sits beside the question field, under its own list; in the large one it goes on a
// line below.
void PairListEditor::sizeForText(bool largeText)
{
    const int fieldHeight = largeText ? largeFieldHeight : smallFieldHeight;
    const int fieldWidth = largeText ? largeFieldWidth : smallFieldWidth;
    for (QLineEdit* field : {txtEnglish, txtGerman})
        setPointSize(field, largeText ? 18 : 8);
    txtEnglish->setGeometry(twipsRect(margin, fieldTop, fieldWidth, fieldHeight));
    if (largeText)
        txtGerman->setGeometry(twipsRect(largeAnswerLeft, largeAnswerTop, fieldWidth, fieldHeight));
    else
        txtGerman->setGeometry(twipsRect(rightListLeft, fieldTop, fieldWidth, fieldHeight));
    const int buttonTop = largeText ? largeButtonTop : smallButtonTop;
    btnAdd->move(btnAdd->x(), px(buttonTop));
    btnRemove->move(btnRemove->x(), px(buttonTop));
    m_speak->button()->move(m_speak->button()->x(), px(buttonTop));
    lblInstructions->move(lblInstructions->x(), px(largeText ? largeInstructionsTop : smallButtonTop));
    centralWidget()->setFixedSize(px(clientWidth), px(largeText ? largeClientHeight : smallClientHeight));
    // Holds the window at its size hint, which follows the fixed size of the central widget, so
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Both models have the same number of rows between changes, so the answers stand for the pairs.
int PairListEditor::rowCount() const
{
    return m_answers->rowCount();
}

const TextColumn& PairListEditor::answers() const
{
    return m_answers->column();
}

const TextColumn& PairListEditor::questions() const
{
    return m_questions->column();
}

// A view can have a current row that is not selected, so the current index counts only when the
// selection contains it. Otherwise the selection itself is asked.
int PairListEditor::selectedRow() const
{
    const QItemSelectionModel* selection = lstGerman->selectionModel();
    const QModelIndex current = lstGerman->currentIndex();
    if (current.isValid() && selection->isSelected(current))
        return current.row();
    const QModelIndexList selected = selection->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PairListEditor::updateWordCount()
{
    lblNumWords->setText(QString::number(rowCount()) + QLatin1Char(' ') + translate(QStringLiteral("words")));
}

// Selects the row in both lists and shows its pair. A row outside the list, such as -1 or 5 with
// five rows, clears the selection in both.
void PairListEditor::selectRow(int row)
{
    for (QListView* list : {lstGerman, lstEnglish}) {
        QItemSelectionModel* selection = list->selectionModel();
        if (row < 0 || row >= list->model()->rowCount()) {
            selection->clear();
            continue;
        }
        const QModelIndex index = list->model()->index(row, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list->scrollTo(index);
    }
    // Selecting the row that is already selected changes nothing in the selection model, so the
    // fields are set here without relying on a signal.
    showSelectedPair();
}

// With nothing selected the row is -1 and both models are asked for that text, so
// PairListModel::text has to accept it. QLineEdit::setText also clears a field's undo history,
// which showStep uses to tell typing from a shown pair.
void PairListEditor::showSelectedPair()
{
    if (m_keepFields)
        return;
    const int row = selectedRow();
    txtGerman->setText(m_answers->text(row));
    txtEnglish->setText(m_questions->text(row));
}

// Governs the button only. Enter in the answer field calls addEntry directly, so entryCheck has to
// handle an empty field itself.
void PairListEditor::entryChanged()
{
    btnAdd->setEnabled(!txtEnglish->text().isEmpty() && !txtGerman->text().isEmpty());
}

bool PairListEditor::keyInEnglish(int keyCode, int)
{
    if (keyCode != keycodes::vkReturn)
        return false;
    txtGerman->setFocus();
    return true;
}

// Enter adds the pair, and true is returned for that key alone. Other keys go to
// insertSpecialChar, and the result stays false even when it has inserted a character.
bool PairListEditor::keyInGerman(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn)
        addEntry();
    germanWords::insertSpecialChar(txtGerman, keyCode, modifierMask);
    return keyCode == keycodes::vkReturn;
}

// Writes an accepted offer into the field itself, so the checks and the insertion that follow read
// the corrected answer.
void PairListEditor::capitalisationOffer()
{
    const std::optional<QString> offer = listEditing::capitalisationOffer(txtGerman->text());
    if (!offer)
        return;
    if (msgBox(this, translate(QStringLiteral("Do you mean~")) + QLatin1Char(' ') + *offer + QLatin1Char('?'),
               translate(QStringLiteral("Capitalize Noun?")), MsgButtons::YesNo,
               MsgIcon::Question) == MsgResult::Yes)
        txtGerman->setText(*offer);
}

// Returns true only when a new pair is to be inserted. When one side is already known, the change
// is made inside offerChange and the result is still false, because there is nothing left to add.
bool PairListEditor::entryCheck()
{
    const listEditing::EntryCheck check =
        listEditing::checkEntry(index(), answers(), questions(), txtEnglish->text(), txtGerman->text());
    switch (check.entryCase) {
    case listEditing::EntryCase::Empty:
        return false;
    case listEditing::EntryCase::NewPair:
        if (check.askNoun && msgBox(this,
                                    translate(QStringLiteral("LE_Is")) + QStringLiteral(" '") + check.answer +
                                        QStringLiteral("' ") + translate(QStringLiteral("LE_a noun?")),
                                    translate(QStringLiteral("LE_Noun?")), MsgButtons::YesNo,
                                    MsgIcon::Question) == MsgResult::Yes) {
            ArticleChoiceDialog choose(this);
            choose.exec();
            // Kept in the member, so the choice outlives the dialog.
            article = choose.article();
            txtGerman->setText(listEditing::withArticle(article, txtGerman->text()));
        }
        // Asked with the field's present text, because an article may just have been put in front:
        // "Hund" has become "der Hund", and that answer may already be in the list.
        if (listEditing::acceptsNewAnswer(index(), answers(), txtGerman->text()))
            return true;
        msgBox(this, translate(QStringLiteral("LE_AalreadyInList")),
               translate(QStringLiteral("LE_Noun already in list")), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    case listEditing::EntryCase::Duplicate:
        msgBox(this, translate(QStringLiteral("LE_BWInlist")),
               translate(QStringLiteral("LE_Duplicate Words")), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    case listEditing::EntryCase::AnswerKnown:
    case listEditing::EntryCase::QuestionKnown:
        offerChange(check);
        return false;
    }
    return false;
}

// Offers to change the side that differs. With the row "der Hund" / "dog" and the entry "hound" /
// "der Hund", the answer is known, so the user is asked whether "dog" should become "hound", and
// yes replaces column 1 of that row. On no the row stays unchanged but selected.
void PairListEditor::offerChange(const listEditing::EntryCheck& check)
{
    const int row = check.row;
    const bool changeQuestion = check.entryCase == listEditing::EntryCase::AnswerKnown;
    // Taken before the pair is selected, which shows it in the entry fields.
    const QString known = changeQuestion ? txtGerman->text() : txtEnglish->text();
    const QString oldText = changeQuestion ? m_questions->text(row) : m_answers->text(row);
    const QString newText = changeQuestion ? check.question : check.answer;
    selectRow(row);
    const QString question = QLatin1Char('\'') + known + QStringLiteral("' ") +
                             translate(QStringLiteral("LE_already exists in list.")) +
                             QStringLiteral("\r\n") + translate(QStringLiteral("Would you like to change")) +
                             QStringLiteral(" '") + oldText + QStringLiteral("' ") +
                             translate(QStringLiteral("LE_to")) + QStringLiteral(" '") + newText +
                             QStringLiteral("'?");
    if (msgBox(this, question, translate(QStringLiteral("LE_Change?")), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return;
    replaceStep(row, changeQuestion ? 1 : 0, newText);
}

void PairListEditor::insertPair(int row, const QString& answer, const QString& question)
{
    // The index comes before the models. A stale index is rebuilt from the rows inside index(), so
    // a row inserted earlier would be taken in by the rebuild and then added a second time.
    index().addPair(answer, question);
    m_answers->insertText(row, answer);
    m_questions->insertText(row, question);
}

// The order here, answer then question, must match insertRow, which reads the same list back.
QStringList PairListEditor::rowTexts(int row) const
{
    return {m_answers->text(row), m_questions->text(row)};
}

void PairListEditor::insertRow(int row, const QStringList& texts)
{
    // QStringList::value gives an empty string for a missing position, so a short list yields an
    // empty side instead of an invalid access.
    insertPair(row, texts.value(0), texts.value(1));
}

void PairListEditor::removeRow(int row)
{
    // Both texts are read while the row still exists, and a stale index is rebuilt with the row
    // still in it, so that there is an entry to take out.
    index().removePair(m_answers->text(row), m_questions->text(row));
    m_answers->removeText(row);
    m_questions->removeText(row);
}

// Column 0 is the answer, and any other number is treated as the question. The index needs the old
// text, so it is updated before the model loses it.
void PairListEditor::replaceText(int row, int column, const QString& text)
{
    if (column == 0) {
        index().replaceAnswer(m_answers->text(row), text);
        m_answers->replaceText(row, text);
    } else {
        index().replaceQuestion(m_questions->text(row), text);
        m_questions->replaceText(row, text);
    }
}

void PairListEditor::appendRows(const QList<TextColumn>& columns)
{
    // As in insertPair, the index goes first so that a rebuild does not already contain the new
    // rows. The list must hold both columns, since at() does not allow a missing position.
    index().addPairs(columns.at(0), columns.at(1));
    m_answers->appendTexts(columns.at(0));
    m_questions->appendTexts(columns.at(1));
}

void PairListEditor::truncateRows(int count)
{
    // Many rows may go (Add List to Current undone), and taking each out of the sorted index would move it
    // once a row: the index is made again from the rows left when it is next asked.
    m_index.clear();
    m_indexStale = true;
    // Copies are cut, since answers() gives only a const reference to the model's column. A count
    // of 3 keeps rows 0 to 2.
    TextColumn keptAnswers = answers();
    TextColumn keptQuestions = questions();
    keptAnswers.truncate(count);
    keptQuestions.truncate(count);
    m_answers->setTexts(std::move(keptAnswers));
    m_questions->setTexts(std::move(keptQuestions));
}

QList<TextColumn> PairListEditor::allRows() const
{
    return {answers(), questions()};
}

void PairListEditor::setRows(const QList<TextColumn>& columns)
{
    // Built at once from the columns given, unlike in takeRows, and the flag is cleared so that
    // index() does not build it again.
    m_index.rebuild(columns.at(0), columns.at(1));
    m_indexStale = false;
    m_answers->setTexts(columns.at(0));
    m_questions->setTexts(columns.at(1));
}

// Undo is available in a field once something was typed after the last setText, which makes it the
// sign of unsaved typing. selectRow ends in showSelectedPair, and the flag makes that call return
// early.
void PairListEditor::showStep(int row)
{
    updateWordCount();
    // What the learner has typed and not added stays; fields without typing show the pair now selected, as
    // a click would.
    m_keepFields = txtEnglish->isUndoAvailable() || txtGerman->isUndoAvailable();
    selectRow(row);
    // Left set, it would keep later clicks in the lists from showing their pair.
    m_keepFields = false;
}

// Each attempt ends with empty fields and the focus on the question, whether the pair was added,
// changed an existing row or was refused.
void PairListEditor::addEntry()
{
    capitalisationOffer();
    if (entryCheck()) {
        const int selected = selectedRow();
        // A new pair goes directly below the selected one: with row 2 selected it becomes row 3.
        // With no selection and five rows it becomes row 5, at the end.
        const int row = selected < 0 ? rowCount() : selected + 1;
        // The fields are read again here because entryCheck may have put an article before the
        // answer. Spaces at both ends are dropped, and the answer comes first as column 0.
        insertStep(row,
                   {textRules::trimSpaces(txtGerman->text()), textRules::trimSpaces(txtEnglish->text())});
    }
    emptyField(txtGerman);
    emptyField(txtEnglish);
    txtEnglish->setFocus();
}

// Does nothing without a selection. showStep may leave typed text in the fields, which is why the
// pair is shown once more after the step.
void PairListEditor::removeEntry()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    removeStep(selected);
    // The pair selected in its place shows in the fields, whatever they held.
    showSelectedPair();
    txtGerman->setFocus();
}

ListFileContent PairListEditor::readListFile(const QString& path) const
{
    // Into two blocks, not a string for each entry: a list of a million pairs is read, shown and held in a
    // third of the time and memory.
    listFiles::PairColumns list = listFiles::readPairColumns(path, listFiles::FieldMode::Text, true);
    ListFileContent content;
    // Only a good read and a file of kind "Single" set an outcome; any other status leaves the one
    // ListFileContent starts with. The columns are moved out, so list is not to be read for its
    // texts afterwards.
    if (list.status == listFiles::ReadStatus::Ok) {
        content.outcome = ListFileContent::Outcome::Read;
        content.columns = {TextColumn(std::move(list.answers)), TextColumn(std::move(list.questions))};
        content.inexactLine = list.inexactLine;
    } else if (list.status == listFiles::ReadStatus::WrongKind && list.kind == QLatin1String("Single")) {
        content.outcome = ListFileContent::Outcome::WrongKind;
    }
    return content;
}

void PairListEditor::takeRows(QList<TextColumn> columns, bool replace)
{
    TextColumn& newAnswers = columns[0];
    TextColumn& newQuestions = columns[1];
    if (replace) {
        // Indexed once the rows are painted (see eventFilter): a list of a million pairs shows a tenth of
        // a second sooner. Whatever asks the index before builds it then.
        m_index.clear();
        m_indexStale = true;
        // Installing the same filter again only moves it to the front, so a second list loaded
        // before the paint does not cause two calls.
        lstGerman->viewport()->installEventFilter(this);
        m_answers->setTexts(std::move(newAnswers));
        m_questions->setTexts(std::move(newQuestions));
    } else {
        // Appending goes through the history as a step, whereas the replacement above sets the
        // models directly.
        appendStep(columns);
    }
    updateWordCount();
    emptyField(txtGerman);
    emptyField(txtEnglish);
}

// Waits for one paint of the answer list and then removes itself. The event is passed on, so the
// paint still happens, and the zero timer runs once control is back in the event loop. With this
// as its context, the timer does nothing if the editor is deleted first.
bool PairListEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == lstGerman->viewport()) {
        watched->removeEventFilter(this);
        // After the paint has reached the screen.
        QTimer::singleShot(0, this, [this] { index(); });
    }
    return ListEditorWindow::eventFilter(watched, event);
}

// Reads and clears the flag in one step, then rebuilds from the rows the models hold at that
// moment. Callers that are about to change a row must therefore call it before the change.
listEditing::PairIndex& PairListEditor::index()
{
    if (std::exchange(m_indexStale, false))
        m_index.rebuild(answers(), questions());
    return m_index;
}

void PairListEditor::clearRows()
{
    m_index.clear();
    // An empty index already matches empty rows, so no rebuild is due.
    m_indexStale = false;
    m_answers->setTexts(TextColumn());
    m_questions->setTexts(TextColumn());
    emptyField(txtGerman);
    emptyField(txtEnglish);
    updateWordCount();
}

void PairListEditor::exportList()
{
    // For a spreadsheet or another trainer: tab-separated text unless the name ends in .kvtml.
    CommonDialog dialog;
    dialog.Filter = translate(QStringLiteral("export_tsv")) + QStringLiteral(" (*.tsv)|*.tsv|") +
                    translate(QStringLiteral("export_kvtml")) + QStringLiteral(" (*.kvtml)|*.kvtml");
    dialog.DefaultExt = QStringLiteral(".tsv");
    // Suggests a name in the folder of the open list. The dialog is a local one, so an export
    // leaves CommonDialog1 and the list's own file name alone.
    if (!CommonDialog1.FileName.isEmpty())
        dialog.FileName =
            QFileInfo(CommonDialog1.FileName).dir().filePath(exportTitle() + QStringLiteral(".tsv"));
    exportRows(dialog, [this](bool kvtml) {
        return kvtml ? listExport::kvtml(answers(), questions(), exportTitle())
                     : listExport::tabSeparated(answers(), questions());
    });
}

listPrinting::Printout PairListEditor::printout() const
{
    // The headings show the language names in brackets: "(Deutsch)".
    const auto language = [](const QLabel* label) {
        // "(Deutsch)" has nine characters, and mid(1, 7) gives "Deutsch". A heading without both
        // brackets is used as it stands, apart from the trimming.
        QString name = label->text().trimmed();
        if (name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')')))
            name = name.mid(1, name.size() - 2);
        return name;
    };
    listPrinting::Printout printed = printoutHeading();
    // Label2 comes first because it heads the answers, which are the first printed column.
    printed.heads = {language(Label2), language(Label1)};
    printed.columns = {answers().toStringList(), questions().toStringList()};
    return printed;
}

listFiles::WriteResult PairListEditor::writeListFile(const QString& path) const
{
    return listFiles::writeDoubleList(path, answers(), questions());
}

// The message is the same whether the list was to replace the rows or be added to them, so the
// argument is unused.
void PairListEditor::refuseWrongKind(bool)
{
    msgBox(this, translate(QStringLiteral("Single List")));
}

void PairListEditor::listLoaded(const QString& path)
{
    ListEditorWindow::listLoaded(path);
    mnuExtract->setEnabled(true);
}

// An empty path or a missing file returns before the rows are touched. The status of the read is
// looked at only after emptyRows, so a file that is not a list does not leave the former rows in
// place.
bool PairListEditor::loadOldList(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!listFiles::fileExists(path)) {
        reportMissingFile(path);
        return false;
    }
    listFiles::PairList list = listFiles::readOldList(path);
    emptyRows();
    setRowsFromCurrentFile(false);
    if (list.status != listFiles::ReadStatus::Ok) {
        resetAfterRefusedFile(path);
        reportNotAList();
        return false;
    }
    // As read from its file: nothing to save until it changes (emptyRows).
    takeRows({TextColumn(std::move(list.answers)), TextColumn(std::move(list.questions))}, true);
    listLoaded(path);
    reportInexactText(path, list.inexactLine);
    return true;
}

void PairListEditor::chooseOldList()
{
    if (!offerToSave())
        return;
    const QString saved = CommonDialogOld.FileName;
    // Cleared so that an empty name after the dialog means that nothing was chosen. The saved name
    // returns when the choice is cancelled or the file refused.
    CommonDialogOld.FileName.clear();
    CommonDialogOld.DialogTitle = accessKeys::withoutKey(mnuOpenOldList->text());
    CommonDialogOld.ShowOpen(this);
    const QString path = CommonDialogOld.FileName;
    if (!path.isEmpty() && loadOldList(path)) {
        setFileCaption(path);
        return;
    }
    CommonDialogOld.FileName = saved;
}

// Swaps this window for the extraction dialog and returns at once, as show() does not wait. The
// finished signal brings the editor back, however the dialog ends. The dialog gets the editor's
// parent as its own, not the hidden editor.
void PairListEditor::extractList()
{
    auto* extract = new ExtractionDialog(parentWidget(), answers(), questions());
    extract->setAttribute(Qt::WA_DeleteOnClose);
    connect(extract, &QDialog::finished, this, [this] {
        show();
        raise();
        activateWindow();
    });
    hide();
    extract->show();
}
