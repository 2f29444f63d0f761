#include "spelling/spellingmissedwordsdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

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
// Three buttons share the design's width, each wider where its caption needs it.
constexpr int buttonWidth = 1410;
constexpr int buttonHeight = 375;
} // namespace

SpellingMissedWordsDialog::SpellingMissedWordsDialog(QWidget* owner, const QStringList& answers,
                                                     const QStringList& questions)
    : MissedWordsDialog(owner, answers, questions)
{
    setObjectName(QStringLiteral("frmSpellWrongWords"));
    // Save at the left, Close at the right, Print between them; the window grows when a language's
    // captions would not fit.
    int buttonsWidth = 4 * px(margin);
    for (QPushButton* button : {btnSave, btnPrint, btnClose}) {
        button->resize(std::max(px(buttonWidth), button->sizeHint().width()), px(buttonHeight));
        buttonsWidth += button->width();
    }
    m_width = std::max(px(windowWidth), buttonsWidth);
    btnSave->move(px(margin), btnSave->y());
    btnClose->move(m_width - px(margin) - btnClose->width(), btnClose->y());
    const int printRoom = btnClose->x() - (btnSave->x() + btnSave->width());
    btnPrint->move(btnSave->x() + btnSave->width() + (printRoom - btnPrint->width()) / 2, btnSave->y());

    const int listWidth = (m_width - 3 * px(margin)) / 2;
    // The captions as high as a larger font needs; the lists begin under them.
    const int captionsHeight =
        std::max({px(captionHeight), lblEnglish->sizeHint().height(), lblGerman->sizeHint().height()});
    lblEnglish->setGeometry(px(margin), px(captionTop), listWidth, captionsHeight);
    lblGerman->setGeometry(2 * px(margin) + listWidth, px(captionTop), listWidth, captionsHeight);
    m_listsLower = captionsHeight - px(captionHeight);
    lstEnglish->move(px(margin), px(listTop) + m_listsLower);
    lstGerman->move(2 * px(margin) + listWidth, px(listTop) + m_listsLower);
    for (QListWidget* list : {lstEnglish, lstGerman})
        list->resize(listWidth, list->height());
    setFixedSize(m_width, px(designHeight));
    fitToSize();
}

void SpellingMissedWordsDialog::resizeEvent(QResizeEvent* event)
{
    MissedWordsDialog::resizeEvent(event);
    fitToSize();
}

void SpellingMissedWordsDialog::fitToSize()
{
    if (width() != m_width)
        setFixedWidth(m_width);
    if (height() < px(shortestHeight)) {
        // A shown window is sized again by this, and laid out then; a hidden one is laid out here.
        setFixedHeight(px(shortestHeight));
        fitToSize();
        return;
    }
    for (QListWidget* list : {lstGerman, lstEnglish})
        list->resize(list->width(), height() - px(belowLists) - m_listsLower);
    for (QPushButton* button : {btnSave, btnPrint, btnClose})
        button->move(button->x(), height() - px(belowButtons));
}
