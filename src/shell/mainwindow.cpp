/*
 * Builds the main window and wires its menus, buttons and keys to the drill and to the windows it
 * opens. The constructor runs in a fixed order, controller, controls, menus, recent lists,
 * handlers, because the later steps use pointers that the earlier ones set. User actions go to
 * this class's own methods or straight to the drill controller, which answers through the
 * DrillView overrides. Dropped files pass the canOpenList test before they are opened, and closing
 * the window ends the whole program.
 */
#include "shell/mainwindow.h"

#include "widgets/layout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

#include "core/random.h"
#include "widgets/buttonkeys.h"
#include "widgets/keys.h"
#include "services/uitext.h"
#include "shell/recentlists.h"
#include "widgets/appearance.h"
#include "widgets/fitlayout.h"
#include "widgets/listdrops.h"
#include "widgets/speakcontrol.h"
#include "widgets/statisticspanels.h"

namespace {
using layout::named;

// The window's layout in twips: fixed, not resizable. Each control's place is given within its parent:
// the client area, or the frame that holds it.
constexpr int clientWidth = 9780;
// A twip is 1/1440 inch. At 96 dots per inch 15 twips make one pixel, so 9780 by 4290 twips come
// to 652 by 286 pixels.
constexpr int clientHeight = 4290;

// One row of the layout table. The control is given by its object name, so renaming a control
// means changing its row too.
struct Placement
{
    const char* control;
    int left, top, width, height;
};

// The columns line up by arithmetic, so a changed width moves its neighbours. The answer box ends
// at 240 + 4680 = 4920, which leaves 120 before btnGuess at 5040. The last panel column ends at
// 7320 + 2220 = 9540, which leaves the same 240 at the right edge as at the left.
constexpr Placement placements[] = {
    {"engDisplay", 240, 120, 6600, 525},       {"guess", 240, 780, 4680, 525},
    {"btnGuess", 5040, 780, 1860, 525},        {"imgRight", 7080, 660, 720, 720},
    {"fraListInfo", 240, 1560, 2040, 1680},    {"fraBasicStats", 2430, 1560, 2550, 1680},
    {"fraStreak", 5130, 1560, 2040, 1260},     {"fraSecPerWord", 7320, 1560, 2220, 810},
    {"freElapsedTime", 7320, 2490, 2220, 810}, {"btnStartEnd", 240, 3540, 2100, 510},
    {"btnSpeak", 7080, 120, 1500, 420},
};

// Finds each control by name among all descendants of the client area, so controls made by helper
// classes are placed as well. The geometry applies within the control's own parent.
void placeControls(QWidget* client)
{
    for (const Placement& place : placements) {
        auto* control = client->findChild<QWidget*>(QString::fromLatin1(place.control));
        // A name without a control stops a debug build here. Release builds do not check, so the
        // table and the object names have to change together.
        Q_ASSERT(control);
        control->setGeometry(layout::twipsRect(place.left, place.top, place.width, place.height));
    }
}
} // namespace

MainWindow::MainWindow(QWidget* owner) : QMainWindow(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmLexomand"));
    setWindowTitle(QStringLiteral("Lexomand"));
    // A fixed single frame: a title bar with its system menu and close box, no minimise or maximise box
    // (CustomizeWindowHint keeps the window system from adding them back), and no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    // The controller gets this window as its view while the control pointers are still unset, so
    // nothing may be shown through the view until buildControls has run.
    m_drill = new DrillController(*this, drillSession::vocabularyDrill, rnd, this);
    buildControls();
    buildMenus();
    // Needs the File menu and its two entries, so it comes after buildMenus. A list chosen there
    // is opened without starting a test.
    new RecentListsMenu(
        mnuFile, mnuExit, mnuOpenList, [this](const QString& path) { openList(path); }, this);
    connectHandlers();
    // This is the main window's own layout, which holds the menu bar and the client area. The
    // window is thereby fixed to the size they need together.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

// Creates the controls as children of one client widget, places them from the table, and sets up
// the file dialog for lists.
void MainWindow::buildControls()
{
    auto* client = named(new QWidget(this), "client");
    client->setFixedSize(layout::px(clientWidth), layout::px(clientHeight));
    // A plain child widget does not paint its palette's background by itself; without this the
    // background picture would not show.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setBrush(QPalette::Window, QBrush(appearance::backgroundPicture()));
    client->setPalette(palette);
    setCentralWidget(client);

    engDisplay = named(new QLabel(client), "engDisplay");
    engDisplay->setAttribute(Qt::WA_TranslucentBackground);
    engDisplay->setStyleSheet(QStringLiteral("QLabel { color: black; }"));

    guess = named(new QLineEdit(client), "guess");
    guess->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E3E9FF; color: black; }"));

    btnGuess = named(new QPushButton(QStringLiteral("Guess (Press Enter)"), client), "btnGuess");
    btnGuess->setStyleSheet(QStringLiteral("QPushButton { background-color: #A0B2FF; color: black; }"
                                           "QPushButton:disabled { color: #606060; }"));

    // Beside the question: reads it aloud in its language.
    m_speak = new SpeakControl(this, client, [this] {
        // The state is read when the text is asked for, not when the control is made, so it is the
        // current question. An empty result stands for nothing to read, as when no test runs.
        const DrillState& state = drillState();
        if (!isTestRunning() || state.question.isEmpty())
            return SpeakControl::Spoken{};
        return SpeakControl::Spoken{state.question, questionLanguage(state)};
    });

    imgRight = named(new QLabel(client), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    // The tick stays hidden until showRight; hideMark takes it away again.
    imgRight->hide();

    using Panel = StatisticsPanels::Panel;
    const QColor listBlue(0x7C, 0x90, 0xDF);
    const QColor runBlue(0x5A, 0x72, 0xD1);
    const QColor grey(0xE0, 0xE0, 0xE0);
    m_stats = new StatisticsPanels(
        client, {Panel::ListInfo, Panel::BasicStats, Panel::Streak, Panel::SecPerWord, Panel::ElapsedTime},
        {.listFrames = listBlue,
         .runFrames = runBlue,
         .listFigures = grey,
         .runFigures = grey,
         .correct = QColor(0xC0, 0xFF, 0xC0),
         .wrong = QColor(0xFF, 0xC0, 0xC0),
         .percent = QColor(0xFF, 0xFF, 0xC0)},
        StatisticsPanels::RunTitles::OnFrame, StatisticsPanels::DueRow::Shown);

    btnStartEnd = named(new QPushButton(QStringLiteral("&Start Test"), client), "btnStartEnd");
    btnStartEnd->setStyleSheet(QStringLiteral("QPushButton { background-color: #7C90DF; color: black; }"
                                              "QPushButton:disabled { color: #404060; }"));
    // Runs after the panels, the speak button and the other controls exist, since a control made
    // later would not be found by name.
    placeControls(client);
    // A question shrinks to fit its place.
    engDisplay->setProperty(fitLayout::keepWidthProperty, true);

    // Only the fixed parts of the dialog are set. FileName is left alone because it doubles as the
    // path of the open list, and empty means that none is open.
    m_listDialog.DialogTitle = QStringLiteral("Open List");
    m_listDialog.Filter = CommonDialog::wordListFilter();
    m_listDialog.DefaultExt = QStringLiteral(".txt");
}

void MainWindow::buildMenus()
{
    // Adds an entry and names its action. Entries without a shortcut pass an empty key sequence,
    // which leaves the action without one.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpenList =
        item(mnuFile, "mnuOpenList", QStringLiteral("&Open List"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    mnuListEdit =
        item(mnuFile, "mnuListEdit", QStringLiteral("Open List&Editor"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuOpenWordFinder = item(mnuFile, "mnuOpenWordFinder", QStringLiteral("Open &WordFinder"),
                             QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuArticle = item(mnuFile, "mnuArticle", QStringLiteral("Open &ArticleFinder"),
                      QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFile->addSeparator();
    mnuSpellHelp = item(mnuFile, "mnuSpellHelp", QStringLiteral("Open Spelling Helper"),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuTest = menuBar()->addMenu(QStringLiteral("&Test"));
    mnuTest->setObjectName(QStringLiteral("mnuTest"));
    // Qt ignores the shortcut of a disabled action, so disabling an entry of this menu switches
    // off its function key as well.
    mnuStart = item(mnuTest, "mnuStart", QStringLiteral("Start &Test"), QKeySequence(Qt::Key_F4));
    mnuEnd = item(mnuTest, "mnuEnd", QStringLiteral("&End Test"), QKeySequence(Qt::Key_F5));
    mnuArticleDrill =
        item(mnuTest, "mnuArticleDrill", QStringLiteral("&Article Drill"), QKeySequence(Qt::Key_F6));
    mnuReviewDue =
        item(mnuTest, "mnuReviewDue", QStringLiteral("&Review Due Words"), QKeySequence(Qt::Key_F7));
    mnuMultipleChoice =
        item(mnuTest, "mnuMultipleChoice", QStringLiteral("&Multiple Choice"), QKeySequence(Qt::Key_F8));
    mnuFlashCards =
        item(mnuTest, "mnuFlashCards", QStringLiteral("&Flash Cards"), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    mnuTest->addSeparator();
    mnuProgress = item(mnuTest, "mnuProgress", QStringLiteral("&Progress..."));
    mnuForgetList = item(mnuTest, "mnuForgetList", QStringLiteral("&Forget This List's Progress..."));
    mnuTest->addSeparator();
    mnuHighScores = item(mnuTest, "mnuHighScores", QStringLiteral("View &High Scores"));

    mnuMode = menuBar()->addMenu(QStringLiteral("&Configure"));
    mnuMode->setObjectName(QStringLiteral("mnuMode"));
    mnuSelectMode = item(mnuMode, "mnuSelectMode", QStringLiteral("&Test Options"));
    mnuDisplayOptions = item(mnuMode, "mnuDisplayOptions", QStringLiteral("&Display Options"));
    mnuMemoryOptions = item(mnuMode, "mnuMemoryOptions", QStringLiteral("&Memory Options"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuUmlaut = item(mnuHelp, "mnuUmlaut", QStringLiteral("&Special Characters (ü,ß)"));
    mnuHelp->addSeparator();
    mnuError742 = item(mnuHelp, "mnuError742", QStringLiteral("About Error 742"));
    mnuHelp->addSeparator();
    mnuUpdates = item(mnuHelp, "mnuUpdates", QStringLiteral("Program &Updates"));
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("&About Lexomand"));
}

void MainWindow::connectHandlers()
{
    connect(mnuOpenList, &QAction::triggered, this, &MainWindow::chooseList);
    connect(mnuListEdit, &QAction::triggered, this, &MainWindow::editList);
    // Exit takes the same way as the close box, through closeEvent.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    // One signal triggers another: this window only passes the wish on and opens nothing itself.
    connect(mnuSpellHelp, &QAction::triggered, this, &MainWindow::spellingHelperRequested);
    connect(mnuStart, &QAction::triggered, this, &MainWindow::startTest);
    connect(mnuEnd, &QAction::triggered, m_drill, &DrillController::endTest);
    connect(mnuHighScores, &QAction::triggered, this, &MainWindow::showHighScores);
    connect(mnuSelectMode, &QAction::triggered, this, &MainWindow::editTestOptions);
    connect(mnuDisplayOptions, &QAction::triggered, this, &MainWindow::openDisplayOptions);
    connect(mnuOpenWordFinder, &QAction::triggered, this, &MainWindow::openWordFinder);
    connect(mnuArticle, &QAction::triggered, this, &MainWindow::openArticleFinder);
    connect(mnuArticleDrill, &QAction::triggered, this, &MainWindow::openArticleDrill);
    connect(mnuReviewDue, &QAction::triggered, this, &MainWindow::reviewDueWords);
    connect(mnuFlashCards, &QAction::triggered, this, &MainWindow::openFlashCards);
    connect(mnuMultipleChoice, &QAction::triggered, this, &MainWindow::openMultipleChoice);
    connect(mnuProgress, &QAction::triggered, this, &MainWindow::openProgress);
    connect(mnuForgetList, &QAction::triggered, this, &MainWindow::forgetListProgress);
    connect(mnuMemoryOptions, &QAction::triggered, this, &MainWindow::editMemoryOptions);
    connect(m_drill, &DrillController::answerBooked, this, &MainWindow::recordAnswer);
    // The drill needs what the Article Finder needs: a two-column list open and no test running.
    mnuArticleDrill->setEnabled(mnuArticle->isEnabled());
    // enabledChanged reports changes only, which is why the present state is copied first. From
    // then on the drill entry follows the Article Finder entry and needs no setting of its own.
    connect(mnuArticle, &QAction::enabledChanged, mnuArticleDrill, &QAction::setEnabled);
    // The four entries share one handler, which tells them apart by the action handed to it.
    for (QAction* help : {mnuUmlaut, mnuError742, mnuUpdates, mnuAbout})
        connect(help, &QAction::triggered, this, [this, help] { openHelpWindow(help); });
    // What the button does is decided at the click from the running state, not from its caption.
    connect(btnStartEnd, &QPushButton::clicked, this, [this] { isTestRunning() ? endTest() : startTest(); });
    connect(btnGuess, &QPushButton::clicked, this, &MainWindow::submitAnswer);
    // Both key handlers return true once they have dealt with a key themselves, and false
    // otherwise.
    new KeyDownFilter(guess, [this](int key, int mask) { return keyInAnswer(key, mask); });
    new KeyDownFilter(btnGuess, [this](int key, int mask) { return keyOnGuessButton(key, mask); });
    new EnterPressesButton(btnGuess);
    new EnterPressesButton(btnStartEnd);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program at once: nothing is asked, nothing is saved.
    event->accept();
    // The timers stop first, so that no clock tick reaches the view while the windows are closing.
    m_drill->stopTimers();
    // Other top-level windows do not close along with this one, so they are closed here before the
    // event loop is told to end.
    QApplication::closeAllWindows();
    QApplication::quit();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    listDrops::acceptAsCopy(event, canOpenList());
}

// Asks again during the drag instead of keeping the first answer, because a list may become
// openable, or cease to be, while the mouse moves.
void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    listDrops::acceptAsCopy(event, canOpenList());
}

// The one call both answers the drag and decides whether to go on. Unlike openList,
// openListAndStart also begins a test.
void MainWindow::dropEvent(QDropEvent* event)
{
    // Only while no test runs, and only the first list of the files dropped.
    if (listDrops::acceptAsCopy(event, canOpenList()))
        openListAndStart(listDrops::listPath(event->mimeData()));
}
