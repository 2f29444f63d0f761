#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

#include "core/drillstate.h"
#include "scriptedfiledialogs.h"
#include "scriptedmessageboxes.h"
#include "tempsettings.h"

class Startup;
class MainWindow;
class MemoryService;
class SpellingWindow;

// Builds the whole program headless as main.cpp does: a temporary program folder holding the data
// files, settings in a temporary folder, and scripted message boxes and file dialogs.
class AppFixture
{
public:
    AppFixture();
    ~AppFixture();

    // Starts as with this command line; an empty one shows the splash, which the fixture closes at once.
    // False when the program would end (no language file).
    // A list on the command line is read in the background: start waits until it is read and its first
    // question shows, unless told not to.
    bool start(const QString& commandLine = QString(), bool waitForList = true);
    // What start does with the splash when it shows, instead of closing it at once with a key.
    void onSplash(std::function<void(QWidget* splash)> action) { m_splashAction = std::move(action); }
    // Waits until a list the main window is reading (from the command line or a drop) has been read.
    void waitForListRead() const;
    MainWindow* main() const;
    // The program's memory of answers, in a data folder of this fixture's own (none before start).
    MemoryService* memory() const;
    QString dataFolder() const { return m_dataFolder.path(); }
    // The Spelling Helper, made now if the program has not made it yet.
    SpellingWindow* spellingHelper() const;

    ScriptedMessageBoxes& boxes() { return *m_boxes; }
    ScriptedFileDialogs& dialogs() { return *m_dialogs; }
    QString programFolder() const { return m_programFolder.path(); }
    QString workFolder() const { return m_workFolder.path(); }

    // Writes a two-column list (answer, question pairs) into the work folder and returns its path.
    QString writeList(const QString& fileName, const QList<std::pair<QString, QString>>& pairs) const;
    // Writes any text into the work folder as UTF-8 and returns its path.
    QString writeFile(const QString& fileName, const QByteArray& bytes) const;
    void removeProgramFile(const QString& fileName) const;

    // Writes the pairs as a list, starts the program when it is not running yet, opens the list in the
    // main window and gives it these test options. nullptr when the program or the list does not open.
    MainWindow* openList(const QList<std::pair<QString, QString>>& pairs, const TestOptions& options = {},
                         const QString& fileName = QStringLiteral("Liste.txt"));
    // A value as the settings file holds it now; fallback when it is absent.
    static QString storedSetting(const QString& valueName, const QString& fallback = QString());

private:
    TempSettings m_settings;
    QTemporaryDir m_dataFolder; // $XDG_DATA_HOME while the fixture lives: a memory of answers of its own
    QByteArray m_previousDataFolder;
    QTemporaryDir m_programFolder;
    QTemporaryDir m_workFolder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<Startup> m_startup;
    std::function<void(QWidget* splash)> m_splashAction;
};
