/*
 * Checks that a seed fixes the sequence of rnd, and that drillCycle::randomIndex spreads those
 * draws evenly. seedRnd sets state that later rnd calls use, so each test seeds first and doesn't
 * depend on the order of the tests.
 */
#include "core/drillcycle.h"
#include "core/random.h"

#include "testmain.h"

#include <QTest>

#include <array>

class RandomTest : public QObject
{
    Q_OBJECT

private slots:
    void seedRepeats()
    {
        auto draws = [](quint64 seed) {
            seedRnd(seed);
            QList<double> values;
            for (int i = 0; i < 8; ++i)
                values << rnd();
            return values;
        };
        QCOMPARE(draws(42), draws(42));
        QVERIFY(draws(42) != draws(43));
    }

    // The drill's pick of a pair from the generator's draws must reach every index of 1..n about equally
    // often and never n + 1.
    void indexesStayInRangeAndSpread()
    {
        seedRnd(7);
        constexpr int n = 10;
        constexpr int draws = 100000;
        std::array<int, n> counts{};
        for (int i = 0; i < draws; ++i) {
            const double r = rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
            const int index = drillCycle::randomIndex(n, r);
            QVERIFY(index >= 1 && index <= n);
            // The index counts from 1, the array from 0.
            ++counts[index - 1];
        }
        // Each index should come up about 10000 times, and 9401 to 10599 passes. The standard
        // deviation is about 95, so the margin is more than six of them, and the fixed seed makes
        // every run alike.
        for (int count : counts)
            QVERIFY2(count > draws / n - 600 && count < draws / n + 600, QByteArray::number(count));
    }
};

LEXOMAND_TEST(RandomTest)
#include "tst_random.moc"
