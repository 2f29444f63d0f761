#pragma once

#include <QMainWindow>

#include <optional>

#include "core/drillsession.h"
#include "core/drillstate.h"
#include "services/commondialog.h"

class MainWindowLink;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class StatisticsPanels;
namespace drillSession {
enum class Next;
struct Stats;
} // namespace drillSession

// The Spelling Helper: drills the spelling of the words of a single-column list, or of one side of a
// two-column list with the other side shown as the translation. The word shows until the learner starts
// typing it. It runs the main window's test cycle (core/drillsession.h) on a state of its own, keeps the
// main window's list in step with its own, and lives for the whole run: closing it only hides it.
class frmSpelling : public QMainWindow
{
    Q_OBJECT

public:
    // owner: the background window; link: the main window, as the start-up gives it.
    frmSpelling(QWidget* owner, MainWindowLink& link);
    ~frmSpelling() override;

    // The state record. Its drill state names the main window's twins: total is Stotal, score Sscore,
    // eng the word to spell (Seng), ger its translation (Sger), recNum Srecnum, totNum sTotnum, engList and
    // gerList SengList and SgerList (copies of the pairs still to ask, in order).
    const DrillState& drillState() const { return m_drill; }
    const TestOptions& testOptions() const { return m_options; }
    int Stotal() const { return m_drill.total; }
    int Sscore() const { return m_drill.score; }
    const QString& Seng() const { return m_drill.eng; }
    const QString& Sger() const { return m_drill.ger; }
    int Srecnum() const { return m_drill.recNum; }
    int sTotnum() const { return m_drill.totNum; }
    QStringList SengList() const { return m_drill.engList.toList(); }
    QStringList SgerList() const { return m_drill.gerList.toList(); }
    const QStringList& wrongEng() const { return m_drill.wrongEng; }
    const QStringList& wrongGer() const { return m_drill.wrongGer; }
    bool singleList() const { return m_singleList; }
    bool showTranslation() const { return m_showTranslation; }
    bool testIsSingle() const { return m_testIsSingle; }
    // What the drill is doing, from which every menu and button state follows (applyPhase).
    using Phase = drillSession::Phase;
    Phase phase() const { return m_phase; }
    bool isListOpen() const { return m_phase != Phase::NoList; }
    bool isTestRunning() const { return m_phase == Phase::Running; }
    void setElapsedSeconds(qint64 seconds) { m_drill.elapsedSeconds = seconds; }

    // Its file name is the path of the open list; empty when none is open.
    CommonDialog CommonDialogList;

    // "Open Spelling Helper" in the main window: the main window steps aside and this window shows, loaded
    // anew unless it was only hidden for a list editor.
    void showFromMainWindow();
    // A single-column list opened in the main window is opened here.
    void takeListFromMainWindow(const QString& path);

    // The test, on the main window's cycle.
    // The next word now or after the delay, or the end of the test with its review.
    void proceed(drillSession::Next next);
    void updateStats();
    void showStats(const drillSession::Stats& stats);
    // The next word, as the main window's drill chooses it (in list order, or chooseWordRandom of the cycle).
    void getwords();
    void endTest();
    // What follows the start; none when the list cannot be read any more and no test starts.
    std::optional<drillSession::Next> startTestPrep();
    void menuInitsStart();
    void menuInitsEnd();
    void mnuStart_Click();
    bool doOpen();
    void loadLanguage();
    void unloadListCompletely();

    // Events.
    void btnGuess_Click();
    void btnStartEnd_Click();
    bool guess_KeyDown(int keyCode, int modifierMask);
    void guess_KeyPress(const QString& typed, int keyCode);
    void guess_KeyUp(int keyCode);
    bool btnGuess_KeyDown(int keyCode, int modifierMask);
    void tmrDelay_Timer();
    void tmrRightWrong_Timer();
    void tmrTimer_Timer();
    void mnuOpenList_Click();
    void mnuListEditor_Click();
    void mnuNewSingle_Click();
    void mnuEnd_Click();
    void mnuTestOptions_Click();
    void mnuShowTranslation_Click();
    // A file dropped on the window, as its local path.
    void Form_OLEDragDrop(const QString& path);

    // Controls, with their names also as object names.
    QLabel* engDisplay;
    QLabel* lblGer1;
    QLineEdit* guess;
    QPushButton* btnGuess;
    QPushButton* btnStartEnd;
    QLabel* lblComplete;
    QLabel* imgRight;
    QLabel* imgWrong;
    QTimer* tmrDelay;
    QTimer* tmrRightWrong;
    QTimer* tmrTimer;

    QMenu* mnuFile;
    QAction* mnuOpenList;
    QAction* mnuListEditor;
    QAction* mnuNewSingle;
    QAction* mnuExit;
    QMenu* mnuTest;
    QAction* mnuStart;
    QAction* mnuEnd;
    QMenu* mnuConfigure;
    QAction* mnuTestOptions;
    QAction* mnuShowTranslation;

protected:
    // The answer box's typed characters and the Ctrl key let go, which show and hide the word.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void resetControls();
    void copyTestOptions();
    void setShowTranslation(bool show);
    void applyLargeText(bool large);
    void askNext();
    void showWord();
    void hideWord();
    void showClock();
    void setAnswerBox(bool on);
    void showAgain();
    // Opens this list in place of the open one; when it does not open, the path goes back to before (a copy:
    // callers pass the list path itself, which this changes).
    bool openInstead(const QString& path, QString before);
    void setPhase(Phase phase);
    // Every menu item and button that depends on the phase, set from it.
    void applyPhase();
    // False, after telling the learner why, for no path, a network path or a file that cannot be read.
    bool listCanBeRead(const QString& path);
    void reportMissingFile(const QString& path);
    void openSpellListEditor();
    void takeListFromEditor(const QString& path, const QString& editorLastList);

    MainWindowLink& m_link;
    StatisticsPanels* m_stats = nullptr; // the panels of the list, the answers and the clock
    Phase m_phase = Phase::NoList;
    DrillState m_drill;
    TestOptions m_options;
    bool m_singleList = false;
    bool m_showTranslation = true;
    bool m_testIsSingle = false;
    // Loaded from its opening by the main window to its closing; hidden for a list editor it stays loaded.
    bool m_loaded = false;
    // The Spelling list editor's last list, kept from one opening of the editor to the next.
    QString m_editorLastList;
};
