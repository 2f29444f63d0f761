// The windows that the main window's menus open.
#include "shell/frmLexomand.h"

#include <QAction>

#include "drill/frmScore.h"
#include "drill/frmTestMode.h"
#include "services/frmDisplayOptions.h"
#include "shell/frmAbout.h"
#include "shell/frmError742.h"
#include "shell/frmUmlautHelp.h"
#include "shell/frmUpdates.h"

void frmLexomand::mnuHighScores_Click()
{
    frmScore scores(this, true);
    scores.exec();
}

void frmLexomand::mnuSelectMode_Click()
{
    frmTestMode options(this, this);
    options.exec();
}

void frmLexomand::mnuDisplayOptions_Click()
{
    // One options window at a time: choosing the entry again brings the open one forward.
    if (!m_displayOptions)
        m_displayOptions = new frmDisplayOptions(this);
    m_displayOptions->show();
    m_displayOptions->raise();
    m_displayOptions->activateWindow();
    loadLanguage();
}

void frmLexomand::mnuHelpWindow_Click(QAction* item)
{
    if (item == mnuAbout) {
        frmAbout about(this);
        about.exec();
    } else if (item == mnuUpdates) {
        frmUpdates updates(this);
        updates.exec();
    } else if (item == mnuError742) {
        frmError742 error742(this);
        error742.exec();
    } else if (item == mnuUmlaut) {
        frmUmlautHelp umlauts(this);
        umlauts.exec();
    }
}
