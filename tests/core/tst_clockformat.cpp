/*
 * Checks how a count of seconds and a single clock field become text. Each _data slot fills a
 * table whose rows Qt Test feeds one at a time to the slot of the same name without the suffix.
 * That slot fetches its columns by name, so names and types must agree in both.
 */
#include "core/clockformat.h"

#include "testmain.h"

#include <QTest>

#include <limits>

class ModClockFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void twoDigits_data();
    void twoDigits();
    void formatClock_data();
    void formatClock();
};

void ModClockFunctionsTest::twoDigits_data()
{
    // clang-format off
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "00";
    QTest::newRow("nine") << qint64(9) << "09";
    QTest::newRow("ten") << qint64(10) << "10";
    QTest::newRow("three_digits") << qint64(125) << "125";
    // The sign stays outside the padding: 5 is padded to 05 and the minus goes before it.
    QTest::newRow("negative") << qint64(-5) << "-05";
    // clang-format on
}

void ModClockFunctionsTest::twoDigits()
{
    QFETCH(qint64, n);
    QFETCH(QString, expected);
    QCOMPARE(clockFormat::twoDigits(n), expected);
}

void ModClockFunctionsTest::formatClock_data()
{
    // clang-format off
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("start") << qint64(0) << "00:00";
    QTest::newRow("last_second_of_minute") << qint64(59) << "00:59";
    QTest::newRow("one_minute") << qint64(60) << "01:00";
    // Minutes are not carried into hours: 3725 = 62 * 60 + 5.
    QTest::newRow("over_an_hour") << qint64(3725) << "62:05";
    QTest::newRow("minutes_past_two_digits") << qint64(7500) << "125:00";
    QTest::newRow("past_nine_hours") << qint64(32768) << "546:08";
    QTest::newRow("negative") << qint64(-5) << "-00:05";
    // Plain negation would overflow here, as qint64 has no positive counterpart:
    // 9223372036854775808 = 153722867280912930 * 60 + 8.
    QTest::newRow("most_negative") << std::numeric_limits<qint64>::min() << "-153722867280912930:08";
    // clang-format on
}

void ModClockFunctionsTest::formatClock()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(clockFormat::formatClock(seconds), expected);
}

LEXOMAND_TEST(ModClockFunctionsTest)
#include "tst_clockformat.moc"
