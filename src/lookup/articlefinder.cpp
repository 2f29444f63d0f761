/*
 * Looks up a typed noun among the noun entries of one list file and shows the whole entry. The
 * constructor builds the controls, connects them and then loads the list, so a message box about
 * the file appears before the window itself. A position returned by the index is used directly in
 * the noun list, so the two must be filled together. Without nouns the controls are switched off
 * and the result label gives the reason.
 */
#include "lookup/articlefinder.h"

#include "widgets/accessiblename.h"
#include "widgets/layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/listfiles.h"
#include "core/germanwords.h"
#include "core/textrules.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/keys.h"
#include "widgets/umlautentry.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

constexpr int nounBoxWidth = 2400; // twips
} // namespace

ArticleFinder::ArticleFinder(QWidget* owner, const QString& listPath)
    : QDialog(owner, layout::fixedDialogFlags), m_listPath(listPath)
{
    setObjectName(QStringLiteral("frmFindArticle"));
    setModal(true);
    buildControls();
    connect(btnFind, &QPushButton::clicked, this, &ArticleFinder::findArticle);
    new KeyDownFilter(txtNounIn, [this](int key, int mask) { return keyInNoun(key, mask); });
    load();
}

void ArticleFinder::buildControls()
{
    lblEnterNoun = named(new QLabel(QStringLiteral("Enter noun to find its article "), this), "lblEnterNoun");
    lblEnterNoun->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtNounIn = named(new QLineEdit(this), "txtNounIn");
    txtNounIn->setFixedWidth(px(nounBoxWidth));
    btnFind = named(new QPushButton(QStringLiteral("Find Article"), this), "btnFind");
    // Enter belongs to the noun box; the button never presses itself on it.
    btnFind->setAutoDefault(false);
    btnFind->setDefault(false);

    lblWholeWord = named(new QLabel(this), "lblWholeWord");
    lblWholeWord->setAlignment(Qt::AlignCenter);
    lblWholeWord->setTextFormat(Qt::PlainText); // an entry of the list, never markup
    lblWholeWord->setWordWrap(true);
    QFont bold = lblWholeWord->font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    lblWholeWord->setFont(bold);
    // A disabled window still says plainly why it cannot search.
    QPalette readable = lblWholeWord->palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText,
                      readable.color(QPalette::Active, QPalette::WindowText));
    lblWholeWord->setPalette(readable);
    // Two lines for a long entry, and the window keeps its width whatever the result.
    lblWholeWord->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Measured after setFont, since the height depends on the bold font: a line spacing of 13
    // pixels gives 2 * 13 + 4 = 30.
    lblWholeWord->setFixedHeight(2 * lblWholeWord->fontMetrics().lineSpacing() + 4);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblEnterNoun, 0, 0);
    grid->addWidget(txtNounIn, 0, 1);
    grid->addWidget(btnFind, 0, 2);
    grid->addWidget(lblWholeWord, 1, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtNounIn, btnFind);
    txtNounIn->setFocus();
}

void ArticleFinder::load()
{
    // A list without nouns is no failure for loadNouns, so it is tested separately here. The
    // captions are set afterwards in each case, also for the disabled window.
    if (!loadNouns())
        disableWithMessage(translate(QStringLiteral("No list open")));
    else if (m_nouns.isEmpty())
        disableWithMessage(translate(QStringLiteral("No nouns in list")));
    loadCaptions();
}

void ArticleFinder::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Find Article")));
    btnFind->setText(windowTitle());
    lblEnterNoun->setText(translate(QStringLiteral("Enter noun to find its article")));
    accessibleName::nameAfter(lblEnterNoun, txtNounIn);
}

bool ArticleFinder::loadNouns()
{
    using namespace listFiles;
    if (m_listPath.isEmpty())
        return false;
    if (!fileExists(m_listPath)) {
        msgBox(this,
               translate(QStringLiteral("File not found")) + QStringLiteral(": '") + fileNameOf(m_listPath) +
                   QLatin1Char('\''),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // Emptied before reading, so that a read that fails below leaves no entries of an earlier load
    // to be found.
    m_nouns = {};
    m_index = {};
    PairColumns list =
        readAnswerColumn(m_listPath, [](QStringView answer) { return germanWords::isNoun(answer); });
    if (list.status != ReadStatus::Ok) {
        // Not a two-column list, a last pair without its question, or a file that could not be read after
        // all.
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        return false;
    }
    m_nouns = std::move(list.answers);
    // Built from m_nouns, not from list.answers, which has just been moved from.
    m_index = wordSearch::NounIndex(m_nouns);
    return true;
}

void ArticleFinder::disableWithMessage(const QString& text)
{
    const QList<QWidget*> controls{lblEnterNoun, txtNounIn, btnFind, lblWholeWord};
    // The controls are disabled one by one and not the dialog, which therefore still takes Escape
    // and its close box.
    for (QWidget* control : controls)
        control->setEnabled(false);
    lblWholeWord->setText(text);
}

void ArticleFinder::findArticle()
{
    const QString typed = textRules::trimSpaces(txtNounIn->text());
    txtNounIn->setText(typed);
    // find gives the position of the entry in m_nouns, or a negative number when there is none;
    // position 0 is a hit, hence the >= below.
    const qsizetype found = m_index.find(typed);
    lblWholeWord->setText(found >= 0 ? m_nouns.at(found) : translate(QStringLiteral("Not found")));
    // The box is ready for the next noun, while the result stays in the label.
    txtNounIn->clear();
    // The result stands in a label the focus never reaches: the noun box, which keeps the focus, says it.
    accessibleName::announce(txtNounIn, lblWholeWord->text());
}

bool ArticleFinder::keyInNoun(int keyCode, int modifierMask)
{
    // Returning true marks Enter as used up. Other keys give false, even when a special character
    // was inserted.
    if (keyCode == keycodes::vkReturn) {
        findArticle();
        return true;
    }
    germanWords::insertSpecialChar(txtNounIn, keyCode, modifierMask);
    return false;
}
