#include "shell/startup.h"

#include "memory/memoryservice.h"
#include "services/speech.h"
#include "services/settingsstore.h"
#include "services/soundplayer.h"
#include "shell/backgroundwindow.h"
#include "shell/mainwindow.h"
#include "shell/splashscreen.h"
#include "spelling/spellingwindow.h"
#include "spelling/mainwindowlink.h"
#include "widgets/appearance.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {
// The sound module (Qt Multimedia and the audio system) loads once the window is up and idle, so that
// neither the start nor the first answer's sound waits for it.
constexpr int soundPreloadDelay = 500;

void preloadSoundsLater(MainWindow* mainWindow)
{
    if (mainWindow->soundsAreOn())
        QTimer::singleShot(soundPreloadDelay, mainWindow, [] { soundplayer::prepare(); });
}

// The main window as the Spelling Helper sees it.
class MainWindowHooks : public MainWindowLink
{
public:
    explicit MainWindowHooks(MainWindow*& mainWindow) : m_main(mainWindow) {}

    bool hasList() const override { return m_main->isListOpen(); }
    QString listPath() const override { return m_main->listPath(); }
    bool openList(const QString& path) override { return m_main->openList(path); }
    void unloadList() override { m_main->unloadList(); }
    void endRunningTest() override
    {
        if (m_main->isTestRunning())
            m_main->endTest();
    }
    void openListEditor(const QString& path) override
    {
        // The editor takes the main window's list: make sure it is this one.
        if (!m_main->isListOpen() || m_main->listPath() != path)
            openList(path);
        m_main->editList();
    }
    TestOptions testOptions() const override { return m_main->testOptions(); }
    void setTestOptions(const TestOptions& options) override { m_main->setTestOptions(options); }
    void reloadTestOptions() override
    {
        TestOptions options = m_main->testOptions();
        settingsStore::loadTestOptions(options);
        m_main->setTestOptions(options);
    }
    bool largeText() const override { return m_main->largeTextIsOn(); }
    void sound(bool right) override { m_main->sound(right); }
    void showMainWindow() override
    {
        m_main->show();
        m_main->raise();
        m_main->activateWindow();
    }
    void hideMainWindow() override { m_main->hide(); }

private:
    MainWindow*& m_main;
};
} // namespace

Startup::Startup() : m_link(std::make_unique<MainWindowHooks>(m_mainWindow)) {}

Startup::~Startup()
{
    delete m_background; // owns the main window and the Spelling Helper
    if (MemoryService::instance() == m_memory.get())
        MemoryService::install(nullptr);
}

bool Startup::loadMainWindow()
{
    m_background = new BackgroundWindow;
    m_mainWindow = new MainWindow(m_background);
    if (!m_mainWindow->load())
        return false;
    joinSpellingHelper();
    joinMemory();
    // A learner who has each question spoken needs the engine at the first question: it starts on a thread of
    // its own once the window is painted. Otherwise it waits for the first Speak, so that a learner who never
    // listens never starts a speech server.
    QObject::connect(
        m_background, &BackgroundWindow::shownBehindMainWindow, m_mainWindow,
        [] {
            if (Speech::instance().speakQuestions())
                Speech::instance().start();
        },
        Qt::QueuedConnection);
    return true;
}

void Startup::joinMemory()
{
    // Nothing touches the file yet: its thread starts once the main window has been painted.
    m_memory = std::make_unique<MemoryService>(memory::MemoryStore::defaultPath());
    MemoryService::install(m_memory.get());
    m_mainWindow->attachMemory(m_memory.get());
    MemoryService* memory = m_memory.get();
    QObject::connect(
        m_background, &BackgroundWindow::shownBehindMainWindow, memory, [memory] { memory->start(); },
        Qt::QueuedConnection);
}

void Startup::joinSpellingHelper()
{
    // The Spelling Helper is made once the main window is up, so that the first paint does not wait for
    // a window not yet shown, or at once when it is needed before.
    QObject::connect(m_mainWindow, &MainWindow::singleListOpened, m_mainWindow,
                     [this](const QString& path) { spellingHelper()->takeListFromMainWindow(path); });
    QObject::connect(m_mainWindow, &MainWindow::spellingHelperRequested, m_mainWindow,
                     [this] { spellingHelper()->showFromMainWindow(); });
    QObject::connect(
        m_background, &BackgroundWindow::shownBehindMainWindow, m_mainWindow, [this] { spellingHelper(); },
        Qt::QueuedConnection);
}

SpellingWindow* Startup::spellingHelper()
{
    if (!m_spelling)
        m_spelling = new SpellingWindow(m_background, *m_link);
    return m_spelling;
}

bool Startup::namesList(const QString& commandLine)
{
    return commandLine.right(4).toLower() == QLatin1String(".txt");
}

bool Startup::run(const QString& commandLine)
{
    // One icon for every window of the program.
    QApplication::setWindowIcon(appearance::programIcon());
    if (namesList(commandLine)) {
        if (!loadMainWindow())
            return false;
        m_background->showWithMainWindow(m_mainWindow);
        MainWindow* mainWindow = m_mainWindow;
        QObject::connect(
            mainWindow, &MainWindow::listReadFinished, mainWindow,
            [mainWindow] { preloadSoundsLater(mainWindow); }, Qt::SingleShotConnection);
        // Read once the window is painted; the first question follows the read.
        m_mainWindow->openListAndStart(commandLine);
        return true;
    }
    {
        SplashScreen splash;
        // Once the splash is on the screen, the main window is made and readied behind it, so that the
        // click closing the splash shows it at once. Not when loading it would tell of a missing language
        // file: that message follows the splash.
        QObject::connect(&splash, &SplashScreen::painted, &splash, [this] {
            if (m_mainWindow || !MainWindow::languageFileFound())
                return;
            m_loadedBehindSplash = loadMainWindow();
            if (!m_loadedBehindSplash)
                return;
            m_background->prepare(m_mainWindow);
        });
        splash.exec();
    }
    if (m_mainWindow ? !m_loadedBehindSplash : !loadMainWindow())
        return false;
    m_background->showWithMainWindow(m_mainWindow);
    preloadSoundsLater(m_mainWindow);
    return true;
}
