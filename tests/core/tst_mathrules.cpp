/*
 * Checks the rounding and floor division in mathRules against tables of inputs and expected
 * results. Qt Test pairs each test slot with the slot of the same name plus _data, and runs it
 * once for each row that slot adds. QFETCH finds a column by name and type, so both must match the
 * addColumn call, and the values of a row must follow the order of the columns. The rows share no
 * state.
 */
#include "core/mathrules.h"

#include "testmain.h"

#include <QTest>

class ModMathFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTo_data();
    void roundTo();
    void floorDivMod_data();
    void floorDivMod();
    void roundHalfEvenReal_data();
    void roundHalfEvenReal();
    void roundHalfEvenFraction_data();
    void roundHalfEvenFraction();
};

void ModMathFunctionsTest::roundTo_data()
{
    // clang-format off
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("memory_figure") << 255.4821 << 2 << 255.48;
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths become 13.
    QTest::newRow("half_goes_up") << 0.125 << 2 << 0.13;
    // A tie goes towards positive infinity, not away from zero: -12.5 hundredths become -12.
    // Rounding with std::round would give -0.13 and fail here.
    QTest::newRow("negative_half_goes_up") << -0.125 << 2 << -0.12;
    QTest::newRow("carries_to_whole") << 31.999 << 2 << 32.0;
    // roundHalfEven gives 2 for the same 2.5, so the two roundings can't stand in for each other.
    QTest::newRow("no_decimals") << 2.5 << 0 << 3.0;
    // clang-format on
}

void ModMathFunctionsTest::roundTo()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE compares doubles with a small relative tolerance, so a difference in the last bits
    // doesn't fail a row.
    QCOMPARE(mathRules::roundTo(x, decimals), expected);
}

void ModMathFunctionsTest::floorDivMod_data()
{
    // clang-format off
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("quotient");
    QTest::addColumn<qint64>("remainder");
    QTest::newRow("positive") << qint64(3725) << qint64(60) << qint64(62) << qint64(5);
    QTest::newRow("exact") << qint64(-120) << qint64(60) << qint64(-2) << qint64(0);
    // The quotient goes down, not towards zero: -5 / 60 gives -1, and -5 - (-1 * 60) leaves 55.
    // The built-in operators would give 0 and -5.
    QTest::newRow("negative_dividend") << qint64(-5) << qint64(60) << qint64(-1) << qint64(55);
    // The remainder takes the sign of the divisor: 5 - (-1 * -60) is -55.
    QTest::newRow("negative_divisor") << qint64(5) << qint64(-60) << qint64(-1) << qint64(-55);
    QTest::newRow("both_negative") << qint64(-5) << qint64(-60) << qint64(0) << qint64(-5);
    // Division by zero has a defined result here: quotient 0, and the dividend comes back as the
    // remainder.
    QTest::newRow("zero_divisor") << qint64(7) << qint64(0) << qint64(0) << qint64(7);
    // clang-format on
}

void ModMathFunctionsTest::floorDivMod()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, quotient);
    QFETCH(qint64, remainder);
    // In each row quotient * b + remainder gives a again, so the two functions must change
    // together.
    QCOMPARE(mathRules::floorDiv(a, b), quotient);
    QCOMPARE(mathRules::floorMod(a, b), remainder);
}

void ModMathFunctionsTest::roundHalfEvenReal_data()
{
    // clang-format off
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("expected");
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and becomes 2, while 3.5 becomes
    // 4.
    QTest::newRow("half_to_even_down") << 2.5 << qint64(2);
    QTest::newRow("half_to_even_up") << 3.5 << qint64(4);
    QTest::newRow("half_to_zero") << 0.5 << qint64(0);
    QTest::newRow("negative_half_down") << -2.5 << qint64(-2);
    QTest::newRow("negative_half_up") << -3.5 << qint64(-4);
    // This row and the next lie just beside the tie, where the nearer number wins whether it is
    // even or odd.
    QTest::newRow("below_half") << 2.4999 << qint64(2);
    QTest::newRow("above_half") << 2.5001 << qint64(3);
    QTest::newRow("whole") << 7.0 << qint64(7);
    // clang-format on
}

void ModMathFunctionsTest::roundHalfEvenReal()
{
    QFETCH(double, x);
    QFETCH(qint64, expected);
    QCOMPARE(mathRules::roundHalfEven(x), expected);
}

void ModMathFunctionsTest::roundHalfEvenFraction_data()
{
    // clang-format off
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("below_half") << qint64(1820) << qint64(100) << qint64(18);
    QTest::newRow("above_half") << qint64(1860) << qint64(100) << qint64(19);
    QTest::newRow("tie_to_even_down") << qint64(250) << qint64(100) << qint64(2);
    QTest::newRow("tie_to_even_up") << qint64(350) << qint64(100) << qint64(4);
    QTest::newRow("negative_tie") << qint64(-250) << qint64(100) << qint64(-2);
    // The sign may sit in the denominator: 7 / -2 is -3.5, a tie between -4 and -3, and -4 is
    // even.
    QTest::newRow("negative_denominator") << qint64(7) << qint64(-2) << qint64(-4);
    QTest::newRow("exact") << qint64(300) << qint64(100) << qint64(3);
    // clang-format on
}

void ModMathFunctionsTest::roundHalfEvenFraction()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expected);
    QCOMPARE(mathRules::roundHalfEven(numerator, denominator), expected);
}

LEXOMAND_TEST(ModMathFunctionsTest)
#include "tst_mathrules.moc"
