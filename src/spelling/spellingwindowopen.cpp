// Opening, dropping and unloading lists in the Spelling Helper, its menu states, and the windows its menus
// open: the test options and the list editors.
#include "spelling/spellingwindow.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <limits>

#include "core/drillsession.h"
#include "core/listfiles.h"
#include "core/spellinglists.h"
#include "drill/testoptionsdialog.h"
#include "services/uitext.h"
#include "services/msgbox.h"
#include "services/settingsstore.h"
#include "spelling/wordlisteditor.h"
#include "spelling/mainwindowlink.h"
#include "widgets/accesskeys.h"
#include "widgets/listdrops.h"
#include "widgets/windowcaptions.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

void SpellingWindow::reportMissingFile(const QString& path)
{
    const QString text = translate(QStringLiteral("File not found")) + QStringLiteral(": '%1'");
    msgBox(this, text.arg(listFiles::fileNameOf(path)), translate(QStringLiteral("Error")), MsgButtons::Ok,
           MsgIcon::Error);
}

bool SpellingWindow::listCanBeRead(const QString& path)
{
    if (path.isEmpty())
        return false;
    const bool networkPath = path.startsWith(QLatin1String("\\\\"));
    if (networkPath)
        msgBox(this, translate(QStringLiteral("Cannot load a list from a network drive")),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
    else if (!listFiles::fileExists(path))
        reportMissingFile(path);
    else
        return true;
    return false;
}

bool SpellingWindow::openList(const QString& path)
{
    if (!listCanBeRead(path))
        return false;
    // Lists of any length open here, as in the main window; a count is an int there too.
    const spellingLists::WordCount count = spellingLists::countWords(path);
    if (!count.valid || count.words > std::numeric_limits<int>::max()) {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
        return false;
    }
    m_listDialog.FileName = path;
    m_singleList = count.kind == QLatin1String("Single");
    windowCaptions::setListCaption(this, translate(QStringLiteral("Spelling Helper")) + QStringLiteral(" - "),
                                   path);
    m_drill->openList(int(count.words));
    m_stats->showPairCount(count.words);
    settingsStore::saveLastListFolder(path); // the file dialogs start there from now on
    // The main window keeps in step: it holds the same two-column list, or none beside a single-column one.
    if (m_singleList)
        m_link.unloadList();
    else
        m_link.openList(path);
    return true;
}

void SpellingWindow::chooseList()
{
    const QString before = m_listDialog.FileName;
    // Cancelled, the dialog keeps the list's path: the list opens again, as in the main window.
    m_listDialog.ShowOpen(this);
    openList(std::exchange(m_listDialog.FileName, before));
}

void SpellingWindow::takeListFromMainWindow(const QString& path)
{
    showFromMainWindow();
    openList(path);
}

void SpellingWindow::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void SpellingWindow::dragMoveEvent(QDragMoveEvent* event)
{
    listDrops::acceptAsCopy(event, mnuOpenList->isEnabled());
}

void SpellingWindow::dropEvent(QDropEvent* event)
{
    // Only while no test runs, and only the first list of the files dropped.
    if (listDrops::acceptAsCopy(event, mnuOpenList->isEnabled()))
        openDroppedList(listDrops::listPath(event->mimeData()));
}

void SpellingWindow::openDroppedList(const QString& path)
{
    // Only a name that ends in ".txt" exactly; a list that opens is tested at once.
    if (!isTestRunning() && path.endsWith(QLatin1String(".txt"), Qt::CaseSensitive) && openList(path))
        startTest();
}

void SpellingWindow::applyPhase()
{
    // New List, Close and Show Translation stay available in every phase.
    const bool open = isListOpen();
    const bool running = isTestRunning();
    // The answer box takes typing ahead during the pause after a right answer; Guess waits for the word.
    guess->setEnabled(running);
    btnGuess->setEnabled(m_drill->isAsking());
    for (QAction* idle : {mnuOpenList, mnuListEditor})
        idle->setEnabled(!running);
    for (QAction* withList : {mnuStart, mnuTestOptions})
        withList->setEnabled(open && !running);
    mnuEnd->setEnabled(running);
    btnStartEnd->setEnabled(open);
    // Set only when it changes, so that the access key the button was given stays.
    const QString caption = accessKeys::withoutKey((running ? mnuEnd : mnuStart)->text());
    if (accessKeys::withoutKey(btnStartEnd->text()) != caption)
        btnStartEnd->setText(caption);
}

void SpellingWindow::unloadList()
{
    m_listDialog.FileName.clear();
    setWindowTitle(translate(QStringLiteral("Spelling Helper")));
    m_drill->unloadList();
    m_stats->showPairCount(0);
}

void SpellingWindow::editTestOptions()
{
    // The options are the main window's; the count they may not pass is this list's.
    TestOptions options = m_link.testOptions();
    TestOptionsDialog window(this, options, drillState().pairCount);
    if (window.exec() == QDialog::Accepted)
        m_link.setTestOptions(options);
    copyTestOptions();
}

void SpellingWindow::toggleTranslation()
{
    // The menu has ticked or cleared itself already: its state is the learner's choice.
    const bool show = mnuShowTranslation->isChecked();
    setShowTranslation(show);
    if (!show)
        lblGer1->hide();
    else if (m_drill->isAsking() && !m_testIsSingle && engDisplay->isVisible())
        lblGer1->show();
}

void SpellingWindow::editList()
{
    const QString path = m_listDialog.FileName;
    if (path.isEmpty()) {
        openSpellListEditor();
        return;
    }
    // A list that has gone, or was never a list, opens no editor: the learner is told, and stays here.
    if (!listFiles::fileExists(path)) {
        reportMissingFile(path);
        return;
    }
    const QString kind = listFiles::summarizeList(path).kind;
    if (kind == QLatin1String("Single")) {
        openSpellListEditor();
        m_link.unloadList();
    } else if (kind == QLatin1String("Double")) {
        hide();
        m_link.openListEditor(path);
    } else {
        msgBox(this, translate(QStringLiteral("Not a valid list")));
    }
}

void SpellingWindow::newWordList()
{
    // The list goes away under a running test: end it first, as End Test does.
    if (isTestRunning())
        m_drill->endTest();
    unloadList();
    openSpellListEditor();
}

void SpellingWindow::openSpellListEditor()
{
    hide();
    const QString path = m_listDialog.FileName;
    const bool singleOpen = isListOpen() && !path.isEmpty() && m_singleList;
    // Owned by the background window, as this window is; it hands its file back when it closes.
    auto* editor = new WordListEditor(parentWidget(), singleOpen ? path : QString(), m_editorLastList,
                                      m_link.largeText());
    connect(editor, &WordListEditor::listHandedBack, this, [this, editor](const QString& handedBack) {
        takeListFromEditor(handedBack, editor->lastListPath);
    });
    editor->showCentred();
}

void SpellingWindow::takeListFromEditor(const QString& path, const QString& editorLastList)
{
    m_editorLastList = editorLastList;
    openList(path);
    showAgain();
}
