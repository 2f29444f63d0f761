/*
 * Checks three rules of testOptionsRules: what becomes of a typed word count, which count results
 * when the options are confirmed, and which text key describes the chosen options. Each rule has a
 * slot that runs once per row of the table in the _data slot of the same name, a pairing Qt Test
 * makes by name alone. Columns are fetched by name and type, so a change to a column must be made
 * in both halves. The two count rules run with a limit of 25, so an expected 25 stands for the
 * whole list.
 */
#include "core/testoptionsrules.h"

#include "testmain.h"

#include <QTest>

class TestOptionsRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void applyCountRule_data();
    void applyCountRule();
    void wordCountOnOk_data();
    void wordCountOnOk();
    void description_data();
    void description();
};

void TestOptionsRulesTest::applyCountRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // An empty field is left empty and not filled with 25; wordCountOnOk below is where empty
    // turns into 25.
    QTest::newRow("empty_stays") << "" << "";
    QTest::newRow("number_stays") << "12" << "12";
    QTest::newRow("whole_list") << "25" << "25";
    // Accepted text comes back unchanged, not tidied: 2.5 keeps its fraction, +3 its sign and 007
    // its zeros. Rounding belongs to wordCountOnOk.
    QTest::newRow("fraction_stays") << "2.5" << "2.5";
    QTest::newRow("signed_stays") << "+3" << "+3";
    QTest::newRow("leading_point") << ".5" << ".5";
    QTest::newRow("leading_zeros_stay") << "007" << "007";
    QTest::newRow("letter") << "a" << "25";
    QTest::newRow("trailing_letter") << "12a" << "25";
    QTest::newRow("larger") << "40" << "25";
    // The limit is compared before any rounding: 25.1 would round to 25, yet it is above the limit
    // and is replaced.
    QTest::newRow("just_larger") << "25.1" << "25";
    QTest::newRow("zero") << "0" << "25";
    QTest::newRow("zero_fraction") << "0.0" << "25";
    QTest::newRow("negative") << "-3" << "25";
    QTest::newRow("sign_alone") << "-" << "25";
    QTest::newRow("point_alone") << "." << "25";
    QTest::newRow("two_points") << "1.2.3" << "25";
    // 1e1 would read as 10 to an ordinary number parser, so parsing alone cannot decide what is
    // accepted.
    QTest::newRow("exponent") << "1e1" << "25";
    QTest::newRow("decimal_comma") << "2,5" << "25";
    QTest::newRow("blank") << " 5" << "25";
    // clang-format on
}

void TestOptionsRulesTest::applyCountRule()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(testOptionsRules::applyCountRule(text, 25), expected);
}

void TestOptionsRulesTest::wordCountOnOk_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("optAll");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << "12" << false << 12;
    // The flag decides before the text is looked at: 7 with the flag set gives 25.
    QTest::newRow("all_wins_over_number") << "7" << true << 25;
    QTest::newRow("empty_field") << "" << false << 25;
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Rounding halves up, as qRound does,
    // would give 3 here.
    QTest::newRow("half_to_even_down") << "2.5" << false << 2;
    QTest::newRow("half_to_even_up") << "3.5" << false << 4;
    QTest::newRow("fraction_up") << "3.6" << false << 4;
    QTest::newRow("signed") << "+3" << false << 3;
    // 0.4 is above zero but rounds to 0, and a count of 0 falls back to the whole list.
    QTest::newRow("rounds_to_nothing") << "0.4" << false << 25;
    QTest::newRow("larger") << "30" << false << 25;
    // clang-format on
}

void TestOptionsRulesTest::wordCountOnOk()
{
    QFETCH(QString, text);
    QFETCH(bool, optAll);
    QFETCH(int, expected);
    QCOMPARE(testOptionsRules::wordCountOnOk(text, optAll, 25), expected);
}

void TestOptionsRulesTest::description_data()
{
    // clang-format off
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("wordsChosen");
    QTest::addColumn<bool>("fieldEmpty");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("asksCount");
    QTest::newRow("random_practice_all") << true << true << false << false
        << "conf_random_practice_all_txt" << false;
    QTest::newRow("random_practice_words") << true << true << true << false
        << "conf_random_practice_txt" << true;
    QTest::newRow("random_practice_words_empty") << true << true << true << true
        << "conf_random_practice_txt" << true;
    QTest::newRow("random_test_words") << true << false << true << false
        << "conf_random_test_txt" << true;
    // An empty field changes the answer only here: a random test then uses the "all" key and asks
    // for no count. Random practice and the sequential test keep the key and the count they have
    // with a filled field.
    QTest::newRow("random_test_words_empty") << true << false << true << true
        << "conf_random_test_all_txt" << false;
    QTest::newRow("random_test_all") << true << false << false << false
        << "conf_random_test_all_txt" << false;
    QTest::newRow("sequential_practice_all") << false << true << false << false
        << "conf_sequential_practice_all_txt" << false;
    QTest::newRow("sequential_practice_words") << false << true << true << false
        << "conf_sequential_practice_txt" << true;
    QTest::newRow("sequential_test_all") << false << false << false << false
        << "conf_sequential_test_all_txt" << false;
    QTest::newRow("sequential_test_words") << false << false << true << false
        << "conf_sequential_test_txt" << true;
    QTest::newRow("sequential_test_words_empty") << false << false << true << true
        << "conf_sequential_test_txt" << true;
    // clang-format on
}

void TestOptionsRulesTest::description()
{
    QFETCH(bool, random);
    QFETCH(bool, practice);
    QFETCH(bool, wordsChosen);
    QFETCH(bool, fieldEmpty);
    QFETCH(QString, key);
    QFETCH(bool, asksCount);
    const testOptionsRules::Description result =
        testOptionsRules::description(random, practice, wordsChosen, fieldEmpty);
    // Key and flag are compared separately, so a failure names the part that differs.
    QCOMPARE(result.key, key);
    QCOMPARE(result.asksCount, asksCount);
}

LEXOMAND_TEST(TestOptionsRulesTest)
#include "tst_testoptionsrules.moc"
