/*
 * Builds the main window and takes in its events: a fixed client area with the question, the guess
 * line and the statistics, a menu bar, three timers, and word lists dropped from outside. The
 * constructor creates the controls, then the menus, then the connections, which need the pointers
 * set by both. Drag and drop reads from the enabled state of mnuOpenList whether a list may be
 * opened now. A dropped list goes through doOpen and, if that succeeds, starts a test at once.
 * Closing the window ends the whole program.
 */
#include "shell/frmlexomand.h"

#include "widgets/layout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "widgets/keys.h"
#include "services/moglanguage.h"
#include "widgets/appearance.h"

namespace {
using layout::named;

// Layout in pixels (15 twips a pixel), as the window has always been laid out: fixed, not resizable.
constexpr int clientWidth = 652;
constexpr int clientHeight = 286;

// Makes a sunken, centred field for a figure. The colour goes into a style sheet, so it must be
// written as one understands it, such as "#E0E0E0". The text is fixed to black to stay readable on
// these light colours whatever the system palette is.
QLabel* valueLabel(QWidget* parent, const char* name, const QString& text, const QString& colour)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; }").arg(colour));
    return label;
}

// Makes a caption without a background of its own, so that the colour of the surrounding frame
// shows through.
QLabel* captionLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Makes a titled, coloured group box. The rules select it by object name, so that the labels
// inside do not take on its border and background. For "fraStreak" and "#5A72D1" the sheet begins
// "QGroupBox#fraStreak { background-color: #5A72D1"; both values are filled in wherever their
// placeholder occurs. The top margin leaves room for the title on the border line.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, const QString& colour)
{
    auto* box = named(new QGroupBox(title, parent), name);
    box->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #303060;"
                                      " margin-top: 7px; font-weight: bold; }"
                                      "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px;"
                                      " padding: 0 2px; background-color: %2; }")
                           .arg(QString::fromLatin1(name), colour));
    return box;
}
} // namespace

// With Qt::Window it stays a window of its own although it has an owner, which deletes it as its
// child.
frmLexomand::frmLexomand(QWidget* owner) : QMainWindow(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmLexomand"));
    setWindowTitle(QStringLiteral("Lexomand"));
    // This set replaces the default flags: title, system menu and close button, but no minimise or
    // maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    buildControls();
    buildMenus();
    connectHandlers();
}

// The controls, menu actions and timers built here have Qt parents, which delete them.
frmLexomand::~frmLexomand() = default;

void frmLexomand::buildControls()
{
    auto* client = named(new QWidget(this), "client");
    // The controls stand at absolute positions in this area, so a new size means new coordinates.
    // The rightmost frames end at 488 + 148 = 636 and the start button ends at 236 + 34 = 270,
    // which leaves 16 pixels at the right and at the bottom.
    client->setFixedSize(clientWidth, clientHeight);
    // Without this the palette brush set below would not be painted for a child widget. As a
    // brush, the picture repeats if it is smaller than the area.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setBrush(QPalette::Window, QBrush(appearance::backgroundPicture()));
    client->setPalette(palette);
    setCentralWidget(client);

    engDisplay = named(new QLabel(client), "engDisplay");
    engDisplay->setAttribute(Qt::WA_TranslucentBackground);
    engDisplay->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    engDisplay->setGeometry(16, 8, 440, 35);

    guess = named(new QLineEdit(client), "guess");
    guess->setGeometry(16, 52, 312, 35);
    guess->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E3E9FF; color: black; }"));

    btnGuess = named(new QPushButton(QStringLiteral("Guess (Press Enter)"), client), "btnGuess");
    btnGuess->setGeometry(336, 52, 124, 35);
    btnGuess->setStyleSheet(QStringLiteral("QPushButton { background-color: #A0B2FF; color: black; }"
                                           "QPushButton:disabled { color: #606060; }"));

    imgRight = named(new QLabel(client), "imgRight");
    imgRight->setPixmap(appearance::tickPicture());
    imgRight->setGeometry(472, 44, 48, 48);
    // Starts hidden; as no layout is involved, showing it later moves nothing else.
    imgRight->hide();

    fraListInfo = frame(client, "fraListInfo", QStringLiteral("List Info"), QStringLiteral("#7C90DF"));
    fraListInfo->setGeometry(16, 104, 136, 112);
    // Positions inside a frame count from the frame's own corner: lblRemaining at 76, 50 in a
    // frame at 16, 104 stands at 92, 154 in the client area.
    lblTotalWordsD = captionLabel(fraListInfo, "lblTotalWordsD", QStringLiteral("Total"));
    lblTotalWordsD->setGeometry(8, 22, 64, 20);
    numWordsd = valueLabel(fraListInfo, "numWordsd", QStringLiteral("0"), QStringLiteral("#E0E0E0"));
    numWordsd->setGeometry(76, 22, 52, 20);
    lblRemainingD = captionLabel(fraListInfo, "lblRemainingD", QStringLiteral("Remaining"));
    lblRemainingD->setGeometry(8, 50, 68, 20);
    lblRemaining = valueLabel(fraListInfo, "lblRemaining", QStringLiteral("0"), QStringLiteral("#E0E0E0"));
    lblRemaining->setGeometry(76, 50, 52, 20);

    // The columns are 10 pixels apart: the list frame ends at 16 + 136 = 152 and this one starts
    // at 162. Widening a frame means moving those to its right by hand.
    fraBasicStats = frame(client, "fraBasicStats", QStringLiteral("Basic Statistics"), QStringLiteral("#7C90DF"));
    fraBasicStats->setGeometry(162, 104, 170, 112);
    lblCorrect = captionLabel(fraBasicStats, "lblCorrect", QStringLiteral("Correct"));
    lblCorrect->setGeometry(8, 22, 80, 20);
    txtCorrect = valueLabel(fraBasicStats, "txtCorrect", QStringLiteral("0"), QStringLiteral("#C0FFC0"));
    txtCorrect->setGeometry(96, 22, 64, 20);
    lblWrong = captionLabel(fraBasicStats, "lblWrong", QStringLiteral("Wrong"));
    lblWrong->setGeometry(8, 50, 80, 20);
    txtWrong = valueLabel(fraBasicStats, "txtWrong", QStringLiteral("0"), QStringLiteral("#FFC0C0"));
    txtWrong->setGeometry(96, 50, 64, 20);
    lblPercent = captionLabel(fraBasicStats, "lblPercent", QStringLiteral("Percent"));
    lblPercent->setGeometry(8, 78, 80, 20);
    txtPercent = valueLabel(fraBasicStats, "txtPercent", QStringLiteral("0"), QStringLiteral("#FFFFC0"));
    txtPercent->setGeometry(96, 78, 64, 20);

    // This frame and the next two show the figures that the display options can switch. Hiding one
    // leaves a gap, since the others keep their fixed places.
    fraStreak = frame(client, "fraStreak", QStringLiteral("Streak"), QStringLiteral("#5A72D1"));
    fraStreak->setGeometry(342, 104, 136, 84);
    lblCurrent = captionLabel(fraStreak, "lblCurrent", QStringLiteral("Current"));
    lblCurrent->setGeometry(8, 22, 64, 20);
    streakDisp = valueLabel(fraStreak, "streakDisp", QStringLiteral("0"), QStringLiteral("#E0E0E0"));
    streakDisp->setGeometry(76, 22, 52, 20);
    lblLongest = captionLabel(fraStreak, "lblLongest", QStringLiteral("Longest"));
    lblLongest->setGeometry(8, 50, 64, 20);
    longestStreakDisp = valueLabel(fraStreak, "longestStreakDisp", QStringLiteral("0"), QStringLiteral("#E0E0E0"));
    longestStreakDisp->setGeometry(76, 50, 52, 20);

    fraSecPerWord = frame(client, "fraSecPerWord", QStringLiteral("Seconds per word"), QStringLiteral("#5A72D1"));
    fraSecPerWord->setGeometry(488, 104, 148, 54);
    lblSecPerWord = valueLabel(fraSecPerWord, "lblSecPerWord", QStringLiteral("0"), QStringLiteral("#E0E0E0"));
    lblSecPerWord->setGeometry(14, 24, 120, 20);

    freElapsedTime = frame(client, "freElapsedTime", QStringLiteral("Elapsed Time"), QStringLiteral("#5A72D1"));
    freElapsedTime->setGeometry(488, 166, 148, 54);
    lblTimer = valueLabel(freElapsedTime, "lblTimer", QStringLiteral("00:00"), QStringLiteral("#E0E0E0"));
    lblTimer->setGeometry(14, 24, 120, 20);

    btnStartEnd = named(new QPushButton(QStringLiteral("&Start Test"), client), "btnStartEnd");
    btnStartEnd->setGeometry(16, 236, 140, 34);
    btnStartEnd->setStyleSheet(QStringLiteral("QPushButton { background-color: #7C90DF; color: black; }"
                                              "QPushButton:disabled { color: #404060; }"));

    // None of the timers is started here. They repeat until stopped, so a timeout handler meant to
    // run once has to stop its own timer.
    tmrTimer = named(new QTimer(this), "tmrTimer");
    tmrTimer->setInterval(1000);
    tmrDelay = named(new QTimer(this), "tmrDelay");
    tmrDelay->setInterval(600);
    tmrRightWrong = named(new QTimer(this), "tmrRightWrong");
    tmrRightWrong->setInterval(600);

    // Texts for the dialog that opens a list. The filter pairs a caption with its pattern, parted
    // by a bar; FileName is left alone here and is set by dropEvent for a dropped file.
    CommonDialogList.DialogTitle = QStringLiteral("Open List");
    CommonDialogList.Filter = QStringLiteral("Lexomand Word Lists (*.txt)|*.txt");
    CommonDialogList.DefaultExt = QStringLiteral(".txt");
}

void frmLexomand::buildMenus()
{
    // Adds one menu entry with its object name. Without a fourth argument the key sequence is
    // empty and the entry has no shortcut.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        return action;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpenList = item(mnuFile, "mnuOpenList", QStringLiteral("&Open List"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    mnuListEdit = item(mnuFile, "mnuListEdit", QStringLiteral("Open List&Editor"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuOpenWordFinder =
        item(mnuFile, "mnuOpenWordFinder", QStringLiteral("Open &WordFinder"), QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuArticle = item(mnuFile, "mnuArticle", QStringLiteral("Open &ArticleFinder"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFile->addSeparator();
    mnuSpellHelp =
        item(mnuFile, "mnuSpellHelp", QStringLiteral("Open Spelling Helper"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuTest = menuBar()->addMenu(QStringLiteral("&Test"));
    mnuTest->setObjectName(QStringLiteral("mnuTest"));
    // F4 and F5 need no modifier, so a test can be started or ended from the keyboard without
    // opening the menu.
    mnuStart = item(mnuTest, "mnuStart", QStringLiteral("Start &Test"), QKeySequence(Qt::Key_F4));
    mnuEnd = item(mnuTest, "mnuEnd", QStringLiteral("&End Test"), QKeySequence(Qt::Key_F5));
    mnuTest->addSeparator();
    mnuHighScores = item(mnuTest, "mnuHighScores", QStringLiteral("View &High Scores"));

    mnuMode = menuBar()->addMenu(QStringLiteral("&Configure"));
    mnuMode->setObjectName(QStringLiteral("mnuMode"));
    mnuSelectMode = item(mnuMode, "mnuSelectMode", QStringLiteral("&Test Options"));
    mnuDisplayOptions = item(mnuMode, "mnuDisplayOptions", QStringLiteral("&Display Options"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuUmlaut = item(mnuHelp, "mnuUmlaut", QStringLiteral("&Special Characters (ü,ß)"));
    mnuHelp->addSeparator();
    mnuError742 = item(mnuHelp, "mnuError742", QStringLiteral("About Error 742"));
    mnuHelp->addSeparator();
    mnuUpdates = item(mnuHelp, "mnuUpdates", QStringLiteral("Program &Updates"));
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("&About Lexomand"));
}

void frmLexomand::connectHandlers()
{
    connect(mnuOpenList, &QAction::triggered, this, &frmLexomand::mnuOpenList_Click);
    // Goes through close, so leaving by the menu runs the same closeEvent as the button in the
    // title bar.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuStart, &QAction::triggered, this, &frmLexomand::mnuStart_Click);
    connect(mnuEnd, &QAction::triggered, this, &frmLexomand::mnuEnd_Click);
    connect(mnuHighScores, &QAction::triggered, this, &frmLexomand::mnuHighScores_Click);
    connect(mnuSelectMode, &QAction::triggered, this, &frmLexomand::mnuSelectMode_Click);
    connect(mnuDisplayOptions, &QAction::triggered, this, &frmLexomand::mnuDisplayOptions_Click);
    // All four entries share one handler, which picks the window by comparing the action. Each
    // lambda holds its own copy of the pointer, so it does not depend on the loop variable.
    for (QAction* help : {mnuUmlaut, mnuError742, mnuUpdates, mnuAbout})
        connect(help, &QAction::triggered, this, [this, help] { mnuHelpWindow_Click(help); });
    connect(btnStartEnd, &QPushButton::clicked, this, &frmLexomand::btnStartEnd_Click);
    connect(btnGuess, &QPushButton::clicked, this, &frmLexomand::btnGuess_Click);
    connect(tmrTimer, &QTimer::timeout, this, &frmLexomand::tmrTimer_Timer);
    connect(tmrDelay, &QTimer::timeout, this, &frmLexomand::tmrDelay_Timer);
    connect(tmrRightWrong, &QTimer::timeout, this, &frmLexomand::tmrRightWrong_Timer);
    // The filter gets the key and the modifier mask to the handler and receives the handler's
    // answer back.
    new KeyDownFilter(guess, [this](int key, int mask) { return guess_KeyDown(key, mask); });
    new KeyDownFilter(btnGuess, [this](int key, int mask) { return btnGuess_KeyDown(key, mask); });
}

void frmLexomand::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program at once: nothing is asked, nothing is saved.
    event->accept();
    // Stopped first, so that neither timer fires into a test while the windows are closing.
    tmrTimer->stop();
    tmrDelay->stop();
    // Closing this window alone would leave its owner, the black background, on the screen. quit
    // then ends the event loop without relying on the last window being closed.
    QApplication::closeAllWindows();
    QApplication::quit();
}

// A drag that is not accepted here brings no drop, so lists are turned away while opening one is
// disabled. The file name is looked at only in dropEvent.
void frmLexomand::dragEnterEvent(QDragEnterEvent* event)
{
    if (mnuOpenList->isEnabled() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Tested again on each move, because the menu entry can change state while the drag is still over
// the window.
void frmLexomand::dragMoveEvent(QDragMoveEvent* event)
{
    if (mnuOpenList->isEnabled() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmLexomand::dropEvent(QDropEvent* event)
{
    // Only while no test runs, only the first file, and only a name ending exactly in ".txt".
    if (!mnuOpenList->isEnabled() || !event->mimeData()->hasUrls())
        return;
    // A web link also counts as a URL, so the first entry must be a local file; further entries
    // are ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    // "words.txt" passes, while "words.TXT" and "words.txt.bak" are ignored.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseSensitive))
        return;
    event->acceptProposedAction();
    // doOpen takes no argument, so the path is handed over in CommonDialogList.FileName. If
    // "a.txt" was set and opening "b.txt" fails, the name goes back to "a.txt" and no test starts.
    const QString before = CommonDialogList.FileName;
    CommonDialogList.FileName = path;
    if (doOpen())
        mnuStart_Click();
    else
        CommonDialogList.FileName = before;
}
