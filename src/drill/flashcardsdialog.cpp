#include "drill/flashcardsdialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/drillsession.h"
#include "core/listfiles.h"
#include "core/memoryitem.h"
#include "memory/memoryservice.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/accesskeys.h"
#include "widgets/accessiblename.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/layout.h"
#include "widgets/wrappedlabel.h"
#include "widgets/speakcontrol.h"
#include "widgets/statisticspanels.h"
#include "widgets/windowcaptions.h"

using fsrs::Grade;
using uiText::translate;

namespace {
using layout::named;
using layout::px;

constexpr int cardWidth = 8400;      // twips: the widest the question and the answer may be
constexpr int smallestCardPt = 12;   // a long text shrinks down to this, then wraps
constexpr int tallestCardLines = 10; // a text longer still shows whole in its tool tip

// Every card graded Again comes back after the others; the drill earns no score, and its end stays on
// screen with the figures until the window closes.
constexpr drillSession::Policy policy{false, false, false, false, true};

constexpr Grade grades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};

const char* gradeKey(Grade grade)
{
    switch (grade) {
    case Grade::Again:
        return "Flash Cards Again";
    case Grade::Hard:
        return "Flash Cards Hard";
    case Grade::Good:
        return "Flash Cards Good";
    case Grade::Easy:
        break;
    }
    return "Flash Cards Easy";
}

QString gradeName(Grade grade)
{
    return translate(QLatin1String(gradeKey(grade)));
}

// A field as the vocabulary drill asks it and the memory knows it: a plain number in its usual form ("007"
// -> "7"), anything else as it stands. Only a field that may be a number is looked at.
QString asAsked(const QString& field)
{
    const QChar first = field.isEmpty() ? QChar() : field.front();
    if (first.isDigit() || first == u'+' || first == u'-' || first == u'.')
        return listFiles::generalValue(field);
    return field;
}

// The card: a click on it, or Space while it has the focus, turns it.
class CardFrame : public QFrame
{
public:
    CardFrame(QWidget* parent, std::function<void()> turn) : QFrame(parent), m_turn(std::move(turn)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_turn();
            return;
        }
        QFrame::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
            // A held Space turns once.
            if (!event->isAutoRepeat())
                m_turn();
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    std::function<void()> m_turn;
};

QPushButton* drillButton(QWidget* parent, const char* name)
{
    auto* button = named(new QPushButton(parent), name);
    // Enter presses nothing here: only a deliberate key or click turns or grades.
    button->setAutoDefault(false);
    button->setDefault(false);
    // A click leaves the focus on the card, so that Space goes on turning the cards.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}
} // namespace

FlashCardsDialog::FlashCardsDialog(QWidget* owner, const QString& listPath, const TestOptions& options,
                                   bool largeText, std::function<void(bool right)> sound)
    : DrillDialog(owner, "frmFlashCards", policy), m_sound(std::move(sound))
{
    TestOptions drillOptions = options;
    drillOptions.practice = true; // a card graded Again comes back
    controller().setOptions(drillOptions);
    m_speak = new SpeakControl(this, this, [this]() -> SpeakControl::Spoken {
        if (!controller().isAsking())
            return {};
        const DrillState& state = controller().state();
        if (m_turned)
            return {m_answer, answerLanguage(state)};
        return {m_question, questionLanguage(state)};
    });
    buildControls();
    loadCaptions();
    windowCaptions::setListCaption(this, translate(QStringLiteral("Flash Cards")) + QStringLiteral(" - "),
                                   listPath);
    applyLargeText(largeText);

    connect(btnTurn, &QPushButton::clicked, this, &FlashCardsDialog::turn);
    connect(btnAgain, &QPushButton::clicked, this, [this] { grade(Grade::Again); });
    connect(btnHard, &QPushButton::clicked, this, [this] { grade(Grade::Hard); });
    connect(btnGood, &QPushButton::clicked, this, [this] { grade(Grade::Good); });
    connect(btnEasy, &QPushButton::clicked, this, [this] { grade(Grade::Easy); });
    connect(btnMissed, &QPushButton::clicked, this, &FlashCardsDialog::showMissed);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(&controller(), &DrillController::answerBooked, this, [this](const BookedAnswer& answer) {
        MemoryService* memory = MemoryService::instance();
        if (!memory || !m_given)
            return;
        // The learner's own grade; the time is the time it took to recall, up to the turn.
        memory->record(
            memoryItem::Kind::Pair, memoryItem::Drill::FlashCards, m_question, m_answer,
            {.right = answer.right, .milliseconds = m_msToTurn, .answerLength = int(m_answer.size())},
            m_given);
    });

    if (!loadPairs(listPath))
        return;
    setGradeButtons(false);
}

FlashCardsDialog::~FlashCardsDialog() = default;

void FlashCardsDialog::buildControls()
{
    fraCard = named(new CardFrame(this, [this] { turn(); }), "fraCard");
    fraCard->setFrameShape(QFrame::StyledPanel);
    fraCard->setFrameShadow(QFrame::Raised);
    fraCard->setFocusPolicy(Qt::StrongFocus);
    fraCard->setCursor(Qt::PointingHandCursor);
    lblQuestion = named(new QLabel(fraCard), "lblQuestion");
    linCard = named(new QFrame(fraCard), "linCard");
    linCard->setFrameShape(QFrame::HLine);
    linCard->setFrameShadow(QFrame::Sunken);
    lblAnswer = named(new QLabel(fraCard), "lblAnswer");
    for (QLabel* side : {lblQuestion, lblAnswer}) {
        side->setAlignment(Qt::AlignCenter);
        side->setTextFormat(Qt::PlainText); // entries of the list, never markup
        side->setWordWrap(true);
        side->setFixedWidth(px(cardWidth));
    }
    // The answer keeps its place while hidden, so the card does not jump when it turns.
    for (QWidget* back : {static_cast<QWidget*>(linCard), static_cast<QWidget*>(lblAnswer)}) {
        QSizePolicy keepPlace = back->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        back->setSizePolicy(keepPlace);
        back->hide();
    }
    auto* cardColumn = new QVBoxLayout(fraCard);
    cardColumn->addWidget(lblQuestion, 0, Qt::AlignHCenter);
    cardColumn->addWidget(linCard);
    cardColumn->addWidget(lblAnswer, 0, Qt::AlignHCenter);

    btnTurn = drillButton(this, "btnTurn");
    btnAgain = drillButton(this, "btnAgain");
    btnHard = drillButton(this, "btnHard");
    btnGood = drillButton(this, "btnGood");
    btnEasy = drillButton(this, "btnEasy");
    lblKeys = named(new QLabel(this), "lblKeys");
    lblKeys->setAlignment(Qt::AlignCenter);
    lblKeys->setWordWrap(true);
    lblKeys->setFixedWidth(px(cardWidth));
    makePanelRow();

    lblSummary = named(new QLabel(this), "lblSummary");
    lblSummary->setAlignment(Qt::AlignCenter);
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    lblSummary->setFixedWidth(px(cardWidth));
    lblSummary->hide();
    btnMissed = drillButton(this, "btnMissed");
    btnMissed->hide();
    btnClose = drillButton(this, "btnClose");

    auto* turnRow = new QHBoxLayout;
    turnRow->addStretch();
    turnRow->addWidget(btnTurn);
    turnRow->addWidget(m_speak->button());
    turnRow->addStretch();
    auto* gradeRow = new QHBoxLayout;
    gradeRow->addStretch();
    for (QPushButton* button : {btnAgain, btnHard, btnGood, btnEasy})
        gradeRow->addWidget(button);
    gradeRow->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnMissed);
    closeRow->addWidget(btnClose);

    auto* column = new QVBoxLayout(this);
    column->addWidget(fraCard, 0, Qt::AlignHCenter);
    column->addLayout(turnRow);
    column->addLayout(gradeRow);
    column->addWidget(lblKeys, 0, Qt::AlignHCenter);
    column->addWidget(lblSummary, 0, Qt::AlignHCenter);
    column->addWidget(panelRow());
    column->addLayout(closeRow);
    column->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(fraCard, btnTurn);
    setTabOrder(btnTurn, m_speak->button());
    setTabOrder(m_speak->button(), btnAgain);
    setTabOrder(btnAgain, btnHard);
    setTabOrder(btnHard, btnGood);
    setTabOrder(btnGood, btnEasy);
    setTabOrder(btnEasy, btnMissed);
    setTabOrder(btnMissed, btnClose);
    fraCard->setFocus();
}

void FlashCardsDialog::loadCaptions()
{
    wrappedLabel::setText(lblKeys, translate(QStringLiteral("Flash Cards Keys")));
    btnTurn->setText(translate(QStringLiteral("Flash Cards Turn")));
    // The digit in front names the key that grades as the button does.
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = std::array{btnAgain, btnHard, btnGood, btnEasy}[size_t(i)];
        button->setText(QString::number(i + 1) + QLatin1Char(' ') + gradeName(grades[i]));
    }
    btnMissed->setText(translate(QStringLiteral("Missed Cards")));
    btnClose->setText(translate(QStringLiteral("Close")));
    fraCard->setAccessibleName(translate(QStringLiteral("Flash Cards Card")));
    for (QPushButton* button : {btnTurn, btnAgain, btnHard, btnGood, btnEasy, btnMissed, btnClose})
        button->setAccessibleName(accessibleName::spoken(button->text()));
    m_speak->refresh();
    // The texts come without marks: every language gets keys that do not clash.
    accessKeys::assign(this);
    stats().loadCaptions();
    fitLayout::growToFit(panelRow());
}

void FlashCardsDialog::applyLargeText(bool large)
{
    const int questionPt = large ? 36 : 24;
    const int answerPt = large ? 30 : 20;
    for (auto [side, points] : {std::pair{lblQuestion, questionPt}, std::pair{lblAnswer, answerPt}}) {
        QFont font = side->font();
        font.setPointSize(points);
        font.setBold(side == lblQuestion);
        side->setFont(font);
        side->setFixedHeight(QFontMetrics(font).height() + px(120));
        QFont floor = font;
        floor.setPointSize(smallestCardPt);
        fittedText::setLargestPoints(
            side, points, tallestCardLines * QFontMetrics(floor).lineSpacing() + px(120), smallestCardPt);
    }
    QFont text = lblKeys->font();
    text.setPointSize(large ? 16 : 11);
    lblSummary->setFont(text);
    for (QPushButton* button : {btnTurn, btnAgain, btnHard, btnGood, btnEasy})
        button->setFont(text);
}

bool FlashCardsDialog::loadPairs(const QString& listPath)
{
    using namespace listFiles;
    if (listPath.isEmpty()) {
        showMessage(translate(QStringLiteral("No list open")));
        return false;
    }
    if (!fileExists(listPath)) {
        msgBox(this,
               translate(QStringLiteral("File not found")) + QStringLiteral(": '") + fileNameOf(listPath) +
                   QLatin1Char('\''),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        showMessage(translate(QStringLiteral("No list open")));
        return false;
    }
    // The columns a block each, so that a long list opens without a string for each entry.
    PairColumns list = readPairColumns(listPath);
    if (list.status != ReadStatus::Ok) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        showMessage(translate(QStringLiteral("No list open")));
        return false;
    }
    if (list.answers.isEmpty()) {
        showMessage(translate(QStringLiteral("Flash Cards No Pairs")));
        return false;
    }
    const int pairs = int(list.answers.size());
    stats().showPairCount(pairs);
    controller().openList(pairs);
    controller().startTest(std::move(list.answers), std::move(list.questions));
    return true;
}

void FlashCardsDialog::showMessage(const QString& text)
{
    // Nothing to drill: the window says why and offers only Close.
    QFont font = lblQuestion->font();
    font.setPointSize(lblKeys->font().pointSize());
    lblQuestion->setFont(font);
    lblQuestion->setText(text);
    btnTurn->setEnabled(false);
    setGradeButtons(false);
    lblKeys->hide();
    btnClose->setFocusPolicy(Qt::StrongFocus);
    btnClose->setDefault(true);
    btnClose->setFocus();
}

void FlashCardsDialog::setGradeButtons(bool on)
{
    for (QPushButton* button : {btnAgain, btnHard, btnGood, btnEasy})
        button->setEnabled(on);
}

bool FlashCardsDialog::canTurn() const
{
    return controller().isAsking() && !m_turned;
}

void FlashCardsDialog::turn()
{
    if (!canTurn())
        return;
    m_turned = true;
    m_msToTurn = m_shown.elapsed();
    keepFocusOnCard();
    linCard->show();
    lblAnswer->show();
    btnTurn->setEnabled(false);
    setGradeButtons(true);
    announce(m_answer);
    m_speak->refresh();
}

void FlashCardsDialog::grade(Grade given)
{
    if (!m_turned || !controller().isAsking())
        return;
    ++m_gradeCounts[size_t(given) - 1];
    m_gradeSaid = gradeName(given);
    m_given = given;
    if (given == Grade::Again) {
        // Booked as a wrong answer, then corrected at once: the card comes back after the others.
        controller().submitChoice(false, m_gradeSaid);
        controller().submitChoice(true, m_answer);
    } else {
        controller().submitChoice(true, m_answer);
    }
    m_given.reset();
}

void FlashCardsDialog::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
        // Held keys repeat: one press, one grade.
        if (!event->isAutoRepeat())
            grade(grades[event->key() - Qt::Key_1]);
        return;
    }
    if (plain && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat())
            turn();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FlashCardsDialog::announce(const QString& text)
{
    // The card's texts stand in labels the focus never reaches: the control with the focus (the card, or a
    // button the learner went to) carries them for a screen reader.
    QWidget* focused = focusWidget() ? focusWidget() : fraCard;
    accessibleName::announce(focused, text);
}

void FlashCardsDialog::showPhase(drillSession::Phase /*phase*/, drillSession::Phase /*before*/) {}

void FlashCardsDialog::showQuestion(const DrillState& state)
{
    stats().showRemaining(drillSession::remaining(state));
    m_question = asAsked(state.question);
    m_answer = asAsked(state.answer);
    m_turned = false;
    for (auto [side, text] : {std::pair{lblQuestion, &m_question}, std::pair{lblAnswer, &m_answer}}) {
        side->setMinimumHeight(0);
        side->setMaximumHeight(QWIDGETSIZE_MAX);
        fittedText::setText(side, *text);
        side->setFixedHeight(qMax(side->height(), side->heightForWidth(side->width())));
    }
    linCard->hide();
    lblAnswer->hide();
    btnTurn->setEnabled(true);
    setGradeButtons(false);
    if (!focusWidget())
        fraCard->setFocus();
    // The grade of the last card comes first when the next one follows at once.
    announce(m_gradeSaid.isEmpty() ? m_question : m_gradeSaid + QStringLiteral(". ") + m_question);
    m_gradeSaid.clear();
    m_shown.start();
    m_speak->questionShown();
}

void FlashCardsDialog::keepFocusOnCard()
{
    // A focused button that goes off would pass the focus on down the row, to Close at last: a second
    // Space would then end the drill. The card takes the keys instead.
    QWidget* focused = focusWidget();
    for (QPushButton* button : {btnTurn, btnAgain, btnHard, btnGood, btnEasy})
        if (focused == button)
            fraCard->setFocus();
}

void FlashCardsDialog::showRight()
{
    keepFocusOnCard();
    setGradeButtons(false);
    if (m_sound)
        m_sound(true);
    announce(m_gradeSaid);
    m_gradeSaid.clear();
}

void FlashCardsDialog::showWrong(const drillSession::Answer& /*answer*/, const QString& /*given*/)
{
    keepFocusOnCard();
    setGradeButtons(false);
    if (m_sound)
        m_sound(false);
}

void FlashCardsDialog::hideMark() {}

void FlashCardsDialog::showSummary()
{
    QString text = translate(QStringLiteral("Flash Cards Done"));
    for (Grade given : grades)
        text += QLatin1Char('\n') + gradeName(given) + QStringLiteral(": ") +
                QString::number(m_gradeCounts[size_t(given) - 1]);
    const DrillState& state = controller().state();
    text += QLatin1Char('\n') + translate(QStringLiteral("Missed Cards")) + QStringLiteral(": ") +
            QString::number(state.missedAnswers.size());
    wrappedLabel::setText(lblSummary, text);
    lblSummary->show();
    stats().showRemaining(drillSession::remaining(state));
    // The summary takes the place of the card.
    fraCard->hide();
    lblKeys->hide();
    for (QPushButton* button : {btnTurn, m_speak->button(), btnAgain, btnHard, btnGood, btnEasy})
        button->hide();
    m_speak->refresh();
    btnMissed->setVisible(true);
    btnMissed->setEnabled(!state.missedAnswers.isEmpty());
    for (QPushButton* button : {btnMissed, btnClose})
        button->setFocusPolicy(Qt::StrongFocus);
    btnClose->setAutoDefault(true);
    btnClose->setDefault(true);
    QPushButton* first = btnMissed->isEnabled() ? btnMissed : btnClose;
    first->setFocus();
    accessibleName::announce(first, text);
}
