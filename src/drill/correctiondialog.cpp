#include "drill/correctiondialog.h"

#include "widgets/layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/answerprefix.h"
#include "core/drillcycle.h"
#include "core/germanwords.h"
#include "widgets/umlautentry.h"
#include "core/textrules.h"
#include "widgets/keys.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/accessiblename.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

// The window as designed for large text, in twips.
constexpr int clientWidth = 6735;
constexpr int clientHeight = 3705;
constexpr int labelLeft = 120;
constexpr int labelWidth = 1335;
constexpr int labelHeight = 300;
constexpr int boxLeft = 1560;
constexpr int boxWidth = 5055;
constexpr int largeBoxHeight = 555;
constexpr int smallBoxHeight = 285;
constexpr int engTop = 120;
constexpr int gerTop = 780;
constexpr int guessTop = 1440;
constexpr int labelDrop = (largeBoxHeight - labelHeight) / 2; // labels sit level with the middle of their box
constexpr int messageTop = 2160;
constexpr int inputTop = 2475;
constexpr int buttonWidth = 1455;
constexpr int buttonHeight = 375;
constexpr int buttonTop = 3180;
constexpr int buttonRise = 120; // with small text the button moves up this far
constexpr int largePoints = 18; // font size of the four text boxes with large text
constexpr int smallPoints = 8;

const QString displayStyle = QStringLiteral("QLineEdit { background-color: #8E9ED8; color: black; }");

QLineEdit* displayBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setStyleSheet(displayStyle);
    return box;
}

QLabel* captionLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    return label;
}
} // namespace

CorrectionDialog::CorrectionDialog(QWidget* owner, const QString& question, const QString& answer,
                                   const QString& attempt, bool largeText)
    : QDialog(owner, layout::fixedDialogFlags), m_answer(answer), m_largeText(largeText)
{
    setObjectName(QStringLiteral("frmWrong"));
    setModal(true);
    buildControls();
    load(question, attempt);
    connect(OKbutton, &QPushButton::clicked, this, &CorrectionDialog::checkCorrection);
    connect(inputBox, &QLineEdit::textChanged, this, &CorrectionDialog::retypedChanged);
    new KeyDownFilter(inputBox, [this](int key, int mask) { return keyInRetyped(key, mask); });
}

void CorrectionDialog::buildControls()
{
    setFixedSize(px(clientWidth), px(clientHeight));

    // The input box comes first, so that it has the focus when the window opens.
    inputBox = named(new QLineEdit(this), "inputBox");
    inputBox->setGeometry(px(labelLeft), px(inputTop), px(clientWidth - 2 * labelLeft), px(largeBoxHeight));
    inputBox->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E3E9FF; color: black; }"));

    OKbutton = named(new QPushButton(QStringLiteral("Ok"), this), "OKbutton");
    OKbutton->setGeometry(px((clientWidth - buttonWidth) / 2), px(buttonTop), px(buttonWidth),
                          px(buttonHeight));
    OKbutton->setStyleSheet(QStringLiteral("QPushButton { background-color: #8E9ED8; color: black; }"));
    OKbutton->setDefault(true);

    dispEng = displayBox(this, "dispEng");
    dispGer = displayBox(this, "dispGer");
    // A dark green: the pale one of old stood at 2.3:1 on this blue, too faint to read.
    dispGer->setStyleSheet(QStringLiteral("QLineEdit { background-color: #8E9ED8; color: #003C00; }"));
    dispGuess = displayBox(this, "dispGuess");
    QFont struck = dispGuess->font();
    struck.setStrikeOut(true);
    dispGuess->setFont(struck);

    lblEnglish = captionLabel(this, "lblEnglish");
    lblGerman = captionLabel(this, "lblGerman");
    lblYourGuess = captionLabel(this, "lblYourGuess");
    const int boxTops[] = {engTop, gerTop, guessTop};
    QLineEdit* boxes[] = {dispEng, dispGer, dispGuess};
    QLabel* labels[] = {lblEnglish, lblGerman, lblYourGuess};
    for (int row = 0; row < 3; ++row) {
        boxes[row]->setGeometry(px(boxLeft), px(boxTops[row]), px(boxWidth), px(largeBoxHeight));
        labels[row]->setGeometry(px(labelLeft), px(boxTops[row] + labelDrop), px(labelWidth),
                                 px(labelHeight));
        accessibleName::nameAfter(labels[row], boxes[row]);
    }

    Label1 = captionLabel(this, "Label1");
    Label1->setText(QStringLiteral("Please type the correct answer below"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(px(labelLeft), px(messageTop), px(clientWidth - 2 * labelLeft), px(labelHeight));
    accessibleName::nameAfter(Label1, inputBox);

    setTabOrder(inputBox, OKbutton);
    setTabOrder(OKbutton, dispEng);
    setTabOrder(dispEng, dispGer);
    setTabOrder(dispGer, dispGuess);
    inputBox->setFocus();
}

void CorrectionDialog::load(const QString& question, const QString& attempt)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(appearance::backgroundPicture()));
    setPalette(background);

    dispEng->setText(question);
    dispGer->setText(m_answer);
    dispGuess->setText(textRules::trimSpaces(attempt));
    for (QLineEdit* box : {dispEng, dispGuess})
        box->setCursorPosition(0); // long texts show their beginning
    showNextCharacter();
    inputBox->setEnabled(true);
    loadCaptions();
    sizeText();
    fitLayout::growToFit(this);
}

void CorrectionDialog::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Wrong")));
    OKbutton->setText(translate(QStringLiteral("Ok")));
    lblEnglish->setText(translate(QStringLiteral("Question")));
    lblGerman->setText(translate(QStringLiteral("Answer")));
    lblYourGuess->setText(translate(QStringLiteral("Your Guess")));
    Label1->setText(translate(QStringLiteral("frmWrong Message")));
    // The field the learner types in, which has the focus, carries what to type: a screen reader says it
    // with the field's name.
    accessibleName::announce(inputBox,
                             translate(QStringLiteral("Please type")) + QStringLiteral(": ") + m_answer);
}

void CorrectionDialog::sizeText()
{
    const bool large = m_largeText;
    const int height = px(large ? largeBoxHeight : smallBoxHeight);
    for (QLineEdit* box : {dispEng, dispGer, dispGuess, inputBox}) {
        QFont font = box->font();
        font.setPointSize(large ? largePoints : smallPoints);
        box->setFont(font);
        box->setGeometry(box->x(), box->y(), box->width(), height);
    }
    if (large)
        return;
    lblEnglish->move(lblEnglish->x(), dispEng->y());
    lblGerman->move(lblGerman->x(), dispGer->y());
    lblYourGuess->move(lblYourGuess->x(), dispGuess->y());
    OKbutton->move(OKbutton->x(), px(buttonTop - buttonRise));
}

void CorrectionDialog::checkCorrection()
{
    if (drillCycle::isRightAnswer(inputBox->text(), m_answer)) {
        accept();
        return;
    }
    msgBox(this, translate(QStringLiteral("Please type")) + QStringLiteral(": ") + m_answer);
    inputBox->clear();
    inputBox->setFocus();
}

void CorrectionDialog::retypedChanged()
{
    const QString typed = inputBox->text();
    const QString kept = answerPrefix::keepAnswerBeginning(typed, dispGer->text());
    if (kept != typed)
        inputBox->setText(kept); // runs this rule once more, which then finds nothing to cut
    inputBox->setCursorPosition(int(inputBox->text().size()));
    showNextCharacter();
}

void CorrectionDialog::showNextCharacter()
{
    // A long answer scrolls along, so that the character to type next is always in view.
    dispGer->setCursorPosition(int(qMin(inputBox->text().size() + 1, dispGer->text().size())));
}

bool CorrectionDialog::keyInRetyped(int keyCode, int modifierMask)
{
    if (keyCode == keycodes::vkReturn) {
        // Used up here, so that neither the field nor the dialog's default button sees it again.
        checkCorrection();
        return true;
    }
    const QString before = inputBox->text();
    germanWords::insertSpecialChar(inputBox, keyCode, modifierMask);
    // The character goes in at the caret and puts the caret after it; after a change it belongs at the end.
    if (inputBox->text() != before)
        inputBox->setCursorPosition(int(inputBox->text().size()));
    return false;
}

void CorrectionDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc does what the close box does, so that the keyboard alone can leave the window whatever the
    // answer; the drill goes on the same way after either.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
