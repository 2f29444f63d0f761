#pragma once

#include <QDateTime>
#include <QVariantList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/answergrade.h"
#include "core/fsrs.h"
#include "core/memoryitem.h"

class QSqlError;
class QSqlQuery;

// The learner's memory in one SQLite file (Qt SQL's QSQLITE driver): the items recalled, every answer given
// to them, and each item's schedule. Synchronous and owned by one thread: the program keeps it on a worker
// thread (MemoryService) so that no step of it ever waits on the window's thread. Days are the learner's
// calendar days as Julian day numbers (QDate::toJulianDay); times are UTC.
namespace memory {

// The schema this build writes; a file with a higher user_version was written by a newer Lexomand.
inline constexpr int schemaVersion = 1;

// A right answer counts as known once its stability reaches this many days.
inline constexpr double knownStability = 21.0;

enum class OpenResult {
    Opened,
    NewerVersion, // written by a newer version: refused, never written
    Corrupt,      // not a database, or damaged: may be moved aside (moveAside) and begun anew
    Failed,       // any other reason (no folder, read-only, locked too long, full disk): see errorText
};

// One answer as the drill saw it.
struct Answer
{
    memoryItem::Key key; // normalised (memoryItem::normalized)
    memoryItem::Drill drill = memoryItem::Drill::Vocabulary;
    QDateTime at;   // when it was given, UTC
    qint64 day = 0; // the learner's calendar day at that moment
    answerGrade::Facts facts;
    std::optional<fsrs::Grade> givenGrade; // a grade the learner gave (flash cards); else derived from facts
};

// What recording an answer did.
struct Recorded
{
    bool graded = false; // false for a repeat of an item already graded that day: logged only
    fsrs::Grade grade = fsrs::Grade::Again;
    fsrs::State state; // the item's state afterwards
    qint64 dueDay = 0; // the item's due day afterwards
};

// The memory of one list's items, each named by its index in the list's fingerprints.
struct ListMemory
{
    // Items due today or overdue, by retrievability now, lowest first: (index, retrievability).
    std::vector<std::pair<int, double>> due;
    // Never answered, in list order, at most the new-item allowance left for today.
    std::vector<int> fresh;
    int freshTotal = 0;               // never answered, in all
    int introducedToday = 0;          // first answered today (they count against the daily allowance)
    int learning = 0;                 // answered, stability below knownStability
    int known = 0;                    // answered, stability at least knownStability
    std::optional<qint64> nextDueDay; // the earliest due day after today
};

struct DayReviews
{
    int right = 0;
    int wrong = 0;
};

// The figures the Progress window draws, for one list's items or for all items.
struct Progress
{
    qint64 today = 0;
    std::array<DayReviews, 30> lastDays{}; // [29] is today, [0] is 29 days ago; every answer logged
    std::array<int, 30> dueDays{};         // [0] is due today or overdue, [i] due today + i
    int fresh = 0;                         // a list's never-answered items (0 for all items)
    int learning = 0;
    int known = 0;
    // Of the graded answers of the last 30 days that came at least one day after the item's last review,
    // the share that were right; none without such answers.
    std::optional<double> retention;
    int retentionReviews = 0;
};

class MemoryStore
{
public:
    // connectionName must be unique in the process (one per thread that holds a store).
    MemoryStore(QString path, QString connectionName);
    ~MemoryStore();
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    // The file the learner's memory lives in: $XDG_DATA_HOME/lexomand/memory.sqlite
    // (QStandardPaths::GenericDataLocation).
    static QString defaultPath();

    // Opens or creates the file and its folder, migrates an older schema forward (WAL journal, foreign keys
    // on, a busy timeout of a few seconds for another instance's transaction).
    OpenResult open();
    bool isOpen() const;
    void close();
    const QString& path() const { return m_path; }
    // Why the last step failed, in words for the learner (SQLite's or the system's reason).
    QString errorText() const { return m_error; }
    // Whether the last failure came from a damaged file, or one that is no database: it may be moved aside.
    bool isCorrupt() const { return m_corrupt; }

    // Moves a corrupt file (and its -wal and -shm) aside to "<path>.corrupt-<yyyy-MM-dd>" (a number added
    // when that exists) and opens a new one.
    OpenResult moveAside();

    // Appends the answer to the log and, for the first answer to its item on its day, grades it and updates
    // the item's schedule; the item is created on its first answer. One short transaction. Nothing on
    // failure (see errorText).
    std::optional<Recorded> record(const Answer& answer, const fsrs::Parameters& parameters);

    // The learner's recent right-answer times, for the slowness rule.
    answerGrade::SpeedRecord recentSpeeds();

    // The memory of a list's items of one kind, named by fingerprint (memoryItem::fingerprint), at `now`.
    // newPerDay: the daily allowance of new items for this list.
    std::optional<ListMemory> listMemory(const std::vector<qint64>& fingerprints, memoryItem::Kind kind,
                                         const QDateTime& now, qint64 today, int newPerDay);

    // The Progress window's figures for these items (all items when fingerprints is null).
    std::optional<Progress> progress(const std::vector<qint64>* fingerprints, memoryItem::Kind kind,
                                     qint64 today);

    // Forgets these items (their schedule and their answers). The number forgotten, none on failure.
    std::optional<int> forget(const std::vector<qint64>& fingerprints, memoryItem::Kind kind);

private:
    struct Statements;
    class Transaction;

    OpenResult openFile();
    OpenResult prepareFile();
    OpenResult migrate();
    // Notes a failed step: its reason, and whether it came from a damaged file. Always false.
    bool fail(const QSqlError& error);
    bool fail(const QString& reason);
    // The result of a failed opening: Corrupt for a damaged file, else Failed.
    OpenResult failure(const QSqlError& error);
    OpenResult failure() const;
    OpenResult newerVersion(int version);
    bool run(QSqlQuery& query);
    bool prepare(QSqlQuery& query, const QString& sql);
    // Calls visit(position, first, second) for each list position whose fingerprint names an item of the
    // kind, with the one or two integer columns "SELECT fingerprint, <columns> FROM items" read of that item
    // (the columns' values bound first).
    using ItemVisitor = std::function<void(int, qint64, qint64)>;
    bool visitListItems(const std::vector<qint64>& fingerprints, memoryItem::Kind kind,
                        const QString& columns, const QVariantList& values, const ItemVisitor& visit);

    QString m_path;
    QString m_connection;
    QString m_error;
    bool m_open = false;
    bool m_corrupt = false;
    std::unique_ptr<Statements> m_statements; // prepared once, kept while the file is open
    answerGrade::SpeedRecord m_speeds;
};
} // namespace memory
