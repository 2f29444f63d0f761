#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/drillsession.h"
#include "core/drillstate.h"
#include "core/modfilefunctions.h"
#include "services/commondialog.h"

class QAction;
class BackgroundWork;
class frmDisplayOptions;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class StatisticsPanels;

// The main window: owns the open two-column list, the drill state and the test options, and opens the
// drill's windows with what each of them shows or edits.
class frmLexomand : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmLexomand(QWidget* owner = nullptr);
    ~frmLexomand() override;

    // Runs the load sequence; false when no language file exists and the program must end.
    bool Form_Load();

    // The running drill and the options of the next test; the drill's windows get copies or references.
    const DrillState& drillState() const { return m_drill; }
    const TestOptions& testOptions() const { return m_options; }
    void setTestOptions(const TestOptions& options) { m_options = options; }
    qint64 lastFinalScore() const { return scoFinalScore; }
    const QString& languageFilePath() const { return languageFile; }
    const QString& languageName() const { return currentLanguage; }
    bool soundsAreOn() const { return soundsOn; }
    bool largeTextIsOn() const { return LargeText; }

    // Its file name is the path of the open list; empty when none is open.
    CommonDialog CommonDialogList;

    // Lists and menus.
    bool doOpen();
    // Opens the list and starts a test, as the command line and a dropped file do. The list is read on a
    // worker thread once the window has been painted; meanwhile nothing that acts on a list can be used, and
    // the first question follows the read. A list that does not open leaves the open one as it was.
    void openListAndStart(const QString& path);
    bool isReadingList() const;
    BackgroundWork* listReading();
    void mnuOpenList_Click();
    // Hides this window while the list editor is open; the editor hands back the list to open then.
    void mnuListEdit_Click();
    void mnuStart_Click();
    void mnuEnd_Click();
    void btnStartEnd_Click();
    void menuInitsStart();
    void menuInitsEnd();
    void unloadListCompletely();
    // What the drill is doing, from which every menu and button state follows (applyPhase); while a list is
    // read in the background the phase stays that of the list before it.
    using Phase = drillSession::Phase;
    Phase phase() const { return m_phase; }
    bool isListOpen() const { return m_phase != Phase::NoList; }
    bool isTestRunning() const { return m_phase == Phase::Running; }
    // The Spelling Helper installs this to take over single-column lists opened here.
    std::function<void(const QString& path)> singleListHandler;

    // The test engine.
    // What follows the start; none when the list cannot be read any more and no test starts.
    std::optional<drillSession::Next> startTestPrep();
    std::optional<drillSession::Next> startTestWith(modFileFunctions::PairList list);
    // The next question now or after the delay, or the end of the test with its score and review.
    void proceed(drillSession::Next next);
    void askNext();
    void getwords();
    bool chooseWordRandom();
    void endTest();
    void tmrDelay_Timer();
    void tmrRightWrong_Timer();

    // Answers.
    void btnGuess_Click();
    bool guess_KeyDown(int keyCode, int modifierMask);
    bool btnGuess_KeyDown(int keyCode, int modifierMask);

    // Statistics and the clock.
    void updateStats();
    void showStats(const drillSession::Stats& stats);
    void showClock();
    void tmrTimer_Timer();
    void setElapsedSeconds(qint64 seconds) { m_drill.elapsedSeconds = seconds; }

    // Language, large text and sounds.
    std::optional<QString> getLanguageFile();
    void setLanguageFile(const QString& languageName);
    void loadLanguage();
    void doLargeText();
    void sound(bool right);

    // Controls, with their names also as object names.
    QLabel* engDisplay;
    QLineEdit* guess;
    QPushButton* btnGuess;
    QLabel* imgRight;
    QPushButton* btnStartEnd;
    QTimer* tmrTimer;
    QTimer* tmrDelay;
    QTimer* tmrRightWrong;

    QMenu* mnuFile;
    QAction* mnuOpenList;
    QAction* mnuListEdit;
    QAction* mnuOpenWordFinder;
    QAction* mnuArticle;
    QAction* mnuSpellHelp;
    QAction* mnuExit;
    QMenu* mnuTest;
    QAction* mnuStart;
    QAction* mnuEnd;
    QAction* mnuArticleDrill;
    QAction* mnuHighScores;
    QMenu* mnuMode;
    QAction* mnuSelectMode;
    QAction* mnuDisplayOptions;
    QMenu* mnuHelp;
    QAction* mnuUmlaut;
    QAction* mnuError742;
    QAction* mnuUpdates;
    QAction* mnuAbout;

signals:
    // A list opened by openListAndStart has been read, and its first question is on screen (or the learner
    // has been told why it did not open).
    void listReadFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void refuseList();
    bool listPathUsable(const QString& path);
    bool acceptList(const QString& path, const modFileFunctions::ListSummary& summary);
    void readListInBackground(const QString& path);
    void holdListInput(bool hold);
    void setPhase(Phase phase);
    // Every menu item and button that depends on the phase or on a read in progress, set from them.
    void applyPhase();
    // Whether a list may be opened now: no test runs and no list is being read.
    bool canOpenList() const { return m_phase != Phase::Running && !m_holdingInput; }
    void beginPendingRead();
    void reportMissingFile(const QString& path);
    void handOverSingleList(const QString& path);
    void mnuHighScores_Click();
    void mnuSelectMode_Click();
    void mnuDisplayOptions_Click();
    void mnuHelpWindow_Click(QAction* item);
    void mnuOpenWordFinder_Click();
    void mnuArticle_Click();
    void mnuArticleDrill_Click();

    StatisticsPanels* m_stats = nullptr;          // the panels of the list, the answers and the clock
    QPointer<frmDisplayOptions> m_displayOptions; // one options window at a time
    BackgroundWork* m_listReading = nullptr;
    QString m_pendingRead;             // a list to read once the window has been painted
    QPointer<QObject> m_exposeWatcher; // waits for that paint
    Phase m_phase = Phase::NoList;
    bool m_holdingInput = false; // a list is being read: nothing that acts on a list or a test may be used
    QList<bool> m_heldAnswer;    // whether the answer box and Guess were enabled before the read

    DrillState m_drill;
    TestOptions m_options;
    qint64 scoFinalScore = 0;
    QString languageFile;
    QString currentLanguage;
    bool soundsOn = false;
    bool LargeText = false;
};
