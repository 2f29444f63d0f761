#include "core/fsrs.h"

#include "testmain.h"

#include <QTest>

#include <cmath>
#include <limits>

// The expected figures are worked out by hand from the formulas (the arithmetic beside each row), to four
// decimals: the tests compare to 1e-4.
namespace {
bool near(double actual, double expected)
{
    return std::abs(actual - expected) < 1e-4;
}

QByteArray mismatch(double actual, double expected)
{
    return "got " + QByteArray::number(actual, 'f', 6) + ", expected " + QByteArray::number(expected, 'f', 6);
}
} // namespace

#define COMPARE_NEAR(actual, expected)                                                                       \
    do {                                                                                                     \
        const double a = (actual);                                                                           \
        const double e = (expected);                                                                         \
        QVERIFY2(near(a, e), mismatch(a, e).constData());                                                    \
    } while (false)

Q_DECLARE_METATYPE(fsrs::Grade)

class FsrsTest : public QObject
{
    Q_OBJECT

private slots:
    void initialState_data();
    void initialState();
    void retrievability_data();
    void retrievability();
    void nextState_data();
    void nextState();
    void nextDifficulty_data();
    void nextDifficulty();
    void intervalDays_data();
    void intervalDays();
    void clampedRetention_data();
    void clampedRetention();
};

void FsrsTest::initialState_data()
{
    // clang-format off
    QTest::addColumn<fsrs::Grade>("grade");
    QTest::addColumn<int>("weight"); // a default weight replaced (-1: none)
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    // S0 = w0; D0 = 7.1949 - e^0 + 1 = 7.1949
    QTest::newRow("again") << fsrs::Grade::Again << -1 << 0.0 << 0.40255 << 7.1949;
    // S0 = w1; D0 = 7.1949 - e^0.5345 + 1 = 7.1949 - 1.7066 + 1 = 6.4883
    QTest::newRow("hard") << fsrs::Grade::Hard << -1 << 0.0 << 1.18385 << 6.4883;
    // S0 = w2; D0 = 7.1949 - e^1.069 + 1 = 7.1949 - 2.9125 + 1 = 5.2824
    QTest::newRow("good") << fsrs::Grade::Good << -1 << 0.0 << 3.173 << 5.2824;
    // S0 = w3; D0 = 7.1949 - e^1.6035 + 1 = 7.1949 - 4.9704 + 1 = 3.2245
    QTest::newRow("easy") << fsrs::Grade::Easy << -1 << 0.0 << 15.69105 << 3.2245;
    // w2 = 0.01 is below the least stability 0.1
    QTest::newRow("stability_at_least_tenth") << fsrs::Grade::Good << 2 << 0.01 << 0.1 << 5.2824;
    // w4 = 20: 20 - 2.9125 + 1 = 18.09, clamped to 10
    QTest::newRow("difficulty_at_most_10") << fsrs::Grade::Good << 4 << 20.0 << 3.173 << 10.0;
    // w4 = 0.5: 0.5 - 4.9704 + 1 = -3.47, clamped to 1
    QTest::newRow("difficulty_at_least_1") << fsrs::Grade::Easy << 4 << 0.5 << 15.69105 << 1.0;
    // clang-format on
}

void FsrsTest::initialState()
{
    QFETCH(fsrs::Grade, grade);
    QFETCH(int, weight);
    QFETCH(double, value);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    fsrs::Parameters parameters;
    if (weight >= 0)
        parameters.w[size_t(weight)] = value;
    const fsrs::State state = fsrs::initialState(grade, parameters);
    COMPARE_NEAR(state.stability, stability);
    COMPARE_NEAR(state.difficulty, difficulty);
    COMPARE_NEAR(fsrs::initialDifficulty(grade, parameters), difficulty);
}

void FsrsTest::retrievability_data()
{
    // clang-format off
    QTest::addColumn<double>("elapsedDays");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("expected");
    QTest::newRow("just_reviewed") << 0.0 << 3.173 << 1.0;
    // (1 + 19/81 * 1)^-0.5 = (100/81)^-0.5 = 0.9
    QTest::newRow("after_stability_days") << 3.173 << 3.173 << 0.9;
    // (1 + 19/81 * 10 / 3.173)^-0.5 = 1.73926^-0.5 = 0.75826
    QTest::newRow("ten_days") << 10.0 << 3.173 << 0.75826;
    QTest::newRow("clock_set_back") << -2.0 << 3.173 << 1.0;
    QTest::newRow("never_learnt") << 5.0 << 0.0 << 0.0;
    // clang-format on
}

void FsrsTest::retrievability()
{
    QFETCH(double, elapsedDays);
    QFETCH(double, stability);
    QFETCH(double, expected);
    COMPARE_NEAR(fsrs::retrievability(elapsedDays, stability), expected);
}

void FsrsTest::nextState_data()
{
    // D0(Easy) = 3.2245 and w7 = 0.0046 in every mean reversion: D'' = 0.0046 * 3.2245 + 0.9954 * D'.
    // The recall rows start from a first Good (D 5.2824, S 3.173) reviewed after S days, at R = 0.9, where
    // S' = 3.173 * (1 + e^1.54575 * (11 - 5.2824) * 3.173^-0.1192 * (e^(1.01925 * 0.1) - 1) * hp * eb)
    //    = 3.173 * (1 + 4.69149 * 5.7176 * 0.87141 * 0.10730 * hp * eb) = 3.173 * (1 + 2.50813 * hp * eb).
    // clang-format off
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("elapsedDays");
    QTest::addColumn<fsrs::Grade>("grade");
    QTest::addColumn<double>("nextDifficulty");
    QTest::addColumn<double>("nextStability");
    // S' = 3.173 * 3.50813 = 11.1313; D' = 5.2824 (no change), D'' = 0.01483 + 5.25810 = 5.2729
    QTest::newRow("good") << 5.2824 << 3.173 << 3.173 << fsrs::Grade::Good << 5.2729 << 11.1313;
    // S' = 3.173 * (1 + 2.50813 * 0.2315) = 5.0153; D' = 5.2824 + 1.4604 * 4.7176 / 9 = 6.0479, D'' = 6.0349
    QTest::newRow("hard") << 5.2824 << 3.173 << 3.173 << fsrs::Grade::Hard << 6.0349 << 5.0153;
    // S' = 3.173 * (1 + 2.50813 * 2.9898) = 26.9667; D' = 5.2824 - 1.4604 * 4.7176 / 9 = 4.5169, D'' = 4.5109
    QTest::newRow("easy") << 5.2824 << 3.173 << 3.173 << fsrs::Grade::Easy << 4.5109 << 26.9667;
    // S'f = 1.9395 * 5.2824^-0.11 * (4.173^0.29605 - 1) * e^(2.2698 * 0.1) = 1.9395 * 0.83270 * 0.52645
    //     * 1.25480 = 1.0669, below S; D' = 5.2824 + 2.9208 * 4.7176 / 9 = 6.8134, D'' = 6.7969
    QTest::newRow("again") << 5.2824 << 3.173 << 3.173 << fsrs::Grade::Again << 6.7969 << 1.0669;
    // A first Again (D 7.1949, S 0.40255) forgotten again 30 days on: R = (1 + 19/81 * 30 / 0.40255)^-0.5
    // = 0.23261; S'f = 1.9395 * 0.80487 * (1.40255^0.29605 - 1) * e^(2.2698 * 0.76739) = 1.9395 * 0.80487
    // * 0.10534 * 5.70768 = 0.9386, over S: kept at 0.40255; D' = 7.1949 + 2.9208 * 2.8051 / 9 = 8.1052,
    // D'' = 8.0828
    QTest::newRow("again_capped_by_old_stability") << 7.1949 << 0.40255 << 30.0 << fsrs::Grade::Again
                                                   << 8.0828 << 0.40255;
    // No stability: the item was never graded, and its first grade starts it.
    QTest::newRow("never_graded") << 0.0 << 0.0 << 0.0 << fsrs::Grade::Good << 5.2824 << 3.173;
    // clang-format on
}

void FsrsTest::nextState()
{
    QFETCH(double, difficulty);
    QFETCH(double, stability);
    QFETCH(double, elapsedDays);
    QFETCH(fsrs::Grade, grade);
    QFETCH(double, nextDifficulty);
    QFETCH(double, nextStability);
    const fsrs::State next = fsrs::nextState({difficulty, stability}, elapsedDays, grade);
    COMPARE_NEAR(next.difficulty, nextDifficulty);
    COMPARE_NEAR(next.stability, nextStability);
}

void FsrsTest::nextDifficulty_data()
{
    // clang-format off
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<fsrs::Grade>("grade");
    QTest::addColumn<double>("expected");
    // Damped to no change at 10: D' = 10 + 2.9208 * 0 / 9 = 10, D'' = 0.0046 * 3.2245 + 0.9954 * 10 = 9.9688
    QTest::newRow("again_at_top_damped") << 10.0 << fsrs::Grade::Again << 9.9688;
    // D' = 1 - 1.4604 * 9 / 9 = -0.4604, D'' = 0.01483 - 0.45828 = -0.4435, clamped to 1
    QTest::newRow("easy_at_bottom_clamped") << 1.0 << fsrs::Grade::Easy << 1.0;
    // Good changes nothing but the reversion: D'' = 0.01483 + 0.9954 * 8 = 7.9780
    QTest::newRow("good_reverts_to_mean") << 8.0 << fsrs::Grade::Good << 7.9780;
    // clang-format on
}

void FsrsTest::nextDifficulty()
{
    QFETCH(double, difficulty);
    QFETCH(fsrs::Grade, grade);
    QFETCH(double, expected);
    COMPARE_NEAR(fsrs::nextDifficulty(difficulty, grade), expected);
}

void FsrsTest::intervalDays_data()
{
    // Days = S / (19/81) * (r^-2 - 1); for S = 100 that is 426.3158 * (r^-2 - 1).
    // clang-format off
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    // 3.173 * 81/19 * (1/0.81 - 1) = 3.173 * 81/19 * 19/81 = 3.173
    QTest::newRow("new_item_good") << 3.173 << 0.90 << 36500 << 3;
    QTest::newRow("rounds_to_nearest") << 3.6 << 0.90 << 36500 << 4;
    QTest::newRow("at_least_a_day") << 0.40255 << 0.90 << 36500 << 1;
    // 426.3158 * (1/0.64 - 1) = 426.3158 * 0.5625 = 239.80
    QTest::newRow("retention_080") << 100.0 << 0.80 << 36500 << 240;
    // 426.3158 * (1/0.9409 - 1) = 426.3158 * 0.062812 = 26.78
    QTest::newRow("retention_097") << 100.0 << 0.97 << 36500 << 27;
    // Taken as 0.70: 426.3158 * (1/0.49 - 1) = 426.3158 * 1.040816 = 443.72
    QTest::newRow("retention_below_range") << 100.0 << 0.50 << 36500 << 444;
    QTest::newRow("hundred_years_at_most") << 50000.0 << 0.90 << 36500 << 36500;
    QTest::newRow("own_maximum") << 100.0 << 0.90 << 30 << 30;
    QTest::newRow("broken_stability") << std::numeric_limits<double>::quiet_NaN() << 0.90 << 36500 << 1;
    // clang-format on
}

void FsrsTest::intervalDays()
{
    QFETCH(double, stability);
    QFETCH(double, retention);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    fsrs::Parameters parameters;
    parameters.retention = retention;
    parameters.maximumInterval = maximum;
    QCOMPARE(fsrs::intervalDays(stability, parameters), expected);
}

void FsrsTest::clampedRetention_data()
{
    // clang-format off
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("expected");
    QTest::newRow("inside") << 0.85 << 0.85;
    QTest::newRow("too_low") << 0.5 << 0.70;
    QTest::newRow("too_high") << 0.99 << 0.97;
    QTest::newRow("not_a_number") << std::numeric_limits<double>::quiet_NaN() << 0.90;
    // clang-format on
}

void FsrsTest::clampedRetention()
{
    QFETCH(double, retention);
    QFETCH(double, expected);
    QCOMPARE(fsrs::clampedRetention(retention), expected);
}

LEXOMAND_TEST(FsrsTest)
#include "tst_fsrs.moc"
