#include "core/answergrade.h"

#include "testmain.h"

#include <QTest>

Q_DECLARE_METATYPE(fsrs::Grade)

using OptionalMs = std::optional<qint64>;
Q_DECLARE_METATYPE(OptionalMs)

class AnswerGradeTest : public QObject
{
    Q_OBJECT

private slots:
    void grade_data();
    void grade();
    void groupOf_data();
    void groupOf();
    void median_data();
    void median();
    void fullWindowKeepsTheNewest();
};

void AnswerGradeTest::grade_data()
{
    // The learner's record below: a median of 1000 ms for answers of 1-4 characters, 4000 ms for 5-8, none
    // for longer answers.
    // clang-format off
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("capitalSlip");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("answerLength");
    QTest::addColumn<fsrs::Grade>("expected");
    QTest::newRow("wrong") << false << false << qint64(2000) << 6 << fsrs::Grade::Again;
    QTest::newRow("wrong_and_slow") << false << false << qint64(60'000) << 6 << fsrs::Grade::Again;
    QTest::newRow("right") << true << false << qint64(2000) << 6 << fsrs::Grade::Good;
    QTest::newRow("capital_slip") << false << true << qint64(2000) << 6 << fsrs::Grade::Hard;
    QTest::newRow("right_after_capital_slip") << true << true << qint64(2000) << 6 << fsrs::Grade::Hard;
    // Over the 10 s floor and over three medians (12 s)
    QTest::newRow("slow_with_median") << true << false << qint64(12'001) << 6 << fsrs::Grade::Hard;
    // Over the floor, but at three medians: not over them
    QTest::newRow("three_medians_not_slow") << true << false << qint64(12'000) << 6 << fsrs::Grade::Good;
    // Over three medians (3 s) of short answers, but under the floor
    QTest::newRow("under_floor_not_slow") << true << false << qint64(9'999) << 3 << fsrs::Grade::Good;
    QTest::newRow("at_floor_slow") << true << false << qint64(10'000) << 3 << fsrs::Grade::Hard;
    // Long answers have no median of their own: only 30 s makes them slow.
    QTest::newRow("no_median_under_30s") << true << false << qint64(29'999) << 12 << fsrs::Grade::Good;
    QTest::newRow("no_median_at_30s") << true << false << qint64(30'000) << 20 << fsrs::Grade::Hard;
    // clang-format on
}

void AnswerGradeTest::grade()
{
    QFETCH(bool, right);
    QFETCH(bool, capitalSlip);
    QFETCH(qint64, milliseconds);
    QFETCH(int, answerLength);
    QFETCH(fsrs::Grade, expected);
    answerGrade::SpeedRecord speeds;
    for (int i = 0; i < answerGrade::medianSamples; ++i) {
        speeds.add(2, 1000);
        speeds.add(7, 4000);
    }
    answerGrade::Facts facts;
    facts.right = right;
    facts.capitalSlip = capitalSlip;
    facts.milliseconds = milliseconds;
    facts.answerLength = answerLength;
    QCOMPARE(answerGrade::grade(facts, speeds), expected);
}

void AnswerGradeTest::groupOf_data()
{
    // clang-format off
    QTest::addColumn<int>("answerLength");
    QTest::addColumn<int>("group");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("four") << 4 << 0;
    QTest::newRow("five") << 5 << 1;
    QTest::newRow("eight") << 8 << 1;
    QTest::newRow("nine") << 9 << 2;
    QTest::newRow("sixteen") << 16 << 2;
    QTest::newRow("seventeen") << 17 << 3;
    QTest::newRow("long") << 400 << 3;
    // clang-format on
}

void AnswerGradeTest::groupOf()
{
    QFETCH(int, answerLength);
    QFETCH(int, group);
    QCOMPARE(answerGrade::SpeedRecord::groupOf(answerLength), group);
}

void AnswerGradeTest::median_data()
{
    // clang-format off
    QTest::addColumn<QList<qint64>>("times"); // all for answers of 6 characters
    QTest::addColumn<OptionalMs>("expected");
    QTest::newRow("too_few") << QList<qint64>{900, 1000, 1100, 1200} << OptionalMs();
    QTest::newRow("odd_count_unsorted") << QList<qint64>{5000, 900, 3000, 1200, 800} << OptionalMs(1200);
    // 800 900 1200 | 3000 5000 7000: the lower middle
    QTest::newRow("even_count_lower_middle") << QList<qint64>{7000, 5000, 900, 3000, 1200, 800}
                                             << OptionalMs(1200);
    // clang-format on
}

void AnswerGradeTest::median()
{
    QFETCH(QList<qint64>, times);
    QFETCH(OptionalMs, expected);
    answerGrade::SpeedRecord speeds;
    for (const qint64 ms : times)
        speeds.add(6, ms);
    QCOMPARE(speeds.median(5), expected);     // any length of the group
    QCOMPARE(speeds.median(2), OptionalMs()); // another group saw none of them
}

void AnswerGradeTest::fullWindowKeepsTheNewest()
{
    answerGrade::SpeedRecord speeds;
    const int window = answerGrade::SpeedRecord::window;
    for (int i = 0; i < window; ++i)
        speeds.add(3, 100'000);
    // Three quarters of the window new: the kept times are mostly new ones.
    for (int i = 0; i < window * 3 / 4; ++i)
        speeds.add(3, 1000);
    QCOMPARE(speeds.median(3), OptionalMs(1000));
    // Past the end of the ring and round again: just over half of the kept times are the newest.
    for (int i = 0; i < window / 2 + 1; ++i)
        speeds.add(3, 3000);
    QCOMPARE(speeds.median(3), OptionalMs(3000));
}

LEXOMAND_TEST(AnswerGradeTest)
#include "tst_answergrade.moc"
