/*
 * Drives a memory store through its own calls and then reads the resulting SQLite file over a
 * second connection, so that both what the store answers and what is on disk are checked. Days are
 * Julian day numbers counted from one fixed date; answers are given at ten in the morning UTC and
 * lists are asked for at noon, which makes the expected elapsed times exact. Tests take a fresh
 * path inside one temporary folder, so no answers pass from one to the next. The program has a
 * second role: with an environment variable set it becomes a writer that records without end,
 * which one of the tests starts and kills.
 */
#include "memory/memorystore.h"

#include "filesizelimit.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>

using memory::OpenResult;
using memoryItem::Kind;

// Qt Test stores a data row's values by their metatype, and itemsAreTheirTexts has columns of this
// type.
Q_DECLARE_METATYPE(memoryItem::Kind)

namespace {
// The test program runs itself as a writer that records answers until it is killed, when this names a file.
const char writerVariable[] = "LEXOMAND_TEST_MEMORY_WRITER";

// A fixed day rather than today, so that the schedules come out the same whenever the tests run.
// As a day number it takes plain sums: day0 + 3 is three calendar days later.
const qint64 day0 = QDate(2024, 3, 4).toJulianDay();

// An answer given at ten in the morning (UTC) of `day`.
memory::Answer answerTo(const QString& prompt, const QString& text, qint64 day, bool right = true,
                        Kind kind = Kind::Pair)
{
    // The defaults describe an ordinary answer: two seconds, with the length counted in UTF-16
    // units of the text as given, so "der Hund" counts 8. Tests change single facts afterwards.
    memory::Answer answer;
    answer.key = memoryItem::normalized(kind, prompt, text);
    answer.day = day;
    answer.at = QDate::fromJulianDay(day).startOfDay(Qt::UTC).addSecs(10 * 3600);
    answer.facts.right = right;
    answer.facts.milliseconds = 2000;
    answer.facts.answerLength = int(text.size());
    return answer;
}

// Two hours after the time answerTo gives, so an answer of day0 is 3 + 2/24 days old at noon of
// day0 + 3.
QDateTime noonOf(qint64 day)
{
    return QDate::fromJulianDay(day).startOfDay(Qt::UTC).addSecs(12 * 3600);
}

// Goes through the same normalizing as the key in answerTo; otherwise the fingerprints of a list
// would not find the items recorded from the same texts.
qint64 fingerprintOf(const QString& prompt, const QString& text, Kind kind = Kind::Pair)
{
    return memoryItem::fingerprint(memoryItem::normalized(kind, prompt, text));
}

// Runs statements on the file through a connection of its own, as another program would; the first row's
// first value of the last one.
QVariant onFile(const QString& path, const QStringList& statements, const QVariantList& values = {})
{
    const QString name = QStringLiteral("inspection");
    QVariant result;
    {
        // The connection and the query live in a block of their own: Qt wants no handle to a
        // connection left when removeDatabase is called below, and the next call uses the same
        // name again.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return QStringLiteral("cannot open: ") + db.lastError().text();
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            query.prepare(statement);
            // The values are bound from the first one again for each statement with a placeholder;
            // a statement without one gets none.
            for (int i = 0; i < values.size() && statement.contains('?'); ++i)
                query.bindValue(i, values[i]);
            if (!query.exec()) {
                // The failure is returned as the value, so a comparison with the expected result
                // fails and shows the SQL error. Later statements are not run.
                result = QStringLiteral("failed: ") + query.lastError().text();
                break;
            }
            // A statement that gives no row, such as an INSERT, yields an invalid QVariant.
            // Callers take that as success, since a failure yields text.
            result = query.next() ? query.value(0) : QVariant();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// SQL cannot bind a table's name as a value, hence the joined statement. The text of a failure
// converts to 0, so a missing table counts as an empty one here.
qint64 countOf(const QString& path, const QString& table)
{
    // The table's name is one of this test's own words.
    return onFile(path, {QStringLiteral("SELECT count(*) FROM ") + table}).toLongLong();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one when contents are
    // compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole content, as opening for writing only empties the file first. It makes no
// folder: callers create it beforehand.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Records answers to new words, one transaction each, and prints how many are committed after each, until
// it is killed.
int runWriter(int argc, char** argv, const QString& path)
{
    // runWriter makes its own application object because main calls it before making one, and Qt
    // allows one at a time.
    QCoreApplication app(argc, argv);
    memory::MemoryStore store(path, QStringLiteral("writer"));
    if (store.open() != OpenResult::Opened)
        return 2;
    // The process id makes the words of each run new. Several runs write to the same file, and the
    // test counts on one new item for each answer.
    const qint64 pid = QCoreApplication::applicationPid();
    for (int committed = 1;; ++committed) {
        const QString word = QStringLiteral("word %1 %2").arg(pid).arg(committed);
        // The number is printed after record has returned, so a printed number stands for a
        // finished transaction. A kill between the two leaves one more answer in the file than was
        // printed.
        if (!store.record(answerTo(word, word.toUpper(), day0), {}))
            return 3;
        std::printf("%d\n", committed);
        // Output to a pipe is buffered; without the flush the parent would see the numbers late
        // and lose the buffered ones at the kill.
        std::fflush(stdout);
    }
}

// Words of the Spelling Helper answered long ago, so that a list of pairs is a small part of the memory:
// the store then looks the list's items up one by one rather than reading every item. With a first id,
// items are counted on from there, as in a file made elsewhere.
bool addOtherItems(memory::MemoryStore& store, int items, qint64 firstId)
{
    // A row with the id just below firstId makes the store's next item count on from there: for
    // 2^40 the row gets 2^40 - 1. Kind 2 is a word, so the row stays out of what is asked about
    // pairs.
    if (firstId > 1) {
        const QVariant inserted =
            onFile(store.path(),
                   {"INSERT INTO items (id, kind, fingerprint, prompt, answer, difficulty, stability, "
                    "first_day, last_day, last_at, due_day, reps, lapses) "
                    "VALUES (?, 2, 0, 'Wort', 'Wort', 5, 100, 0, 0, 0, 0, 1, 0)"},
                   {firstId - 1});
        // An INSERT gives no row, so a valid value here can only be the text of a failure.
        if (inserted.isValid())
            return false;
    }
    for (int i = 0; i < items; ++i) {
        const QString word = QStringLiteral("Wort%1").arg(i);
        // Another kind and 400 days back: these answers add nothing to the pairs due, begun today
        // or reviewed lately, so the tests expect the same numbers with and without them.
        if (!store.record(answerTo(word, word, day0 - 400, true, Kind::Word), {}))
            return false;
    }
    return true;
}

// Shared by the list and the progress test: whichever way the store reads its items, the expected
// results are the same.
void otherItemsRows()
{
    QTest::addColumn<int>("otherItems");
    QTest::addColumn<qint64>("firstId");
    QTest::newRow("list_read_with_every_item") << 0 << qint64(1);
    QTest::newRow("list_looked_up_item_by_item") << 500 << qint64(1);
    // Ids from 2^40 on do not fit into 32 bits. The cast comes before the shift, which would
    // overflow an int, and the parentheses keep 40 from being streamed as a value of its own.
    QTest::newRow("ids_far_apart") << 0 << (qint64(1) << 40);
}
} // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table of rows for the
// slot named before that ending. The folder and the counter are shared by the whole run, and the
// folder is removed with the object.
class MemoryStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the paths handed out, so that no two calls of freshPath give the same one.
    int m_stores = 0;

    // The folder m1, m2 and so on does not exist yet, so opening a store there also has to make
    // the folder. Tests that write the file themselves must create it first.
    QString freshPath() { return m_dir.filePath(QStringLiteral("m%1/memory.sqlite").arg(++m_stores)); }

private slots:
    void listShowsWhatTheScheduleMakesDue_data() { otherItemsRows(); }

    // Follows seven list positions, which hold six different pairs, through the day of the
    // answers, the next day and the third day after. Results name positions in the list, not
    // items.
    void listShowsWhatTheScheduleMakesDue()
    {
        QFETCH(int, otherItems);
        QFETCH(qint64, firstId);
        memory::MemoryStore store(freshPath(), QStringLiteral("schedule"));
        QCOMPARE(store.open(), OpenResult::Opened);
        QVERIFY(addOtherItems(store, otherItems, firstId));
        // The dog stands at positions 0 and 4, so whatever holds for it must show up twice. The
        // cat, the car and the book (1, 5 and 6) are never answered and stay new.
        const QList<std::pair<QString, QString>> list{{"the dog", "der Hund"},   {"the cat", "die Katze"},
                                                      {"the house", "das Haus"}, {"the tree", "der Baum"},
                                                      {"the dog", "der Hund"},   {"the car", "das Auto"},
                                                      {"the book", "das Buch"}};
        std::vector<qint64> fingerprints;
        for (const auto& [prompt, text] : list)
            fingerprints.push_back(fingerprintOf(prompt, text));

        // Today the learner knows the dog, misses the house, and writes "der baum".
        const auto good = store.record(answerTo("the dog", "der Hund", day0), {});
        const auto again = store.record(answerTo("the house", "das Haus", day0, false), {});
        // The answer counts as wrong, but the capital slip lifts its grade from Again to Hard.
        memory::Answer slip = answerTo("the tree", "der Baum", day0, false);
        slip.facts.capitalSlip = true;
        const auto hard = store.record(slip, {});
        QVERIFY(good && again && hard);
        QCOMPARE(good->grade, fsrs::Grade::Good);
        QCOMPARE(again->grade, fsrs::Grade::Again);
        QCOMPARE(hard->grade, fsrs::Grade::Hard);
        QCOMPARE(good->dueDay, day0 + 3);
        QCOMPARE(again->dueDay, day0 + 1);
        QCOMPARE(hard->dueDay, day0 + 1);

        // Keeps the order of the due list, so the comparisons below check the sorting as well as
        // the members.
        const auto dueIndexes = [](const memory::ListMemory& memory) {
            QList<int> indexes;
            for (const auto& [index, retrievability] : memory.due)
                indexes << index;
            return indexes;
        };
        const int newPerDay = 5;
        // The same day: nothing due, and the four positions begun today (the dog twice) leave one new pair.
        auto memory = store.listMemory(fingerprints, Kind::Pair, noonOf(day0), day0, newPerDay);
        QVERIFY(memory);
        QCOMPARE(dueIndexes(*memory), QList<int>());
        QCOMPARE(memory->introducedToday, 4);
        QCOMPARE(memory->fresh, std::vector<int>({1}));
        // The total ignores the daily limit: positions 1, 5 and 6 are new, though only one may
        // still come today.
        QCOMPARE(memory->freshTotal, 3);
        QCOMPARE(memory->learning, 4);
        QCOMPARE(memory->known, 0);
        // The house and the tree come first, one day after their answers; the dog follows two days
        // later.
        QCOMPARE(memory->nextDueDay, std::optional<qint64>(day0 + 1));

        // Tomorrow: the house and the tree; every new pair may come.
        memory = store.listMemory(fingerprints, Kind::Pair, noonOf(day0 + 1), day0 + 1, newPerDay);
        QVERIFY(memory);
        QCOMPARE(dueIndexes(*memory), QList<int>({2, 3}));
        QCOMPARE(memory->introducedToday, 0);
        QCOMPARE(memory->fresh, std::vector<int>({1, 5, 6}));
        // The next due day lies after the day asked about: the house and the tree are due already,
        // which leaves the dog's day0 + 3.
        QCOMPARE(memory->nextDueDay, std::optional<qint64>(day0 + 3));

        // Three days later every answered pair is due, the least likely recalled first: the house missed,
        // the tree hard, the dog (both its positions) good.
        memory = store.listMemory(fingerprints, Kind::Pair, noonOf(day0 + 3), day0 + 3, 2);
        QVERIFY(memory);
        QCOMPARE(dueIndexes(*memory), QList<int>({2, 3, 0, 4}));
        const double elapsed = 3 + 2.0 / 24; // from ten in the morning to noon three days later
        // The chance of recall is worked out from the exact time since the answer, about 3.083
        // days, not from whole days.
        QVERIFY(qAbs(memory->due[0].second - fsrs::retrievability(elapsed, again->state.stability)) < 1e-6);
        QVERIFY(memory->due[0].second < memory->due[1].second);
        QVERIFY(memory->due[1].second < memory->due[2].second);
        QCOMPARE(memory->due[2].second, memory->due[3].second);
        // Nothing was begun on this day, so the limit of 2 is open in full and takes the first two
        // of the three new positions in list order.
        QCOMPARE(memory->fresh, std::vector<int>({1, 5}));
        // All three answered pairs are due by now, so no later day is left to name.
        QCOMPARE(memory->nextDueDay, std::nullopt);

        // The dog answered on the day it is due: scheduled anew, it is no longer due.
        const auto later = store.record(answerTo("the dog", "der Hund", day0 + 3), {});
        QVERIFY(later && later->graded);
        QVERIFY(later->dueDay > day0 + 3);
        memory = store.listMemory(fingerprints, Kind::Pair, noonOf(day0 + 3), day0 + 3, 2);
        QVERIFY(memory);
        QCOMPARE(dueIndexes(*memory), QList<int>({2, 3}));
        // Only the dog has a due day ahead again; the house and the tree are still waiting.
        QCOMPARE(memory->nextDueDay, std::optional<qint64>(later->dueDay));
    }

    // Only an item's first answer of a day changes its schedule. A wrong answer, a right one the
    // same day and a right one the next day show this in the results and in the file.
    void repeatOnTheSameDayIsLoggedOnly()
    {
        const QString path = freshPath();
        memory::MemoryStore store(path, QStringLiteral("repeat"));
        QCOMPARE(store.open(), OpenResult::Opened);
        const auto first = store.record(answerTo("the dog", "der Hund", day0, false), {});
        const auto repeat = store.record(answerTo("the dog", "der Hund", day0), {});
        QVERIFY(first && repeat);
        QVERIFY(first->graded);
        QVERIFY(!repeat->graded);
        // The repeat reports the schedule as it stands, still that of the wrong answer, although
        // it was right itself.
        QCOMPARE(repeat->dueDay, first->dueDay);
        QCOMPARE(repeat->state.stability, first->state.stability);
        QCOMPARE(repeat->state.difficulty, first->state.difficulty);

        const auto nextDay = store.record(answerTo("the dog", "der Hund", day0 + 1), {});
        QVERIFY(nextDay && nextDay->graded);
        // The new state follows from the first answer's state with one day elapsed. Had the repeat
        // been graded, the stability would start from another value.
        QCOMPARE(nextDay->state.stability, fsrs::nextState(first->state, 1, fsrs::Grade::Good).stability);
        store.close();
        // One "grade:elapsed" for each answer in the order of recording: 1:- is Again with no
        // earlier grade, 0:0 the repeat without a grade on the same day, 3:1 is Good one day
        // later.
        QCOMPARE(onFile(path, {"SELECT group_concat(grade || ':' || coalesce(elapsed, '-'), ' ') "
                               "FROM (SELECT grade, elapsed FROM reviews ORDER BY id)"})
                     .toString(),
                 QStringLiteral("1:- 0:0 3:1"));
        // Two of the three answers were graded, and a miss on the very first answer is not a
        // lapse.
        QCOMPARE(onFile(path, {"SELECT reps || ' ' || lapses FROM items"}).toString(), QStringLiteral("2 0"));
    }

    void itemsAreTheirTexts_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("otherPrompt");
        QTest::addColumn<QString>("otherAnswer");
        QTest::addColumn<Kind>("otherKind");
        QTest::addColumn<bool>("oneItem");
        // Prompt and answer swapped make another item: each direction is learned for itself.
        QTest::newRow("two_directions") << "the bear"
                                        << "der Bär" << Kind::Pair << "der Bär"
                                        << "the bear" << Kind::Pair << false;
        // One ä is a single character, the other an a followed by a combining mark. Normalizing
        // makes them equal, so both answers belong to one item.
        QTest::newRow("composed_and_decomposed")
            << "the bear" << QString::fromUtf8("der B\u00e4r") << Kind::Pair << "the bear"
            << QString::fromUtf8("der Ba\u0308r") << Kind::Pair << true;
        // The same texts under another kind are another item.
        QTest::newRow("pair_and_word") << "Bär"
                                       << "Bär" << Kind::Pair << "Bär"
                                       << "Bär" << Kind::Word << false;
    }

    void itemsAreTheirTexts()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, answer);
        QFETCH(Kind, kind);
        QFETCH(QString, otherPrompt);
        QFETCH(QString, otherAnswer);
        QFETCH(Kind, otherKind);
        QFETCH(bool, oneItem);
        const QString path = freshPath();
        memory::MemoryStore store(path, QStringLiteral("texts"));
        QCOMPARE(store.open(), OpenResult::Opened);
        QVERIFY(store.record(answerTo(prompt, answer, day0, true, kind), {}));
        const auto other = store.record(answerTo(otherPrompt, otherAnswer, day0, true, otherKind), {});
        QVERIFY(other);
        QCOMPARE(other->graded, !oneItem); // the same item again the same day is logged only
        QCOMPARE(countOf(path, "items"), oneItem ? 1 : 2);
        // Both answers are in the log either way; only the number of items tells the cases apart.
        QCOMPARE(countOf(path, "reviews"), 2);
    }

    void fingerprintSharedByOtherTextsIsAnotherItem()
    {
        // An item whose texts differ from the answer's though its fingerprint is the same, as two texts can
        // have one: the answer must not land on it.
        const QString path = freshPath();
        {
            // Opened and dropped at once, just to have the tables made before a row is put in by
            // hand.
            memory::MemoryStore empty(path, QStringLiteral("collision"));
            QCOMPARE(empty.open(), OpenResult::Opened);
        }
        const qint64 shared = fingerprintOf("the dog", "der Hund");
        // The cat gets the dog's fingerprint, one answer yesterday and a due day far ahead. If the
        // dog's answer landed on it, the due day would not be that of a first answer and reps
        // would go to 2. The empty QVariant means the INSERT went through.
        QCOMPARE(
            onFile(path,
                   {"INSERT INTO items (kind, fingerprint, prompt, answer, difficulty, stability, first_day, "
                    "last_day, last_at, due_day, reps, lapses) "
                    "VALUES (1, ?, 'the cat', 'die Katze', 5, 100, ?, ?, 0, ?, 1, 0)"},
                   {shared, day0 - 1, day0 - 1, day0 + 99}),
            QVariant());
        memory::MemoryStore store(path, QStringLiteral("collision"));
        QCOMPARE(store.open(), OpenResult::Opened);
        const auto recorded = store.record(answerTo("the dog", "der Hund", day0), {});
        QVERIFY(recorded && recorded->graded);
        QCOMPARE(recorded->dueDay, day0 + 3); // a first answer, not the cat's schedule
        QCOMPARE(countOf(path, "items"), 2);
        QCOMPARE(onFile(path, {"SELECT reps FROM items WHERE prompt = 'the cat'"}).toInt(), 1);
    }

    void forgetRemovesItemsAndTheirAnswers()
    {
        const QString path = freshPath();
        memory::MemoryStore store(path, QStringLiteral("forget"));
        QCOMPARE(store.open(), OpenResult::Opened);
        for (const qint64 day : {day0, day0 + 1}) {
            for (const char* word : {"eins", "zwei", "drei"})
                QVERIFY(store.record(answerTo(word, word, day), {}));
        }
        QVERIFY(store.record(answerTo("eins", "eins", day0, true, Kind::Word), {}));
        // "zwei" twice, and a pair never answered: each item is forgotten once.
        const auto forgotten = store.forget({fingerprintOf("eins", "eins"), fingerprintOf("zwei", "zwei"),
                                             fingerprintOf("zwei", "zwei"), fingerprintOf("vier", "vier")},
                                            Kind::Pair);
        // Counts the items removed, not the fingerprints passed: four go in, two items go out.
        QCOMPARE(forgotten, std::optional<int>(2));
        // Each entry is a prompt followed by its kind, 1 for a pair and 2 for a word. The word
        // "eins" stays, since only pairs were to be forgotten.
        QCOMPARE(onFile(path, {"SELECT group_concat(prompt || kind, ' ') FROM items"}).toString(),
                 QStringLiteral("drei1 eins2"));
        // Seven answers were recorded: three pairs on two days and one word. Two pairs with two
        // answers each are gone, which leaves 3.
        QCOMPARE(countOf(path, "reviews"), 3);
        const auto memory =
            store.listMemory({fingerprintOf("eins", "eins")}, Kind::Pair, noonOf(day0 + 1), day0 + 1, 10);
        QVERIFY(memory);
        // A forgotten pair is new again, as if it had never been answered.
        QCOMPARE(memory->fresh, std::vector<int>({0}));
    }

    void progressCountsAnswersDueDaysAndRetention_data() { otherItemsRows(); }

    // Records a small history of three pairs and one word, then compares the progress of all pairs
    // with that of a list. The expected arrays are built from the recorded due days, so they do
    // not repeat the scheduler's numbers.
    void progressCountsAnswersDueDaysAndRetention()
    {
        QFETCH(int, otherItems);
        QFETCH(qint64, firstId);
        memory::MemoryStore store(freshPath(), QStringLiteral("progress"));
        QCOMPARE(store.open(), OpenResult::Opened);
        QVERIFY(addOtherItems(store, otherItems, firstId));
        // The answer is the prompt in capitals, which the fingerprints of the list below rely on.
        // A failure ends the program, because QVERIFY returns without a value and so cannot stand
        // in a lambda that returns one.
        const auto record = [&store](const QString& prompt, bool right, qint64 day,
                                     std::optional<fsrs::Grade> given = std::nullopt,
                                     Kind kind = Kind::Pair) {
            memory::Answer answer = answerTo(prompt, prompt.toUpper(), day, right, kind);
            answer.givenGrade = given;
            const auto recorded = store.record(answer, {});
            if (!recorded)
                qFatal("not recorded: %s", qPrintable(store.errorText()));
            return *recorded;
        };
        record("dog", true, day0);
        record("dog", true, day0); // logged only
        record("cat", false, day0);
        record("sun", true, day0, fsrs::Grade::Easy);
        record("Haus", true, day0, std::nullopt, Kind::Word); // another kind: counted apart
        const auto cat = record("cat", true, day0 + 1);
        record("cat", false, day0 + 1); // logged only
        const auto dog = record("dog", false, day0 + 3);
        const auto sun = record("sun", true, day0 + 16, fsrs::Grade::Easy);
        // The count of one known pair below depends on the sun having reached this stability.
        QVERIFY(sun.state.stability >= memory::knownStability);
        const qint64 today = day0 + 16;

        const auto lastDays = [today](std::initializer_list<std::tuple<qint64, int, int>> days) {
            std::array<memory::DayReviews, 30> expected{};
            // The days run from the oldest to today at index 29: with today at day0 + 16, day0
            // goes to 29 - 16 = 13. Days not named stay at zero.
            for (const auto& [day, right, wrong] : days)
                expected[size_t(29 - (today - day))] = {right, wrong};
            return expected;
        };
        const auto sameDays = [](const std::array<memory::DayReviews, 30>& a,
                                 const std::array<memory::DayReviews, 30>& b) {
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i].right != b[i].right || a[i].wrong != b[i].wrong)
                    return false;
            }
            return true;
        };
        const auto dueDays = [today](std::initializer_list<std::pair<qint64, int>> due) {
            std::array<int, 30> expected{};
            for (const auto& [day, items] : due) {
                // Index 0 gathers today and everything overdue, index 1 is tomorrow, and items due
                // in 30 days or later are left out.
                if (day - today < 30)
                    expected[size_t(std::max<qint64>(0, day - today))] += items;
            }
            return expected;
        };

        const auto all = store.progress(nullptr, Kind::Pair, today);
        QVERIFY(all);
        QCOMPARE(all->today, today);
        // Repeats count here although they are not graded: day0 has the dog twice and the sun as
        // right and the cat as wrong, 3 and 1. The word "Haus" is not among them.
        QVERIFY(sameDays(all->lastDays,
                         lastDays({{day0, 3, 1}, {day0 + 1, 1, 1}, {day0 + 3, 0, 1}, {day0 + 16, 1, 0}})));
        QCOMPARE(all->dueDays, dueDays({{dog.dueDay, 1}, {cat.dueDay, 1}, {sun.dueDay, 1}}));
        QVERIFY(all->dueDays[0] >= 1); // the dog is overdue
        // Without a list there are no unanswered pairs to count, so nothing is new.
        QCOMPARE(all->fresh, 0);
        QCOMPARE(all->learning, 2);
        QCOMPARE(all->known, 1);
        // Graded a day or more after the item's last grade: the cat right, the dog wrong, the sun right.
        QCOMPARE(all->retentionReviews, 3);
        QCOMPARE(all->retention, std::optional<double>(2.0 / 3));

        // A list of the dog (twice), the cat and a pair never answered.
        const std::vector<qint64> list{fingerprintOf("dog", "DOG"), fingerprintOf("cat", "CAT"),
                                       fingerprintOf("owl", "OWL"), fingerprintOf("dog", "DOG")};
        const auto ofList = store.progress(&list, Kind::Pair, today);
        QVERIFY(ofList);
        // Answers are counted once for each item even though the dog is in the list twice: its two
        // answers of day0 give 2 right, not 4.
        QVERIFY(sameDays(ofList->lastDays, lastDays({{day0, 2, 1}, {day0 + 1, 1, 1}, {day0 + 3, 0, 1}})));
        // Due days, like the new and learning counts below, go by list position: the dog counts
        // twice, the cat once, which also gives the 3 that are being learned.
        QCOMPARE(ofList->dueDays, dueDays({{dog.dueDay, 2}, {cat.dueDay, 1}}));
        QCOMPARE(ofList->fresh, 1);
        QCOMPARE(ofList->learning, 3);
        QCOMPARE(ofList->known, 0);
        // The first answers and the repeats stay out, which leaves the cat's right answer and the
        // dog's wrong one: half were kept.
        QCOMPARE(ofList->retentionReviews, 2);
        QCOMPARE(ofList->retention, std::optional<double>(0.5));

        // Nothing in the last 30 days: no retention, rather than none kept.
        const auto quiet = store.progress(nullptr, Kind::Pair, today + 100);
        QVERIFY(quiet);
        QCOMPARE(quiet->retention, std::nullopt);
        QCOMPARE(quiet->dueDays[0], 2); // the dog and the cat overdue; the sun not due yet
        QVERIFY(sun.dueDay > today + 100);
    }

    void speedsComeFromRightAnswersAndSurviveReopening()
    {
        // Right answers of a learner who types five-letter words in about a second: ten seconds is slow
        // for them, and still is after the program starts again.
        const QString path = freshPath();
        memory::MemoryStore store(path, QStringLiteral("speeds"));
        QCOMPARE(store.open(), OpenResult::Opened);
        // The right answers take 900, 940 and so on up to 1100 milliseconds. Each prompt also gets
        // a wrong answer with another text, which makes it an item of its own.
        for (int i = 0; i < 6; ++i) {
            memory::Answer answer = answerTo(QString::number(i), QStringLiteral("Hunde"), day0);
            answer.facts.milliseconds = 900 + i * 40;
            QVERIFY(store.record(answer, {}));
            answer = answerTo(QString::number(i), QStringLiteral("Katze"), day0, false);
            answer.facts.milliseconds = 60'000; // wrong answers do not count
            QVERIFY(store.record(answer, {}));
        }
        memory::Answer slow = answerTo("slow", "Vogel", day0);
        slow.facts.milliseconds = 10'000;
        const auto graded = store.record(slow, {});
        QVERIFY(graded);
        // The answer is right, so only its time can have lowered the grade from Good.
        QCOMPARE(graded->grade, fsrs::Grade::Hard);
        store.close();
        memory::MemoryStore again(path, QStringLiteral("speeds"));
        QCOMPARE(again.open(), OpenResult::Opened);
        // The middle of 900, 940, 980, 1020, 1060, 1100 and the slow 10,000 is 1020. With the six
        // wrong answers of 60,000 counted in, it would be 10,000.
        QCOMPARE(again.recentSpeeds().median(5), std::optional<qint64>(1020));
        // A new prompt is needed: the same item on the same day would be logged only, and this
        // answer has to be graded from the speeds read back from the file.
        slow.key = memoryItem::normalized(Kind::Pair, "slow too", "Vogel");
        const auto regraded = again.record(slow, {});
        QVERIFY(regraded);
        QCOMPARE(regraded->grade, fsrs::Grade::Hard);
    }

    void livesInTheUsersDataFolder()
    {
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
        const QString path = memory::MemoryStore::defaultPath();
        // Put back before the comparison, which leaves the function when it fails and would let
        // later tests run with the changed variable. A null value means it was not set, which is
        // not the same as empty.
        if (before.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", before);
        QCOMPARE(path, m_dir.path() + "/lexomand/memory.sqlite");
    }

    void unusableFolderFails()
    {
        // The folder's parent is a file: the folder cannot be made (a read-only folder would not stop root).
        const QString blocker = m_dir.filePath("blocker");
        QVERIFY(writeBytes(blocker, "not a folder"));
        memory::MemoryStore store(blocker + "/lexomand/memory.sqlite", QStringLiteral("folder"));
        QCOMPARE(store.open(), OpenResult::Failed);
        QVERIFY2(store.errorText().contains(blocker), qPrintable(store.errorText()));
        QVERIFY(!store.isOpen());
        // A store that did not open gives no result and an error text when asked to record, and
        // listMemory gives no result either.
        QCOMPARE(store.record(answerTo("the dog", "der Hund", day0), {}), std::nullopt);
        QVERIFY(!store.errorText().isEmpty());
        QCOMPARE(store.listMemory({1}, Kind::Pair, noonOf(day0), day0, 5), std::nullopt);
    }

    void fullDiskLosesNothingRecorded()
    {
        const QString path = freshPath();
        {
            // Not even the new file can be written.
            const FileSizeLimit limit(0);
            // Declared after the limit and so destroyed before it: the store is also closed while
            // nothing can be written.
            memory::MemoryStore store(path, QStringLiteral("full"));
            QCOMPARE(store.open(), OpenResult::Failed);
            QVERIFY(!store.errorText().isEmpty());
        }
        memory::MemoryStore store(path, QStringLiteral("full"));
        QCOMPARE(store.open(), OpenResult::Opened);
        for (int i = 0; i < 20; ++i)
            QVERIFY(store.record(answerTo(QString::number(i), "x", day0), {}));
        {
            // Writing fails from here to the end of the block, with the store already open and 20
            // answers in its file.
            const FileSizeLimit limit(0);
            QCOMPARE(store.record(answerTo("lost", "x", day0), {}), std::nullopt);
            QVERIFY2(store.errorText().startsWith(path + ": "), qPrintable(store.errorText()));
            // Failing to write says nothing about the file's content. Taken for corruption, it
            // could lead to a good file being moved aside.
            QVERIFY(!store.isCorrupt());
        }
        // Room again: the store goes on where it was.
        QVERIFY2(store.record(answerTo("kept", "x", day0), {}), qPrintable(store.errorText()));
        store.close();
        QCOMPARE(onFile(path, {"PRAGMA integrity_check"}).toString(), QStringLiteral("ok"));
        // The 20 answers from before and the one after; the lost one left neither a review nor, as
        // the next check shows, an item.
        QCOMPARE(countOf(path, "reviews"), 21);
        QCOMPARE(onFile(path, {"SELECT count(*) FROM items WHERE prompt = 'lost'"}).toInt(), 0);
    }

    void corruptFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>(
            "at"); // where they are written over a memory file of a few answers; -1: instead
        // Computed rather than random, so that every run writes the same bytes and a failure can
        // be repeated.
        QByteArray noise(64 * 1024, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random_bytes") << noise << -1;
        QTest::newRow("text_file") << QByteArray("der Hund\tthe dog\r\ndie Katze\tthe cat\r\n") << -1;
        // The first page, which names the tables, whole; the tables' pages not even pages.
        QTest::newRow("damaged_pages") << QByteArray(64 * 1024, char(0xA5)) << 4096;
    }

    // Goes through the same damage twice with one store and one path: the second time the name for
    // the moved file is taken, so it must get the ending -2 and leave the first one in place.
    void corruptFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, at);
        const QString path = freshPath();
        // Needed for the rows that write the file before any store has opened the path.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString aside = path + ".corrupt-" + QDate::currentDate().toString(Qt::ISODate);
        memory::MemoryStore store(path, QStringLiteral("corrupt"));
        for (const QString& expected : {aside, aside + "-2"}) {
            if (at < 0) {
                QVERIFY(writeBytes(path, bytes));
            } else {
                QCOMPARE(store.open(), OpenResult::Opened);
                for (int i = 0; i < 10; ++i)
                    QVERIFY(store.record(answerTo(QString::number(i), "x", day0), {}));
                store.close();
                // Opened for reading and writing, since writing only would empty the file and lose
                // the first page that has to stay whole.
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(at) &&
                        file.write(bytes) == bytes.size());
            }
            // Taken before the store touches the file, so the comparison below shows that the
            // moved file still has every byte.
            const QByteArray corrupt = contentsOf(path);
            QCOMPARE(store.open(), OpenResult::Corrupt);
            QVERIFY(store.isCorrupt());
            QVERIFY(!store.errorText().isEmpty());
            QVERIFY(!store.isOpen());
            // moveAside also opens a new file at the old path, so the store can record again at
            // once.
            QCOMPARE(store.moveAside(), OpenResult::Opened);
            QCOMPARE(contentsOf(expected), corrupt);
            QVERIFY2(store.record(answerTo("the dog", "der Hund", day0), {}), qPrintable(store.errorText()));
            store.close();
            // Only the answer given after the move: nothing was carried over from the damaged
            // file.
            QCOMPARE(countOf(path, "reviews"), 1);
            // Clears the path for the second round; the file moved aside stays, as its name has to
            // be taken then.
            QVERIFY(QFile::remove(path));
        }
    }

    void newerFileIsLeftAlone()
    {
        // Written by a later version in the default journal mode: switching it to WAL would change it too.
        const QString path = freshPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // A version one above the store's own is enough to count as newer. The table gives the
        // file content that a wrong attempt to open it could change.
        onFile(path, {"CREATE TABLE later (x INTEGER)",
                      QStringLiteral("PRAGMA user_version = %1").arg(memory::schemaVersion + 1)});
        const QByteArray before = contentsOf(path);
        QVERIFY(before.size() > 0);
        memory::MemoryStore store(path, QStringLiteral("newer"));
        QCOMPARE(store.open(), OpenResult::NewerVersion);
        QVERIFY(!store.errorText().isEmpty());
        QVERIFY(!store.isOpen());
        QCOMPARE(store.record(answerTo("the dog", "der Hund", day0), {}), std::nullopt);
        QCOMPARE(contentsOf(path), before);
        // No companion file may be left either: WAL mode, for example, keeps a -wal and a -shm
        // file beside the database.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"memory.sqlite"});
    }

    void twoWritersBothRecord()
    {
        // Two instances open a new file at once and record at once: each waits for the other's transaction.
        const QString path = freshPath();
        const int answers = 150;
        // Qt's SQL module sets itself up unguarded at first use: two threads at once may hang the exit.
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
        std::atomic<int> ready = 0;
        // Runs on both threads. Errors go out through a pointer of each thread's own, to be
        // checked on the main thread after the joins, instead of being tested here.
        const auto write = [&](const QString& name, int* recorded, QString* error) {
            // Made inside the thread, because Qt lets a database connection be used only by the
            // thread that created it.
            memory::MemoryStore store(path, name);
            // Each thread waits until the other has got here too, so that both try to create the
            // same new file at nearly the same moment.
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            if (store.open() != OpenResult::Opened) {
                *error = store.errorText();
                return;
            }
            for (int i = 0; i < answers; ++i) {
                // The name keeps the two threads' words apart, so every answer makes an item of
                // its own: 2 * 150 = 300 items and as many reviews.
                const QString word = QStringLiteral("%1 %2").arg(name).arg(i);
                if (!store.record(answerTo(word, word, day0), {})) {
                    *error = store.errorText();
                    return;
                }
                ++*recorded;
            }
        };
        int recorded[2] = {0, 0};
        QString errors[2];
        std::thread first(write, QStringLiteral("first"), &recorded[0], &errors[0]);
        std::thread second(write, QStringLiteral("second"), &recorded[1], &errors[1]);
        // The results may be read only after both joins, as the threads write them without a lock.
        first.join();
        second.join();
        QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + " / " + errors[1]));
        QCOMPARE(recorded[0] + recorded[1], 2 * answers);
        QCOMPARE(countOf(path, "reviews"), 2 * answers);
        QCOMPARE(countOf(path, "items"), 2 * answers);
    }

    // Three rounds over one file: a writer is started, killed in the middle of its work, and its
    // last printed number compared with what the file holds. Later rounds so also open a file left
    // behind by a kill.
    void killedWriterLosesAtMostItsLastAnswer()
    {
        const QString path = freshPath();
        qint64 committedBefore = 0;
        for (int round = 0; round < 3; ++round) {
            QProcess writer;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(writerVariable, path);
            writer.setProcessEnvironment(environment);
            // Starts this same program; the variable in its environment turns it into the writer.
            writer.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(writer.waitForStarted());
            QByteArray output;
            // Killed at some moment after its 40th answer: most likely inside a transaction.
            while (output.count('\n') < 40 + round * 17 && writer.state() == QProcess::Running) {
                // Returns after five seconds without output too; the loop then goes on as long as
                // the writer runs. It waits for 40, 57 and 74 lines in the three rounds.
                writer.waitForReadyRead(5000);
                output += writer.readAllStandardOutput();
            }
            // A writer that ended by itself, with code 2 or 3 after an error, would leave nothing
            // to kill.
            QCOMPARE(writer.state(), QProcess::Running);
            writer.kill(); // SIGKILL
            QVERIFY(writer.waitForFinished());
            // Numbers printed between the last read and the kill are still in the pipe and belong
            // to the committed answers.
            output += writer.readAllStandardOutput();
            const QList<QByteArray> lines = output.trimmed().split('\n');
            // Each writer counts from 1, so the answers of earlier rounds are added.
            const qint64 committed = committedBefore + lines.last().toLongLong();

            QCOMPARE(onFile(path, {"PRAGMA integrity_check"}).toString(), QStringLiteral("ok"));
            const qint64 found = countOf(path, "reviews");
            // One more than printed is allowed, for a kill that came after the commit but before
            // the number was out. One fewer would be a lost answer.
            QVERIFY2(found == committed || found == committed + 1,
                     qPrintable(QStringLiteral("%1 found, %2 committed").arg(found).arg(committed)));
            // Each answer is to a new word, so unequal counts would mean that half a transaction
            // was kept.
            QCOMPARE(countOf(path, "items"), found);
            // What was found, not what was printed: an answer committed but not printed is in the
            // file for the next round.
            committedBefore = found;
        }
        // After the last kill a new store must still open the file and write to it, with no lock
        // or unfinished transaction in its way.
        memory::MemoryStore store(path, QStringLiteral("after"));
        QCOMPARE(store.open(), OpenResult::Opened);
        QVERIFY(store.record(answerTo("after", "danach", day0), {}));
    }
};

int main(int argc, char** argv)
{
    // Asked before anything else is set up, since runWriter makes its own application object. The
    // variable is set only for the started writer, not for the test run itself.
    if (qEnvironmentVariableIsSet(writerVariable))
        return runWriter(argc, argv, qEnvironmentVariable(writerVariable));
    testsupport::prepareEnvironment();
    QCoreApplication app(argc, argv);
    MemoryStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memorystore.moc"
