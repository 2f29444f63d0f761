/*
 * Asks for the article of one German noun after another, and the learner gives der, die or das by
 * button or key. The constructor builds the window, loads the list and starts the drill; with
 * nothing to drill, m_drill stays null and a message stands in the window. Buttons and keys meet
 * in answer(), which lets m_drill judge the press and then shows mark, sound and figures. doTest()
 * leads on to askNext(), at once or through tmrDelay, or to showSummary(). A wrong article holds
 * the noun until m_drill reports it corrected.
 */
#include "drill/frmarticledrill.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/modfilefunctions.h"
#include "core/modgerlanguage.h"
#include "core/random.h"
#include "drill/frmwrongwords.h"
#include "services/moglanguage.h"
#include "services/msgbox.h"
#include "widgets/accessiblename.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/modformfunctions.h"
#include "widgets/statisticspanels.h"

using articleDrill::Article;
using mogLanguage::translate;

namespace {
// A wrapped text of a fixed width: as tall as its lines need, so that no line is cut in a layout that
// would give it one line's height.
void setWrappedText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Measured after the text is set and at the label's current width, so a caller must fix the
    // width first. Each call replaces the earlier minimum, so a short text after a long one gives
    // the room back.
    label->setMinimumHeight(label->heightForWidth(label->width()));
}

using layout::named;
using layout::px;

constexpr int nounWidth = 8400;      // twips: the widest the noun and its hint may be
constexpr int markSize = 720;        // twips: the tick and the cross
constexpr int smallestNounPt = 12;   // a noun too long for its line shrinks down to this, then wraps
constexpr int tallestNounLines = 10; // a noun longer still shows whole in its tool tip

// Marks the full entry shown after a wrong article; askNext returns to the window's own text
// colour.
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
    // "Close" becomes "&Close", which Alt+C presses. An empty text stays empty, so no lone
    // ampersand is left as a caption.
    return text.isEmpty() ? text : QLatin1Char('&') + text;
}
} // namespace

// The order of the steps matters: captions need the widths fixed in buildControls, and loadNouns
// may call showMessage, which takes its size from the hint font set in applyLargeText.
frmArticleDrill::frmArticleDrill(QWidget* owner, const QString& listPath, bool largeText,
                                 std::function<void(bool right)> sound)
    : QDialog(owner, layout::fixedDialogFlags), m_sound(std::move(sound))
{
    setObjectName(QStringLiteral("frmArticleDrill"));
    // The dialog deletes itself once closed, so it has to be created with new and must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    loadCaptions();
    modFormFunctions::setListCaption(this, translate(QStringLiteral("Article Drill")) + QStringLiteral(" - "),
                                     listPath);
    applyLargeText(largeText);

    connect(btnDer, &QPushButton::clicked, this, [this] { answer(Article::Der); });
    connect(btnDie, &QPushButton::clicked, this, [this] { answer(Article::Die); });
    connect(btnDas, &QPushButton::clicked, this, [this] { answer(Article::Das); });
    connect(btnMissed, &QPushButton::clicked, this, &frmArticleDrill::btnMissed_Click);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // The three timers repeat, as none is set to single shot; the handlers of tmrDelay and
    // tmrRightWrong therefore stop their own timer.
    connect(tmrTimer, &QTimer::timeout, this, &frmArticleDrill::tmrTimer_Timer);
    connect(tmrDelay, &QTimer::timeout, this, &frmArticleDrill::tmrDelay_Timer);
    connect(tmrRightWrong, &QTimer::timeout, this, &frmArticleDrill::tmrRightWrong_Timer);

    // On failure the message is already on screen and m_drill is null. No timer runs then, and the
    // button, key and closing handlers check for the null pointer.
    if (!loadNouns(listPath))
        return;
    m_drill->start(rnd);
    m_stats->showPairCount(m_drill->nounCount());
    updateStats();
    // Started before doTest because doTest can reach showSummary, which stops the clock; started
    // afterwards, it would run on behind the summary.
    tmrTimer->start();
    doTest();
}

frmArticleDrill::~frmArticleDrill() = default;

void frmArticleDrill::buildControls()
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
    // The fixed size holds the place while both pictures are hidden, so the noun does not move
    // when a mark comes or goes.
    mark->setFixedSize(px(markSize), px(markSize));
    imgRight = named(new QLabel(mark), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    imgWrong = named(new QLabel(mark), "imgWrong");
    imgWrong->setPixmap(appearance::crossPicture());
    // Both pictures fill the same square, one over the other, so answer() hides one before it
    // shows the other.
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
        // Freezes the size the panel was built with; the row's layout would otherwise be free to
        // resize it.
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

    // Milliseconds: the clock moves once a second, the next noun waits 600 after an answer when
    // the drill asks for a delay, and the tick stays for 600.
    tmrTimer = named(new QTimer(this), "tmrTimer");
    tmrTimer->setInterval(1000);
    tmrDelay = named(new QTimer(this), "tmrDelay");
    tmrDelay->setInterval(600);
    tmrRightWrong = named(new QTimer(this), "tmrRightWrong");
    tmrRightWrong->setInterval(600);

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
    // The window follows the size its contents need, so it grows for a noun of several lines and
    // shrinks again; the learner cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(btnDer, btnDie);
    setTabOrder(btnDie, btnDas);
    setTabOrder(btnDas, btnMissed);
    setTabOrder(btnMissed, btnClose);
    // Gives the window a control with the focus from the start, which announce() needs to reach a
    // screen reader.
    btnDer->setFocus();
}

void frmArticleDrill::loadCaptions()
{
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Keys")));
    // Set once here; askNext only shows or hides this label.
    setWrappedText(lblSeveral, translate(QStringLiteral("Article Drill Several")));
    btnMissed->setText(withAccessKey(translate(QStringLiteral("Missed Nouns"))));
    btnClose->setText(withAccessKey(translate(QStringLiteral("Close"))));
    m_stats->loadCaptions();
    // Runs after the captions are in place, because it measures the translated texts.
    fitLayout::growToFit(m_panelRow);
}

void frmArticleDrill::applyLargeText(bool large)
{
    QFont noun = lblNoun->font();
    m_nounPointSize = large ? 36 : 24;
    noun.setPointSize(m_nounPointSize);
    noun.setBold(true);
    lblNoun->setFont(noun);
    // Room for one line at the full size; showNoun raises the height when a noun wraps.
    lblNoun->setFixedHeight(QFontMetrics(noun).height() + px(120));
    // The height limit is counted at the smallest size, since a noun wraps only after shrinking
    // that far: ten lines of 12 point and a margin of 120 twips.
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

// Returns true only with at least one noun to ask and m_drill set. Every other way out leaves a
// message in the window and m_drill null.
bool frmArticleDrill::loadNouns(const QString& listPath)
{
    using namespace modFileFunctions;
    // No list is an ordinary state, so the window says it without a message box; a missing or
    // unreadable file gets both.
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
        readPairColumns(listPath, [](QStringView answer) { return modGerLanguage::isNoun(answer); });
    if (list.status != ReadStatus::Ok) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        showMessage(translate(QStringLiteral("No list open")));
        return false;
    }
    // Held in a local until the count is known, so that a list without nouns never leaves an empty
    // drill in m_drill.
    auto drill =
        std::make_unique<articleDrill::Drill>(articleDrill::selectNouns(list.answers, list.questions));
    if (drill->nounCount() == 0) {
        showMessage(translate(QStringLiteral("No nouns in list")));
        return false;
    }
    m_drill = std::move(drill);
    return true;
}

void frmArticleDrill::showMessage(const QString& text)
{
    // Nothing to drill: the window says why and offers only Close.
    QFont font = lblNoun->font();
    // A message is longer than a noun: at 11 points instead of 24, about two lines fit the height
    // set for one line of the noun.
    font.setPointSize(lblHint->font().pointSize());
    lblNoun->setFont(font);
    lblNoun->setText(text);
    setAnswerButtons(false);
    lblKeys->hide();
    lblSeveral->hide();
    // Enter presses nothing while nouns are asked; here it may close the window, as there is no
    // answer to give by mistake.
    btnClose->setDefault(true);
    btnClose->setFocus();
}

void frmArticleDrill::setAnswerButtons(bool on)
{
    // This stops the buttons but not the keys, which reach answer() through Form_KeyDown and are
    // held off there by the null m_drill.
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        button->setEnabled(on);
}

// Called once at the start and again after each noun that is answered right or corrected, never
// after a wrong article.
void frmArticleDrill::doTest()
{
    switch (m_drill->next()) {
    case drillSession::Next::Ask:
        askNext();
        break;
    case drillSession::Next::AskAfterDelay:
        // Control returns to the event loop here, so the tick can be seen before tmrDelay_Timer
        // calls askNext. The article buttons stay enabled meanwhile, and m_drill decides what a
        // press in that time counts for.
        tmrDelay->start();
        break;
    case drillSession::Next::End:
        showSummary();
        break;
    }
}

void frmArticleDrill::askNext()
{
    // False means no noun could be asked, so the drill ends here as it does in doTest.
    if (!m_drill->ask(rnd)) {
        showSummary();
        return;
    }
    m_stats->showRemaining(m_drill->remaining());
    // The colour comes from the window's palette, not the label's, which may still hold the red of
    // the last wrong answer.
    showNoun(m_drill->noun(), palette().color(QPalette::WindowText));
    setWrappedText(lblHint, m_drill->hint());
    lblSeveral->setVisible(m_drill->nounHasSeveralArticles());
    // Puts the usual key help back after showEntry replaced it with the request to correct.
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Keys")));
    setAnswerButtons(true);
    // With a hint the two are read as one text: the noun Haus and the hint house give "Haus,
    // house".
    announce(m_drill->hint().isEmpty() ? m_drill->noun()
                                       : m_drill->noun() + QStringLiteral(", ") + m_drill->hint());
}

void frmArticleDrill::announce(const QString& text)
{
    // The noun and the correction stand in labels the focus never reaches: the control with the focus (an
    // article button, or the window's first one) carries them for a screen reader.
    QWidget* focused = focusWidget() ? focusWidget() : btnDer;
    accessibleName::announce(focused, text);
}

void frmArticleDrill::showNoun(const QString& text, const QColor& colour)
{
    // A long noun steps down to a floor size and then wraps at whole words, the window growing with it:
    // never cut, so the word before the noun, which carries its gender, stays in view.
    lblNoun->setMinimumHeight(0);
    lblNoun->setMaximumHeight(QWIDGETSIZE_MAX);
    fittedText::setText(lblNoun, text);
    // Takes the larger of the height after fitting and the height the wrapped lines need: with 45
    // and 60 pixels the label gets 60, with 45 and 30 it keeps 45.
    lblNoun->setFixedHeight(qMax(lblNoun->height(), lblNoun->heightForWidth(lblNoun->width())));
    QPalette coloured = lblNoun->palette();
    coloured.setColor(QPalette::WindowText, colour);
    lblNoun->setPalette(coloured);
}

// Starts no timer: the entry stays on screen until the learner gives an article that m_drill
// accepts as the correction.
void frmArticleDrill::showEntry()
{
    showNoun(m_drill->entry(), wrongColour);
    setWrappedText(lblKeys, translate(QStringLiteral("Article Drill Correct")));
    announce(translate(QStringLiteral("Wrong")) + QStringLiteral(": ") + m_drill->entry());
}

void frmArticleDrill::answer(Article article)
{
    if (!m_drill)
        return;
    switch (m_drill->answer(article)) {
    case articleDrill::Outcome::Ignored:
        return;
    case articleDrill::Outcome::Right:
        imgWrong->hide();
        imgRight->show();
        // Starting a running timer begins its time anew, so a second right answer soon after the
        // first still shows its tick for the full 600 ms.
        tmrRightWrong->start();
        if (m_sound)
            m_sound(true);
        break;
    case articleDrill::Outcome::Wrong:
        imgRight->hide();
        imgWrong->show();
        tmrRightWrong->stop(); // the cross stays while the entry is shown
        if (m_sound)
            m_sound(false);
        // Returns without doTest, so the same noun stays open; the figures are brought up to date
        // at once.
        showEntry();
        updateStats();
        return;
    case articleDrill::Outcome::Corrected:
        // A correction gets neither tick nor sound. It only takes the cross away and lets the
        // drill move on.
        imgWrong->hide();
        break;
    }
    // The figures come first, because doTest may ask the next noun or end the drill.
    updateStats();
    doTest();
}

// True means the key was used up. A key that stands for no article, or any key without a drill,
// goes on to QDialog, where Escape closes the window.
bool frmArticleDrill::Form_KeyDown(int keyCode, int modifierMask)
{
    const std::optional<Article> article = articleDrill::articleForKey(keyCode, modifierMask);
    if (!article || !m_drill)
        return false;
    answer(*article);
    return true;
}

void frmArticleDrill::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat: one press, one answer.
    if (!event->isAutoRepeat() && Form_KeyDown(virtualKeyCode(event), modifierMask(event)))
        return;
    // A repeated article key is swallowed here instead of going on to QDialog. Holding the key for
    // der thus answers one noun and not the one after it.
    if (event->isAutoRepeat() && articleDrill::articleForKey(virtualKeyCode(event), modifierMask(event)))
        return;
    QDialog::keyPressEvent(event);
}

// Needs a drill: its callers run only once m_drill is set.
void frmArticleDrill::updateStats()
{
    m_stats->showStats(m_drill->updateStats());
    m_stats->showRemaining(m_drill->remaining());
}

void frmArticleDrill::showSummary()
{
    // tmrDelay is stopped too, so that no late tick can ask a noun over the summary.
    tmrTimer->stop();
    tmrDelay->stop();
    QString text = translate(QStringLiteral("Article Drill Done"));
    const auto figures = m_drill->figures();
    // The text needs two place markers; the lower-numbered one takes the right answers, the other
    // the nouns. With 3 right of 4, the first becomes 3 and the second 4.
    const QString line = translate(QStringLiteral("Article Drill Figures"));
    for (int i = 0; i < articleDrill::articleCount; ++i) {
        // An article that had no nouns gets no line. The index doubles as the Article value, so
        // figures must keep the order of that enum.
        if (figures[i].nouns > 0)
            text += QLatin1Char('\n') + articleDrill::articleText(Article(i)) + QStringLiteral(": ") +
                    line.arg(figures[i].right).arg(figures[i].nouns);
    }
    text += QLatin1Char('\n') + translate(QStringLiteral("Missed Nouns")) + QStringLiteral(": ") +
            QString::number(m_drill->missedEntries().size());
    setWrappedText(lblSummary, text);
    lblSummary->show();
    m_stats->showRemaining(m_drill->remaining());
    // The summary takes the place of the noun.
    for (QWidget* question : {static_cast<QWidget*>(lblNoun), m_mark, static_cast<QWidget*>(lblHint)})
        question->hide();
    lblSeveral->hide();
    lblKeys->hide();
    for (QPushButton* button : {btnDer, btnDie, btnDas})
        button->hide();
    btnMissed->setVisible(true);
    // Shown even when nothing was missed, but disabled then, and the focus goes to Close instead.
    btnMissed->setEnabled(!m_drill->missedEntries().isEmpty());
    btnClose->setAutoDefault(true);
    // Enter now closes the window even with the focus on the missed nouns button, which is not an
    // auto-default button.
    btnClose->setDefault(true);
    (btnMissed->isEnabled() ? btnMissed : btnClose)->setFocus();
}

void frmArticleDrill::btnMissed_Click()
{
    if (!m_drill || m_drill->missedEntries().isEmpty())
        return;
    frmWrongWords review(this, m_drill->missedEntries(), m_drill->missedQuestions());
    // Blocks until the review is closed, so reject(), which also calls this, goes on only
    // afterwards.
    review.exec();
}

void frmArticleDrill::tmrDelay_Timer()
{
    // Without the stop, the timer would ask another noun every 600 ms.
    tmrDelay->stop();
    askNext();
}

void frmArticleDrill::tmrRightWrong_Timer()
{
    // Hides the tick alone; the cross goes when the noun is corrected or another is answered
    // right.
    imgRight->hide();
    tmrRightWrong->stop();
}

void frmArticleDrill::tmrTimer_Timer()
{
    if (!m_drill)
        return;
    m_drill->tick();
    m_stats->showClock(m_drill->clockText());
}

// Reached by Escape, by the window's close box and by the Close button, whose close() ends up here
// while the dialog is visible.
void frmArticleDrill::reject()
{
    // The timers stop before the review opens: its exec runs an event loop, in which the clock
    // would go on and tmrDelay could ask a new noun behind it.
    tmrTimer->stop();
    tmrDelay->stop();
    tmrRightWrong->stop();
    // A drill closed while it still runs never reached its summary, so its missed nouns, if there
    // are any, are shown now.
    if (m_drill && m_drill->isRunning() && !m_drill->missedEntries().isEmpty())
        btnMissed_Click();
    QDialog::reject();
}
