#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/drillcontroller.h"
#include "core/drillsession.h"
#include "core/drillstate.h"
#include "core/listfiles.h"
#include "services/commondialog.h"

class QAction;
class BackgroundWork;
class DisplayOptionsDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class SpeakControl;
class StatisticsPanels;
class MemoryService;
class QDialog;
struct ListReview;

// The main window: owns the open two-column list, the drill state and the test options, and opens the
// drill's windows with what each of them shows or edits.
class MainWindow : public QMainWindow, private DrillView
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* owner = nullptr);
    ~MainWindow() override;

    // Runs the load sequence; false when no language file exists and the program must end.
    bool load();
    // Whether load() finds a language file, and so runs without a message.
    static bool languageFileFound();

    // The drill, its state and the options of the next test; the drill's windows get copies or references.
    const DrillState& drillState() const { return m_drill->state(); }
    DrillController& drill() { return *m_drill; }
    const TestOptions& testOptions() const { return m_drill->options(); }
    void setTestOptions(const TestOptions& options) { m_drill->setOptions(options); }
    qint64 lastFinalScore() const { return m_lastScore; }
    const QString& languageFilePath() const { return m_languageFile; }
    const QString& languageName() const { return m_languageName; }
    void setLanguageFile(const QString& languageName);
    bool soundsAreOn() const { return m_soundsOn; }
    bool largeTextIsOn() const { return m_largeText; }
    void sound(bool right);

    // The open list's path; empty when none is open.
    const QString& listPath() const { return m_listDialog.FileName; }
    // Opens a two-column list; a list that does not open leaves the open one (or none) exactly as it was, and
    // a single-column list goes to the Spelling Helper (singleListOpened) once this open has ended.
    bool openList(const QString& path);
    // Opens the list and starts a test, as the command line and a dropped file do. The list is read on a
    // worker thread once the window has been painted; meanwhile nothing that acts on a list can be used, and
    // the first question follows the read. A list that does not open leaves the open one as it was.
    void openListAndStart(const QString& path);
    bool isReadingList() const;
    BackgroundWork* listReading();
    void unloadList();
    // Hides this window while the list editor is open; the editor hands back the list to open then.
    void editList();
    // Ends a running test as End Test does.
    void endTest() { m_drill->endTest(); }
    // What the drill is doing, from which every menu and button state follows (applyPhase); while a list is
    // read in the background the phase stays that of the list before it.
    using Phase = drillSession::Phase;
    Phase phase() const { return m_drill->phase(); }
    bool isListOpen() const { return m_drill->isListOpen(); }
    bool isTestRunning() const { return m_drill->isTestRunning(); }
    // Shows what the learner's memory says and asks (its failures, a damaged file, the due pairs).
    void attachMemory(MemoryService* memory);

signals:
    // The learner asked for the Spelling Helper.
    void spellingHelperRequested();
    // A single-column list was opened here: the Spelling Helper takes it over.
    void singleListOpened(const QString& path);
    // A list opened by openListAndStart has been read, and its first question is on screen (or the learner
    // has been told why it did not open).
    void listReadFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void chooseList();
    void startTest();
    void submitAnswer();
    bool keyInAnswer(int keyCode, int modifierMask);
    bool keyOnGuessButton(int keyCode, int modifierMask);
    std::optional<QString> getLanguageFile();
    void loadLanguage();
    void doLargeText();
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void refuseList();
    bool listPathUsable(const QString& path);
    bool acceptList(const QString& path, const listFiles::ListSummary& summary);
    void readListInBackground(const QString& path);
    void holdListInput(bool hold);
    // Every menu item and button that depends on the phase or on a read in progress, set from them.
    void applyPhase();
    // Whether a list may be opened now: no test runs and no list is being read.
    bool canOpenList() const { return !isTestRunning() && !m_holdingInput; }
    // Starts a test over the pairs read; a list deleted or spoilt since it was opened starts none.
    void startTestWith(listFiles::PairColumns list);

    // The drill's view.
    void showPhase(Phase phase, Phase before) override;
    void showQuestion(const DrillState& state) override;
    void showRight() override;
    void showWrong(const drillSession::Answer& answer, const QString& given) override;
    void hideMark() override;
    void showStats(const drillSession::Stats& stats) override;
    void showClock(const QString& text) override;
    void showEnd(std::optional<qint64> score) override;
    void showReview(const QStringList& answers, const QStringList& questions) override;
    void beginPendingRead();
    void reportMissingFile(const QString& path);
    void handOverSingleList(const QString& path);
    void showHighScores();
    void editTestOptions();
    void openDisplayOptions();
    void openHelpWindow(QAction* item);
    void openWordFinder();
    void openArticleFinder();
    void openArticleDrill();
    void openFlashCards();
    void openMultipleChoice();
    // Shows a drill window of its own in this window's stead until it closes.
    void stepAsideFor(QDialog* drill);
    // The learner's memory of answers (mainwindowmemory.cpp).
    void recordAnswer(const BookedAnswer& answer);
    void reviewDueWords();
    void showListReview(quint64 request, const ListReview& review);
    void startReview(const ListReview& review);
    void askForDuePairs();
    void openProgress();
    void forgetListProgress();
    void editMemoryOptions();

    StatisticsPanels* m_stats = nullptr;             // the panels of the list, the answers and the clock
    QPointer<DisplayOptionsDialog> m_displayOptions; // one options window at a time
    BackgroundWork* m_listReading = nullptr;
    QString m_pendingRead;             // a list to read once the window has been painted
    QPointer<QObject> m_exposeWatcher; // waits for that paint
    bool m_holdingInput = false; // a list is being read: nothing that acts on a list or a test may be used
    DrillController* m_drill;
    CommonDialog m_listDialog; // its file name is the open list's path
    qint64 m_lastScore = 0;
    QString m_languageFile;
    QString m_languageName;
    bool m_soundsOn = false;
    bool m_largeText = false;
    quint64 m_dueRequest = 0;                         // the memory's answer awaited for the due pairs shown
    quint64 m_reviewRequest = 0;                      // the memory's answer awaited for Review Due Words
    std::optional<TestOptions> m_optionsBeforeReview; // a review asks in its own order: restored after it
    QPointer<QDialog> m_progress;                     // the Progress window, made by its module
    SpeakControl* m_speak = nullptr;                  // F9 and btnSpeak read the question aloud

private:
    // Controls; each carries its name as its object name.
    QLabel* engDisplay;
    QLineEdit* guess;
    QPushButton* btnGuess;
    QLabel* imgRight;
    QPushButton* btnStartEnd;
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
    QAction* mnuReviewDue;
    QAction* mnuMultipleChoice;
    QAction* mnuFlashCards;
    QAction* mnuProgress;
    QAction* mnuForgetList;
    QAction* mnuHighScores;
    QMenu* mnuMode;
    QAction* mnuSelectMode;
    QAction* mnuDisplayOptions;
    QAction* mnuMemoryOptions;
    QMenu* mnuHelp;
    QAction* mnuUmlaut;
    QAction* mnuError742;
    QAction* mnuUpdates;
    QAction* mnuAbout;
};
