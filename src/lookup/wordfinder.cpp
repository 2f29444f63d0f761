/*
 * Searches the answers or the questions of one list for a typed text and shows the matching pairs
 * side by side in two lists. A change in a search box starts a zero-length timer whose timeout
 * refreshes the results and leaves the box as it is; Enter or a button runs the same search at
 * once and then empties both boxes. Both ways end in showFound, which hands one set of row numbers
 * to both lists, so answers and questions must stay in step. In the names, German stands for the
 * answers and English for the questions.
 */
#include "lookup/wordfinder.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "core/listfiles.h"
#include "core/germanwords.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/keys.h"
#include "widgets/windowcaptions.h"
#include "widgets/pairedview.h"
#include "widgets/speakcontrol.h"
#include "widgets/listrowsmodel.h"
#include "widgets/umlautentry.h"
#include "widgets/uniformlistview.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// Each column in twips: its list, its search box and its button are as wide as the list.
constexpr int listWidth = 3600;
constexpr int listHeight = 3900;

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Shows what the learner typed, as typed: never read as markup, and never widening the window.
QLabel* searchLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QListView* resultList(QWidget* parent, const char* name, ListRowsModel* model)
{
    auto* list = named(new UniformListView(parent), name);
    list->setModel(model);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFixedSize(px(listWidth), px(listHeight));
    return list;
}

QPushButton* searchButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QPushButton(text, parent), name);
    // Enter belongs to the search boxes; no button presses itself on it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

WordFinder::WordFinder(QWidget* owner, const QString& listPath)
    : QDialog(owner, layout::fixedDialogFlags), m_listPath(listPath)
{
    setObjectName(QStringLiteral("frmWordFinder"));
    // The dialog deletes itself when closed, so it must be created with new, and its pointer must
    // not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connect(btnGerman, &QPushButton::clicked, this, &WordFinder::findGerman);
    connect(btnEnglish, &QPushButton::clicked, this, &WordFinder::findEnglish);
    // The results follow each key; Enter and the buttons search as before.
    m_typing = new QTimer(this);
    m_typing->setObjectName(QStringLiteral("tmrTyped"));
    m_typing->setSingleShot(true);
    // Zero means as soon as the event loop has handled what is waiting. Several changes that
    // arrive before then lead to one search, since typed() restarts the same timer.
    m_typing->setInterval(0);
    connect(m_typing, &QTimer::timeout, this, &WordFinder::searchAsTyped);
    connect(txtGermanIn, &QLineEdit::textChanged, this, [this] { typed(true); });
    connect(txtEnglishIn, &QLineEdit::textChanged, this, [this] { typed(false); });
    new KeyDownFilter(txtGermanIn, [this](int key, int mask) { return keyInGermanSearch(key, mask); });
    new KeyDownFilter(txtEnglishIn, [this](int key, int mask) { return keyInEnglishSearch(key, mask); });
    load();
}

void WordFinder::buildControls()
{
    Label1 = heading(this, "Label1", QStringLiteral("Question"));
    Label2 = heading(this, "Label2", QStringLiteral("Answer"));
    Line1 = named(new QFrame(this), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    lblEngSearch = searchLabel(this, "lblEngSearch");
    lblGerSearch = searchLabel(this, "lblGerSearch");

    m_englishRows = new ListRowsModel(this);
    m_germanRows = new ListRowsModel(this);
    lstEnglish = resultList(this, "lstEnglish", m_englishRows);
    lstGerman = resultList(this, "lstGerman", m_germanRows);
    m_pairs = new PairedView(lstEnglish, lstGerman, true, this);

    txtEnglishIn = named(new QLineEdit(this), "txtEnglishIn");
    txtGermanIn = named(new QLineEdit(this), "txtGermanIn");
    btnEnglish = searchButton(this, "btnEnglish", QStringLiteral("Find From &Question"));
    btnGerman = searchButton(this, "btnGerman", QStringLiteral("Find From &Answer"));
    lblFound = named(new QLabel(this), "lblFound");
    lblFound->setTextFormat(Qt::PlainText);
    m_speak = new SpeakControl(this, this, [this]() -> SpeakControl::Spoken {
        // With m_speak null, or no widget focused so far, from is null and the question side is
        // chosen. A search box counts as its list, so the selected word can be spoken while the
        // focus is in the box.
        const QWidget* from = m_speak ? m_speak->lastFocused() : nullptr;
        const bool german = from == lstGerman || from == txtGermanIn;
        const QListView* list = german ? lstGerman : lstEnglish;
        const QModelIndex current = list->currentIndex();
        // A current row alone is not enough: it must also be selected, and the lists must hold
        // found pairs, not the message that nothing was found. The empty result means there is
        // nothing to speak.
        if (!m_showingFound || !current.isValid() || !list->selectionModel()->isSelected(current))
            return {};
        const ListRowsModel* rows = german ? m_germanRows : m_englishRows;
        return {rows->text(current.row()), german ? SpeechLanguage::German : SpeechLanguage::English};
    });
    m_speak->followFocus({lstEnglish, lstGerman, txtEnglishIn, txtGermanIn});
    connect(m_pairs, &PairedView::followed, m_speak, &SpeakControl::refresh);
    connect(m_germanRows, &QAbstractItemModel::modelReset, m_speak, &SpeakControl::refresh);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(Line1, 1, 0, 1, 2);
    grid->addWidget(lblEngSearch, 2, 0);
    grid->addWidget(lblGerSearch, 2, 1);
    grid->addWidget(lstEnglish, 3, 0);
    grid->addWidget(lstGerman, 3, 1);
    grid->addWidget(txtEnglishIn, 4, 0);
    grid->addWidget(txtGermanIn, 4, 1);
    grid->addWidget(btnEnglish, 5, 0);
    grid->addWidget(btnGerman, 5, 1);
    grid->addWidget(lblFound, 6, 0);
    grid->addWidget(m_speak->button(), 6, 1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Each call starts from the widget the call before ended with, so the order of the calls
    // matters: question box and button, answer box and button, both lists, then the speak button.
    setTabOrder(txtEnglishIn, btnEnglish);
    setTabOrder(btnEnglish, txtGermanIn);
    setTabOrder(txtGermanIn, btnGerman);
    setTabOrder(btnGerman, lstEnglish);
    setTabOrder(lstEnglish, lstGerman);
    setTabOrder(lstGerman, m_speak->button());
    txtEnglishIn->setFocus();
}

void WordFinder::load()
{
    // The captions go first: loadFinderList ends by putting the list into the window caption,
    // which loadCaptions would overwrite with the plain title.
    loadCaptions();
    loadFinderList();
}

// The button texts must be set before the search boxes get their accessible names, which are
// derived from them.
void WordFinder::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Word Finder")));
    Label1->setText(translate(QStringLiteral("Question")));
    Label2->setText(translate(QStringLiteral("Answer")));
    btnGerman->setText(translate(QStringLiteral("Find From Answer")));
    btnEnglish->setText(translate(QStringLiteral("Find From Question")));
    accessibleName::nameAfter(Label1, lstEnglish);
    accessibleName::nameAfter(Label2, lstGerman);
    m_speak->refresh();
    // Each search box belongs to the button that searches with it.
    txtEnglishIn->setAccessibleName(accessibleName::spoken(btnEnglish->text()));
    txtGermanIn->setAccessibleName(accessibleName::spoken(btnGerman->text()));
}

void WordFinder::loadFinderList()
{
    using namespace listFiles;
    if (m_listPath.isEmpty()) {
        // The menu entry is enabled only while a list is open, so this cannot be reached from it.
        msgBox(this,
               QStringLiteral("If you are seeing this message box, then please tell Bastel exactly what you "
                              "did to get to it."),
               QStringLiteral("You should never see this"), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    if (!fileExists(m_listPath))
        return;
    // Old items go before the read, so a file of the wrong kind leaves both sides empty.
    setItems({}, {});
    PairColumns list = readPairColumns(m_listPath);
    if (list.status == ReadStatus::WrongKind) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    // The whole pairs before a read error stay searchable.
    setItems(std::move(list.answers), std::move(list.questions));
    // Reached with the items already set: after a read error the learner gets the message and can
    // search the pairs read so far, but the caption stays without the list.
    if (list.status != ReadStatus::Ok) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        return;
    }
    windowCaptions::setListCaption(this, translate(QStringLiteral("Word Finder")) + QStringLiteral(" - "),
                                   m_listPath);
}

// The indexes are built from the members, as the parameters have been moved from by then. Items
// and indexes must change together, since the row numbers an index gives are used on the items.
void WordFinder::setItems(TextList answers, TextList questions)
{
    m_gerItems = std::move(answers);
    m_engItems = std::move(questions);
    m_gerIndex = wordSearch::SideIndex(m_gerItems);
    m_engIndex = wordSearch::SideIndex(m_engItems);
}

void WordFinder::findGerman()
{
    search(txtGermanIn, m_gerIndex, lblGerSearch, lblEngSearch);
}

void WordFinder::findEnglish()
{
    search(txtEnglishIn, m_engIndex, lblEngSearch, lblGerSearch);
}

// The search run by Enter or a button. With an empty box it only stops the pending timer, and the
// results on show remain.
void WordFinder::search(QLineEdit* box, const wordSearch::SideIndex& side, QLabel* searchedLabel,
                        QLabel* otherLabel)
{
    m_typing->stop(); // this search is the one the keys asked for
    if (box->text().isEmpty())
        return;
    showFound(box, side, searchedLabel, otherLabel);
    // clear() emits textChanged at once, which calls typed(). The flag makes typed() return, so
    // the clearing neither starts the timer nor changes m_typedGerman.
    m_clearing = true;
    txtGermanIn->clear();
    txtEnglishIn->clear();
    m_clearing = false;
}

void WordFinder::showFound(QLineEdit* box, const wordSearch::SideIndex& side, QLabel* searchedLabel,
                           QLabel* otherLabel)
{
    const QString typed = box->text();
    // Emptying a box by hand gets here through the timer; the last results stay on show.
    if (typed.isEmpty())
        return;
    // A row number is the position of a pair on both sides: 4 stands for entry 4 of m_gerItems and
    // entry 4 of m_engItems, whichever side was searched.
    const QList<int> rows = side.rowsContaining(typed);
    if (rows.isEmpty()) {
        const QString none = translate(QStringLiteral("No items found"));
        m_germanRows->setMessage(none);
        m_showingFound = false;
        m_englishRows->setMessage(none);
        lblFound->clear();
    } else {
        // Both lists show the found pairs through the same indexes; no entry is copied.
        m_showingFound = true;
        m_germanRows->setRows(m_gerItems, rows);
        m_englishRows->setRows(m_engItems, rows);
        lblFound->setText(translate(QStringLiteral("wf_found")).arg(rows.size()));
    }
    // search() empties the boxes afterwards, so this label keeps what was looked for. The other
    // label is cleared because only one side was searched.
    searchedLabel->setText(typed);
    otherLabel->clear();
}

void WordFinder::typed(bool german)
{
    if (m_clearing)
        return;
    // The box changed last wins: the timer is shared, so a change in the other box before the
    // timeout replaces the search that was waiting.
    m_typedGerman = german;
    m_typing->start();
}

void WordFinder::searchAsTyped()
{
    if (m_typedGerman)
        showFound(txtGermanIn, m_gerIndex, lblGerSearch, lblEngSearch);
    else
        showFound(txtEnglishIn, m_engIndex, lblEngSearch, lblGerSearch);
}

bool WordFinder::keyInGermanSearch(int keyCode, int modifierMask)
{
    const bool enter = keyCode == keycodes::vkReturn;
    if (enter)
        findGerman();
    germanWords::insertSpecialChar(txtGermanIn, keyCode, modifierMask);
    return enter; // the search has used Enter up
}

// Unlike the answer box, this one inserts no special characters, so the mask goes unused.
bool WordFinder::keyInEnglishSearch(int keyCode, int /*modifierMask*/)
{
    if (keyCode != keycodes::vkReturn)
        return false;
    findEnglish();
    return true;
}
