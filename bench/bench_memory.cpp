#include "memory/memoryschema.h"
#include "memory/memorystore.h"

#include "core/drillcontroller.h"
#include "memory/memoryservice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

// The memory of a learner of many years: 10^6 items and 10^7 answers over ten years, every item known
// (stability of three weeks and more) and due over the next year, a few overdue. Built once and kept in
// the temporary folder between runs (it takes a few minutes); each run measures a copy of it.
namespace {
constexpr qint64 items = 1'000'000;
constexpr qint64 reviews = 10'000'000;
constexpr qint64 spanDays = 3650;
constexpr qint64 chunk = 1'000'000;
const qint64 today = QDate(2024, 3, 4).toJulianDay();
const qint64 firstDay = today - spanDays;
constexpr qint64 unixEpochDay = 2440588; // the Julian day of 1970-01-01
constexpr qint64 msPerDay = 24 * 60 * 60 * 1000;

memoryItem::Key keyOf(qint64 item)
{
    return memoryItem::normalized(memoryItem::Kind::Pair, QStringLiteral("the house %1").arg(item),
                                  QStringLiteral("das Haus %1").arg(item));
}

// Named after the schema's statements and an item's fingerprint as well as the sizes: a file of another
// schema or fingerprint is built anew.
QString cachedFile()
{
    QStringList schema;
    for (int from = 0; from < memory::schemaVersion; ++from)
        schema << memorySchema::step(from);
    schema << QString::number(memoryItem::fingerprint(keyOf(1)));
    const QByteArray digest = QCryptographicHash::hash(schema.join(';').toUtf8(), QCryptographicHash::Sha1);
    return QDir::tempPath() + QStringLiteral("/lexomand-bench-memory-%1-%2-%3.sqlite")
                                  .arg(QString::fromLatin1(digest.toHex().left(12)))
                                  .arg(items)
                                  .arg(reviews);
}

bool fail(const char* step, const QSqlError& error)
{
    std::fprintf(stderr, "%s: %s\n", step, qPrintable(error.text()));
    return false;
}

// Fills a file the store has made, outside the store: a few big transactions with no journal, every value
// bound. The answers are made by SQLite itself, an item at random for each after every item's first.
bool fill(const QString& path)
{
    const QString name = QStringLiteral("bench-fill");
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return fail("open", db.lastError());
        QSqlQuery query(db);
        for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA journal_mode = OFF",
                                   "PRAGMA synchronous = OFF", "PRAGMA cache_size = -2000000"}) {
            if (!query.exec(QString::fromLatin1(pragma)))
                return fail(pragma, query.lastError());
        }
        QRandomGenerator random(42);
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO items (id, kind, fingerprint, prompt, answer, difficulty, "
                                      "stability, first_day, last_day, last_at, due_day, reps, lapses) "
                                      "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (qint64 item = 1; item <= items; ++item) {
            if (item % chunk == 1 && !db.transaction())
                return fail("begin", db.lastError());
            const memoryItem::Key key = keyOf(item);
            const double stability = 21 + random.bounded(400.0);
            const qint64 dueDay = today - 10 + random.bounded(375);
            const qint64 lastDay = std::max(firstDay, dueDay - qint64(stability));
            const QVariantList values{item,
                                      memoryItem::fingerprint(key),
                                      key.prompt,
                                      key.answer,
                                      1 + random.bounded(9.0),
                                      stability,
                                      firstDay + (item - 1) * spanDays / items,
                                      lastDay,
                                      (lastDay - unixEpochDay) * msPerDay + random.bounded(msPerDay),
                                      dueDay,
                                      10,
                                      random.bounded(3)};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                return fail("item", insert.lastError());
            if (item % chunk == 0 && !db.commit())
                return fail("commit", db.lastError());
        }
        // The i-th answer on the day its place in ten years gives, at a second of that day; 12% wrong.
        insert.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO reviews (item, kind, at, day, grade, right, ms, drill, elapsed) "
            "SELECT CASE WHEN i < ? THEN i + 1 ELSE 1 + abs(random() % ?) END, 1, "
            "(day - ?) * ? + (i % 86400) * 1000, day, "
            "CASE WHEN r < 12 THEN 1 WHEN r < 20 THEN 2 ELSE 3 END, r >= 12, 800 + abs(random() % 8000), 1, "
            "CASE WHEN i < ? THEN NULL ELSE 1 + abs(random() % 60) END "
            "FROM (SELECT i, ? + i * ? / ? AS day, abs(random() % 100) AS r FROM n)"));
        for (qint64 from = 0; from < reviews; from += chunk) {
            const QVariantList values{from,     from + chunk, items,    items,    unixEpochDay,
                                      msPerDay, items,        firstDay, spanDays, reviews};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!db.transaction() || !insert.exec() || !db.commit())
                return fail("answers", insert.lastError());
            std::fprintf(stderr, "%lld answers\n", from + chunk);
        }
        filled = query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || fail("wal", query.lastError());
    }
    QSqlDatabase::removeDatabase(name);
    return filled;
}

QString builtFile()
{
    const QString cached = cachedFile();
    if (QFileInfo::exists(cached))
        return cached;
    const QString building = cached + QStringLiteral(".building");
    QFile::remove(building);
    {
        memory::MemoryStore store(building, QStringLiteral("bench-build"));
        if (store.open() != memory::OpenResult::Opened) {
            std::fprintf(stderr, "%s\n", qPrintable(store.errorText()));
            return {};
        }
    }
    const auto start = std::chrono::steady_clock::now();
    if (!fill(building) || !QFile::rename(building, cached))
        return {};
    std::fprintf(stderr, "built %s in %.0f s\n", qPrintable(cached),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return cached;
}

// The copy measured in this run, opened in a store; and a list of every item, in an order of its own.
struct Memory
{
    QTemporaryDir dir;
    std::unique_ptr<memory::MemoryStore> store;
    std::vector<qint64> list;
};

Memory* theMemory = nullptr;

bool prepareMemory()
{
    const QString built = builtFile();
    if (built.isEmpty())
        return false;
    theMemory = new Memory;
    const QString path = theMemory->dir.filePath(QStringLiteral("memory.sqlite"));
    if (!QFile::copy(built, path))
        return false;
    theMemory->store = std::make_unique<memory::MemoryStore>(path, QStringLiteral("bench"));
    if (theMemory->store->open() != memory::OpenResult::Opened)
        return false;
    theMemory->list.reserve(items);
    for (qint64 item = 1; item <= items; ++item)
        theMemory->list.push_back(memoryItem::fingerprint(keyOf(item)));
    std::shuffle(theMemory->list.begin(), theMemory->list.end(), *QRandomGenerator::global());
    return true;
}

// Opening the file as the program does after its first paint (the schema check, the learner's speeds).
void openMemory(benchmark::State& state)
{
    memory::MemoryStore store(theMemory->store->path(), QStringLiteral("bench-open"));
    for (auto _ : state) {
        if (store.open() != memory::OpenResult::Opened)
            state.SkipWithError("not opened");
        state.PauseTiming();
        store.close();
        state.ResumeTiming();
    }
}

// Recording answers to items at random, as a drill does: the first of the day for most, so graded. The
// median and the 99th percentile of the single answers are the counters.
void recordAnswer(benchmark::State& state)
{
    QRandomGenerator random(7);
    std::vector<double> times;
    for (auto _ : state) {
        const qint64 item = 1 + random.bounded(items);
        memory::Answer answer;
        answer.key = keyOf(item);
        answer.day = today;
        answer.at = QDateTime::currentDateTimeUtc();
        answer.facts = {random.bounded(100) >= 12, false, 800 + random.bounded(8000),
                        int(answer.key.answer.size())};
        const auto start = std::chrono::steady_clock::now();
        const auto recorded = theMemory->store->record(answer, {});
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!recorded) {
            state.SkipWithError("not recorded");
            return;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
}

void listMemory(benchmark::State& state)
{
    const std::vector<qint64> list(theMemory->list.begin(), theMemory->list.begin() + state.range(0));
    for (auto _ : state) {
        const auto memory = theMemory->store->listMemory(list, memoryItem::Kind::Pair,
                                                         QDateTime::currentDateTimeUtc(), today, 20);
        if (!memory || memory->freshTotal != 0) {
            state.SkipWithError("wrong memory");
            break;
        }
        benchmark::DoNotOptimize(memory->due.data());
        state.counters["due"] = double(memory->due.size());
    }
}

void progressOfAll(benchmark::State& state)
{
    for (auto _ : state) {
        const auto progress = theMemory->store->progress(nullptr, memoryItem::Kind::Pair, today);
        if (!progress || progress->known == 0) {
            state.SkipWithError("no progress");
            break;
        }
        int answers = 0;
        for (const memory::DayReviews& day : progress->lastDays)
            answers += day.right + day.wrong;
        state.counters["answers_30_days"] = answers;
    }
}

void progressOfList(benchmark::State& state)
{
    const std::vector<qint64> list(theMemory->list.begin(), theMemory->list.begin() + state.range(0));
    for (auto _ : state) {
        const auto progress = theMemory->store->progress(&list, memoryItem::Kind::Pair, today);
        if (!progress || progress->fresh != 0) {
            state.SkipWithError("no progress");
            break;
        }
    }
}

// The file's bytes, by what holds them (SQLite's dbstat table): per item its row and two index entries,
// per answer its row and two index entries. Measured once; the time is of no interest.
void fileSize(benchmark::State& state)
{
    for (auto _ : state) {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench"), false);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT coalesce(i.tbl_name, s.name), sum(s.pgsize) FROM dbstat s "
                                       "LEFT JOIN sqlite_schema i ON i.name = s.name GROUP BY 1"))) {
            state.SkipWithError(qPrintable(query.lastError().text()));
            break;
        }
        double itemBytes = 0;
        double reviewBytes = 0;
        while (query.next()) {
            const QString table = query.value(0).toString();
            (table == QStringLiteral("items") ? itemBytes : reviewBytes) += query.value(1).toDouble();
        }
        state.counters["bytes_per_item"] = itemBytes / items;
        state.counters["bytes_per_answer"] = reviewBytes / reviews;
        state.counters["file_MB"] = double(QFileInfo(theMemory->store->path()).size()) / 1e6;
    }
}
// Every item as a pair of a two-column list, in item order: the first column typed, the second shown.
QString listFile()
{
    const QString path = theMemory->dir.filePath(QStringLiteral("Haus.txt"));
    if (QFileInfo::exists(path))
        return path;
    QByteArray text = "Lexomand#\r\n";
    for (qint64 item = 1; item <= items; ++item)
        text += QStringLiteral("das Haus %1\r\nthe house %1\r\n").arg(item).toLatin1();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// A drill window that shows nothing.
class NoView : public DrillView
{
    void showPhase(drillSession::Phase, drillSession::Phase) override {}
    void showQuestion(const DrillState&) override {}
    void showRight() override {}
    void showWrong(const drillSession::Answer&, const QString&) override {}
    void hideMark() override {}
    void showStats(const drillSession::Stats&) override {}
    void showClock(const QString&) override {}
    void showEnd(std::optional<qint64>) override {}
    void showReview(const QStringList&, const QStringList&) override {}
};

// Review Due Words on a list of every item, as the main window runs it: the list read and the memory asked
// on the service's thread, the due pairs chosen, and the drill started on them up to its first question.
void reviewDue(benchmark::State& state)
{
    const QString list = listFile();
    if (list.isEmpty()) {
        state.SkipWithError("no list");
        return;
    }
    MemoryService::setClock([] { return QDateTime(QDate::fromJulianDay(today), QTime(12, 0)); });
    MemoryService service(theMemory->store->path());
    NoView view;
    DrillController drill(view, drillSession::vocabularyDrill, [] { return 0.0; });
    TestOptions options;
    options.practice = true;
    options.allPairs = true;
    options.direction = Direction::Normal;
    drill.setOptions(options);
    ListReview review;
    QObject::connect(&service, &MemoryService::listReviewReady,
                     [&review](quint64, const ListReview& ready) { review = ready; });
    service.waitUntilIdle(); // the file opened
    for (auto _ : state) {
        service.requestListReview(list, Direction::Normal);
        service.waitUntilIdle();
        drill.openList(int(items));
        drill.startTest(review.firstColumn, review.secondColumn);
        if (!drill.isAsking())
            state.SkipWithError("no question");
    }
    state.counters["due"] = review.due;
    MemoryService::setClock({});
}
// The Progress window's figures as the main window asks for them: the list read on the service's thread,
// then its items' figures and those of every item (each kind).
void progressFigures(benchmark::State& state)
{
    const QString list = state.range(0) ? listFile() : QString();
    MemoryService::setClock([] { return QDateTime(QDate::fromJulianDay(today), QTime(12, 0)); });
    MemoryService service(theMemory->store->path());
    int delivered = 0;
    QObject::connect(
        &service, &MemoryService::progressReady,
        [&delivered](const std::optional<memory::Progress>&, const memory::Progress&) { ++delivered; });
    service.waitUntilIdle();
    for (auto _ : state) {
        service.requestProgress(list, Direction::Normal);
        service.waitUntilIdle();
    }
    if (delivered != int(state.iterations()))
        state.SkipWithError("figures missing");
    MemoryService::setClock({});
}
} // namespace

// Recording goes last: it adds to the file the others measure.
BENCHMARK(fileSize)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(listMemory)->Arg(1'000)->Arg(100'000)->Arg(items)->Unit(benchmark::kMillisecond);
BENCHMARK(progressOfAll)->Unit(benchmark::kMillisecond);
BENCHMARK(progressOfList)->Arg(1'000)->Arg(items)->Unit(benchmark::kMillisecond);
BENCHMARK(reviewDue)->Unit(benchmark::kMillisecond);
BENCHMARK(progressFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(recordAnswer)->Unit(benchmark::kMicrosecond)->Iterations(5000);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!prepareMemory())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete theMemory;
    return 0;
}
