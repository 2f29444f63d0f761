#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/modfilefunctions.h"
#include "services/commondialog.h"

class QAction;
class frmDisplayOptions;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

// The main window: owns the open two-column list and the whole drill state. Other windows read and
// write the public state directly, as the drill's windows always have.
class frmLexomand : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmLexomand(QWidget* owner = nullptr);
    ~frmLexomand() override;

    // Runs the load sequence; false when no language file exists and the program must end.
    bool Form_Load();

    // The state record shared with the other windows.
    int total = 0; // answers given in this test
    int score = 0; // right answers in this test
    QString ger; // the answer expected for the question on screen
    QString eng; // the question on screen
    int recNum = 1; // 1-based index of the pair on screen in the working lists
    int totNum = 0; // pairs in the open list
    QStringList gerList; // working answers
    QStringList engList; // working questions, in step with gerList
    bool askEnglish = false;
    bool checkGrammar = false;
    QStringList wrongGer;
    QStringList wrongEng;
    int TestLimit = 0;
    bool ModeIsPractice = false;
    bool doRandom = false;
    int selectedNumWords = 0;
    bool optAll = false;
    qint64 scoFinalScore = 0;
    QString languageFile;
    QString currentLanguage;
    bool soundsOn = false;
    bool LargeText = false;

    // Its file name is the path of the open list; empty when none is open.
    CommonDialog CommonDialogList;

    // Lists and menus.
    bool doOpen();
    void mnuOpenList_Click();
    void mnuStart_Click();
    void mnuEnd_Click();
    void btnStartEnd_Click();
    void menuInitsStart();
    void menuInitsEnd();
    void unloadListCompletely();
    bool isListOpen() const;
    bool isTestRunning() const;
    // The Spelling Helper installs this to take over single-column lists opened here.
    std::function<void(const QString& path)> singleListHandler;

    // The test engine.
    bool startTestPrep(); // false when the list cannot be read any more: no test starts
    void doTest();
    void askNext();
    void getwords();
    bool chooseWordRandom();
    void endTest();
    void tmrDelay_Timer();
    void tmrRightWrong_Timer();

    // Answers.
    void btnGuess_Click();
    void correct();
    void wrong();
    bool guess_KeyDown(int keyCode, int modifierMask);
    bool btnGuess_KeyDown(int keyCode, int modifierMask);

    // Statistics and the clock.
    void updateStats();
    void resetClock();
    void showClock();
    void tmrTimer_Timer();
    int currentStreakValue() const { return currentStreak; }
    int longestStreakValue() const { return longestStreak; }
    qint64 elapsedSecondsValue() const { return elapsedSeconds; }
    void setElapsedSeconds(qint64 seconds) { elapsedSeconds = seconds; }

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
    QGroupBox* fraListInfo;
    QLabel* lblTotalWordsD;
    QLabel* numWordsd;
    QLabel* lblRemainingD;
    QLabel* lblRemaining;
    QGroupBox* fraBasicStats;
    QLabel* lblCorrect;
    QLabel* txtCorrect;
    QLabel* lblWrong;
    QLabel* txtWrong;
    QLabel* lblPercent;
    QLabel* txtPercent;
    QGroupBox* fraStreak;
    QLabel* lblCurrent;
    QLabel* streakDisp;
    QLabel* lblLongest;
    QLabel* longestStreakDisp;
    QGroupBox* fraSecPerWord;
    QLabel* lblSecPerWord;
    QGroupBox* freElapsedTime;
    QLabel* lblTimer;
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
    QAction* mnuHighScores;
    QMenu* mnuMode;
    QAction* mnuSelectMode;
    QAction* mnuDisplayOptions;
    QMenu* mnuHelp;
    QAction* mnuUmlaut;
    QAction* mnuError742;
    QAction* mnuUpdates;
    QAction* mnuAbout;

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
    void reportMissingFile(const QString& path);
    modFileFunctions::PairList readTestPairs(const QString& path) const;
    void handOverSingleList(const QString& path);
    void mnuHighScores_Click();
    void mnuSelectMode_Click();
    void mnuDisplayOptions_Click();
    void mnuHelpWindow_Click(QAction* item);

    QPointer<frmDisplayOptions> m_displayOptions; // one options window at a time

    // Private counters of the drill.
    int currentStreak = 0;
    int longestStreak = 0;
    qint64 elapsedSeconds = 0;
    bool lastWasCorrect = false;
    int progress = 0;
};
