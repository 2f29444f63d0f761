#include "spelling/spellingcorrectiondialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/drillcycle.h"
#include "core/textrules.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/appearance.h"
#include "widgets/dialogparts.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/umlautentry.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// Twips: the width of the three boxes and the height of one at 18 points. The text stays at 18 points
// whatever the large-text setting says.
constexpr int boxWidth = 5055;
constexpr int boxHeight = 555;
constexpr int points = 18;

QLineEdit* box(QWidget* parent, const char* name, bool readOnly)
{
    auto* field = named(new QLineEdit(parent), name);
    field->setReadOnly(readOnly);
    QFont font = field->font();
    font.setPointSize(points);
    field->setFont(font);
    field->setMinimumSize(px(boxWidth), px(boxHeight));
    field->setStyleSheet(readOnly ? QStringLiteral("QLineEdit { background-color: #8E9ED8; color: black; }")
                                  : QStringLiteral("QLineEdit { background-color: #E3E9FF; color: black; }"));
    return field;
}

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* text = named(new QLabel(parent), name);
    text->setAlignment(alignment | Qt::AlignVCenter);
    text->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    return text;
}
} // namespace

SpellingCorrectionDialog::SpellingCorrectionDialog(QWidget* owner, const QString& word,
                                                   const QString& attempt)
    : QDialog(owner, layout::fixedDialogFlags), m_word(word)
{
    setObjectName(QStringLiteral("frmSpellWrong"));
    setModal(true);
    buildControls();
    load(attempt);
    connect(OKbutton, &QPushButton::clicked, this, &SpellingCorrectionDialog::checkCorrection);
    new KeyDownFilter(inputBox, [this](int key, int mask) { return keyInRetyped(key, mask); });
}

void SpellingCorrectionDialog::buildControls()
{
    // The box to type in is made first, so that it has the focus when the window opens.
    inputBox = box(this, "inputBox", false);
    OKbutton = dialogParts::defaultButton(this, "OKbutton", QStringLiteral("Ok"));
    OKbutton->setStyleSheet(QStringLiteral("QPushButton { background-color: #8E9ED8; color: black; }"));
    dispEng = box(this, "dispEng", true);
    dispGuess = box(this, "dispGuess", true);
    QFont struck = dispGuess->font();
    struck.setStrikeOut(true);
    dispGuess->setFont(struck);
    lblEnglish = label(this, "lblEnglish", Qt::AlignRight);
    lblYourGuess = label(this, "lblYourGuess", Qt::AlignRight);
    Label1 = label(this, "Label1", Qt::AlignHCenter);
    accessibleName::nameAfter(lblEnglish, dispEng);
    accessibleName::nameAfter(lblYourGuess, dispGuess);
    accessibleName::nameAfter(Label1, inputBox);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(lblEnglish, 0, 0);
    grid->addWidget(dispEng, 0, 1);
    grid->addWidget(lblYourGuess, 1, 0);
    grid->addWidget(dispGuess, 1, 1);
    grid->addWidget(Label1, 2, 0, 1, 2);
    grid->addWidget(inputBox, 3, 0, 1, 2);
    grid->addLayout(dialogParts::centredRow(OKbutton), 4, 0, 1, 2);

    setTabOrder(inputBox, OKbutton);
    setTabOrder(OKbutton, dispEng);
    setTabOrder(dispEng, dispGuess);
    inputBox->setFocus();
}

void SpellingCorrectionDialog::load(const QString& attempt)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(appearance::backgroundPicture()));
    setPalette(background);

    dispEng->setText(m_word);
    dispGuess->setText(textRules::trimSpaces(attempt));
    dispEng->setCursorPosition(0);
    dispGuess->setCursorPosition(0);
    inputBox->setEnabled(true);

    setWindowTitle(translate(QStringLiteral("Wrong")));
    OKbutton->setText(translate(QStringLiteral("Ok")));
    lblEnglish->setText(translate(QStringLiteral("Question")));
    lblYourGuess->setText(translate(QStringLiteral("Your Guess")));
    Label1->setText(translate(QStringLiteral("frmWrong Message")));
    // The field the learner types in, which has the focus, carries what to type: a screen reader says it
    // with the field's name.
    accessibleName::announce(inputBox,
                             translate(QStringLiteral("Please type")) + QStringLiteral(": ") + m_word);
}

void SpellingCorrectionDialog::checkCorrection()
{
    if (drillCycle::isRightAnswer(inputBox->text(), m_word)) {
        accept();
        return;
    }
    msgBox(this, translate(QStringLiteral("Please type")) + QStringLiteral(": ") + m_word);
    inputBox->clear();
    inputBox->setFocus();
}

bool SpellingCorrectionDialog::keyInRetyped(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn) {
        // Used up here, so that the default button does not see it a second time.
        checkCorrection();
        return true;
    }
    germanWords::insertSpecialChar(inputBox, keyCode, modifierMask);
    return false;
}

void SpellingCorrectionDialog::keyPressEvent(QKeyEvent* event)
{
    // The word typed right or the close box ends the correction; Esc does not skip it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
