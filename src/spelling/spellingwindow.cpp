// The Spelling Helper's window: its controls, menus, loading, language and large text, and its place
// beside the main window.
#include "spelling/spellingwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "memory/memoryservice.h"
#include "core/random.h"
#include "services/settingsstore.h"
#include "services/uitext.h"
#include "spelling/mainwindowlink.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"
#include "widgets/fittedtext.h"
#include "widgets/keys.h"
#include "widgets/layout.h"
#include "widgets/speakcontrol.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

namespace {
using layout::named;
using layout::px;
using layout::twipsRect;

// The window in twips. The streak, time and seconds panels lie below its lower edge, hidden: their
// figures are kept up to date, but not seen.
constexpr int clientWidth = 7980;
// The lowest visible panel, fraBasicStats, ends at 1800 + 1680 = 3480 twips, so this leaves a
// margin of 240 under it. The unseen panels are placed from this value and stay below the edge if
// it changes.
constexpr int clientHeight = 3720;
constexpr int wordLeft = 240;
// From 240 the word reaches to 6840, which stops 120 twips short of the Speak button at 6960.
// Widening one means moving the other.
constexpr int wordWidth = 6600;
constexpr int largeWordTop = 120;
constexpr int smallWordTop = 240;
constexpr int largeTextHeight = 525;
constexpr int smallTextHeight = 285;

// One control's design rectangle in twips. The control is found by its object name, so renaming a
// control means renaming it here too.
struct Place
{
    const char* control;
    int left, top, width, height;
};

// Every name must belong to a child of the client area that exists before buildControls reaches
// its placing loop, because the result of the search is used without a test. Entries with the same
// rectangle are alternatives: engDisplay gives way to lblComplete, and the tick and the cross
// share one spot.
constexpr Place places[] = {
    {"engDisplay", wordLeft, largeWordTop, wordWidth, largeTextHeight},
    {"lblComplete", wordLeft, largeWordTop, wordWidth, largeTextHeight},
    {"lblGer1", wordLeft, 675, wordWidth, 285},
    {"guess", wordLeft, 1020, 4680, largeTextHeight},
    {"btnGuess", 5040, 1020, 2040, largeTextHeight},
    {"btnSpeak", 6960, 120, 900, 420},
    {"imgRight", 7200, 900, 720, 720},
    {"imgWrong", 7200, 900, 720, 720},
    {"fraListInfo", 240, 1800, 2280, 1260},
    {"fraBasicStats", 2640, 1800, 2520, 1680},
    {"btnStartEnd", 5340, 1800, 2400, 510},
    // Below the lower edge of the window.
    {"fraStreak", 240, clientHeight + 240, 2280, 1260},
    {"freElapsedTime", 2640, clientHeight + 240, 2220, 810},
    {"fraSecPerWord", 4980, clientHeight + 240, 2220, 810},
};

void setPoints(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Menu titles keep an access key, so that Alt+F, Alt+T and Alt+C open them in any language.
QString menuTitle(const QString& text)
{
    // The access key is the first letter of the translated title: "File" becomes "&File" and
    // answers to Alt+F, while a title beginning with D would answer to Alt+D. An empty text stays
    // empty, so that no lone ampersand becomes a title.
    return text.isEmpty() ? text : QLatin1Char('&') + text;
}
} // namespace

// The order of the steps matters. The drill comes first, since the handlers are connected to it
// and the Speak control reads its state; resetControls comes last, since it touches the drill, the
// controls and a menu entry. No list, translation or stored option is read here: load() does that
// when the window is opened.
SpellingWindow::SpellingWindow(QWidget* owner, MainWindowLink& link)
    : QMainWindow(owner, Qt::Window), m_link(link)
{
    setObjectName(QStringLiteral("frmSpelling"));
    // With CustomizeWindowHint the title bar has just the parts named here: a title, a system menu
    // and a close button, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Spelling Helper"));
    setAcceptDrops(true);
    m_drill = new DrillController(*this, drillSession::spellingDrill, rnd, this);
    // Each answer the drill books is passed on to the memory service as a spelling of a word.
    // Without a service the answer is left unrecorded there and the drill goes on.
    connect(m_drill, &DrillController::answerBooked, this, [](const BookedAnswer& answer) {
        if (MemoryService* memory = MemoryService::instance())
            memory->record(memoryItem::Kind::Word, memoryItem::Drill::Spelling, answer);
    });
    buildControls();
    buildMenus();
    connectHandlers();
    resetControls();
}

SpellingWindow::~SpellingWindow() = default;

// Makes the controls first and places them in one pass at the end, from the table above. The Speak
// button and the panel frames in that table are made by SpeakControl and StatisticsPanels, so both
// must be constructed before that pass. Captions set here last until loadLanguage replaces them.
void SpellingWindow::buildControls()
{
    auto* client = named(new QWidget(this), "client");
    client->setFixedSize(px(clientWidth), px(clientHeight));
    // A child widget does not paint its palette's window brush by itself; without this the
    // background picture would not show.
    client->setAutoFillBackground(true);
    QPalette background = client->palette();
    background.setBrush(QPalette::Window, QBrush(appearance::backgroundPicture()));
    client->setPalette(background);
    setCentralWidget(client);
    // A fixed border: the window takes the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    engDisplay = named(new QLabel(client), "engDisplay");
    engDisplay->setAttribute(Qt::WA_TranslucentBackground);
    engDisplay->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    engDisplay->setProperty(fitLayout::keepWidthProperty, true); // a long word shrinks instead
    lblComplete = named(new QLabel(client), "lblComplete");
    lblComplete->setAlignment(Qt::AlignCenter);
    lblComplete->setAttribute(Qt::WA_TranslucentBackground);
    lblComplete->setStyleSheet(engDisplay->styleSheet());
    // Fixed at 18 points: applyLargeText leaves this label alone.
    setPoints(lblComplete, 18);
    // Asked anew at each use, so it answers for the current question. Outside a test or without a
    // question it gives nothing; with the word hidden it gives an empty text and the key of a
    // reason; otherwise it gives the word and its language. A test on a single-column list is
    // spoken as German, and in a two-column one the drill's state decides the language.
    m_speak = new SpeakControl(this, client, [this]() -> SpeakControl::Spoken {
        const DrillState& state = drillState();
        if (!isTestRunning() || state.question.isEmpty())
            return {};
        // Heard while it is being spelt from memory, the word would give its spelling away.
        const SpeechLanguage language = m_testIsSingle ? SpeechLanguage::German : questionLanguage(state);
        // isHidden tells whether the label itself was hidden, whatever the state of the window
        // around it; isVisible would also be false while the whole window is hidden.
        if (engDisplay->isHidden())
            return {QString(), language, "speech_word_hidden"};
        return {state.question, language};
    });
    lblGer1 = named(new QLabel(client), "lblGer1");
    lblGer1->setAttribute(Qt::WA_TranslucentBackground);
    lblGer1->setStyleSheet(engDisplay->styleSheet());

    guess = named(new QLineEdit(client), "guess");
    guess->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E3E9FF; color: black; }"));
    btnGuess = named(new QPushButton(QStringLiteral("Guess"), client), "btnGuess");
    btnGuess->setStyleSheet(QStringLiteral("QPushButton { background-color: #A0B2FF; color: black; }"
                                           "QPushButton:disabled { color: #606060; }"));
    imgRight = named(new QLabel(client), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    imgWrong = named(new QLabel(client), "imgWrong");
    imgWrong->setPixmap(appearance::crossPicture());

    using Panel = StatisticsPanels::Panel;
    const QColor grey(0xE0, 0xE0, 0xE0);
    // The streak, time and seconds panels, below the window, say what they show in captions of their own.
    m_stats = new StatisticsPanels(
        client, {Panel::ListInfo, Panel::BasicStats, Panel::Streak, Panel::SecPerWord, Panel::ElapsedTime},
        {.listFrames = QColor(0x67, 0x80, 0xD7),
         .runFrames = QColor(0x5A, 0x72, 0xD1),
         .listFigures = grey,
         .runFigures = QColor(0xC0, 0xFF, 0xFF),
         .correct = QColor(0xC0, 0xFF, 0xC0),
         .wrong = QColor(0xFF, 0xC0, 0xC0),
         .percent = QColor(0xFF, 0xFF, 0xC0)},
        StatisticsPanels::RunTitles::Inside);

    btnStartEnd = named(new QPushButton(client), "btnStartEnd");
    btnStartEnd->setStyleSheet(QStringLiteral("QPushButton { background-color: #6780D7; color: black; }"
                                              "QPushButton:disabled { color: #404060; }"));

    // Sets the design positions once. applyLargeText and growToFit start from these and change
    // them later.
    for (const Place& place : places)
        client->findChild<QWidget*>(QLatin1String(place.control))
            ->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
    // Below the window's edge nobody sees them: hidden, so that screen readers do not report them either.
    for (Panel unseen : {Panel::Streak, Panel::ElapsedTime, Panel::SecPerWord})
        m_stats->frame(unseen)->hide();

    m_listDialog.DialogTitle = QStringLiteral("Open List");
    m_listDialog.Filter = CommonDialog::wordListFilter();
    m_listDialog.DefaultExt = QStringLiteral(".txt");
}

void SpellingWindow::buildMenus()
{
    // Each entry shows its own object name as its text until loadLanguage gives it a caption. The
    // name is also how the action can be found. An entry made without a shortcut gets an empty
    // one, which means none.
    auto entry = [this](QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(QString::fromLatin1(name));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuOpenList = entry(mnuFile, "mnuOpenList", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuListEditor = entry(mnuFile, "mnuListEditor", QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuNewSingle = entry(mnuFile, "mnuNewSingle", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFile->addSeparator();
    mnuExit = entry(mnuFile, "mnuExit");
    mnuTest = named(menuBar()->addMenu(QStringLiteral("&Test")), "mnuTest");
    mnuStart = entry(mnuTest, "mnuStart", QKeySequence(Qt::Key_F4));
    mnuEnd = entry(mnuTest, "mnuEnd", QKeySequence(Qt::Key_F5));
    mnuConfigure = named(menuBar()->addMenu(QStringLiteral("&Configure")), "mnuConfigure");
    mnuTestOptions = entry(mnuConfigure, "mnuTestOptions");
    mnuShowTranslation = entry(mnuConfigure, "mnuShowTranslation");
    mnuShowTranslation->setCheckable(true);
    mnuShowTranslation->setChecked(true);
}

// Called once, from the constructor, and not on each load: a second call would connect every
// handler twice, and one click would then act twice.
void SpellingWindow::connectHandlers()
{
    connect(mnuOpenList, &QAction::triggered, this, &SpellingWindow::chooseList);
    connect(mnuListEditor, &QAction::triggered, this, &SpellingWindow::editList);
    connect(mnuNewSingle, &QAction::triggered, this, &SpellingWindow::newWordList);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuStart, &QAction::triggered, this, &SpellingWindow::startTest);
    connect(mnuEnd, &QAction::triggered, m_drill, &DrillController::endTest);
    connect(mnuTestOptions, &QAction::triggered, this, &SpellingWindow::editTestOptions);
    connect(mnuShowTranslation, &QAction::triggered, this, &SpellingWindow::toggleTranslation);
    // The one button both starts and ends a test. What it does is decided at the click from the
    // drill's state, not from its caption.
    connect(btnStartEnd, &QPushButton::clicked, this,
            [this] { isTestRunning() ? m_drill->endTest() : startTest(); });
    connect(btnGuess, &QPushButton::clicked, this, &SpellingWindow::submitAnswer);
    new KeyDownFilter(guess, [this](int key, int mask) { return keyInAnswer(key, mask); });
    new KeyDownFilter(btnGuess, [this](int key, int mask) { return keyOnGuessButton(key, mask); });
    // Installed after the key-down filter, so that it sees the typed character (and Ctrl let go) first.
    guess->installEventFilter(this);
}

void SpellingWindow::resetControls()
{
    // The window as it is designed, every time it is loaded: no list, no test, nothing shown.
    m_drill->unloadList();
    mnuNewSingle->setEnabled(true);
    for (QWidget* hidden : {lblGer1, lblComplete, imgRight, imgWrong})
        hidden->hide();
    engDisplay->show();
    engDisplay->clear();
    guess->clear();
    m_stats->showPairCount(0);
    m_stats->showRemaining(0);
    m_stats->resetTest();
    // listPath() returns this name, so clearing it is what makes the window report no open list.
    m_listDialog.FileName.clear();
}

// Runs on the first opening and on each opening after a close. The stored options must reach the
// main window before they are copied from it, or this drill would start with the old ones. The
// main window's list goes through openList like any other, after the reset has dropped the
// previous one.
void SpellingWindow::load()
{
    resetControls();
    m_link.reloadTestOptions();
    copyTestOptions();
    loadLanguage();
    m_loaded = true;
    if (m_link.hasList())
        openList(m_link.listPath());
    setShowTranslation(settingsStore::loadShowTranslation());
    applyLargeText(m_link.largeText());
}

// Looks up each caption by its English text. As load() calls this each time, a language changed
// while the window was closed is taken up at the next opening.
void SpellingWindow::loadLanguage()
{
    const std::pair<QWidget*, const char*> texts[] = {
        {btnGuess, "Guess"},
        {btnStartEnd, "Start test"},
    };
    // The table holds plain QWidget pointers, which have no setText, so the caption is set through
    // the "text" property that both buttons have.
    for (const auto& [control, key] : texts)
        control->setProperty("text", translate(QString::fromLatin1(key)));
    // What a screen reader says for the answer box and for the pictures that judge an answer.
    guess->setAccessibleName(translate(QStringLiteral("Your Guess")));
    imgRight->setAccessibleName(translate(QStringLiteral("Correct")));
    imgWrong->setAccessibleName(translate(QStringLiteral("Wrong")));
    const std::pair<QAction*, const char*> items[] = {
        {mnuOpenList, "Open List"},       {mnuListEditor, "Open ListEditor"},
        {mnuNewSingle, "New List"},       {mnuExit, "Close"},
        {mnuStart, "Start Test"},         {mnuEnd, "End Test"},
        {mnuTestOptions, "Test Options"}, {mnuShowTranslation, "Show Translation"},
    };
    for (const auto& [action, key] : items)
        action->setText(translate(QString::fromLatin1(key)));
    mnuFile->setTitle(menuTitle(translate(QStringLiteral("File"))));
    mnuTest->setTitle(menuTitle(translate(QStringLiteral("Test"))));
    mnuConfigure->setTitle(menuTitle(translate(QStringLiteral("Configure"))));
    m_listDialog.DialogTitle = translate(QStringLiteral("Open List"));
    setWindowTitle(translate(QStringLiteral("Spelling Helper")));
    m_stats->loadCaptions();
    m_speak->refresh();
    // Must follow all the captions: a translation may need more room than the English text the
    // design was measured for.
    fitLayout::growToFit(centralWidget());
}

// Large text means 18 points, a height of 525 twips and the word at 120; small text means 8
// points, 285 and 240. The answer box and its button keep their tops, and all three keep their
// left edges and widths.
void SpellingWindow::applyLargeText(bool large)
{
    // As the main window sizes its question and answer: large text is taller, and the word sits higher.
    const int height = px(large ? largeTextHeight : smallTextHeight);
    for (QWidget* control :
         {static_cast<QWidget*>(guess), static_cast<QWidget*>(engDisplay), static_cast<QWidget*>(btnGuess)}) {
        setPoints(control, large ? 18 : 8);
        const int top = control == engDisplay ? px(large ? largeWordTop : smallWordTop) : control->y();
        control->setGeometry(control->x(), top, control->width(), height);
    }
    // Comes after the loop because it reads the new positions. The last value is the height the
    // word may take, down to just above the answer box: by the design, 1020 - 120 = 900 twips for
    // large text and 1020 - 240 = 780 for small, less 2 pixels.
    fittedText::setLargestPoints(engDisplay, large ? 18 : 8, guess->y() - engDisplay->y() - 2);
    fitLayout::growToFit(centralWidget());
}

// The options go one way here, from the main window to this drill. The drill keeps what it was
// given until this is called again.
void SpellingWindow::copyTestOptions()
{
    m_drill->setOptions(m_link.testOptions());
}

// Keeps the menu tick, the flag and the stored setting equal. Setting the tick from code does not
// emit triggered, the signal toggleTranslation is connected to, so this cannot call itself through
// the menu.
void SpellingWindow::setShowTranslation(bool show)
{
    mnuShowTranslation->setChecked(show);
    m_showTranslation = show;
    settingsStore::saveShowTranslation(show);
}

// show() alone may leave the window behind others or without the keyboard; raise() and
// activateWindow() ask for both.
void SpellingWindow::showAgain()
{
    show();
    raise();
    activateWindow();
}

void SpellingWindow::showFromMainWindow()
{
    // The main window's list is about to be handed over: its own test must not run on under it.
    m_link.endRunningTest();
    m_link.hideMainWindow();
    // A window hidden without being closed is still loaded: it skips this block and returns with
    // its list and its position as they were.
    if (!m_loaded) {
        load();
        // The window takes its real size before it is centred; otherwise the centre would be
        // worked out from a size that changes when it is shown.
        adjustSize();
        QRect frame = frameGeometry();
        if (const QScreen* shownOn = screen())
            frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
    }
    showAgain();
}

// Reached from the close box and from the menu's Close entry alike.
void SpellingWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

void SpellingWindow::unload()
{
    // A test left this way is dropped without its review; the state record keeps what it held.
    m_drill->stopTimers();
    // Makes the next showFromMainWindow load everything anew. The list is not dropped here but by
    // resetControls at that load.
    m_loaded = false;
    // This window goes before the main window comes back, the reverse of the order in
    // showFromMainWindow, so the two are not shown together.
    hide();
    m_link.showMainWindow();
}
