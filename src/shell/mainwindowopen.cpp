// Opening, dropping and unloading lists, and the menu states of the main window.
#include "shell/mainwindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <QTimer>
#include <QWindow>

#include <limits>
#include <memory>
#include <random>
#include <utility>

#include "core/drillsession.h"
#include "core/listfiles.h"
#include "core/random.h"
#include "memory/memoryservice.h"
#include "services/msgbox.h"
#include "services/settingsstore.h"
#include "services/uitext.h"
#include "shell/recentlists.h"
#include "widgets/accesskeys.h"
#include "widgets/backgroundwork.h"
#include "widgets/windowcaptions.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

namespace {
// How long a list waits for its window to be painted before it is read anyway.
constexpr int firstPaintWait = 250;

// Calls back once, when the window is first exposed (mapped, and about to be painted).
class ExposeWatcher : public QObject
{
public:
    ExposeWatcher(QWindow* window, std::function<void()> exposed)
        : QObject(window), m_exposed(std::move(exposed))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_exposed)
            std::exchange(m_exposed, {})();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_exposed;
};
} // namespace

void MainWindow::reportMissingFile(const QString& path)
{
    msgBox(this,
           translate(QStringLiteral("File not found")) + QStringLiteral(": '") + listFiles::fileNameOf(path) +
               QLatin1Char('\''),
           translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
}

void MainWindow::refuseList()
{
    msgBox(this, translate(QStringLiteral("Not a valid list")));
}

bool MainWindow::listPathUsable(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (path.startsWith(QLatin1String("\\\\"))) {
        msgBox(this, translate(QStringLiteral("Cannot load a list from a network drive")),
               translate(QStringLiteral("Error")), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    if (!listFiles::fileExists(path)) {
        reportMissingFile(path);
        return false;
    }
    return true;
}

bool MainWindow::openList(const QString& path)
{
    if (!listPathUsable(path))
        return false;
    // Counting a big list takes a moment: the window is painted first (where a dialog was, say), and the
    // wait cursor says why it does not answer.
    if (isVisible())
        repaint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const listFiles::ListSummary summary = listFiles::summarizeList(path);
    QGuiApplication::restoreOverrideCursor();
    return acceptList(path, summary);
}

bool MainWindow::acceptList(const QString& path, const listFiles::ListSummary& summary)
{
    // Nothing changes unless the list opens: a refused file leaves the open list usable, path and count
    // included.
    if (!summary.readable) {
        refuseList();
        return false;
    }
    if (summary.kind != QLatin1String("Double")) {
        if (summary.kind == QLatin1String("Single")) {
            handOverSingleList(path);
        } else {
            refuseList();
        }
        return false;
    }
    if (!summary.pairsValid || summary.pairCount > std::numeric_limits<int>::max()) {
        refuseList();
        return false;
    }
    m_listDialog.FileName = path;
    windowCaptions::setListCaption(this, QStringLiteral("Lexomand - "), path);
    m_drill->openList(int(summary.pairCount));
    m_stats->showPairCount(summary.pairCount);
    askForDuePairs();
    recentLists::noteOpened(path);
    settingsStore::saveLastListFolder(path); // the file dialogs start there from now on
    return true;
}

bool MainWindow::isReadingList() const
{
    return !m_pendingRead.isEmpty() || (m_listReading && m_listReading->isRunning());
}

BackgroundWork* MainWindow::listReading()
{
    if (!m_listReading) {
        // Over the question: where the learner looks for what comes next.
        m_listReading = new BackgroundWork(engDisplay->parentWidget(), engDisplay->geometry());
        m_listReading->setObjectName(QStringLiteral("listReading"));
    }
    return m_listReading;
}

void MainWindow::openListAndStart(const QString& path)
{
    if (isReadingList())
        return;
    holdListInput(true);
    m_pendingRead = path;
    // The read waits for the window's first paint, so that the learner never looks at an empty frame. For a
    // window that is not mapped (minimised, or held back by the window manager) it begins after a moment.
    QWindow* handle = windowHandle();
    if (!isVisible() || !handle || handle->isExposed()) {
        beginPendingRead();
        return;
    }
    // The zero timer lets the paint that the exposure sets off happen first.
    m_exposeWatcher =
        new ExposeWatcher(handle, [this] { QTimer::singleShot(0, this, &MainWindow::beginPendingRead); });
    QTimer::singleShot(firstPaintWait, this, &MainWindow::beginPendingRead);
}

void MainWindow::beginPendingRead()
{
    if (m_pendingRead.isEmpty())
        return;
    delete m_exposeWatcher;
    readListInBackground(std::exchange(m_pendingRead, QString()));
}

void MainWindow::readListInBackground(const QString& path)
{
    auto giveUp = [this] {
        holdListInput(false);
        emit listReadFinished();
    };
    if (!listPathUsable(path)) {
        giveUp();
        return;
    }
    struct Read
    {
        listFiles::ListSummary summary;
        listFiles::PairColumns pairs;
    };
    auto read = std::make_shared<Read>();
    // The worker draws from its own generator, seeded here: the program's one generator is not shared
    // between threads.
    auto seeded = std::make_shared<std::mt19937_64>(quint64(rnd() * 0x1.0p53));
    const TestOptions options = testOptions();
    auto work = [read, seeded, options, path] {
        read->summary = listFiles::summarizeList(path);
        if (read->summary.readable && read->summary.kind == QLatin1String("Double") &&
            read->summary.pairsValid)
            read->pairs =
                drillSession::readTestColumns(path, options, drillSession::vocabularyDrill,
                                              [seeded] { return double((*seeded)() >> 11) * 0x1.0p-53; });
    };
    auto done = [this, read, path, giveUp] {
        holdListInput(false);
        if (!acceptList(path, read->summary)) {
            giveUp();
            return;
        }
        startTestWith(std::move(read->pairs));
        emit listReadFinished();
    };
    listReading()->setIndicatorText(translate(QStringLiteral("Reading the list...")));
    listReading()->indicator()->setGeometry(engDisplay->geometry()); // large text moves the question
    listReading()->start(std::move(work), std::move(done));
}

void MainWindow::holdListInput(bool hold)
{
    // While a list is read, nothing that acts on a list or a test may be used; the help, the display options
    // and Exit stay.
    m_holdingInput = hold;
    applyPhase();
}

void MainWindow::applyPhase()
{
    const bool open = isListOpen();
    const bool running = isTestRunning();
    const bool free = !m_holdingInput;
    // The answer box takes typing ahead during the pause after a right answer; Guess waits for the question.
    guess->setEnabled(running && free);
    btnGuess->setEnabled(m_drill->isAsking() && free);
    for (QAction* action : {mnuOpenList, mnuListEdit, mnuHighScores})
        action->setEnabled(!running && free);
    for (QAction* action : {mnuOpenWordFinder, mnuArticle, mnuStart, mnuSelectMode, mnuForgetList,
                            mnuFlashCards, mnuMultipleChoice})
        action->setEnabled(open && !running && free);
    // Review needs the memory as well; Progress shows every item's even without a list.
    mnuReviewDue->setEnabled(open && !running && free && MemoryService::instance());
    mnuProgress->setEnabled(!running && free && MemoryService::instance());
    mnuMemoryOptions->setEnabled(MemoryService::instance());
    mnuEnd->setEnabled(running && free);
    mnuSpellHelp->setEnabled(free);
    mnuMode->menuAction()->setEnabled(!running);
    btnStartEnd->setEnabled(open && free);
    // Set only when it changes, so that the access key the button was given stays.
    const QString caption = accessKeys::withoutKey(running ? mnuEnd->text() : mnuStart->text());
    if (accessKeys::withoutKey(btnStartEnd->text()) != caption)
        btnStartEnd->setText(caption);
}

void MainWindow::handOverSingleList(const QString& path)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&MainWindow::singleListOpened))) {
        // Once this window's open has ended, so that the Spelling Helper finds it as it was.
        QMetaObject::invokeMethod(
            this, [this, path] { emit singleListOpened(path); }, Qt::QueuedConnection);
        return;
    }
    // Single-column lists are drilled in the Spelling Helper; until it is installed, say what the file is.
    msgBox(this, translate(QStringLiteral("Single List")), translate(QStringLiteral("Spelling Helper")));
}

void MainWindow::chooseList()
{
    // Cancelled, the dialog keeps the open list's path, and that list opens again.
    const QString before = m_listDialog.FileName;
    m_listDialog.ShowOpen(this);
    openList(std::exchange(m_listDialog.FileName, before));
}

void MainWindow::unloadList()
{
    m_listDialog.FileName.clear();
    setWindowTitle(QStringLiteral("Lexomand"));
    m_lastScore = 0;
    m_drill->unloadList();
    m_stats->showPairCount(0);
    m_stats->showDue(std::nullopt);
    m_dueRequest = 0;
}
