// The learner's memory of answers in the main window: recording, the pairs due, Review Due Words, the
// Progress window, forgetting a list, and what the memory has to tell.
#include "shell/mainwindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QLocale>

#include "core/largeblocks.h"
#include "drill/memoryoptionsdialog.h"
#include "drill/progressbackend.h"
#include "drill/progressmodule.h"
#include "memory/memoryservice.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/statisticspanels.h"

using uiText::translate;

// The service answers by signal, so what the other methods here ask for comes back through these
// connections, not as return values. Call it once per service: a second call would connect the
// lambdas again, and each message would appear twice.
void MainWindow::attachMemory(MemoryService* memory)
{
    connect(memory, &MemoryService::failed, this, [this](const QString& path, const QString& reason) {
        msgBox(this, translate(QStringLiteral("mem_cannot_keep")).arg(path, reason), QString(),
               MsgButtons::Ok, MsgIcon::Warning);
    });
    connect(memory, &MemoryService::corruptFound, this,
            [this, memory](const QString& path, const QString& reason) {
                // The file is moved aside only on a Yes; with any other answer it stays where it
                // is.
                if (msgBox(this, translate(QStringLiteral("mem_corrupt")).arg(path, reason), QString(),
                           MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes)
                    memory->moveAsideCorrupt();
            });
    connect(memory, &MemoryService::listReviewReady, this, &MainWindow::showListReview);
    connect(memory, &MemoryService::progressReady, this,
            [this](const std::optional<memory::Progress>& ofList, const memory::Progress& all) {
                ProgressBackend* progress = progressModule::backend();
                if (!progress) {
                    msgBox(this, translate(QStringLiteral("mem_no_progress")).arg(progressModule::problem()),
                           QString(), MsgButtons::Ok, MsgIcon::Warning);
                    return;
                }
                // The window is made when the first figures arrive, then filled again and brought
                // forward for later ones.
                if (!m_progress)
                    m_progress = progress->createWindow(this, &uiText::translate);
                progress->showFigures(m_progress, ofList, all);
                m_progress->show();
                m_progress->raise();
                m_progress->activateWindow();
            });
    connect(memory, &MemoryService::forgotten, this, [this](int items) {
        msgBox(this, translate(QStringLiteral("mem_forgotten")).arg(items));
        askForDuePairs();
    });
    // The review, progress and memory entries are enabled only while MemoryService::instance()
    // exists, so the menu states are worked out again here.
    applyPhase();
}

// Without a memory the answer is simply not recorded, and the test goes on.
void MainWindow::recordAnswer(const BookedAnswer& answer)
{
    if (MemoryService* memory = MemoryService::instance())
        memory->record(memoryItem::Kind::Pair, memoryItem::Drill::Vocabulary, answer);
}

// Only the request's number is kept; the count arrives in showListReview. A newer request replaces
// the number, so a late reply for the earlier direction no longer matches and leaves the panel
// alone.
void MainWindow::askForDuePairs()
{
    MemoryService* memory = MemoryService::instance();
    if (!memory || !isListOpen())
        return;
    m_dueRequest = memory->requestListReview(m_listDialog.FileName, testOptions().direction);
}

// The held input and the wait cursor last until showListReview gets the reply with this number.
// The number is stored after the call returns, so the reply has to come later, not from within the
// call.
void MainWindow::reviewDueWords()
{
    MemoryService* memory = MemoryService::instance();
    if (!memory || !isListOpen() || isTestRunning())
        return;
    // Nothing that acts on the list until the memory has chosen the pairs.
    holdListInput(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_reviewRequest = memory->requestListReview(m_listDialog.FileName, testOptions().direction);
}

void MainWindow::showListReview(quint64 request, const ListReview& review)
{
    // Another list may have been opened, or this one unloaded, while the memory was working.
    const bool current = review.path == m_listDialog.FileName && isListOpen();
    // The memory read the whole list on its thread for this; what that thread's allocator kept of it goes
    // back to the system.
    releaseFreedMemory();
    if (request == m_dueRequest || request == m_reviewRequest) {
        if (current)
            m_stats->showDue(review.known ? std::optional<int>(review.due) : std::nullopt);
    }
    // A reply that only brings the count ends here: the hold and the cursor belong to the review
    // request.
    if (request != m_reviewRequest)
        return;
    // The wait is undone even when the list has changed; only the test is then left out. It comes
    // before startReview, which may open a message box that needs the normal cursor.
    m_reviewRequest = 0;
    QGuiApplication::restoreOverrideCursor();
    holdListInput(false);
    if (current)
        startReview(review);
}

void MainWindow::startReview(const ListReview& review)
{
    if (!review.known) {
        msgBox(this, translate(QStringLiteral("mem_unavailable")), QString(), MsgButtons::Ok,
               MsgIcon::Warning);
        return;
    }
    if (review.firstColumn.isEmpty()) {
        const QString next = review.nextReview ? QLocale().toString(*review.nextReview, QLocale::ShortFormat)
                                               : translate(QStringLiteral("mem_no_next"));
        msgBox(this, translate(QStringLiteral("mem_nothing_due")).arg(next).arg(review.freshLeft));
        return;
    }
    // The pairs come in the memory's order, every one of them; the learner's options return after the test.
    TestOptions options = testOptions();
    // Saved before the changes below, so that the learner's own choices are what comes back.
    m_optionsBeforeReview = options;
    options.random = false;
    options.allPairs = true;
    if (options.direction == Direction::Mixed) // the memory has turned each pair the way it is due
        options.direction = Direction::Normal;
    // The drill must have these options before the test starts: with random still on, for
    // instance, the memory's order would not be asked for.
    setTestOptions(options);
    m_drill->startTest(review.firstColumn, review.secondColumn, review.turned);
}

// With no list open the path is empty, and the reply may come without figures for a list.
void MainWindow::openProgress()
{
    if (MemoryService* memory = MemoryService::instance())
        memory->requestProgress(isListOpen() ? m_listDialog.FileName : QString(), testOptions().direction);
}

void MainWindow::forgetListProgress()
{
    MemoryService* memory = MemoryService::instance();
    if (!memory || !isListOpen() || isTestRunning())
        return;
    if (msgBox(this, translate(QStringLiteral("mem_forget_question")), QString(), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return;
    // The forgotten signal brings the number of items, which is then shown, and the due count is
    // asked for again.
    memory->forgetList(m_listDialog.FileName);
}

void MainWindow::editMemoryOptions()
{
    MemoryService* memory = MemoryService::instance();
    if (!memory)
        return;
    MemoryOptionsDialog dialog(this, memory->options());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A cancelled dialog never gets here, so the memory's options change only on acceptance.
    memory->setOptions(dialog.options());
    askForDuePairs();
}
