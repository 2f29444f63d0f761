#include "memory/memoryservice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <utility>

#include "core/listfiles.h"

namespace {
QPointer<MemoryService> installed;
MemoryService::Clock injectedClock;

// Only a field that begins as a number may change in its general form ("007" -> "7").
bool mayBeNumber(QStringView field)
{
    const QChar first = field.isEmpty() ? QChar() : field.front();
    return first.isDigit() || first == u'+' || first == u'-' || first == u'.';
}

// A list's two columns as the drill asks them.
struct ListPairs
{
    listFiles::PairColumns columns; // read as text, a block a column: a long list without a string an entry

    qsizetype size() const { return columns.answers.size(); }
    // A field as the drill has it: a plain number in its usual form ("007" -> "7"), anything else as read.
    static QString asAsked(QStringView field)
    {
        return mayBeNumber(field) ? listFiles::generalValue(field.toString()) : field.toString();
    }
    QString first(qsizetype i) const { return asAsked(columns.answers.view(i)); }
    QString second(qsizetype i) const { return asAsked(columns.questions.view(i)); }
};

// The field as fingerprinted: only a field that may be a number is turned into a string.
QStringView askedView(QStringView field, QString& scratch)
{
    if (!mayBeNumber(field))
        return field;
    scratch = ListPairs::asAsked(field);
    return scratch;
}

// The fingerprints of a list's pairs as asked in this direction: the shown side is the prompt.
std::vector<qint64> fingerprintsOf(const ListPairs& list, Direction direction)
{
    std::vector<qint64> prints;
    prints.reserve(size_t(list.size()));
    const bool normal = direction != Direction::Reverse; // the second column is shown, the first typed
    QString firstScratch;
    QString secondScratch;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QStringView first = askedView(list.columns.answers.view(i), firstScratch);
        const QStringView second = askedView(list.columns.questions.view(i), secondScratch);
        prints.push_back(memoryItem::fingerprintOf(memoryItem::Kind::Pair, normal ? second : first,
                                                   normal ? first : second));
    }
    return prints;
}

// The figures of two kinds of items together.
memory::Progress combined(memory::Progress a, const memory::Progress& b)
{
    for (size_t day = 0; day < a.lastDays.size(); ++day) {
        a.lastDays[day].right += b.lastDays[day].right;
        a.lastDays[day].wrong += b.lastDays[day].wrong;
        a.dueDays[day] += b.dueDays[day];
    }
    a.fresh += b.fresh;
    a.learning += b.learning;
    a.known += b.known;
    const int reviews = a.retentionReviews + b.retentionReviews;
    if (reviews > 0)
        a.retention =
            (a.retention.value_or(0) * a.retentionReviews + b.retention.value_or(0) * b.retentionReviews) /
            reviews;
    a.retentionReviews = reviews;
    return a;
}

std::optional<ListPairs> readPairs(const QString& path)
{
    ListPairs list{listFiles::readPairColumns(path)};
    if (list.columns.status != listFiles::ReadStatus::Ok)
        return std::nullopt;
    return list;
}
} // namespace

// Holds the store on the service's thread; every call runs there, one after the other.
class MemoryService::Worker : public QObject
{
public:
    Worker(MemoryService& service, QString path) : m_service(service), m_path(std::move(path)) {}

    // The store, opened on first use; none while it cannot be used.
    memory::MemoryStore* store()
    {
        if (m_state == State::Untried) {
            m_store = std::make_unique<memory::MemoryStore>(m_path, QStringLiteral("lexomand-memory"));
            settle(m_store->open());
        }
        return m_state == State::Open ? m_store.get() : nullptr;
    }

    void moveAside()
    {
        if (m_state == State::Corrupt)
            settle(m_store->moveAside());
    }

    void close() { m_store.reset(); }

    // A step of the open store failed: a damaged file is offered to be moved aside, any other reason is
    // told (once a run).
    void failed(const memory::MemoryStore& store)
    {
        if (store.isCorrupt() && m_state == State::Open) {
            settle(memory::OpenResult::Corrupt);
            return;
        }
        fail(store.errorText());
    }

    // The service tells the learner once.
    void fail(const QString& reason)
    {
        const QString path = m_path;
        m_service.report([service = &m_service, path, reason] { service->tellFailure(path, reason); });
    }

private:
    enum class State { Untried, Open, Corrupt, Failed };

    void settle(memory::OpenResult result)
    {
        switch (result) {
        case memory::OpenResult::Opened:
            m_state = State::Open;
            return;
        case memory::OpenResult::Corrupt: {
            m_state = State::Corrupt;
            const QString path = m_path;
            const QString reason = m_store->errorText();
            m_service.report(
                [service = &m_service, path, reason] { emit service->corruptFound(path, reason); });
            return;
        }
        case memory::OpenResult::NewerVersion:
        case memory::OpenResult::Failed:
            m_state = State::Failed;
            fail(m_store->errorText());
            return;
        }
    }

    MemoryService& m_service;
    QString m_path;
    std::unique_ptr<memory::MemoryStore> m_store;
    State m_state = State::Untried;
};

MemoryService::MemoryService(const QString& path, QObject* parent)
    : QObject(parent), m_path(path), m_options(memoryOptions::load()), m_thread(new QThread(this)),
      m_worker(std::make_unique<Worker>(*this, path))
{
    m_thread->setObjectName(QStringLiteral("memory"));
    m_worker->moveToThread(m_thread);
}

MemoryService::~MemoryService()
{
    if (m_thread->isRunning()) {
        // Closed on its own thread, and before that thread's loop ends: a quit may leave posted work undone.
        QMetaObject::invokeMethod(
            m_worker.get(), [worker = m_worker.get()] { worker->close(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    } else {
        m_worker->close();
    }
    if (installed == this)
        installed = nullptr;
}

MemoryService* MemoryService::instance()
{
    return installed;
}

void MemoryService::install(MemoryService* service)
{
    installed = service;
}

void MemoryService::setClock(Clock newClock)
{
    injectedClock = std::move(newClock);
}

QDateTime MemoryService::now()
{
    return injectedClock ? injectedClock().toUTC() : QDateTime::currentDateTimeUtc();
}

qint64 MemoryService::dayOf(const QDateTime& moment)
{
    return moment.toLocalTime().date().toJulianDay();
}

void MemoryService::setOptions(const memoryOptions::Options& options)
{
    m_options = options;
    memoryOptions::save(options);
}

void MemoryService::start()
{
    if (!m_thread->isRunning())
        m_thread->start(QThread::LowPriority);
}

void MemoryService::post(std::function<void(Worker&)> work)
{
    QMetaObject::invokeMethod(
        m_worker.get(), [worker = m_worker.get(), work = std::move(work)] { work(*worker); },
        Qt::QueuedConnection);
}

void MemoryService::report(std::function<void()> toTell)
{
    QMetaObject::invokeMethod(this, std::move(toTell), Qt::QueuedConnection);
}

void MemoryService::tellFailure(const QString& path, const QString& reason)
{
    if (std::exchange(m_told, true))
        return;
    emit failed(path, reason);
}

void MemoryService::record(memoryItem::Kind kind, memoryItem::Drill drill, const QString& prompt,
                           const QString& answer, const answerGrade::Facts& facts,
                           std::optional<fsrs::Grade> givenGrade)
{
    if (!m_options.remember)
        return;
    memory::Answer given;
    given.key = memoryItem::normalized(kind, prompt, answer);
    given.drill = drill;
    given.at = now();
    given.day = dayOf(given.at);
    given.facts = facts;
    given.givenGrade = givenGrade;
    fsrs::Parameters parameters;
    parameters.retention = fsrs::clampedRetention(m_options.retention());
    post([this, given, parameters](Worker& worker) {
        memory::MemoryStore* store = worker.store();
        if (!store)
            return;
        const std::optional<memory::Recorded> recorded = store->record(given, parameters);
        if (!recorded) {
            worker.failed(*store);
            return;
        }
        report([this, done = *recorded] { emit answerRecorded(done); });
    });
}

void MemoryService::record(memoryItem::Kind kind, memoryItem::Drill drill, const BookedAnswer& answer)
{
    record(kind, drill, answer.question, answer.expected,
           {.right = answer.right,
            .capitalSlip = answer.capitalSlip,
            .milliseconds = answer.milliseconds,
            .answerLength = int(answer.expected.size())});
}

quint64 MemoryService::requestListReview(const QString& path, Direction direction)
{
    static quint64 requests = 0;
    const quint64 request = ++requests;
    const QDateTime moment = now();
    const int newPerDay = m_options.newPerDay;
    post([this, request, path, direction, moment, newPerDay](Worker& worker) {
        ListReview review;
        review.path = path;
        review.direction = direction;
        const std::optional<ListPairs> list = readPairs(path);
        memory::MemoryStore* store = list ? worker.store() : nullptr;
        const qint64 today = dayOf(moment);
        // Asked both ways at random, a pair is due in either direction; the new ones are those never asked
        // the usual way.
        const bool mixed = direction == Direction::Mixed;
        auto ask = [&](Direction way) {
            return store ? store->listMemory(fingerprintsOf(*list, way), memoryItem::Kind::Pair, moment,
                                             today, newPerDay)
                         : std::nullopt;
        };
        const std::optional<memory::ListMemory> known = ask(mixed ? Direction::Normal : direction);
        const std::optional<memory::ListMemory> reverse =
            mixed && known ? ask(Direction::Reverse) : std::optional<memory::ListMemory>();
        if (store && (!known || (mixed && !reverse)))
            worker.failed(*store);
        else if (known) {
            // Each due pair with the way it is due, the least remembered first.
            struct Due
            {
                int index;
                double retrievability;
                bool turned;
            };
            std::vector<Due> due;
            for (const auto& [index, retrievability] : known->due)
                due.push_back({index, retrievability, false});
            if (reverse) {
                for (const auto& [index, retrievability] : reverse->due)
                    due.push_back({index, retrievability, true});
                std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
                    return a.retrievability < b.retrievability;
                });
            }
            review.known = true;
            review.due = int(due.size());
            review.freshLeft = int(known->fresh.size());
            std::optional<qint64> next = known->nextDueDay;
            if (reverse && reverse->nextDueDay)
                next = next ? std::min(*next, *reverse->nextDueDay) : reverse->nextDueDay;
            if (next)
                review.nextReview = QDate::fromJulianDay(*next);
            // In the mixed direction the pairs come turned as they are due, for a test asked the usual way.
            auto take = [&](int index, bool turned) {
                review.firstColumn.append(turned ? list->second(index) : list->first(index));
                review.secondColumn.append(turned ? list->first(index) : list->second(index));
                review.turned.push_back(turned);
            };
            QSet<int> dueAlready;
            for (const Due& pair : due) {
                take(pair.index, pair.turned);
                dueAlready.insert(pair.index);
            }
            // Asked once a test: a pair due the other way round is not new as well.
            for (int index : known->fresh) {
                if (!dueAlready.contains(index))
                    take(index, false);
            }
        }
        report([this, request, review] { emit listReviewReady(request, review); });
    });
    return request;
}

void MemoryService::requestProgress(const QString& path, Direction direction)
{
    const qint64 today = dayOf(now());
    post([this, path, direction, today](Worker& worker) {
        memory::MemoryStore* store = worker.store();
        if (!store)
            return;
        std::optional<memory::Progress> ofList;
        if (const std::optional<ListPairs> list = path.isEmpty() ? std::nullopt : readPairs(path)) {
            // A mixed test's pairs are counted as asked the usual way.
            const std::vector<qint64> prints =
                fingerprintsOf(*list, direction == Direction::Mixed ? Direction::Normal : direction);
            ofList = store->progress(&prints, memoryItem::Kind::Pair, today);
        }
        // Every item: the pairs, the Spelling Helper's words and the nouns' articles.
        std::optional<memory::Progress> all;
        for (const memoryItem::Kind kind :
             {memoryItem::Kind::Pair, memoryItem::Kind::Word, memoryItem::Kind::Article}) {
            const std::optional<memory::Progress> ofKind = store->progress(nullptr, kind, today);
            if (!ofKind) {
                worker.failed(*store);
                return;
            }
            all = all ? combined(*all, *ofKind) : *ofKind;
        }
        report([this, ofList, all = *all] { emit progressReady(ofList, all); });
    });
}

void MemoryService::forgetList(const QString& path)
{
    post([this, path](Worker& worker) {
        const std::optional<ListPairs> list = readPairs(path);
        memory::MemoryStore* store = list ? worker.store() : nullptr;
        if (!store)
            return;
        std::vector<qint64> prints = fingerprintsOf(*list, Direction::Normal);
        const std::vector<qint64> reverse = fingerprintsOf(*list, Direction::Reverse);
        prints.insert(prints.end(), reverse.begin(), reverse.end());
        const std::optional<int> items = store->forget(prints, memoryItem::Kind::Pair);
        if (!items) {
            worker.failed(*store);
            return;
        }
        report([this, count = *items] { emit forgotten(count); });
    });
}

void MemoryService::moveAsideCorrupt()
{
    post([](Worker& worker) { worker.moveAside(); });
}

void MemoryService::waitUntilIdle()
{
    start(); // what was asked waits for the thread otherwise
    QSemaphore done;
    post([&done](Worker&) { done.release(); });
    done.acquire();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
