// What the memory knows of a list, and the Progress window's figures: reads only, over many items at once.
#include "memory/memorystore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace memory {

namespace {
// A lookup by fingerprint costs about as much as reading this many items in one pass: a list that is a
// small part of the memory is looked up item by item, a larger one read with every item of its kind.
constexpr qint64 lookupsPerScan = 16;
constexpr qint64 msPerDay = 24 * 60 * 60 * 1000;
constexpr int progressDays = 30;
} // namespace

// What a list needs of one item; id 0 when the fingerprint names none.
struct MemoryStore::Entry
{
    qint64 id = 0;
    qint64 dueDay = 0;
    qint64 firstDay = 0;
    qint64 lastAt = 0;
    double stability = 0;
};

std::optional<QHash<qint64, MemoryStore::Entry>> MemoryStore::entries(const std::vector<qint64>& fingerprints,
                                                                      memoryItem::Kind kind)
{
    if (!m_open) {
        fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
        return std::nullopt;
    }
    QHash<qint64, Entry> found;
    found.reserve(qsizetype(fingerprints.size()));
    for (const qint64 fingerprint : fingerprints)
        found.insert(fingerprint, Entry{});
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The largest id bounds the number of items, and SQLite finds it without counting.
    if (!query.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM items")) || !query.next()) {
        fail(query.lastError());
        return std::nullopt;
    }
    const qint64 items = query.value(0).toLongLong();
    query.finish();
    const auto take = [](const QSqlQuery& row, int first, Entry& entry) {
        entry = {row.value(first).toLongLong(), row.value(first + 1).toLongLong(),
                 row.value(first + 2).toLongLong(), row.value(first + 3).toLongLong(),
                 row.value(first + 4).toDouble()};
    };
    // Two items may share a fingerprint (their texts differ); a list's position names the first.
    if (qint64(found.size()) * lookupsPerScan < items) {
        if (!prepare(query, QStringLiteral("SELECT id, due_day, first_day, last_at, stability FROM items "
                                           "WHERE kind = ? AND fingerprint = ? ORDER BY id LIMIT 1")))
            return std::nullopt;
        for (auto at = found.begin(); at != found.end(); ++at) {
            query.bindValue(0, int(kind));
            query.bindValue(1, at.key());
            if (!run(query))
                return std::nullopt;
            if (query.next())
                take(query, 0, at.value());
            query.finish();
        }
    } else {
        // One pass over the table: through the index it would visit the rows in fingerprint order, at random.
        if (!prepare(query, QStringLiteral("SELECT fingerprint, id, due_day, first_day, last_at, stability "
                                           "FROM items NOT INDEXED WHERE kind = ? ORDER BY id")))
            return std::nullopt;
        query.bindValue(0, int(kind));
        if (!run(query))
            return std::nullopt;
        while (query.next()) {
            const auto at = found.find(query.value(0).toLongLong());
            if (at != found.end() && at->id == 0)
                take(query, 1, at.value());
        }
    }
    if (query.lastError().isValid()) {
        fail(query.lastError());
        return std::nullopt;
    }
    return found;
}

std::optional<ListMemory> MemoryStore::listMemory(const std::vector<qint64>& fingerprints,
                                                  memoryItem::Kind kind, const QDateTime& now, qint64 today,
                                                  int newPerDay)
{
    const auto found = entries(fingerprints, kind);
    if (!found)
        return std::nullopt;
    ListMemory memory;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    for (int index = 0; index < int(fingerprints.size()); ++index) {
        const Entry& entry = *found->constFind(fingerprints[size_t(index)]);
        if (entry.id == 0) {
            ++memory.freshTotal;
            if (int(memory.fresh.size()) < newPerDay)
                memory.fresh.push_back(index);
            continue;
        }
        if (entry.firstDay == today)
            ++memory.introducedToday;
        ++(entry.stability >= knownStability ? memory.known : memory.learning);
        if (entry.dueDay <= today) {
            const double elapsedDays = double(std::max<qint64>(0, nowMs - entry.lastAt)) / msPerDay;
            memory.due.emplace_back(index, fsrs::retrievability(elapsedDays, entry.stability));
        } else if (!memory.nextDueDay || entry.dueDay < *memory.nextDueDay) {
            memory.nextDueDay = entry.dueDay;
        }
    }
    std::stable_sort(memory.due.begin(), memory.due.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    memory.fresh.resize(size_t(std::clamp(newPerDay - memory.introducedToday, 0, int(memory.fresh.size()))));
    return memory;
}

std::optional<Progress> MemoryStore::progress(const std::vector<qint64>* fingerprints, memoryItem::Kind kind,
                                              qint64 today)
{
    if (!m_open) {
        fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
        return std::nullopt;
    }
    Progress progress;
    progress.today = today;
    const qint64 firstDay = today - (progressDays - 1);
    const auto countDue = [&](qint64 dueDay, int items) {
        const qint64 day = std::max<qint64>(0, dueDay - today); // overdue counts as due today
        if (day < progressDays)
            progress.dueDays[size_t(day)] += items;
    };
    int retained = 0;
    const auto countAnswers = [&](qint64 day, bool right, bool spaced, int answers) {
        DayReviews& reviews = progress.lastDays[size_t(day - firstDay)];
        (right ? reviews.right : reviews.wrong) += answers;
        if (spaced) {
            progress.retentionReviews += answers;
            retained += right ? answers : 0;
        }
    };
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    const auto finished = [&] {
        if (!query.lastError().isValid())
            return true;
        return fail(query.lastError());
    };
    // The third column of the answers read: whether the answer counts for retention, graded at least a day
    // after the item's graded answer before it.
    if (fingerprints) {
        const auto found = entries(*fingerprints, kind);
        if (!found)
            return std::nullopt;
        std::vector<qint64> ids;
        for (const qint64 fingerprint : *fingerprints) {
            const Entry& entry = *found->constFind(fingerprint);
            if (entry.id == 0) {
                ++progress.fresh;
                continue;
            }
            ++(entry.stability >= knownStability ? progress.known : progress.learning);
            countDue(entry.dueDay, 1);
            ids.push_back(entry.id);
        }
        std::sort(ids.begin(), ids.end());
        // The answers of the last days in one index range, the list's picked out here: a list of many items
        // would make a long SQL statement or a temporary table.
        if (!prepare(query, QStringLiteral("SELECT item, day, right, grade > 0 AND elapsed >= 1 FROM reviews "
                                           "WHERE kind = ? AND day BETWEEN ? AND ?")))
            return std::nullopt;
        query.bindValue(0, int(kind));
        query.bindValue(1, firstDay);
        query.bindValue(2, today);
        if (!run(query))
            return std::nullopt;
        while (query.next()) {
            if (std::binary_search(ids.begin(), ids.end(), query.value(0).toLongLong()))
                countAnswers(query.value(1).toLongLong(), query.value(2).toBool(), query.value(3).toBool(),
                             1);
        }
        if (!finished())
            return std::nullopt;
    } else {
        if (!prepare(query, QStringLiteral("SELECT due_day, count(*) FROM items "
                                           "WHERE kind = ? AND due_day < ? GROUP BY due_day")))
            return std::nullopt;
        query.bindValue(0, int(kind));
        query.bindValue(1, today + progressDays);
        if (!run(query))
            return std::nullopt;
        while (query.next())
            countDue(query.value(0).toLongLong(), query.value(1).toInt());
        if (!finished() ||
            !prepare(query,
                     QStringLiteral(
                         "SELECT count(*), total(stability >= ?) FROM items NOT INDEXED WHERE kind = ?")))
            return std::nullopt;
        query.bindValue(0, knownStability);
        query.bindValue(1, int(kind));
        if (!run(query) || !query.next()) {
            finished();
            return std::nullopt;
        }
        progress.known = int(query.value(1).toDouble());
        progress.learning = query.value(0).toInt() - progress.known;
        if (!prepare(query,
                     QStringLiteral("SELECT day, right, grade > 0 AND elapsed >= 1, count(*) FROM reviews "
                                    "WHERE kind = ? AND day BETWEEN ? AND ? GROUP BY 1, 2, 3")))
            return std::nullopt;
        query.bindValue(0, int(kind));
        query.bindValue(1, firstDay);
        query.bindValue(2, today);
        if (!run(query))
            return std::nullopt;
        while (query.next()) {
            countAnswers(query.value(0).toLongLong(), query.value(1).toBool(), query.value(2).toBool(),
                         query.value(3).toInt());
        }
        if (!finished())
            return std::nullopt;
    }
    if (progress.retentionReviews > 0)
        progress.retention = double(retained) / progress.retentionReviews;
    return progress;
}
} // namespace memory
