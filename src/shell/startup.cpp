#include "shell/startup.h"

#include "shell/frmbkg.h"
#include "shell/frmlexomand.h"
#include "shell/frmsplash.h"
#include "widgets/appearance.h"

#include <QApplication>

Startup::~Startup()
{
    delete m_background; // owns the main window
}

bool Startup::loadMainWindow()
{
    m_background = new frmBkg;
    m_mainWindow = new frmLexomand(m_background);
    return m_mainWindow->Form_Load();
}

bool Startup::run(const QString& commandLine)
{
    // One icon for every window of the program.
    QApplication::setWindowIcon(appearance::programIcon());
    if (commandLine.right(4).toLower() == QLatin1String(".txt")) {
        if (!loadMainWindow())
            return false;
        m_background->showWithMainWindow(m_mainWindow);
        m_mainWindow->CommonDialogList.FileName = commandLine;
        if (m_mainWindow->doOpen())
            m_mainWindow->mnuStart_Click();
        return true;
    }
    {
        frmSplash splash;
        splash.exec();
    }
    if (!loadMainWindow())
        return false;
    m_background->showWithMainWindow(m_mainWindow);
    return true;
}
