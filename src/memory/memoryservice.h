#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/drillcontroller.h"
#include "core/drillstate.h"
#include "memory/memoryoptions.h"
#include "memory/memorystore.h"

class QThread;

// What Review Due Words asks of a list, and what the main window shows of it.
struct ListReview
{
    QString path;
    Direction direction = Direction::Normal;
    bool known = false; // the list was read and the memory answered
    // The pairs to ask, in the list's columns (first, second): due ones by retrievability, lowest first,
    // then the new ones the day's allowance leaves, in list order. In the mixed direction a pair due the
    // other way round comes turned (its second column first), to be asked the usual way.
    QStringList firstColumn;
    QStringList secondColumn;
    std::vector<bool> turned;        // the pairs that come turned, by their place
    int due = 0;                     // pairs due today or overdue
    int freshLeft = 0;               // new pairs that may still come today
    std::optional<QDate> nextReview; // the first day after today with a pair due
};

// The learner's memory as the windows use it: a MemoryStore on a thread of its own, so that nothing the
// drill does ever waits for the file. Answers are posted and recorded in order; questions about lists come
// back as signals. The file is opened on first use (after the first paint, when the program starts it).
// When it cannot be opened or written the drill goes on, and failed() says why once a run.
class MemoryService : public QObject
{
    Q_OBJECT

public:
    explicit MemoryService(const QString& path, QObject* parent = nullptr);
    ~MemoryService() override;

    // The program's one service; none until the program installs one (windows built alone record nothing).
    static MemoryService* instance();
    static void install(MemoryService* service);

    // "Now" for every answer and question; tests move the clock.
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);
    static QDateTime now();
    // The learner's calendar day of a moment, as the store counts days.
    static qint64 dayOf(const QDateTime& moment);

    const QString& path() const { return m_path; }
    const memoryOptions::Options& options() const { return m_options; }
    // Saved in the settings file as well.
    void setOptions(const memoryOptions::Options& options);

    // Starts the thread that holds the file; what was asked before waits for it.
    void start();

    // Records an answer of a drill (nothing when the learner chose not to be remembered).
    void record(memoryItem::Kind kind, memoryItem::Drill drill, const QString& prompt, const QString& answer,
                const answerGrade::Facts& facts, std::optional<fsrs::Grade> givenGrade = std::nullopt);

    // The same for an answer the drill booked.
    void record(memoryItem::Kind kind, memoryItem::Drill drill, const BookedAnswer& answer);

    // Reads the list and asks the memory about its pairs in the direction asked: listReviewReady follows.
    // Returns the request's number.
    quint64 requestListReview(const QString& path, Direction direction);
    // The Progress window's figures for the list (none without a path) and for all items: progressReady.
    void requestProgress(const QString& path, Direction direction);
    // Forgets the list's pairs in both directions: forgotten follows with how many items went.
    void forgetList(const QString& path);
    // After the learner agreed: the damaged file is moved aside and a new one begun.
    void moveAsideCorrupt();

    // Starts the thread if need be and waits until it has done everything asked so far, with the signals it
    // owes delivered.
    void waitUntilIdle();

signals:
    // The memory cannot be kept (the file named, and why); said once a run.
    void failed(const QString& path, const QString& reason);
    // The file is damaged; moveAsideCorrupt() after the learner agrees.
    void corruptFound(const QString& path, const QString& reason);
    void listReviewReady(quint64 request, const ListReview& review);
    void progressReady(const std::optional<memory::Progress>& list, const memory::Progress& all);
    void forgotten(int items);
    // An answer is in the file (graded or only logged).
    void answerRecorded(const memory::Recorded& recorded);

private:
    class Worker;
    void post(std::function<void(Worker&)> work);
    void report(std::function<void()> toTell);
    void tellFailure(const QString& path, const QString& reason);

    QString m_path;
    memoryOptions::Options m_options;
    QThread* m_thread;
    std::unique_ptr<Worker> m_worker; // lives on m_thread
    bool m_told = false;              // failed() was emitted this run
};
