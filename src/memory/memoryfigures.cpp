// What the memory knows of a list, and the Progress window's figures: reads only, over many items at once.
#include "memory/memorystore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <future>

namespace memory {

namespace {
// A lookup by fingerprint costs about as much as reading this many items in one pass: a list that is a
// small part of the memory is looked up item by item, a larger one read along with every item of its kind.
constexpr qint64 lookupsPerScan = 32;
constexpr double msPerDay = 24 * 60 * 60 * 1000;
constexpr int progressDays = 30;

// An item's state at a moment in one integer, since each column read costs about as much as SQLite's own
// work for the row: 1 for a known item, plus 2 for one first answered today, plus 4 times either its days
// until due (1 and more) or, for an item due, -1 minus the time since its last answer in millionths of its
// stability, which gives its retrievability: (1 + factor t / S)^decay depends on t / S alone.
const QString statusColumn =
    QStringLiteral("CASE WHEN due_day > ? THEN due_day - ? "
                   "ELSE -1 - CAST(max(? - last_at, 0) * ? / stability AS INTEGER) END * 4 "
                   "+ (first_day = ?) * 2 + (stability >= ?)");
constexpr double perStability = 1e6;

QVariantList statusValues(qint64 today, qint64 nowMs)
{
    return {today, today, nowMs, perStability / msPerDay, today, knownStability};
}

struct Status
{
    std::optional<qint64> dueIn; // days from today to the due day; none when due
    double elapsedInStabilities = 0;
    bool introducedToday = false;
    bool known = false;
};

Status statusOf(qint64 column)
{
    Status status;
    status.known = (column & 1) != 0;
    status.introducedToday = (column & 2) != 0;
    const qint64 rest = column >> 2;
    if (rest > 0)
        status.dueIn = rest;
    else
        status.elapsedInStabilities = double(-1 - rest) / perStability;
    return status;
}

using Position = std::pair<qint64, int>; // a fingerprint and its index in the list

// An item as a list's figures read it: its fingerprint and one or two integer columns.
struct Row
{
    qint64 fingerprint = 0;
    qint64 first = 0;
    qint64 second = 0;
};
} // namespace

bool MemoryStore::visitListItems(const std::vector<qint64>& fingerprints, memoryItem::Kind kind,
                                 const QString& columns, const QVariantList& values, const ItemVisitor& visit)
{
    if (!m_open)
        return fail(QStringLiteral("%1: not open").arg(QDir::toNativeSeparators(m_path)));
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The largest id bounds the number of items, and SQLite finds it without counting.
    if (!query.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM items")) || !query.next())
        return fail(query.lastError());
    const qint64 items = query.value(0).toLongLong();
    query.finish();

    // The list's positions in fingerprint order, to be merged with the items in the same order.
    std::vector<Position> positions;
    positions.reserve(fingerprints.size());
    for (size_t index = 0; index < fingerprints.size(); ++index)
        positions.emplace_back(fingerprints[index], int(index));
    const auto bind = [&](std::optional<qint64> fingerprint) {
        int at = 0;
        for (const QVariant& value : values)
            query.bindValue(at++, value);
        query.bindValue(at++, int(kind));
        if (fingerprint)
            query.bindValue(at, *fingerprint);
    };
    const auto rowOf = [&query](int columnCount) {
        return Row{query.value(0).toLongLong(), query.value(1).toLongLong(),
                   columnCount > 2 ? query.value(2).toLongLong() : 0};
    };
    const QString select = QStringLiteral("SELECT fingerprint, %1 FROM items WHERE kind = ?").arg(columns);

    if (qint64(positions.size()) * lookupsPerScan < items) {
        std::sort(positions.begin(), positions.end());
        if (!prepare(query, select + QStringLiteral(" AND fingerprint = ? LIMIT 1")))
            return false;
        int columnCount = 0;
        for (size_t next = 0; next < positions.size();) {
            const qint64 fingerprint = positions[next].first;
            bind(fingerprint);
            if (!run(query))
                return false;
            const bool found = query.next();
            if (!found && query.lastError().isValid())
                return fail(query.lastError());
            if (found && columnCount == 0)
                columnCount = query.record().count();
            const Row row = found ? rowOf(columnCount) : Row{};
            query.finish();
            for (; next < positions.size() && positions[next].first == fingerprint; ++next) {
                if (found)
                    visit(positions[next].second, row.first, row.second);
            }
        }
        return true;
    }

    // The list is sorted on another core while the items are read: the reading takes longer.
    auto sorted = std::async([&positions] { std::sort(positions.begin(), positions.end()); });
    // The index holds every column read, in fingerprint order: the table is not visited.
    if (!prepare(query, select + QStringLiteral(" ORDER BY fingerprint")))
        return false;
    bind(std::nullopt);
    if (!run(query))
        return false;
    const int columnCount = query.record().count();
    std::vector<Row> rows;
    rows.reserve(positions.size());
    while (query.next())
        rows.push_back(rowOf(columnCount));
    if (query.lastError().isValid())
        return fail(query.lastError());
    sorted.get();
    // Two items with one fingerprint (their texts differ) come one after the other: the first is the list's.
    size_t next = 0;
    for (const Row& row : rows) {
        while (next < positions.size() && positions[next].first < row.fingerprint)
            ++next;
        for (; next < positions.size() && positions[next].first == row.fingerprint; ++next)
            visit(positions[next].second, row.first, row.second);
        if (next == positions.size())
            break;
    }
    return true;
}

std::optional<ListMemory> MemoryStore::listMemory(const std::vector<qint64>& fingerprints,
                                                  memoryItem::Kind kind, const QDateTime& now, qint64 today,
                                                  int newPerDay)
{
    ListMemory memory;
    std::vector<char> answered(fingerprints.size(), 0);
    const auto visit = [&](int index, qint64 column, qint64) {
        answered[size_t(index)] = 1;
        const Status status = statusOf(column);
        memory.introducedToday += status.introducedToday;
        ++(status.known ? memory.known : memory.learning);
        if (!status.dueIn)
            memory.due.emplace_back(index, fsrs::retrievability(status.elapsedInStabilities, 1.0));
        else if (!memory.nextDueDay || today + *status.dueIn < *memory.nextDueDay)
            memory.nextDueDay = today + *status.dueIn;
    };
    const bool read =
        visitListItems(fingerprints, kind, statusColumn, statusValues(today, now.toMSecsSinceEpoch()), visit);
    if (!read)
        return std::nullopt;
    // Equal retrievabilities keep the list's order.
    std::sort(memory.due.begin(), memory.due.end(), [](const auto& a, const auto& b) {
        return a.second < b.second || (a.second == b.second && a.first < b.first);
    });
    const int allowance = std::max(0, newPerDay - memory.introducedToday);
    for (size_t index = 0; index < answered.size(); ++index) {
        if (answered[index])
            continue;
        ++memory.freshTotal;
        if (int(memory.fresh.size()) < allowance)
            memory.fresh.push_back(int(index));
    }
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
    const auto read = [&](const QString& sql, const QVariantList& values, const auto& row) {
        if (!prepare(query, sql))
            return false;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!run(query))
            return false;
        while (query.next())
            row();
        return !query.lastError().isValid() || fail(query.lastError());
    };
    // In the answers read, "grade > 0 AND elapsed >= 1" tells whether one counts for retention: graded at
    // least a day after the item's graded answer before it.
    if (fingerprints) {
        std::vector<qint64> ids;
        ids.reserve(fingerprints->size());
        const auto visit = [&](int, qint64 column, qint64 id) {
            const Status status = statusOf(column);
            ++(status.known ? progress.known : progress.learning);
            const qint64 day = status.dueIn.value_or(0); // overdue counts as due today
            if (day < progressDays)
                ++progress.dueDays[size_t(day)];
            ids.push_back(id);
        };
        // Whether an item is due is all these figures need of it: the time given matters not.
        if (!visitListItems(*fingerprints, kind, statusColumn + QStringLiteral(", id"),
                            statusValues(today, 0), visit))
            return std::nullopt;
        progress.fresh = int(fingerprints->size() - ids.size());
        // The list's items by id. The store counts ids up from 1, so that they make a small bitmap; a file
        // made elsewhere may hold other ids, which are sorted instead.
        const auto [smallest, largest] = std::minmax_element(ids.begin(), ids.end());
        std::vector<bool> bitmap;
        if (!ids.empty() && *smallest >= 0 && *largest < 4 * qint64(ids.size()) + 65536) {
            bitmap.resize(size_t(*largest) + 1);
            for (const qint64 id : ids)
                bitmap[size_t(id)] = true;
        } else {
            std::sort(ids.begin(), ids.end());
        }
        const auto ofList = [&](qint64 id) {
            if (bitmap.empty())
                return std::binary_search(ids.begin(), ids.end(), id);
            return id >= 0 && id < qint64(bitmap.size()) && bitmap[size_t(id)];
        };
        // The answers of the last days in one index range, the list's picked out here: a list of many items
        // would make a long statement or a temporary table.
        const bool answersRead =
            read(QStringLiteral("SELECT item, day, right, grade > 0 AND elapsed >= 1 FROM reviews "
                                "WHERE kind = ? AND day BETWEEN ? AND ?"),
                 {int(kind), firstDay, today}, [&] {
                     if (ofList(query.value(0).toLongLong()))
                         countAnswers(query.value(1).toLongLong(), query.value(2).toBool(),
                                      query.value(3).toBool(), 1);
                 });
        if (!answersRead)
            return std::nullopt;
    } else {
        // Counted by SQLite from the fingerprint index alone: the items due in the next days, then all.
        const bool itemsRead =
            read(QStringLiteral("SELECT max(due_day - ?, 0) AS day, count(*) FROM items "
                                "WHERE kind = ? AND due_day < ? GROUP BY day"),
                 {today, int(kind), today + progressDays},
                 [&] { progress.dueDays[size_t(query.value(0).toLongLong())] += query.value(1).toInt(); }) &&
            read(QStringLiteral("SELECT count(*), total(stability >= ?) FROM items WHERE kind = ?"),
                 {knownStability, int(kind)}, [&] {
                     progress.known = int(query.value(1).toDouble());
                     progress.learning = query.value(0).toInt() - progress.known;
                 });
        const bool answersRead =
            itemsRead &&
            read(QStringLiteral("SELECT day, right, grade > 0 AND elapsed >= 1, count(*) FROM reviews "
                                "WHERE kind = ? AND day BETWEEN ? AND ? GROUP BY 1, 2, 3"),
                 {int(kind), firstDay, today}, [&] {
                     countAnswers(query.value(0).toLongLong(), query.value(1).toBool(),
                                  query.value(2).toBool(), query.value(3).toInt());
                 });
        if (!answersRead)
            return std::nullopt;
    }
    if (progress.retentionReviews > 0)
        progress.retention = double(retained) / progress.retentionReviews;
    return progress;
}
} // namespace memory
