#include "memory/memorystore.h"
#include "memory/memoryschema.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace memory {

namespace {
// SQLite's result codes for a damaged file and for a file that is not a database.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;
constexpr int sqliteBusy = 5;
// Another instance's transaction is short: waiting this long for it is enough, and never a freeze.
constexpr int busyTimeoutMs = 3000;
// The learner's speeds come from the newest right answers: this many at most, among this many newest answers.
constexpr int speedAnswers = 4000;
constexpr int speedWindow = 20000;

// An extended result code keeps the primary one in its low byte.
int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : -1;
}

bool isCorruption(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

// Switching the journal mode needs the file to itself, and SQLite then fails at once instead of calling the
// busy handler: two instances opening a new file together would see "database is locked". Wait as the busy
// timeout would.
bool execWaitingForLock(QSqlQuery& query, const QString& sql)
{
    const QDeadlineTimer deadline(busyTimeoutMs);
    while (!query.exec(sql)) {
        if (primaryCode(query.lastError()) != sqliteBusy || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Makes the folder and its parents. QDir::mkpath tells only that it failed: the first part of the path that
// is no folder gives the system's reason, either because it is a file or because making it fails.
bool makeFolder(const QString& folder, QString* reason)
{
    if (QDir().mkpath(folder))
        return true;
    QString at;
    for (const QString& part : QDir::cleanPath(folder).split('/', Qt::SkipEmptyParts)) {
        at += '/' + part;
        const QFileInfo info(at);
        if (info.isDir())
            continue;
        const int error =
            info.exists() ? ENOTDIR : (::mkdir(QFile::encodeName(at).constData(), 0777) == 0 ? 0 : errno);
        if (error != 0) {
            *reason = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(at), qt_error_string(error));
            return false;
        }
    }
    return true; // made meanwhile, by another instance
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}
} // namespace

// Every statement of a recorded answer, prepared once: recording is then a few steps of SQLite alone.
struct MemoryStore::Statements
{
    explicit Statements(const QSqlDatabase& db)
        : begin(db), commit(db), rollback(db), find(db), insertItem(db), updateItem(db), insertReview(db)
    {
        // Forward only: a query that may go back keeps every row it read.
        find.setForwardOnly(true);
    }
    QSqlQuery begin, commit, rollback, find, insertItem, updateItem, insertReview;
};

// A write transaction, rolled back unless committed. IMMEDIATE takes the write lock at once, waiting for
// another instance's transaction, rather than failing at the first write when the other one holds it.
class MemoryStore::Transaction
{
public:
    explicit Transaction(MemoryStore& store) : m_store(store) {}
    ~Transaction()
    {
        if (m_begun && !m_committed)
            m_store.m_statements->rollback.exec(); // after a failure SQLite may have rolled back already
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool begin() { return m_begun = m_store.run(m_store.m_statements->begin); }
    bool commit() { return m_committed = m_store.run(m_store.m_statements->commit); }

private:
    MemoryStore& m_store;
    bool m_begun = false;
    bool m_committed = false;
};

MemoryStore::MemoryStore(QString path, QString connectionName)
    : m_path(std::move(path)), m_connection(std::move(connectionName))
{
}

MemoryStore::~MemoryStore()
{
    close();
}

QString MemoryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lexomand/memory.sqlite");
}

OpenResult MemoryStore::open()
{
    close();
    m_error.clear();
    m_corrupt = false;
    const OpenResult result = openFile();
    if (result != OpenResult::Opened)
        close(); // the reason stays for errorText()
    return result;
}

OpenResult MemoryStore::openFile()
{
    if (!makeFolder(QFileInfo(m_path).absolutePath(), &m_error))
        return OpenResult::Failed;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        return failure(db.lastError());
    m_statements = std::make_unique<Statements>(db);
    const OpenResult prepared = prepareFile();
    if (prepared != OpenResult::Opened)
        return prepared;
    m_open = true;
    m_speeds = recentSpeeds();
    return m_error.isEmpty() ? OpenResult::Opened : failure();
}

// Checks the version before anything is written: a newer file stays as it is, journal mode included.
OpenResult MemoryStore::prepareFile()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    if (version > schemaVersion)
        return newerVersion(version);
    // With WAL a crash loses at most the last transaction, and NORMAL then syncs at checkpoints only.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
        if (!execWaitingForLock(query, QString::fromLatin1(pragma)))
            return failure(query.lastError());
        query.finish();
    }
    Statements& s = *m_statements;
    if (!prepare(s.begin, QStringLiteral("BEGIN IMMEDIATE")) ||
        !prepare(s.commit, QStringLiteral("COMMIT")) || !prepare(s.rollback, QStringLiteral("ROLLBACK")))
        return failure();
    if (version < schemaVersion) {
        const OpenResult migrated = migrate();
        if (migrated != OpenResult::Opened)
            return migrated;
    }
    const bool prepared =
        prepare(s.find, QStringLiteral("SELECT id, prompt, answer, difficulty, stability, last_day, due_day, "
                                       "reps, lapses FROM items WHERE kind = ? AND fingerprint = ?")) &&
        prepare(s.insertItem,
                QStringLiteral("INSERT INTO items (kind, fingerprint, prompt, answer, difficulty, stability, "
                               "first_day, last_day, last_at, due_day, reps, lapses) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
        prepare(s.updateItem,
                QStringLiteral("UPDATE items SET difficulty = ?, stability = ?, last_day = ?, "
                               "last_at = ?, due_day = ?, reps = ?, lapses = ? WHERE id = ?")) &&
        prepare(s.insertReview,
                QStringLiteral("INSERT INTO reviews (item, kind, at, day, grade, right, ms, drill, elapsed) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!prepared)
        return failure();
    return OpenResult::Opened;
}

// Brings the file to this build's schema in one transaction. The version is read again inside it: another
// instance may have made the file since it was first read.
OpenResult MemoryStore::migrate()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    Transaction transaction(*this);
    if (!transaction.begin())
        return failure();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    if (version > schemaVersion)
        return newerVersion(version);
    for (int from = version; from < schemaVersion; ++from) {
        for (const QString& statement : memorySchema::step(from)) {
            if (!query.exec(statement))
                return failure(query.lastError());
        }
    }
    // A pragma takes no bound value; the version is this build's own constant.
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion)))
        return failure(query.lastError());
    return transaction.commit() ? OpenResult::Opened : failure();
}

bool MemoryStore::isOpen() const
{
    return m_open;
}

void MemoryStore::close()
{
    m_open = false;
    m_statements.reset(); // every query goes before its connection
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

OpenResult MemoryStore::moveAside()
{
    close();
    m_error.clear();
    m_corrupt = false;
    const QString stem = m_path + QStringLiteral(".corrupt-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = stem;
    for (int n = 2; exists(target) || exists(target + "-wal") || exists(target + "-shm"); ++n)
        target = stem + '-' + QString::number(n);
    // The journal goes with its file: left behind, it would be read into the new one.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(m_path + suffix);
        if (file.exists() && !file.rename(target + suffix)) {
            fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path + suffix), file.errorString()));
            return OpenResult::Failed;
        }
    }
    return open();
}

std::optional<Recorded> MemoryStore::record(const Answer& answer, const fsrs::Parameters& parameters)
{
    if (!m_open) {
        fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
        return std::nullopt;
    }
    Statements& s = *m_statements;
    const memoryItem::Key& key = answer.key;
    const qint64 fingerprint = memoryItem::fingerprint(key);
    Transaction transaction(*this);
    if (!transaction.begin())
        return std::nullopt;

    // The fingerprint finds the item; its texts make sure it is this one.
    s.find.bindValue(0, int(key.kind));
    s.find.bindValue(1, fingerprint);
    if (!run(s.find))
        return std::nullopt;
    std::optional<qint64> id;
    fsrs::State state;
    qint64 lastDay = 0;
    qint64 dueDay = 0;
    int reps = 0;
    int lapses = 0;
    while (s.find.next()) {
        if (s.find.value(1).toString() == key.prompt && s.find.value(2).toString() == key.answer) {
            id = s.find.value(0).toLongLong();
            state = {s.find.value(3).toDouble(), s.find.value(4).toDouble()};
            lastDay = s.find.value(5).toLongLong();
            dueDay = s.find.value(6).toLongLong();
            reps = s.find.value(7).toInt();
            lapses = s.find.value(8).toInt();
            break;
        }
    }
    const QSqlError findError = s.find.lastError();
    s.find.finish();
    if (findError.isValid()) {
        fail(findError);
        return std::nullopt;
    }

    Recorded recorded;
    recorded.grade = answer.givenGrade ? *answer.givenGrade : answerGrade::grade(answer.facts, m_speeds);
    QVariant elapsed; // NULL for an item's first answer
    if (!id) {
        recorded.graded = true;
        state = fsrs::initialState(recorded.grade, parameters);
        dueDay = answer.day + fsrs::intervalDays(state.stability, parameters);
        const QVariantList values{int(key.kind),
                                  fingerprint,
                                  key.prompt,
                                  key.answer,
                                  state.difficulty,
                                  state.stability,
                                  answer.day,
                                  answer.day,
                                  answer.at.toMSecsSinceEpoch(),
                                  dueDay,
                                  1,
                                  0};
        for (int i = 0; i < values.size(); ++i)
            s.insertItem.bindValue(i, values[i]);
        if (!run(s.insertItem))
            return std::nullopt;
        id = s.insertItem.lastInsertId().toLongLong();
    } else if (answer.day <= lastDay) {
        // A repeat on the day of the item's last grade (or a day before it, after the clock went back) is
        // logged only: the schedule was set by the first answer of the day.
        recorded.graded = false;
        elapsed = qint64(0);
    } else {
        recorded.graded = true;
        const qint64 days = answer.day - lastDay;
        elapsed = days;
        state = fsrs::nextState(state, double(days), recorded.grade, parameters);
        dueDay = answer.day + fsrs::intervalDays(state.stability, parameters);
        const QVariantList values{state.difficulty,
                                  state.stability,
                                  answer.day,
                                  answer.at.toMSecsSinceEpoch(),
                                  dueDay,
                                  reps + 1,
                                  lapses + (recorded.grade == fsrs::Grade::Again ? 1 : 0),
                                  *id};
        for (int i = 0; i < values.size(); ++i)
            s.updateItem.bindValue(i, values[i]);
        if (!run(s.updateItem))
            return std::nullopt;
    }
    const QVariantList review{*id,
                              int(key.kind),
                              answer.at.toMSecsSinceEpoch(),
                              answer.day,
                              recorded.graded ? int(recorded.grade) : 0,
                              answer.facts.right ? 1 : 0,
                              answer.facts.milliseconds,
                              int(answer.drill),
                              elapsed};
    for (int i = 0; i < review.size(); ++i)
        s.insertReview.bindValue(i, review[i]);
    if (!run(s.insertReview) || !transaction.commit())
        return std::nullopt;

    if (recorded.graded && answer.facts.right)
        m_speeds.add(answer.facts.answerLength, answer.facts.milliseconds);
    recorded.state = state;
    recorded.dueDay = dueDay;
    return recorded;
}

answerGrade::SpeedRecord MemoryStore::recentSpeeds()
{
    answerGrade::SpeedRecord speeds;
    if (!m_open) {
        fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
        return speeds;
    }
    // Newest first by id, within the newest answers only, so that a long log is never read through.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!prepare(query,
                 QStringLiteral("SELECT r.ms, length(i.answer) FROM reviews r JOIN items i ON i.id = r.item "
                                "WHERE r.id > (SELECT coalesce(max(id), 0) FROM reviews) - ? "
                                "AND r.grade > 0 AND r.right = 1 ORDER BY r.id DESC LIMIT ?")))
        return speeds;
    query.bindValue(0, speedWindow);
    query.bindValue(1, speedAnswers);
    if (!run(query))
        return speeds;
    std::vector<std::pair<int, qint64>> newestFirst;
    while (query.next())
        newestFirst.emplace_back(query.value(1).toInt(), query.value(0).toLongLong());
    if (query.lastError().isValid()) {
        fail(query.lastError());
        return speeds;
    }
    // Oldest first, so that the record keeps the newest of each group.
    for (auto at = newestFirst.rbegin(); at != newestFirst.rend(); ++at)
        speeds.add(at->first, at->second);
    return speeds;
}

std::optional<int> MemoryStore::forget(const std::vector<qint64>& fingerprints, memoryItem::Kind kind)
{
    if (!m_open) {
        fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
        return std::nullopt;
    }
    Transaction transaction(*this);
    if (!transaction.begin())
        return std::nullopt;
    QSqlQuery remove(QSqlDatabase::database(m_connection, false));
    // The answers go with their items (ON DELETE CASCADE).
    if (!prepare(remove, QStringLiteral("DELETE FROM items WHERE kind = ? AND fingerprint = ?")))
        return std::nullopt;
    std::vector<qint64> unique = fingerprints;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    int forgotten = 0;
    for (const qint64 fingerprint : unique) {
        remove.bindValue(0, int(kind));
        remove.bindValue(1, fingerprint);
        if (!run(remove))
            return std::nullopt;
        forgotten += remove.numRowsAffected();
    }
    if (!transaction.commit())
        return std::nullopt;
    return forgotten;
}

bool MemoryStore::fail(const QSqlError& error)
{
    m_corrupt = isCorruption(error);
    // SQLite's reason ("database or disk is full") with the file it concerns.
    m_error =
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path),
                                     error.databaseText().isEmpty() ? error.text() : error.databaseText());
    return false;
}

bool MemoryStore::fail(const QString& reason)
{
    m_corrupt = false;
    m_error = reason;
    return false;
}

OpenResult MemoryStore::newerVersion(int version)
{
    fail(QStringLiteral("%1: written by a newer version of Lexomand (schema %2)")
             .arg(QDir::toNativeSeparators(m_path))
             .arg(version));
    return OpenResult::NewerVersion;
}

OpenResult MemoryStore::failure(const QSqlError& error)
{
    fail(error);
    return failure();
}

OpenResult MemoryStore::failure() const
{
    return m_corrupt ? OpenResult::Corrupt : OpenResult::Failed;
}

bool MemoryStore::run(QSqlQuery& query)
{
    return query.exec() || fail(query.lastError());
}

bool MemoryStore::prepare(QSqlQuery& query, const QString& sql)
{
    return query.prepare(sql) || fail(query.lastError());
}
} // namespace memory
