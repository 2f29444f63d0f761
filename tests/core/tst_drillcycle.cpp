/*
 * Checks the rules of a vocabulary drill by feeding small hand-worked cases to the free functions
 * in drillCycle and comparing the results. Except for the uniformity check, each test is a pair of
 * slots: the _data slot fills a table and the slot of the same name runs once per row. Functions
 * that need chance take a draw callback, so the tests pass either a fixed sequence, whose use is
 * counted, or a seeded generator. The two word lists are handled as parallel lists throughout, so
 * a test that changes them compares both.
 */
#include "core/drillcycle.h"

#include "testmain.h"

#include <QMap>
#include <QTest>

#include <random>

namespace {
// Hands out a fixed sequence of draws and counts how many were taken; past its end it gives 0.
struct FixedDraws
{
    QList<double> values;
    // Also goes up for draws past the end, so a function that draws too often shows up as a count
    // above values.size() and not as a silent 0.
    int used = 0;

    // The returned callable holds a pointer to this object and changes its count. The object must
    // therefore stay alive and in place while the callable is in use; the tests keep it in a named
    // local for that reason.
    drillCycle::Draw function()
    {
        // The comma expression counts the surplus draw and still yields a double, so both branches
        // of the conditional have the same type.
        return [this] { return used < values.size() ? values.at(used++) : (++used, 0.0); };
    }
};

// Numbering starts at 1, so the number in a text is the pair's position in the uncut list:
// numbered("G", 3) gives G1, G2, G3. The cut tests read the surviving positions back from it.
QStringList numbered(const QString& prefix, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

// Pairs A/a, B/b, ... so a test can spell a working list as one word.
void lettersPairs(const QString& letters, QStringList& answers, QStringList& questions)
{
    answers.clear();
    questions.clear();
    for (QChar c : letters) {
        answers.append(QString(c));
        // The question is the lower-case form of its answer, so a test can derive the expected
        // questions from the expected answers with toLower().
        questions.append(QString(c.toLower()));
    }
}
} // namespace

// Qt Test calls the private slots as tests and fills a table from the slot with the _data suffix,
// so the two names must stay in step. A slot without such a partner, like randomCutIsUniform, runs
// once.
class DrillCycleTest : public QObject
{
    Q_OBJECT

private slots:
    void orientPairs_data();
    void orientPairs();
    void turnPairs_data();
    void turnPairs();
    void cutToCount_data();
    void cutToCount();
    void randomCutIsUniform();
    void testLimit_data();
    void testLimit();
    void testProgress_data();
    void testProgress();
    void randomIndex_data();
    void randomIndex();
    void nextRecNum_data();
    void nextRecNum();
    void isRightAnswer_data();
    void isRightAnswer();
    void capitalReminderDue_data();
    void capitalReminderDue();
    void emptyAnswerTeaseDue_data();
    void emptyAnswerTeaseDue();
    void booking_data();
    void booking();
    void percentRight_data();
    void percentRight();
    void secondsPerWord_data();
    void secondsPerWord();
    void timeFactor_data();
    void timeFactor();
    void finalScore_data();
    void finalScore();
};

void DrillCycleTest::orientPairs_data()
{
    // clang-format off
    QTest::addColumn<bool>("askEnglish");
    // Values are streamed into a row in the order the columns were added, so a column inserted
    // here shifts what each row below must supply.
    QTest::addColumn<QStringList>("expectedAnswers");
    QTest::addColumn<QStringList>("expectedQuestions");
    QTest::newRow("normal_expects_german") << true << QStringList{"der Hund", "die Katze"}
        << QStringList{"dog", "cat"};
    QTest::newRow("reverse_expects_english") << false << QStringList{"dog", "cat"}
        << QStringList{"der Hund", "die Katze"};
    // clang-format on
}

void DrillCycleTest::orientPairs()
{
    // QFETCH looks the column up by name at run time and needs the exact type given to addColumn;
    // the compiler does not notice a mismatch.
    QFETCH(bool, askEnglish);
    QFETCH(QStringList, expectedAnswers);
    QFETCH(QStringList, expectedQuestions);
    // Both output lists start with an entry that must be gone afterwards. A function that appended
    // to its outputs, not replacing them, would fail here.
    QStringList answers{"stale"};
    QStringList questions{"stale"};
    drillCycle::orientPairs({"der Hund", "die Katze"}, {"dog", "cat"},
                            askEnglish ? Direction::Normal : Direction::Reverse, answers, questions);
    QCOMPARE(answers, expectedAnswers);
    QCOMPARE(questions, expectedQuestions);
}

// Both forms of the working lists turn the same pairs for the same draws.
void DrillCycleTest::turnPairs_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("expectedAnswers");
    QTest::addColumn<QStringList>("expectedQuestions");
    // The limit itself is tested: 0.1 and 0.49 turn pairs 1 and 3, while 0.5 leaves pair 2 as it
    // was.
    QTest::newRow("below_one_half_turns") << QStringList{"der Hund", "die Katze", "das Pferd"}
        << QStringList{"dog", "cat", "horse"} << QList<double>{0.1, 0.5, 0.49}
        << QStringList{"dog", "die Katze", "horse"} << QStringList{"der Hund", "cat", "das Pferd"};
    // An empty text is a real entry and a line feed is part of a text. Neither may shift or split
    // the entries when a pair is turned, in plain lists or in blocks.
    QTest::newRow("empty_texts_and_a_line_feed") << QStringList{"", "zwei\ndrei", "x"}
        << QStringList{"one", "", "y"} << QList<double>{0.0, 0.0, 0.9}
        << QStringList{"one", "", "x"} << QStringList{"", "zwei\ndrei", "y"};
    // With three answers and one question only the first pair is complete. It takes the single
    // draw, and B and C stay where they are without one.
    QTest::newRow("unmatched_tail_stays") << QStringList{"A", "B", "C"} << QStringList{"a"}
        << QList<double>{0.0} << QStringList{"a", "B", "C"} << QStringList{"A"};
    QTest::newRow("empty_lists") << QStringList{} << QStringList{} << QList<double>{} << QStringList{}
        << QStringList{};
    // clang-format on
}

void DrillCycleTest::turnPairs()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, expectedAnswers);
    QFETCH(QStringList, expectedQuestions);

    // turnPairs works in place, so it gets copies; the fetched lists are needed again below for
    // the block form.
    QStringList plainAnswers = answers;
    QStringList plainQuestions = questions;
    FixedDraws plainDraws{draws};
    drillCycle::turnPairs(plainAnswers, plainQuestions, plainDraws.function());
    QCOMPARE(plainAnswers, expectedAnswers);
    QCOMPARE(plainQuestions, expectedQuestions);
    // One draw per complete pair, also for pairs that are not turned. This fixes how far a turn
    // advances the shared sequence of draws.
    QCOMPARE(plainDraws.used, draws.size());

    TextList blockAnswers(answers);
    TextList blockQuestions(questions);
    // A fresh sequence, because plainDraws has been used up; both forms must see the same numbers
    // from the start.
    FixedDraws blockDraws{draws};
    drillCycle::turnPairs(blockAnswers, blockQuestions, blockDraws.function());
    QCOMPARE(blockAnswers.toStringList(), expectedAnswers);
    QCOMPARE(blockQuestions.toStringList(), expectedQuestions);
    QCOMPARE(blockDraws.used, draws.size());
}

// A random cut walks the list once and keeps a pair when (pairs not yet seen) * draw is below
// (pairs still needed). The rows also pin the number of draws, because a cut that took more or
// fewer would change whatever is drawn after it.
void DrillCycleTest::cutToCount_data()
{
    // clang-format off
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("expectedKept");
    QTest::addColumn<int>("expectedDraws");
    QTest::newRow("ordered_keeps_first") << 10 << 3 << false << QList<double>{} << QList<int>{1, 2, 3} << 0;
    QTest::newRow("ordered_keep_all") << 4 << 4 << false << QList<double>{} << QList<int>{1, 2, 3, 4} << 0;
    // When the count covers the whole list there is nothing to choose, so even a random cut takes
    // no draw.
    QTest::newRow("random_more_than_list") << 4 << 9 << true << QList<double>{}
        << QList<int>{1, 2, 3, 4} << 0;
    QTest::newRow("ordered_zero_empties") << 4 << 0 << false << QList<double>{} << QList<int>{} << 0;
    // A negative count empties the lists just as zero does, again without a draw.
    QTest::newRow("random_negative_empties") << 4 << -2 << true << QList<double>{} << QList<int>{} << 0;
    // 5*0 < 2 keeps pair 1 and 4*0 < 1 keeps pair 2. Nothing more is needed then, so the other
    // three pairs go without a draw.
    QTest::newRow("low_draws_take_the_front") << 5 << 2 << true << QList<double>{0.0, 0.0}
        << QList<int>{1, 2} << 2;
    // 5*.99, 4*.99, 3*.99 all miss; the last two pairs are then needed and cost no draw.
    QTest::newRow("high_draws_take_the_back") << 5 << 2 << true
        << QList<double>{0.99, 0.99, 0.99} << QList<int>{4, 5} << 3;
    // Pair 1: 5*.5 >= 2 goes; pair 2: 4*.1 < 2 stays; pair 3: 3*.9 >= 1 goes; pair 4: 2*.3 < 1 stays.
    QTest::newRow("mixed_draws") << 5 << 2 << true << QList<double>{0.5, 0.1, 0.9, 0.3}
        << QList<int>{2, 4} << 4;
    QTest::newRow("empty_list") << 0 << 3 << true << QList<double>{} << QList<int>{} << 0;
    // clang-format on
}

void DrillCycleTest::cutToCount()
{
    QFETCH(int, size);
    QFETCH(int, keep);
    QFETCH(bool, random);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, expectedKept);
    QFETCH(int, expectedDraws);

    QStringList answers = numbered("G", size);
    QStringList questions = numbered("E", size);
    FixedDraws fixed{draws};
    drillCycle::cutToCount(answers, questions, keep, random, fixed.function());

    QStringList expectedAnswers;
    QStringList expectedQuestions;
    for (int i : expectedKept) {
        // Both expected lists are built from the same positions, so a cut that dropped different
        // entries from the two lists would fail even if each had the right length.
        expectedAnswers.append("G" + QString::number(i));
        expectedQuestions.append("E" + QString::number(i));
    }
    QCOMPARE(answers, expectedAnswers);
    QCOMPARE(questions, expectedQuestions);
    QCOMPARE(fixed.used, expectedDraws);
}

void DrillCycleTest::randomCutIsUniform()
{
    // Keeping 3 of 6 pairs has 20 outcomes. A fixed generator makes the run repeatable, so the bound
    // below (chi-square, 19 degrees of freedom, 0.1 % level) cannot fail by chance.
    constexpr int runs = 40000;
    // The C++ standard fixes the output of this engine for a given seed, so the counts do not
    // depend on the platform's library. Another seed gives other counts and a new chi-square
    // value.
    std::mt19937_64 generator(20240601);
    // The shift leaves the top 53 bits, as many as a double holds exactly, and the factor 2^-53
    // scales them to 0 up to but not including 1.
    const drillCycle::Draw draw = [&generator] { return double(generator() >> 11) * 0x1.0p-53; };
    const QStringList allAnswers = numbered("G", 6);
    const QStringList allQuestions = numbered("E", 6);

    // Counts how often each set of kept pairs came up. The key joins the kept numbers, such as
    // "136"; with one digit per pair it can be read in only one way.
    QMap<QString, int> outcomes;
    for (int run = 0; run < runs; ++run) {
        // The cut changes its lists, so each run starts again from the full six pairs.
        QStringList answers = allAnswers;
        QStringList questions = allQuestions;
        drillCycle::cutToCount(answers, questions, 3, true, draw);
        QCOMPARE(answers.size(), 3);
        QString key;
        for (int i = 0; i < answers.size(); ++i) {
            // Dropping the one-letter prefix leaves the pair number, which must agree in both
            // lists.
            QCOMPARE(questions.at(i).mid(1), answers.at(i).mid(1));
            // The kept pairs must stay in list order. That also gives each set a single key;
            // otherwise "136" and "316" would be counted as two outcomes.
            if (i > 0)
                QVERIFY(answers.at(i - 1).mid(1).toInt() < answers.at(i).mid(1).toInt());
            key += answers.at(i).mid(1);
        }
        ++outcomes[key];
    }

    // This has to be checked before the sum: an outcome that never came up has no map entry, so
    // the loop below would leave out its share of 2000.
    QCOMPARE(outcomes.size(), 20);
    // 40000 runs over 20 outcomes give 2000 each. An outcome seen 2050 times then adds 50*50/2000
    // = 1.25 to the sum.
    const double expected = runs / 20.0;
    double chiSquare = 0;
    for (int count : outcomes)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 43.82, qPrintable(QString::number(chiSquare)));
}

void DrillCycleTest::testLimit_data()
{
    // clang-format off
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("optAll");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("selectedNumWords");
    QTest::addColumn<int>("expected");
    // In practice the list has already been cut to the chosen count, so its own length is the
    // limit.
    QTest::newRow("practice_count_runs_over_cut_list") << true << false << 3 << 3 << 3;
    QTest::newRow("practice_all") << true << true << 10 << 4 << 10;
    QTest::newRow("test_all") << false << true << 10 << 4 << 10;
    QTest::newRow("test_count") << false << false << 10 << 5 << 5;
    // The limit cannot pass the number of pairs: the smaller of 4 and 5.
    QTest::newRow("test_count_beyond_shorter_list") << false << false << 4 << 5 << 4;
    // A chosen count of zero does not mean an empty test; it stands for the whole list.
    QTest::newRow("test_count_zero_asks_all") << false << false << 10 << 0 << 10;
    QTest::newRow("empty_list") << false << false << 0 << 5 << 0;
    // clang-format on
}

void DrillCycleTest::testLimit()
{
    QFETCH(bool, practice);
    QFETCH(bool, optAll);
    QFETCH(int, pairs);
    QFETCH(int, selectedNumWords);
    QFETCH(int, expected);
    QCOMPARE(drillCycle::testLimit(practice, optAll, pairs, selectedNumWords), expected);
}

void DrillCycleTest::testProgress_data()
{
    // clang-format off
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("pairsLeft");
    QTest::addColumn<int>("expectedRemaining");
    QTest::addColumn<bool>("expectedGoesOn");
    // Practice counts only right answers as progress: 1 of 3 is done after three answers, so 2
    // remain.
    QTest::newRow("practice_wrong_answer_does_not_count") << true << 1 << 3 << 3 << 2 << 2 << true;
    QTest::newRow("practice_done") << true << 3 << 5 << 3 << 0 << 0 << false;
    // Test mode counts answers, right or wrong: 3 of 5 are done although only one was right, so 2
    // remain.
    QTest::newRow("test_every_answer_counts") << false << 1 << 3 << 5 << 7 << 2 << true;
    QTest::newRow("test_done") << false << 2 << 5 << 5 << 5 << 0 << false;
    QTest::newRow("empty_list_ends_at_once") << false << 0 << 0 << 0 << 0 << 0 << false;
    // Two ends are possible. Here 3 answers are still due by the limit, but with no pair left the
    // test stops anyway.
    QTest::newRow("no_pair_left_ends") << false << 0 << 2 << 5 << 0 << 3 << false;
    // clang-format on
}

void DrillCycleTest::testProgress()
{
    QFETCH(bool, practice);
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(int, limit);
    QFETCH(int, pairsLeft);
    QFETCH(int, expectedRemaining);
    QFETCH(bool, expectedGoesOn);
    // The same progress figure goes into both calls below, so the number shown as remaining and
    // the decision to go on rest on one count.
    const int done = drillCycle::progress(practice, score, total);
    QCOMPARE(drillCycle::remaining(limit, done), expectedRemaining);
    QCOMPARE(drillCycle::testGoesOn(done, limit, pairsLeft), expectedGoesOn);
}

void DrillCycleTest::randomIndex_data()
{
    // clang-format off
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("lowest") << 10 << 0.0 << 1;
    QTest::newRow("highest") << 10 << 0.9999 << 10;
    QTest::newRow("middle") << 10 << 0.5 << 6;
    QTest::newRow("third") << 3 << 0.34 << 2;
    // 10 * 1.0 + 1 would be 11, one past the list, so the result is held at 10.
    QTest::newRow("out_of_range_draw_held") << 10 << 1.0 << 10;
    // 0 is no valid position and tells the caller that there is no pair.
    QTest::newRow("no_pairs") << 0 << 0.5 << 0;
    // clang-format on
}

void DrillCycleTest::randomIndex()
{
    QFETCH(int, n);
    QFETCH(double, r);
    QFETCH(int, expected);
    QCOMPARE(drillCycle::randomIndex(n, r), expected);
}

void DrillCycleTest::nextRecNum_data()
{
    // clang-format off
    QTest::addColumn<int>("pairsLeft");
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedDraws");
    QTest::newRow("in_order_first_pair") << 7 << false << 1 << 0;
    // 7 * 0.75 = 5.25, cut to 5, plus 1 gives 6. The other two rows must not touch the draw at
    // all.
    QTest::newRow("random") << 7 << true << 6 << 1;
    QTest::newRow("nothing_left") << 0 << true << 0 << 0;
    // clang-format on
}

void DrillCycleTest::nextRecNum()
{
    QFETCH(int, pairsLeft);
    QFETCH(bool, random);
    QFETCH(int, expected);
    QFETCH(int, expectedDraws);
    // The inner braces make the list of draws, the outer ones the struct; the count starts at 0.
    FixedDraws fixed{{0.75}};
    QCOMPARE(drillCycle::nextRecNum(pairsLeft, random, fixed.function()), expected);
    QCOMPARE(fixed.used, expectedDraws);
}

void DrillCycleTest::isRightAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::newRow("spaces_at_ends_forgiven") << "  der Hund " << "der Hund" << true;
    QTest::newRow("umlaut") << "der Ärger" << "der Ärger" << true;
    QTest::newRow("lower_case") << "der hund" << "der Hund" << false;
    QTest::newRow("no_article") << "Hund" << "der Hund" << false;
    QTest::newRow("wrong_article") << "die Hund" << "der Hund" << false;
    // Only spaces at the ends are forgiven; inside the text their number has to match.
    QTest::newRow("two_inner_spaces") << "der  Hund" << "der Hund" << false;
    QTest::newRow("tab_not_trimmed") << "der Hund\t" << "der Hund" << false;
    // The escape spells A followed by a combining diaeresis, which looks the same as the single
    // letter Ä but is stored differently. This row and the next have each form on each side, so
    // both texts must be brought to one form.
    QTest::newRow("decomposed_list_composed_typed") << "der Ärger" << u"der A\u0308rger"_qs << true;
    QTest::newRow("composed_list_decomposed_typed") << u"der A\u0308rger"_qs << "der Ärger" << true;
    QTest::newRow("typographic_apostrophes") << "it's" << u"it\u2019s"_qs << true;
    QTest::newRow("typed_apostrophe_for_typographic") << u"\u2018n\u2019 Abend"_qs << "'n' Abend" << true;
    QTest::newRow("typographic_quotes") << "\"ja\"" << u"\u201Eja\u201C"_qs << true;
    QTest::newRow("closing_quotes") << u"\u201Cyes\u201D"_qs << "\"yes\"" << true;
    QTest::newRow("dashes") << u"A\u2013Z \u2014 B"_qs << "A-Z - B" << true;
    QTest::newRow("ellipsis") << u"und so weiter\u2026"_qs << "und so weiter..." << true;
    QTest::newRow("no_break_space") << u"10\u00A0km"_qs << "10 km" << true;
    // Treating look-alike signs as equal must not loosen the comparison of capitals.
    QTest::newRow("look_alikes_keep_case") << u"It\u2019s"_qs << "it's" << false;
    QTest::newRow("apostrophe_is_no_quote") << u"it\u2019s"_qs << "it\"s" << false;
    // clang-format on
}

void DrillCycleTest::isRightAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QCOMPARE(drillCycle::isRightAnswer(typed, expected), right);
}

// The reminder is for a German noun typed after its article with a small first letter. The rows
// vary one condition at a time: the option is off, the article is missing, the noun has its
// capital although the answer is wrong, or no German noun was expected.
void DrillCycleTest::capitalReminderDue_data()
{
    // clang-format off
    QTest::addColumn<bool>("checkGrammar");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("due");
    QTest::newRow("small_noun") << true << "der Hund" << "der hund" << true;
    QTest::newRow("grammar_off") << false << "der Hund" << "der hund" << false;
    QTest::newRow("typed_without_article") << true << "der Hund" << "hund" << false;
    QTest::newRow("wrong_but_capital") << true << "der Hund" << "die Hund" << false;
    QTest::newRow("small_umlaut") << true << "der Ärger" << "der ärger" << true;
    QTest::newRow("capital_umlaut_counts") << true << "der Ärger" << "der Ärgers" << false;
    QTest::newRow("capital_umlaut_plural") << true << "die Übungen" << "die Übung" << false;
    QTest::newRow("small_decomposed_umlaut") << true << "der Ärger" << u"der a\u0308rger"_qs << true;
    // A no-break space separates article and noun just as a plain space does, so the small h is
    // still found.
    QTest::newRow("no_break_space_after_article") << true << "der Hund" << u"der\u00A0hund"_qs << true;
    QTest::newRow("leading_spaces_skipped") << true << "der Hund" << "   der hund" << true;
    QTest::newRow("expected_not_a_noun") << true << "dog" << "der hund" << false;
    // clang-format on
}

void DrillCycleTest::capitalReminderDue()
{
    QFETCH(bool, checkGrammar);
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QFETCH(bool, due);
    // Here the expected text comes before the typed one, the reverse of isRightAnswer. Both are
    // QString, so swapped arguments would compile.
    QCOMPARE(drillCycle::capitalReminderDue(checkGrammar, expected, typed), due);
}

// The tease falls on draws from 0.25 up to but not including 0.5, and the rows sit on both sides
// of each limit.
void DrillCycleTest::emptyAnswerTeaseDue_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("due");
    QTest::addColumn<int>("expectedDraws");
    QTest::newRow("empty_first_quarter") << "" << 0.2499 << false << 1;
    QTest::newRow("empty_second_quarter_low") << "" << 0.25 << true << 1;
    QTest::newRow("empty_second_quarter_high") << "" << 0.4999 << true << 1;
    QTest::newRow("empty_third_quarter") << "" << 0.5 << false << 1;
    // Spaces count as typed text, so no draw is taken; 0.3 would otherwise have been in the range.
    QTest::newRow("spaces_are_typed") << "  " << 0.3 << false << 0;
    // clang-format on
}

void DrillCycleTest::emptyAnswerTeaseDue()
{
    QFETCH(QString, typed);
    QFETCH(double, r);
    QFETCH(bool, due);
    QFETCH(int, expectedDraws);
    FixedDraws fixed{{r}};
    QCOMPARE(drillCycle::emptyAnswerTeaseDue(typed, fixed.function()), due);
    QCOMPARE(fixed.used, expectedDraws);
}

// Positions start at 1. A right answer takes the pair out; a wrong one moves it to the end in
// practice and takes it out in test mode. Moving A from position 1 of ABC gives BCA.
void DrillCycleTest::booking_data()
{
    // clang-format off
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right_removes") << true << true << 2 << "AC";
    QTest::newRow("practice_wrong_goes_last") << false << true << 1 << "BCA";
    QTest::newRow("practice_wrong_middle") << false << true << 2 << "ACB";
    QTest::newRow("practice_wrong_last_stays") << false << true << 3 << "ABC";
    QTest::newRow("test_wrong_removes") << false << false << 1 << "BC";
    // Positions 4 and 0 lie just outside a list of three. Both must leave the lists as they are.
    QTest::newRow("right_outside_list") << true << false << 4 << "ABC";
    QTest::newRow("wrong_outside_list") << false << true << 0 << "ABC";
    // clang-format on
}

void DrillCycleTest::booking()
{
    QFETCH(bool, right);
    QFETCH(bool, practice);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QStringList gerTexts;
    QStringList engTexts;
    lettersPairs("ABC", gerTexts, engTexts);
    WorkingList answers(gerTexts);
    WorkingList questions(engTexts);
    if (right)
        drillCycle::removePair(answers, questions, position);
    else
        drillCycle::requeueWrongPair(answers, questions, position, practice);
    QCOMPARE(answers.toList().join(QString()), expected);
    // Since each question is its answer in lower case, this fails if the two lists were changed at
    // different places.
    QCOMPARE(questions.toList().join(QString()), expected.toLower());
}

void DrillCycleTest::percentRight_data()
{
    // clang-format off
    QTest::addColumn<qint64>("score");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("expected");
    // The casts are needed because the value's type must match the column's; a bare 0 would be an
    // int in a qint64 column.
    QTest::newRow("before_any_answer") << qint64(0) << qint64(0) << 0;
    QTest::newRow("one_of_three") << qint64(1) << qint64(3) << 33;
    QTest::newRow("two_of_three") << qint64(2) << qint64(3) << 66;
    // 57.0 / 100 * 100 comes out just under 57 in doubles and would be cut to 56. This row and the
    // next, where 58 is at stake, catch a percentage worked out that way.
    QTest::newRow("57_of_100") << qint64(57) << qint64(100) << 57;
    QTest::newRow("29_of_50") << qint64(29) << qint64(50) << 58;
    QTest::newRow("all") << qint64(12) << qint64(12) << 100;
    QTest::newRow("past_16_bit") << qint64(39999) << qint64(40000) << 99;
    // clang-format on
}

void DrillCycleTest::percentRight()
{
    QFETCH(qint64, score);
    QFETCH(qint64, total);
    QFETCH(int, expected);
    QCOMPARE(drillCycle::percentRight(score, total), expected);
}

void DrillCycleTest::secondsPerWord_data()
{
    // clang-format off
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << qint64(25) << qint64(10) << "C" << "2.5";
    QTest::newRow("tenths_exact") << qint64(29) << qint64(10) << "C" << "2.9";
    QTest::newRow("cut_not_rounded") << qint64(7) << qint64(3) << "C" << "2.3";
    // 2/3 is 0.666..., which rounding would turn into 0.7; the figure is cut to 0.6.
    QTest::newRow("cut_below_one") << qint64(2) << qint64(3) << "C" << "0.6";
    QTest::newRow("whole_without_zero") << qint64(30) << qint64(10) << "C" << "3";
    QTest::newRow("nothing_yet") << qint64(0) << qint64(5) << "C" << "0";
    // Without answers there is no average, so the text is empty, unlike the "0" for answers that
    // took no time.
    QTest::newRow("no_answers_no_figure") << qint64(5) << qint64(0) << "C" << "";
    QTest::newRow("no_group_separator") << qint64(40000) << qint64(1) << "C" << "40000";
    QTest::newRow("locale_decimal_comma") << qint64(25) << qint64(10) << "de_DE" << "2,5";
    // clang-format on
}

void DrillCycleTest::secondsPerWord()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, total);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);
    QCOMPARE(drillCycle::secondsPerWord(elapsed, total, QLocale(localeName)), expected);
}

// Up to 5 s per answer the factor is 100, from 15 s on it is 10, and between them it falls by 9
// per second: 6 s gives 100 - 9 = 91.
void DrillCycleTest::timeFactor_data()
{
    // clang-format off
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("fast") << qint64(60) << qint64(20) << 100;
    QTest::newRow("five_seconds") << qint64(100) << qint64(20) << 100;
    QTest::newRow("just_over_five") << qint64(101) << qint64(20) << 100;
    // 110/20 = 5.5 s gives 95.5, which goes to 96; 6.5 s below gives 86.5, which goes to 86. A
    // half goes to the even neighbour, not always up.
    QTest::newRow("five_and_a_half_tie_up") << qint64(110) << qint64(20) << 96;
    QTest::newRow("six_and_a_half_tie_down") << qint64(130) << qint64(20) << 86;
    // 97/18 has no exact double, yet 100 - 9 * (97/18 - 5) is exactly 96.5. It must be treated as
    // a tie and go to the even 96.
    QTest::newRow("tie_from_inexact_ratio") << qint64(97) << qint64(18) << 96;
    QTest::newRow("six_seconds") << qint64(120) << qint64(20) << 91;
    QTest::newRow("just_under_fifteen") << qint64(299) << qint64(20) << 10;
    QTest::newRow("fifteen_seconds") << qint64(300) << qint64(20) << 10;
    QTest::newRow("slow") << qint64(500) << qint64(20) << 10;
    // clang-format on
}

void DrillCycleTest::timeFactor()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, total);
    QFETCH(int, expected);
    QCOMPARE(drillCycle::timeFactor(elapsed, total), expected);
}

void DrillCycleTest::finalScore_data()
{
    // clang-format off
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("score");
    QTest::addColumn<qint64>("longest");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("expected");
    // Ten points each for right answers, longest run and time points. 120/20 = 6 s gives factor
    // 91, and 91 % of 20 answers is 18.2, so 18 time points: 180 + 100 + 180 = 460.
    QTest::newRow("some_wrong") << qint64(20) << qint64(18) << qint64(10) << qint64(120) << qint64(460);
    // The three parts give 200 + 200 + 200 = 600; the other 60 are the bonus, a ninth of 600 cut
    // to whole tens.
    QTest::newRow("perfect_and_fast") << qint64(20) << qint64(20) << qint64(20) << qint64(60) << qint64(660);
    // 25 s per answer: time factor 10, two time points.
    QTest::newRow("slow") << qint64(20) << qint64(10) << qint64(5) << qint64(500) << qint64(170);
    // 5.12 s gives factor 99 and 49.5 time points, which go to the even 50: 400 + 100 + 500. In
    // the next row factor 97 gives 48.5, which goes to 48.
    QTest::newRow("time_points_tie_up") << qint64(50) << qint64(40) << qint64(10) << qint64(256)
        << qint64(1000);
    QTest::newRow("time_points_tie_down") << qint64(50) << qint64(40) << qint64(10)
        << qint64(267) << qint64(980);
    // The parts give 30, and a ninth of that is under ten, so nothing is added.
    QTest::newRow("single_answer_no_bonus") << qint64(1) << qint64(1) << qint64(1) << qint64(3) << qint64(30);
    QTest::newRow("past_16_bit") << qint64(40000) << qint64(40000) << qint64(40000)
        << qint64(40000) << qint64(1333330);
    QTest::newRow("no_answers") << qint64(0) << qint64(0) << qint64(0) << qint64(12) << qint64(0);
    // clang-format on
}

void DrillCycleTest::finalScore()
{
    QFETCH(qint64, total);
    QFETCH(qint64, score);
    QFETCH(qint64, longest);
    QFETCH(qint64, elapsed);
    QFETCH(qint64, expected);
    // All four arguments are qint64, so the compiler would accept them in a wrong order; total
    // comes before score here, unlike in percentRight.
    QCOMPARE(drillCycle::finalScore(total, score, longest, elapsed), expected);
}

// The moc include after this line is needed because a Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
LEXOMAND_TEST(DrillCycleTest)
#include "tst_drillcycle.moc"
