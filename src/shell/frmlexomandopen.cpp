// Opening, dropping and unloading lists, and the menu states of the main window.
#include "shell/frmlexomand.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <limits>

#include "core/drillsession.h"
#include "core/modfilefunctions.h"
#include "services/msgbox.h"
#include "services/programfolder.h"
#include "services/moglanguage.h"
#include "widgets/modformfunctions.h"

using mogLanguage::translate;

// The button's enabled state is the record of an open list: doOpen enables it and
// unloadListCompletely disables it. It stays enabled during a test, so a list counts as open then
// too.
bool frmLexomand::isListOpen() const
{
    return btnStartEnd->isEnabled();
}

// Follows mnuEnd, which menuInitsStart enables and menuInitsEnd disables.
bool frmLexomand::isTestRunning() const
{
    return mnuEnd->isEnabled();
}

void frmLexomand::reportMissingFile(const QString& path)
{
    msgBox(this,
           translate(QStringLiteral("File not found")) + QStringLiteral(": '") +
               modFileFunctions::fileNameOf(path) + QLatin1Char('\''),
           translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
}

// Clears the path as well; mnuOpenList_Click puts the earlier one back when doOpen fails.
void frmLexomand::refuseList()
{
    msgBox(this, translate(QStringLiteral("Not a valid list")));
    CommonDialogList.FileName.clear();
}

// Returns true only for a valid two-column list. Each check returns before the drill, the caption
// or the menus are changed.
bool frmLexomand::doOpen()
{
    const QString path = CommonDialogList.FileName;
    if (path.isEmpty())
        return false;
    // The literal stands for two backslashes, the start of a network path. The test comes before
    // fileExists, so such a path is not looked up at all.
    if (path.startsWith(QLatin1String("\\\\"))) {
        msgBox(this, translate(QStringLiteral("Cannot load a list from a network drive")),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    if (!modFileFunctions::fileExists(path)) {
        reportMissingFile(path);
        return false;
    }
    // totNum changes only when the list opens: a refused file leaves the open list usable, count included.
    const modFileFunctions::ListSummary summary = modFileFunctions::summarizeList(path);
    if (!summary.readable) {
        refuseList();
        return false;
    }
    if (summary.kind != QLatin1String("Double")) {
        if (summary.kind == QLatin1String("Single")) {
            // The local copy in path keeps the name for the handover after this is cleared.
            CommonDialogList.FileName.clear();
            handOverSingleList(path);
        } else {
            refuseList();
        }
        return false;
    }
    // The count must fit the int in totNum: 2147483647 pairs pass, while 2147483648 are refused
    // before the cast below could change the number.
    if (!summary.pairsValid || summary.pairCount > std::numeric_limits<int>::max()) {
        refuseList();
        return false;
    }
    m_drill.totNum = int(summary.pairCount);
    modFormFunctions::setListCaption(this, QStringLiteral("Lexomand - "), path);
    for (QAction* action : {mnuSelectMode, mnuOpenWordFinder, mnuArticle, mnuStart})
        action->setEnabled(true);
    btnStartEnd->setEnabled(true);
    // The answers counted so far belong to the list before, so they go back to zero before the
    // panels are refreshed.
    m_drill.total = 0;
    m_drill.score = 0;
    updateStats();
    numWordsd->setText(QString::number(m_drill.totNum));
    return true;
}

void frmLexomand::handOverSingleList(const QString& path)
{
    if (singleListHandler) {
        singleListHandler(path);
        return;
    }
    // Single-column lists are drilled in the Spelling Helper; until it is installed, say what the file is.
    msgBox(this, translate(QStringLiteral("Single List")), translate(QStringLiteral("Spelling Helper")));
}

void frmLexomand::mnuOpenList_Click()
{
    // Only an open list's path is worth coming back to on Cancel; a path that failed to open (on the command
    // line, or handed over by another window) would only fail again.
    if (!isListOpen())
        CommonDialogList.FileName.clear();
    const QString remembered = CommonDialogList.FileName;
    if (remembered.isEmpty())
        CommonDialogList.InitDir = programFolder();
    CommonDialogList.ShowOpen(this);
    // Whatever made doOpen fail, the open list gets its path back, which mnuStart_Click needs to
    // read it again.
    if (!doOpen())
        CommonDialogList.FileName = remembered;
}

// The menus change first, so isTestRunning() is already false when endTest runs.
void frmLexomand::mnuEnd_Click()
{
    menuInitsEnd();
    endTest();
}

// One button serves both actions: menuInitsStart disables mnuStart and menuInitsEnd enables it, so
// its state tells which one is due.
void frmLexomand::btnStartEnd_Click()
{
    if (mnuStart->isEnabled())
        mnuStart_Click();
    else
        mnuEnd_Click();
}

void frmLexomand::menuInitsStart()
{
    for (QAction* action :
         {mnuOpenList, mnuListEdit, mnuOpenWordFinder, mnuArticle, mnuStart, mnuHighScores, mnuSelectMode})
        action->setEnabled(false);
    // Disabling the menu's own action closes the whole menu, including items the loop does not
    // name.
    mnuMode->menuAction()->setEnabled(false);
    mnuEnd->setEnabled(true);
    btnStartEnd->setEnabled(true);
    btnStartEnd->setText(mnuEnd->text());
}

// Assumes that a list is open, since it enables the items that need one; without a list the caller
// has to disable them again.
void frmLexomand::menuInitsEnd()
{
    for (QAction* action :
         {mnuOpenList, mnuListEdit, mnuOpenWordFinder, mnuArticle, mnuStart, mnuHighScores, mnuSelectMode})
        action->setEnabled(true);
    mnuMode->menuAction()->setEnabled(true);
    mnuEnd->setEnabled(false);
    btnStartEnd->setEnabled(true);
    btnStartEnd->setText(mnuStart->text());
}

// The order matters: menuInitsEnd enables the button and the list's menu items, so they are
// disabled after it. The other way round, isListOpen() would still report a list.
void frmLexomand::unloadListCompletely()
{
    menuInitsEnd();
    CommonDialogList.FileName.clear();
    setWindowTitle(QStringLiteral("Lexomand"));
    btnStartEnd->setEnabled(false);
    for (QAction* action : {mnuSelectMode, mnuStart, mnuOpenWordFinder, mnuArticle})
        action->setEnabled(false);
    scoFinalScore = 0;
    drillSession::unloadList(m_drill);
    numWordsd->setText(QStringLiteral("0"));
    updateStats();
}
