#include "core/workinglist.h"

#include "testmain.h"

#include <QTest>

#include <random>

namespace {
QStringList numbered(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(QString::number(i));
    return texts;
}

// Applies one step, written as a letter and a position, to the list and to a plain list side by side.
void apply(WorkingList& list, QStringList& plain, QChar step, qsizetype i)
{
    if (step == u'r') {
        list.removeAt(i);
        if (i >= 0 && i < plain.size())
            plain.removeAt(i);
    } else {
        list.moveToEnd(i);
        if (i >= 0 && i < plain.size())
            plain.append(plain.takeAt(i));
    }
}
} // namespace

class WorkingListTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void followsAPlainList_data();
    void followsAPlainList();
    void clearAndRefill();
};

void WorkingListTest::steps_data()
{
    // clang-format off
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("steps"); // letter r (remove) or m (move to the end), then a position
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("remove_first") << 3 << "r0" << QStringList{"1", "2"};
    QTest::newRow("remove_last") << 3 << "r2" << QStringList{"0", "1"};
    QTest::newRow("move_first") << 3 << "m0" << QStringList{"1", "2", "0"};
    QTest::newRow("move_last_keeps_order") << 3 << "m2" << QStringList{"0", "1", "2"};
    QTest::newRow("moved_then_removed") << 4 << "m1m0r2" << QStringList{"2", "3", "0"};
    QTest::newRow("outside_changes_nothing") << 2 << "r2m2r9" << QStringList{"0", "1"};
    QTest::newRow("remove_all") << 2 << "r1r0r0" << QStringList{};
    QTest::newRow("empty_list") << 0 << "r0m0" << QStringList{};
    // clang-format on
}

void WorkingListTest::steps()
{
    QFETCH(int, size);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    WorkingList list(numbered(size));
    QStringList plain = numbered(size);
    for (qsizetype s = 0; s + 1 < steps.size(); s += 2)
        apply(list, plain, steps.at(s), steps.at(s + 1).digitValue());
    QCOMPARE(list.toList(), expected);
    QCOMPARE(list.size(), expected.size());
    QCOMPARE(list.isEmpty(), expected.isEmpty());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(list.at(i), expected.at(i));
}

void WorkingListTest::followsAPlainList_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("movesPerRemoval"); // how many moves to the end come, on average, per removal
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("removals_only") << 300 << 0;
    QTest::newRow("mixed") << 300 << 1;
    QTest::newRow("mostly_moves") << 100 << 5; // far more moves than texts: the slots are compacted often
    QTest::newRow("power_of_two") << 256 << 2;
}

// Random removals and moves, checked against a plain list after every step: the same texts, in the same
// order, at every position.
void WorkingListTest::followsAPlainList()
{
    QFETCH(int, size);
    QFETCH(int, movesPerRemoval);
    std::mt19937 generator(quint32(size * 7 + movesPerRemoval));
    WorkingList list(numbered(size));
    QStringList plain = numbered(size);
    int steps = 0;
    while (!plain.isEmpty()) {
        const qsizetype i = qsizetype(generator() % quint32(plain.size()));
        const bool move = generator() % quint32(movesPerRemoval + 1) != 0;
        apply(list, plain, move ? u'm' : u'r', i);
        ++steps;
        QCOMPARE(list.size(), plain.size());
        const qsizetype probe = plain.isEmpty() ? -1 : qsizetype(generator() % quint32(plain.size()));
        if (probe >= 0)
            QCOMPARE(list.at(probe), plain.at(probe));
        if (steps % 37 == 0 || plain.size() < 3)
            QCOMPARE(list.toList(), plain);
    }
    QVERIFY(list.isEmpty());
    QVERIFY(list.toList().isEmpty());
}

void WorkingListTest::clearAndRefill()
{
    WorkingList list(numbered(5));
    list.moveToEnd(0);
    list.clear();
    QVERIFY(list.isEmpty());
    list.moveToEnd(0);
    list.removeAt(0);
    QVERIFY(list.toList().isEmpty());
    list = WorkingList(numbered(3));
    list.moveToEnd(1);
    QCOMPARE(list.toList(), QStringList({"0", "2", "1"}));
}

LEXOMAND_TEST(WorkingListTest)
#include "tst_workinglist.moc"
