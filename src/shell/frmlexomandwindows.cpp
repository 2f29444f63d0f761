// The windows that the main window's menus open.
#include "shell/frmlexomand.h"

#include <QAction>

#include "drill/frmscore.h"
#include "drill/frmtestmode.h"
#include "shell/frmdisplayoptions.h"
#include "shell/frmabout.h"
#include "shell/frmerror742.h"
#include "shell/frmumlauthelp.h"
#include "shell/frmupdates.h"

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
