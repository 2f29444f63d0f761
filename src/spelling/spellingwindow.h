#pragma once

#include <QMainWindow>

#include <optional>

#include "core/drillcontroller.h"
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
class SpeakControl;
class StatisticsPanels;
// The Spelling Helper: drills the spelling of the words of a single-column list, or of one side of a
// two-column list with the other side shown as the translation. The word shows until the learner starts
// typing it. It is the view of a drill controller of its own with the spelling policy, keeps the
// main window's list in step with its own, and lives for the whole run: closing it only hides it.
class SpellingWindow : public QMainWindow, private DrillView
{
    Q_OBJECT

public:
    // owner: the background window; link: the main window, as the start-up gives it.
    SpellingWindow(QWidget* owner, MainWindowLink& link);
    ~SpellingWindow() override;

    // The drill: its state (question the word to spell, answer its translation) and the options of its tests.
    const DrillState& drillState() const { return m_drill->state(); }
    const TestOptions& testOptions() const { return m_drill->options(); }
    DrillController& drill() { return *m_drill; }
    bool singleList() const { return m_singleList; }
    bool showTranslation() const { return m_showTranslation; }
    // What the drill is doing, from which every menu and button state follows (applyPhase).
    using Phase = drillSession::Phase;
    Phase phase() const { return m_drill->phase(); }
    bool isListOpen() const { return m_drill->isListOpen(); }
    bool isTestRunning() const { return m_drill->isTestRunning(); }

    // The open list's path; empty when none is open.
    const QString& listPath() const { return m_listDialog.FileName; }

    // "Open Spelling Helper" in the main window: the main window steps aside and this window shows, loaded
    // anew unless it was only hidden for a list editor.
    void showFromMainWindow();
    // A single-column list opened in the main window is opened here.
    void takeListFromMainWindow(const QString& path);

    // Opens a list of either kind; a list that does not open leaves the open one (or none) as it was.
    bool openList(const QString& path);

protected:
    // The answer box's typed characters and the Ctrl key let go, which show and hide the word.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startTest();
    void loadLanguage();
    void unloadList();
    void submitAnswer();
    bool keyInAnswer(int keyCode, int modifierMask);
    void charTypedInAnswer(const QString& typed, int keyCode);
    void keyReleasedInAnswer(int keyCode);
    bool keyOnGuessButton(int keyCode, int modifierMask);
    void chooseList();
    void editList();
    void newWordList();
    void editTestOptions();
    void toggleTranslation();
    // A file dropped on the window, as its local path.
    void openDroppedList(const QString& path);
    void load();
    void unload();
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void resetControls();
    void copyTestOptions();
    void setShowTranslation(bool show);
    void applyLargeText(bool large);
    void showWord();
    void hideWord();
    void showAgain();
    // Every menu item and button that depends on the phase, set from it.
    void applyPhase();
    // False, after telling the learner why, for no path, a network path or a file that cannot be read.
    bool listCanBeRead(const QString& path);
    void reportMissingFile(const QString& path);
    void openSpellListEditor();
    void takeListFromEditor(const QString& path, const QString& editorLastList);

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

    MainWindowLink& m_link;
    StatisticsPanels* m_stats = nullptr; // the panels of the list, the answers and the clock
    // F9 and the Speak button: the word while it is in sight, never while the learner spells it from memory.
    SpeakControl* m_speak = nullptr;
    DrillController* m_drill;
    CommonDialog m_listDialog; // its file name is the open list's path
    bool m_singleList = false;
    bool m_showTranslation = true;
    bool m_testIsSingle = false;
    // Loaded from its opening by the main window to its closing; hidden for a list editor it stays loaded.
    bool m_loaded = false;
    // The Spelling list editor's last list, kept from one opening of the editor to the next.
    QString m_editorLastList;

private:
    // Controls; each carries its name as its object name.
    QLabel* engDisplay;
    QLabel* lblGer1;
    QLineEdit* guess;
    QPushButton* btnGuess;
    QPushButton* btnStartEnd;
    QLabel* lblComplete;
    QLabel* imgRight;
    QLabel* imgWrong;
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
};
