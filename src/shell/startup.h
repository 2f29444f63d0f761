#pragma once

#include <QString>

#include <memory>

class BackgroundWindow;
class MainWindow;
class SpellingWindow;
class MainWindowLink;
class MemoryService;

// Starts the program as a learner starts it: with a list named on the command line, open it and start
// a test at once; otherwise show the splash first. Here the main window and the Spelling Helper are made
// and joined, each knowing of the other only what the hooks between them carry.
class Startup
{
public:
    Startup();
    ~Startup();
    // False when the program must end at once (no language file at all).
    bool run(const QString& commandLine);
    // Whether the command line names a list, which opens at once without the splash.
    static bool namesList(const QString& commandLine);
    BackgroundWindow* background() const { return m_background; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    // Made when first asked for, or once the main window is up.
    SpellingWindow* spellingHelper();
    // The learner's memory of answers, made with the main window and started after its first paint.
    MemoryService* memory() const { return m_memory.get(); }

private:
    bool loadMainWindow();
    void joinSpellingHelper();
    void joinMemory();
    BackgroundWindow* m_background = nullptr;
    MainWindow* m_mainWindow = nullptr;
    SpellingWindow* m_spelling = nullptr;
    bool m_loadedBehindSplash = false;
    std::unique_ptr<MainWindowLink> m_link;  // outlives the windows, which the background window owns
    std::unique_ptr<MemoryService> m_memory; // outlives them as well: its thread ends after they have gone
};
