/*
 * Runs the application for a test on folders of its own. The constructor redirects the data and
 * program folders and sets up the scripted message boxes and file dialogs before start creates the
 * Startup. openList builds on this: it writes a list file, starts the application if there is no
 * main window yet, and opens the file. The destructor ends the Startup before it puts the
 * process-wide settings back.
 */
#include "appfixture.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "modalhelper.h"
#include "services/programfolder.h"
#include "core/textcodec.h"
#include "services/uitext.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

// The old value is read here, before the body overwrites the variable.
AppFixture::AppFixture() : m_previousDataFolder(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dataFolder.path().toUtf8());
    const QDir data(QStringLiteral(LEXOMAND_DATA_DIR));
    // Language and sound files are copied, so removeProgramFile can delete one without touching
    // the source data.
    for (const QString& name :
         data.entryList({QStringLiteral("*.lng"), QStringLiteral("*.wav")}, QDir::Files))
        QFile::copy(data.filePath(name), QDir(m_programFolder.path()).filePath(name));
    setProgramFolder(m_programFolder.path());
    // Texts cached under an earlier program folder must not carry over into this test.
    uiText::resetTextCache();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    m_dialogs = std::make_unique<ScriptedFileDialogs>();
}

AppFixture::~AppFixture()
{
    // First, while the folders and language the application runs with are still in place.
    m_startup.reset();
    qputenv("XDG_DATA_HOME", m_previousDataFolder);
    uiText::setLanguageFile(QString());
    uiText::resetTextCache();
    setProgramFolder(QString());
}

MemoryService* AppFixture::memory() const
{
    return m_startup ? m_startup->memory() : nullptr;
}

bool AppFixture::start(const QString& commandLine, bool waitForList)
{
    m_startup = std::make_unique<Startup>();
    // The key press must be arranged before run, which does not return while the splash waits. A
    // command line that names a list needs none.
    if (!Startup::namesList(commandLine)) {
        // The splash waits for a key; press one as soon as it shows.
        if (m_splashAction)
            ModalHelper::onNextModal(m_splashAction);
        else
            ModalHelper::onNextModal([](QWidget* splash) { QTest::keyClick(splash, Qt::Key_Space); });
    }
    if (!m_startup->run(commandLine))
        return false;
    if (waitForList)
        waitForListRead();
    return true;
}

void AppFixture::waitForListRead() const
{
    MainWindow* w = main();
    // A list already read would send no further signal, and the wait would run into its timeout.
    if (!w || !w->isReadingList())
        return;
    QSignalSpy read(w, &MainWindow::listReadFinished);
    // A message box about the list is answered by the scripted responder inside this wait.
    QVERIFY(read.wait(20000));
}

MainWindow* AppFixture::main() const
{
    return m_startup ? m_startup->mainWindow() : nullptr;
}

SpellingWindow* AppFixture::spellingHelper() const
{
    return m_startup && m_startup->mainWindow() ? m_startup->spellingHelper() : nullptr;
}

QString AppFixture::writeList(const QString& fileName, const QList<std::pair<QString, QString>>& pairs) const
{
    // A header line, then two lines for each pair, answer first. Commas are written as tildes: the
    // answer "a,b" becomes "a~b".
    QString text = QStringLiteral("Lexomand#\r\n");
    for (const auto& [answer, question] : pairs) {
        text += QString(answer).replace(QLatin1Char(','), QLatin1Char('~')) + QStringLiteral("\r\n");
        text += QString(question).replace(QLatin1Char(','), QLatin1Char('~')) + QStringLiteral("\r\n");
    }
    return writeFile(fileName, encodeText(text));
}

QString AppFixture::writeFile(const QString& fileName, const QByteArray& bytes) const
{
    const QString path = QDir(m_workFolder.path()).filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

MainWindow* AppFixture::openList(const QList<std::pair<QString, QString>>& pairs, const TestOptions& options,
                                 const QString& fileName)
{
    const QString path = writeList(fileName, pairs);
    // A running application is reused, so a test can open several lists in turn.
    if (!main() && !start())
        return nullptr;
    MainWindow* window = main();
    if (!window->openList(path))
        return nullptr;
    window->setTestOptions(options);
    return window;
}

QString AppFixture::storedSetting(const QString& valueName, const QString& fallback)
{
    return settingsStore::getSetting(valueName, fallback);
}

void AppFixture::removeProgramFile(const QString& fileName) const
{
    QFile::remove(QDir(m_programFolder.path()).filePath(fileName));
}
