#include "drill/articledrilldialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "memory/memoryservice.h"
#include "core/listfiles.h"
#include "core/germanwords.h"
#include "core/random.h"
#include "drill/missedwordsdialog.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/windowcaptions.h"
#include "widgets/statisticspanels.h"

using articleDrill::Article;
using uiText::translate;

namespace {
// A wrapped text of a fixed width: as tall as its lines need, so that no line is cut in a layout that
// would give it one line's height.
void setWrappedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setMinimumHeight(label->heightForWidth(label->width()));
}

using layout::named;
using layout::px;

constexpr int nounWidth = 8400;      // twips: the widest the noun and its hint may be
constexpr int markSize = 720;        // twips: the tick and the cross
constexpr int smallestNounPt = 12;   // a noun too long for its line shrinks down to this, then wraps
constexpr int tallestNounLines = 10; // a noun longer still shows whole in its tool tip

const QColor wrongColour(0xC0, 0x00, 0x00);

QPushButton* articleButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QPushButton(text, parent), name);
    // Enter presses nothing here: only a deliberate key or click gives an article.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The access key goes in front of the translated text, so every language has one.
QString withAccessKey(const QString& text)
{
    return text.isEmpty() ? text : QLatin1Char('&') + text;
}
} // namespace

ArticleDrillDialog::ArticleDrillDialog(QWidget* owner, const QString& listPath, bool largeText,
                                       std::function<void(bool right)> sound)
    : QDialog(owner, layout::fixedDialogFlags), m_sound(std::move(sound))
{
    setObjectName(QStringLiteral("frmArticleDrill"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_controller = new DrillController(*this, articleDrill::policy, rnd, this);
    m_controller->setOptions(articleDrill::drillOptions());
    buildControls();
    loadCaptions();
    windowCaptions::setListCaption(this, translate(QStringLiteral("Article Drill")) + QStringLiteral(" - "),
                                   listPath);
    applyLargeText(largeText);

    connect(btnDer, &QPushButton::clicked, this, [this] { answer(Article::Der); });
    connect(btnDie, &QPushButton::clicked, this, [this] { answer(Article::Die); });
    connect(btnDas, &QPushButton::clicked, this, [this] { answer(Article::Das); });
    connect(btnMissed, &QPushButton::clicked, this, &ArticleDrillDialog::showMissed);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    if (!loadNouns(listPath))
        return;
    connect(m_controller, &DrillController::answerBooked, this, [this](const BookedAnswer& answer) {
        m_drill->book(answer.expected, answer.question, answer.right);
        if (MemoryService* memory = MemoryService::instance())
            memory->record(memoryItem::Kind::Article, memoryItem::Drill::Article, answer);
    });
    m_stats->showPairCount(m_drill->nounCount());
    m_controller->openList(m_drill->nounCount());
    m_controller->startTest(m_drill->nouns().entries, m_drill->nouns().questions);
}

ArticleDrillDialog::~ArticleDrillDialog() = default;

void ArticleDrillDialog::buildControls()
{
    lblNoun = named(new QLabel(this), "lblNoun");
    lblNoun->setAlignment(Qt::AlignCenter);
    lblNoun->setTextFormat(Qt::PlainText); // entries of the list, never markup
    lblNoun->setWordWrap(true);
    lblNoun->setFixedWidth(px(nounWidth));
    lblHint = named(new QLabel(this), "lblHint");
    lblHint->setAlignment(Qt::AlignCenter);
    lblHint->setTextFormat(Qt::PlainText);
    lblHint->setWordWrap(true);
    lblHint->setFixedWidth(px(nounWidth));
    lblSeveral = named(new QLabel(this), "lblSeveral");
    lblSeveral->setAlignment(Qt::AlignCenter);
    lblSeveral->setWordWrap(true);
    lblSeveral->setFixedWidth(px(nounWidth));
    // Keeps its place while hidden, so the window does not jump from one noun to the next.
    QSizePolicy keepPlace = lblSeveral->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblSeveral->setSizePolicy(keepPlace);

    // The tick and the cross share one place beside the noun.
    m_mark = new QWidget(this);
    QWidget* mark = m_mark;
    mark->setFixedSize(px(markSize), px(markSize));
    imgRight = named(new QLabel(mark), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    imgWrong = named(new QLabel(mark), "imgWrong");
    imgWrong->setPixmap(appearance::crossPicture());
    for (QLabel* picture : {imgRight, imgWrong}) {
        picture->setGeometry(0, 0, px(markSize), px(markSize));
        picture->setScaledContents(true);
        picture->hide();
    }

    btnDer = articleButton(this, "btnDer", QStringLiteral("&der"));
    btnDie = articleButton(this, "btnDie", QStringLiteral("d&ie"));
    btnDas = articleButton(this, "btnDas", QStringLiteral("d&as"));
    lblKeys = named(new QLabel(this), "lblKeys");
    lblKeys->setAlignment(Qt::AlignCenter);
    lblKeys->setWordWrap(true);
    lblKeys->setFixedWidth(px(nounWidth));

    // The panels stand in a row at the sizes their contents need; loadCaptions grows one whose texts do not
    // fit.
    using Panel = StatisticsPanels::Panel;
    const Panel panels[] = {Panel::BasicStats, Panel::Streak, Panel::ElapsedTime, Panel::ListInfo};
    m_panelRow = new QWidget(this);
    m_stats = new StatisticsPanels(m_panelRow, QList<Panel>(std::begin(panels), std::end(panels)),
                                   StatisticsPanels::Colours{});
    auto* statsRow = new QHBoxLayout(m_panelRow);
    statsRow->setContentsMargins(0, 0, 0, 0);
    for (Panel panel : panels) {
        QGroupBox* frame = m_stats->frame(panel);
        frame->setFixedSize(frame->size());
        statsRow->addWidget(frame, 0, Qt::AlignTop);
    }

    lblSummary = named(new QLabel(this), "lblSummary");
    lblSummary->setAlignment(Qt::AlignCenter);
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    lblSummary->setFixedWidth(px(nounWidth));
    lblSummary->hide();
    btnMissed = articleButton(this, "btnMissed", QStringLiteral("&Missed Nouns"));
    btnMissed->hide();
    btnClose = articleButton(this, "btnClose", QStringLiteral("&Close"));

    auto* nounRow = new QHBoxLayout;
    nounRow->addStretch();
    nounRow->addSpacing(px(markSize)); // balances the mark, so the noun stands in the middle
    nounRow->addWidget(lblNoun);
    nounRow->addWidget(mark, 0, Qt::AlignVCenter);
    nounRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnMissed);
    closeRow->addWidget(btnClose);

    auto* column = new QVBoxLayout(this);
    column->addLayout(nounRow);
    column->addWidget(lblHint, 0, Qt::AlignHCenter);
    column->addWidget(lblSeveral, 0, Qt::AlignHCenter);
    column->addLayout(buttonRow);
    column->addWidget(lblKeys, 0, Qt::AlignHCenter);
    column->addWidget(lblSummary, 0, Qt::AlignHCenter);
    column->addWidget(m_panelRow);
    column->addLayout(closeRow);
    column->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(btnDer, btnDie);
    setTabOrder(btnDie, btnDas);
    setTabOrder(btnDas, btnMissed);
    setTabOrder(btnMissed, btnClose);
    btnDer->setFocus();
}

void ArticleDrillDialog::loadCaptions()
{
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Keys")));
    setWrappedText(lblSeveral, translate(QStringLiteral("Article Drill Several")));
    btnMissed->setText(withAccessKey(translate(QStringLiteral("Missed Nouns"))));
    btnClose->setText(withAccessKey(translate(QStringLiteral("Close"))));
    m_stats->loadCaptions();
    fitLayout::growToFit(m_panelRow);
}

void ArticleDrillDialog::applyLargeText(bool large)
{
    QFont noun = lblNoun->font();
    m_nounPointSize = large ? 36 : 24;
    noun.setPointSize(m_nounPointSize);
    noun.setBold(true);
    lblNoun->setFont(noun);
    lblNoun->setFixedHeight(QFontMetrics(noun).height() + px(120));
    QFont floor = noun;
    floor.setPointSize(smallestNounPt);
    fittedText::setLargestPoints(lblNoun, m_nounPointSize,
                                 tallestNounLines * QFontMetrics(floor).lineSpacing() + px(120),
                                 smallestNounPt);
    QFont hint = lblHint->font();
    hint.setPointSize(large ? 16 : 11);
    lblHint->setFont(hint);
    lblSummary->setFont(hint);
    QFont buttons = btnDer->font();
    buttons.setPointSize(large ? 16 : 11);
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        button->setFont(buttons);
}

bool ArticleDrillDialog::loadNouns(const QString& listPath)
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
    // As the Article Finder reads it: the texts as they stand, and only the pairs of nouns.
    const PairColumns list =
        readPairColumns(listPath, [](QStringView answer) { return germanWords::isNoun(answer); });
    if (list.status != ReadStatus::Ok) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        showMessage(translate(QStringLiteral("No list open")));
        return false;
    }
    auto drill =
        std::make_unique<articleDrill::Drill>(articleDrill::selectNouns(list.answers, list.questions));
    if (drill->nounCount() == 0) {
        showMessage(translate(QStringLiteral("No nouns in list")));
        return false;
    }
    m_drill = std::move(drill);
    return true;
}

void ArticleDrillDialog::showMessage(const QString& text)
{
    // Nothing to drill: the window says why and offers only Close.
    QFont font = lblNoun->font();
    font.setPointSize(lblHint->font().pointSize());
    lblNoun->setFont(font);
    lblNoun->setText(text);
    setAnswerButtons(false);
    lblKeys->hide();
    lblSeveral->hide();
    btnClose->setDefault(true);
    btnClose->setFocus();
}

void ArticleDrillDialog::setAnswerButtons(bool on)
{
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        button->setEnabled(on);
}

void ArticleDrillDialog::showPhase(drillSession::Phase /*phase*/, drillSession::Phase /*before*/) {}

void ArticleDrillDialog::showQuestion(const DrillState& state)
{
    m_stats->showRemaining(drillSession::remaining(state));
    const QString noun = articleDrill::bareNoun(state.answer);
    showNoun(noun, palette().color(QPalette::WindowText));
    setWrappedText(lblHint, state.question);
    lblSeveral->setVisible(m_drill->nounHasSeveralArticles(state));
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Keys")));
    setAnswerButtons(true);
    announce(state.question.isEmpty() ? noun : noun + QStringLiteral(", ") + state.question);
}

void ArticleDrillDialog::announce(const QString& text)
{
    // The noun and the correction stand in labels the focus never reaches: the control with the focus (an
    // article button, or the window's first one) carries them for a screen reader.
    QWidget* focused = focusWidget() ? focusWidget() : btnDer;
    accessibleName::announce(focused, text);
}

void ArticleDrillDialog::showNoun(const QString& text, const QColor& colour)
{
    // A long noun steps down to a floor size and then wraps at whole words, the window growing with it:
    // never cut, so the word before the noun, which carries its gender, stays in view.
    lblNoun->setMinimumHeight(0);
    lblNoun->setMaximumHeight(QWIDGETSIZE_MAX);
    fittedText::setText(lblNoun, text);
    lblNoun->setFixedHeight(qMax(lblNoun->height(), lblNoun->heightForWidth(lblNoun->width())));
    QPalette coloured = lblNoun->palette();
    coloured.setColor(QPalette::WindowText, colour);
    lblNoun->setPalette(coloured);
}

void ArticleDrillDialog::showRight()
{
    imgWrong->hide();
    imgRight->show();
    if (m_sound)
        m_sound(true);
}

void ArticleDrillDialog::showWrong(const drillSession::Answer& answer, const QString& /*given*/)
{
    imgRight->hide();
    imgWrong->show();
    if (m_sound)
        m_sound(false);
    showNoun(answer.expected, wrongColour);
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Correct")));
    announce(translate(QStringLiteral("Wrong")) + QStringLiteral(": ") + answer.expected);
}

void ArticleDrillDialog::hideMark()
{
    imgRight->hide();
    imgWrong->hide();
}

void ArticleDrillDialog::answer(Article article)
{
    if (m_drill)
        m_controller->submitChoice(m_drill->accepts(m_controller->state(), article),
                                   articleDrill::articleText(article));
}

bool ArticleDrillDialog::answerKey(int keyCode, int modifierMask)
{
    const std::optional<Article> article = articleDrill::articleForKey(keyCode, modifierMask);
    if (!article || !m_drill)
        return false;
    answer(*article);
    return true;
}

void ArticleDrillDialog::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat: one press, one answer.
    if (!event->isAutoRepeat() && answerKey(virtualKeyCode(event), modifierMask(event)))
        return;
    if (event->isAutoRepeat() && articleDrill::articleForKey(virtualKeyCode(event), modifierMask(event)))
        return;
    QDialog::keyPressEvent(event);
}

void ArticleDrillDialog::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
    m_stats->showRemaining(drillSession::remaining(m_controller->state()));
}

void ArticleDrillDialog::showClock(const QString& text)
{
    m_stats->showClock(text);
}

void ArticleDrillDialog::showEnd(std::optional<qint64> /*score*/)
{
    showSummary();
}

void ArticleDrillDialog::showReview(const QStringList& answers, const QStringList& questions)
{
    MissedWordsDialog review(this, answers, questions);
    review.exec();
}

void ArticleDrillDialog::showSummary()
{
    QString text = translate(QStringLiteral("Article Drill Done"));
    const auto figures = m_drill->figures();
    const QString line = translate(QStringLiteral("Article Drill Figures"));
    for (int i = 0; i < articleDrill::articleCount; ++i) {
        if (figures[i].nouns > 0)
            text += QLatin1Char('\n') + articleDrill::articleText(Article(i)) + QStringLiteral(": ") +
                    line.arg(figures[i].right).arg(figures[i].nouns);
    }
    const DrillState& state = m_controller->state();
    text += QLatin1Char('\n') + translate(QStringLiteral("Missed Nouns")) + QStringLiteral(": ") +
            QString::number(state.missedAnswers.size());
    setWrappedText(lblSummary, text);
    lblSummary->show();
    m_stats->showRemaining(drillSession::remaining(state));
    // The summary takes the place of the noun.
    for (QWidget* question : {static_cast<QWidget*>(lblNoun), m_mark, static_cast<QWidget*>(lblHint)})
        question->hide();
    lblSeveral->hide();
    lblKeys->hide();
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        button->hide();
    btnMissed->setVisible(true);
    btnMissed->setEnabled(!state.missedAnswers.isEmpty());
    btnClose->setAutoDefault(true);
    btnClose->setDefault(true);
    (btnMissed->isEnabled() ? btnMissed : btnClose)->setFocus();
}

void ArticleDrillDialog::showMissed()
{
    const DrillState& state = m_controller->state();
    if (!state.missedAnswers.isEmpty())
        showReview(state.missedAnswers, state.missedQuestions);
}

void ArticleDrillDialog::reject()
{
    // Closing during a drill first shows the nouns missed so far, as ending a test does.
    m_controller->endTest();
    m_controller->stopTimers();
    QDialog::reject();
}
