#include "spelling/spellingmissedwordsdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "widgets/layout.h"

namespace {
using layout::px;

// Twips.
constexpr int windowWidth = 4770;
constexpr int designHeight = 3480;
constexpr int shortestHeight = 2520;
constexpr int belowLists = 1260;  // the window's height less the lists' height
constexpr int belowButtons = 810; // the window's height less the buttons' top
constexpr int margin = 120;
constexpr int captionTop = 120;
constexpr int captionHeight = 240;
constexpr int listTop = 390;
constexpr int listWidth = (windowWidth - 3 * margin) / 2;
constexpr int buttonWidth = 1800;
constexpr int buttonHeight = 375;
} // namespace

SpellingMissedWordsDialog::SpellingMissedWordsDialog(QWidget* owner, const QStringList& answers,
                                                     const QStringList& questions)
    : MissedWordsDialog(owner, answers, questions)
{
    setObjectName(QStringLiteral("frmSpellWrongWords"));
    const QRect captions[] = {
        layout::twipsRect(margin, captionTop, listWidth, captionHeight),
        layout::twipsRect(2 * margin + listWidth, captionTop, listWidth, captionHeight)};
    lblEnglish->setGeometry(captions[0]);
    lblGerman->setGeometry(captions[1]);
    lstEnglish->move(px(margin), px(listTop));
    lstGerman->move(px(2 * margin + listWidth), px(listTop));
    for (QListWidget* list : {lstEnglish, lstGerman})
        list->resize(px(listWidth), list->height());
    // As wide as the design, or as a language's caption needs.
    for (QPushButton* button : {btnSave, btnClose})
        button->resize(std::max(px(buttonWidth), button->sizeHint().width()), px(buttonHeight));
    btnSave->move(px(margin), btnSave->y());
    btnClose->move(px(windowWidth - margin) - btnClose->width(), btnClose->y());
    setFixedSize(px(windowWidth), px(designHeight));
    fitToSize();
}

void SpellingMissedWordsDialog::resizeEvent(QResizeEvent* event)
{
    MissedWordsDialog::resizeEvent(event);
    fitToSize();
}

void SpellingMissedWordsDialog::fitToSize()
{
    if (width() != px(windowWidth))
        setFixedWidth(px(windowWidth));
    if (height() < px(shortestHeight)) {
        // A shown window is sized again by this, and laid out then; a hidden one is laid out here.
        setFixedHeight(px(shortestHeight));
        fitToSize();
        return;
    }
    for (QListWidget* list : {lstGerman, lstEnglish})
        list->resize(list->width(), height() - px(belowLists));
    for (QPushButton* button : {btnSave, btnClose})
        button->move(button->x(), height() - px(belowButtons));
}
