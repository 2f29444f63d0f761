#pragma once

#include <QString>

class frmBkg;
class frmLexomand;

// Starts the program as a learner starts it: with a list named on the command line, open it and start
// a test at once; otherwise show the splash first.
class Startup
{
public:
    ~Startup();
    // False when the program must end at once (no language file at all).
    bool run(const QString& commandLine);
    frmBkg* background() const { return m_background; }
    frmLexomand* mainWindow() const { return m_mainWindow; }

private:
    bool loadMainWindow();
    frmBkg* m_background = nullptr;
    frmLexomand* m_mainWindow = nullptr;
};
