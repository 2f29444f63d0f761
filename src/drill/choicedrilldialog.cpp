/*
 * Builds and runs the window shared by drills that are answered by picking one of several choices.
 * A click or a choice key ends in choose, which asks the derived class for the verdict and passes
 * it to the controller; the outcome comes back through showQuestion, showRight, showWrong and
 * showSummary. Derived classes add their choices and extra lines in their own constructors, after
 * this one has built the empty layouts for them. A choice is known throughout by its position in
 * m_choices, which ties together its button, its digit key and the derived class's answers.
 */
#include "drill/choicedrilldialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/uitext.h"
#include "widgets/accessiblename.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/wrappedlabel.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;

constexpr int questionWidth = 8400;      // twips: the widest the question and the lines below it may be
constexpr int markSize = 720;            // twips: the tick and the cross
constexpr int smallestQuestionPt = 12;   // a question too long for its line shrinks down to this, then wraps
constexpr int tallestQuestionLines = 10; // a question longer still shows whole in its tool tip

const QColor wrongColour(0xC0, 0x00, 0x00);

QLabel* wrappedLine(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFixedWidth(px(questionWidth));
    return label;
}

// A push button in a QDialog is auto-default from the start, so both flags have to be cleared.
// showNothingToDrill and showSummary give Enter back to btnClose.
QPushButton* drillButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QPushButton(text, parent), name);
    // Enter presses nothing here: only a deliberate key or click gives an answer.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The access key goes in front of the translated text, so every language has one.
QString withAccessKey(const QString& text)
{
    // An empty text stays empty instead of becoming a lone "&"; "Close" becomes "&Close".
    return text.isEmpty() ? text : QLatin1Char('&') + text;
}
} // namespace

ChoiceDrillDialog::ChoiceDrillDialog(QWidget* owner, const char* objectName, const char* questionName,
                                     const drillSession::Policy& policy, const TestOptions& options,
                                     const Texts& texts, ChoiceLayout choiceLayout,
                                     std::function<void(bool right)> sound)
    : DrillDialog(owner, objectName, policy), m_texts(texts), m_sound(std::move(sound))
{
    controller().setOptions(options);
    lblQuestion = named(new QLabel(this), questionName);
    // Must exist before buildControls, which places its button. While this constructor runs no
    // test has started, so the lambda returns nothing to speak and does not reach the virtual
    // spokenQuestion before the derived part exists.
    m_speak = new SpeakControl(this, this, [this] {
        const DrillState& state = controller().state();
        if (!controller().isTestRunning() || state.question.isEmpty())
            return SpeakControl::Spoken{};
        return spokenQuestion(state);
    });
    buildControls(choiceLayout);
    loadCaptions();
    connect(btnMissed, &QPushButton::clicked, this, &ChoiceDrillDialog::showMissed);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

ChoiceDrillDialog::~ChoiceDrillDialog() = default;

// Needs lblQuestion and m_speak. m_belowQuestion and m_choiceBox are put in the column while
// empty; addBelowQuestion and addChoice fill them later without touching the rest of the layout.
void ChoiceDrillDialog::buildControls(ChoiceLayout choiceLayout)
{
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setTextFormat(Qt::PlainText); // entries of the list, never markup
    lblQuestion->setWordWrap(true);
    lblQuestion->setFixedWidth(px(questionWidth));
    // The question can take the focus, so that a screen reader's user can go back to it and hear it again.
    lblQuestion->setFocusPolicy(Qt::TabFocus);

    // The tick and the cross share one place beside the question.
    m_mark = new QWidget(this);
    // The fixed size keeps the place free while both pictures are hidden, so a verdict does not
    // shift the question. The pictures are in no layout, hence the geometry set by hand.
    m_mark->setFixedSize(px(markSize), px(markSize));
    imgRight = named(new QLabel(m_mark), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    imgWrong = named(new QLabel(m_mark), "imgWrong");
    imgWrong->setPixmap(appearance::crossPicture());
    for (QLabel* picture : {imgRight, imgWrong}) {
        picture->setGeometry(0, 0, px(markSize), px(markSize));
        picture->setScaledContents(true);
        picture->hide();
    }

    lblKeys = wrappedLine(this, "lblKeys");
    makePanelRow();

    lblSummary = wrappedLine(this, "lblSummary");
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->hide();
    btnMissed = drillButton(this, "btnMissed", QString());
    btnMissed->hide();
    btnClose = drillButton(this, "btnClose", QString());

    auto* questionRow = new QHBoxLayout;
    questionRow->addStretch();
    questionRow->addSpacing(px(markSize)); // balances the mark, so the question stands in the middle
    questionRow->addWidget(lblQuestion);
    questionRow->addWidget(m_mark, 0, Qt::AlignVCenter);
    questionRow->addWidget(m_speak->button(), 0, Qt::AlignVCenter);
    questionRow->addStretch();
    m_belowQuestion = new QVBoxLayout;
    // In a row the two stretches keep the buttons centred, and addChoice inserts between them; a
    // column needs none.
    if (choiceLayout == ChoiceLayout::Row) {
        m_choiceBox = new QHBoxLayout;
        m_choiceBox->addStretch();
        m_choiceBox->addStretch();
    } else {
        m_choiceBox = new QVBoxLayout;
    }
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnMissed);
    closeRow->addWidget(btnClose);

    auto* column = new QVBoxLayout(this);
    column->addLayout(questionRow);
    column->addLayout(m_belowQuestion);
    column->addLayout(m_choiceBox);
    column->addWidget(lblKeys, 0, Qt::AlignHCenter);
    column->addWidget(lblSummary, 0, Qt::AlignHCenter);
    column->addWidget(panelRow());
    column->addLayout(closeRow);
    // The window follows the layout's size hint: it grows with a long question, shrinks when the
    // summary hides controls, and cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The chain without choices; addChoice works each new button in between the speak button and
    // btnMissed.
    setTabOrder(lblQuestion, m_speak->button());
    setTabOrder(m_speak->button(), btnMissed);
    setTabOrder(btnMissed, btnClose);
}

QPushButton* ChoiceDrillDialog::addChoice(const char* name, const QString& text)
{
    QPushButton* button = drillButton(this, name, text);
    QFont font = button->font();
    font.setPointSize(m_textPoints);
    button->setFont(font);
    // Taken before the button is appended, so the first gets 0. The click handler keeps this
    // number, which stays right because buttons are only ever added at the end.
    const int index = int(m_choices.size());
    if (qobject_cast<QHBoxLayout*>(m_choiceBox))
        m_choiceBox->insertWidget(m_choiceBox->count() - 1, button); // between the two stretches
    else
        m_choiceBox->addWidget(button);
    // Links the button behind the last choice, or behind the speak button if it is the first, and
    // then on to btnMissed. Tab thus visits the choices in the order they were added.
    setTabOrder(m_choices.isEmpty() ? static_cast<QWidget*>(m_speak->button()) : m_choices.last(), button);
    setTabOrder(button, btnMissed);
    m_choices.append(button);
    connect(button, &QPushButton::clicked, this, [this, index] { choose(index); });
    // The first choice holds the focus, so that keys and a screen reader start there.
    if (index == 0)
        button->setFocus();
    return button;
}

void ChoiceDrillDialog::addBelowQuestion(QWidget* control)
{
    m_belowQuestion->addWidget(control, 0, Qt::AlignHCenter);
}

void ChoiceDrillDialog::loadCaptions()
{
    setHintLine(m_texts.keys);
    btnMissed->setText(withAccessKey(translate(QLatin1String(m_texts.missed))));
    btnClose->setText(withAccessKey(translate(QStringLiteral("Close"))));
    stats().loadCaptions();
    m_speak->refresh();
    // Comes last, because the captions just loaded decide how much room the panels need.
    fitLayout::growToFit(panelRow());
}

void ChoiceDrillDialog::setHintLine(const char* key)
{
    wrappedLabel::setText(lblKeys, translate(QLatin1String(key)));
}

// Sets the sizes for both kinds of text: 24 or 36 points for the question, 11 or 16 for the rest.
// Choices added earlier get their font here, later ones take m_textPoints in addChoice.
void ChoiceDrillDialog::applyLargeText(bool large)
{
    QFont question = lblQuestion->font();
    m_questionPoints = large ? 36 : 24;
    question.setPointSize(m_questionPoints);
    question.setBold(true);
    lblQuestion->setFont(question);
    lblQuestion->setFixedHeight(QFontMetrics(question).height() + px(120));
    QFont floor = question;
    floor.setPointSize(smallestQuestionPt);
    // The question may use from m_questionPoints down to 12 points, and the height limit is ten
    // lines at that smallest size plus the same margin as a single line gets.
    fittedText::setLargestPoints(lblQuestion, m_questionPoints,
                                 tallestQuestionLines * QFontMetrics(floor).lineSpacing() + px(120),
                                 smallestQuestionPt);
    m_textPoints = large ? 16 : 11;
    QFont text = lblSummary->font();
    text.setPointSize(m_textPoints);
    lblSummary->setFont(text);
    for (QPushButton* button : std::as_const(m_choices))
        button->setFont(text);
}

// Leaves the window open with a message and no test. The disabled buttons also stop the keys,
// since choose refuses a disabled choice, and Enter now closes the window.
void ChoiceDrillDialog::showNothingToDrill(const QString& text)
{
    QFont font = lblQuestion->font();
    font.setPointSize(m_textPoints);
    lblQuestion->setFont(font);
    lblQuestion->setText(text);
    for (QPushButton* button : std::as_const(m_choices))
        button->setEnabled(false);
    lblKeys->hide();
    btnClose->setDefault(true);
    btnClose->setFocus();
}

void ChoiceDrillDialog::showQuestionText(const QString& text, const QColor& colour)
{
    // Lifts the height fixed for the text before, which would otherwise hold the label while the
    // new text is fitted.
    lblQuestion->setMinimumHeight(0);
    lblQuestion->setMaximumHeight(QWIDGETSIZE_MAX);
    fittedText::setText(lblQuestion, text);
    // Takes the larger of the label's present height and what the text needs at its width: at 60
    // pixels, a text needing 90 gets 90, and one needing 40 leaves it at 60.
    lblQuestion->setFixedHeight(
        qMax(lblQuestion->height(), lblQuestion->heightForWidth(lblQuestion->width())));
    // Each call sets the colour anew, so a correction's red lasts only until the next text.
    QPalette coloured = lblQuestion->palette();
    coloured.setColor(QPalette::WindowText, colour);
    lblQuestion->setPalette(coloured);
}

void ChoiceDrillDialog::announce(const QString& text)
{
    // The question and the verdict stand in labels: the control with the focus (a choice, the question, or
    // the window's first choice) carries them for a screen reader.
    QWidget* focused = focusWidget();
    if (!focused)
        focused = m_choices.isEmpty() ? static_cast<QWidget*>(btnClose) : m_choices.first();
    accessibleName::announce(focused, text);
}

// The digits from 1 up stand for the choices in order: "3" gives index 2, while "0" gives -1 and
// is refused. Nine is the limit even with more choices, as the codes after "9" are no digits. Ctrl
// and Alt combinations are left to others.
std::optional<int> ChoiceDrillDialog::choiceForKey(int keyCode, int modifierMask) const
{
    if (modifierMask & (keycodes::ctrlMask | keycodes::altMask))
        return std::nullopt;
    const int index = keyCode - (keycodes::vk0 + 1);
    if (index < 0 || index >= m_choices.size() || index > 8)
        return std::nullopt;
    return index;
}

void ChoiceDrillDialog::choose(int index)
{
    // isVisibleTo asks whether the button would show if the dialog did, so this also works before
    // the window is on screen. After the summary has hidden the buttons, a late key does nothing.
    if (index < 0 || index >= m_choices.size() || !m_choices.at(index)->isVisibleTo(this) ||
        !m_choices.at(index)->isEnabled())
        return;
    // The verdict and the text are worked out before the controller is entered, so they belong to
    // the question still showing.
    controller().submitChoice(isRightChoice(index), choiceText(index));
}

// Tells whether the key stands for a choice, not whether an answer was taken: the key of a
// disabled choice still returns true.
bool ChoiceDrillDialog::answerKey(int keyCode, int modifierMask)
{
    const std::optional<int> index = choiceForKey(keyCode, modifierMask);
    if (!index)
        return false;
    choose(*index);
    return true;
}

void ChoiceDrillDialog::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat: one press, one answer.
    const bool choiceKey = choiceForKey(virtualKeyCode(event), modifierMask(event)).has_value();
    if (choiceKey && !event->isAutoRepeat())
        answerKey(virtualKeyCode(event), modifierMask(event));
    // A repeated choice key ends here as well, unanswered. Only other keys reach QDialog, where
    // Escape closes the window.
    if (choiceKey)
        return;
    QDialog::keyPressEvent(event);
}

void ChoiceDrillDialog::showPhase(drillSession::Phase /*phase*/, drillSession::Phase /*before*/) {}

// Readies the choices and the hint line, which a wrong answer may have changed, before the derived
// class shows its question. The tick or cross is left alone; hideMark removes it.
void ChoiceDrillDialog::showQuestion(const DrillState& state)
{
    stats().showRemaining(drillSession::remaining(state));
    for (QPushButton* button : std::as_const(m_choices))
        button->setEnabled(true);
    setHintLine(m_texts.keys);
    announce(presentQuestion(state));
    m_speak->questionShown();
}

// Speaks the question side in its own language. A drill that shows something else as its question
// overrides this, so that the voice matches the window.
SpeakControl::Spoken ChoiceDrillDialog::spokenQuestion(const DrillState& state) const
{
    return {state.question, questionLanguage(state)};
}

void ChoiceDrillDialog::showRight()
{
    imgWrong->hide();
    imgRight->show();
    // Calling an empty std::function throws, so a dialog made without a sound stays silent.
    if (m_sound)
        m_sound(true);
    announce(translate(QStringLiteral("Correct")));
}

void ChoiceDrillDialog::showWrong(const drillSession::Answer& answer, const QString& /*given*/)
{
    imgRight->hide();
    imgWrong->show();
    if (m_sound)
        m_sound(false);
    // The derived class puts the correction in the window and returns its words, so what is seen
    // and what is announced come from one place. The hint line changes to m_texts.correct until
    // showQuestion sets it back.
    const QString spoken = presentCorrection(answer);
    setHintLine(m_texts.correct);
    announce(translate(QStringLiteral("Wrong")) + QStringLiteral(": ") + spoken);
}

void ChoiceDrillDialog::hideMark()
{
    imgRight->hide();
    imgWrong->hide();
}

// Turns the window into its end view: the derived class's text, then a line with the number of
// missed answers, such as "Missed Nouns: 3" if the caption reads so.
void ChoiceDrillDialog::showSummary()
{
    const DrillState& state = controller().state();
    const QString text = summaryText() + QLatin1Char('\n') + translate(QLatin1String(m_texts.missed)) +
                         QStringLiteral(": ") + QString::number(state.missedAnswers.size());
    wrappedLabel::setText(lblSummary, text);
    lblSummary->show();
    stats().showRemaining(drillSession::remaining(state));
    // The summary takes the place of the question.
    lblQuestion->hide();
    m_mark->hide();
    m_speak->button()->hide();
    m_speak->refresh();
    for (int i = 0; i < m_belowQuestion->count(); ++i) {
        // widget() is null for a layout item that is a spacer or another layout.
        if (QWidget* below = m_belowQuestion->itemAt(i)->widget())
            below->hide();
    }
    lblKeys->hide();
    for (QPushButton* button : std::as_const(m_choices))
        button->hide();
    btnMissed->setVisible(true);
    // Set before the focus is given, because that choice depends on it: with nothing missed the
    // button shows greyed and the focus goes to btnClose.
    btnMissed->setEnabled(!state.missedAnswers.isEmpty());
    btnClose->setAutoDefault(true);
    btnClose->setDefault(true);
    (btnMissed->isEnabled() ? btnMissed : btnClose)->setFocus();
    // Comes after setFocus, since announce speaks through the control that has the focus, and the
    // choice that had it may now be hidden.
    announce(text);
}
