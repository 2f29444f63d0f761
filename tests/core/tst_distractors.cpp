/*
 * Checks the choice of wrong answers offered beside the right one. An index is built from a list's
 * answers, then asked for a number of choices with a source of random numbers passed in, so that
 * every draw can be repeated. The table test runs each row through a thousand seeds and two
 * constant sources. It checks every single draw and also that all draws together reach the whole
 * pool. The last test checks that equal seeds give equal choices.
 */
#include "core/distractors.h"

#include "testmain.h"

#include <QSet>
#include <QTest>

#include <random>

namespace {
// A reproducible draw: the same seed gives the same numbers.
distractors::Draw seeded(quint64 seed)
{
    // The shift keeps the upper 53 of 64 bits, as many as a double holds exactly, and the factor
    // scales them into 0 up to but not including 1. The lambda owns its engine and is mutable
    // because each call moves the engine on.
    return [engine = std::mt19937_64(seed)]() mutable { return double(engine() >> 11) * 0x1.0p-53; };
}

distractors::Draw constant(double value)
{
    return [value] { return value; };
}

// "das Wort 1" … : nouns of one length class, enough for draws that pick at random and reject repeats.
QStringList manyNouns(int count)
{
    // Counting from 10 keeps the number at two digits for up to 90 nouns, so all entries have the
    // same length. A count of 60 gives 10 to 69.
    QStringList nouns;
    for (int i = 10; i < 10 + count; ++i)
        nouns << QStringLiteral("das Wort %1").arg(i);
    return nouns;
}

QStringList repeated(const QString& text, int times)
{
    return QStringList(times, text);
}
} // namespace

class DistractorsTest : public QObject
{
    Q_OBJECT

private slots:
    void choices_data();
    void choices();
    void sameDrawSameChoices();
};

void DistractorsTest::choices_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("distinct");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");       // how many choices every draw gives
    QTest::addColumn<QStringList>("pool");   // every choice is one of these, and each is drawn some time
    QTest::addColumn<QStringList>("always"); // in every draw: the most alike, when there are too few of them

    const QStringList nouns = {"der Hund", "die Kuh", "das Haus", "der Baum", "die Maus"};

    // "die Katze" has nine characters against the eight of "der Hund". It stays out because four
    // other nouns of eight characters are enough for three choices.
    QTest::newRow("noun gets nouns with articles")
        << QStringList{"der Hund", "die Katze", "Hunde",    "das Haus", "laufen",
                       "der Baum", "Berlin",    "die Maus", "das Auto"}
        << 9 << "der Hund" << 3 << 3 << QStringList{"das Auto", "das Haus", "der Baum", "die Maus"}
        << QStringList{};
    // "schnelle" is exactly as long as "der Hund" but has no article, so the much longer noun is
    // preferred to it.
    QTest::newRow("other articles rather than same-length words")
        << QStringList{"der Hund",      "Hundehütte", "die Straßenbahnhaltestelle", "Gehwege", "das Fahrrad",
                       "die Eisenbahn", "schnelle"}
        << 7 << "der Hund" << 3 << 3
        << QStringList{"die Straßenbahnhaltestelle", "das Fahrrad", "die Eisenbahn"} << QStringList{};
    // The length may differ a little: "Paris" with five letters counts as like "Berlin", "Wien"
    // with four does not. "london" fails on its small letter.
    QTest::newRow("capitalised word gets capitalised words of its length")
        << QStringList{"Berlin", "Paris", "london", "London", "der Rhein", "Wien", "Madrid", "Hamburg-Altona"}
        << 8 << "Berlin" << 3 << 3 << QStringList{"Paris", "London", "Madrid"} << QStringList{};
    QTest::newRow("lower-case word gets lower-case words of its length")
        << QStringList{"gehen", "Essen",       "essen", "laufen",  "42 Bäume",
                       "sehen", "ausschlafen", "Sehen", "die Ente"}
        << 9 << "gehen" << 3 << 3 << QStringList{"essen", "laufen", "sehen"} << QStringList{};
    QTest::newRow("entry without a letter first gets the like")
        << QStringList{"1:1", "(a)", "gut", "Tor", "...", "die Tür"} << 6 << "1:1" << 2 << 2
        << QStringList{"(a)", "..."} << QStringList{};
    // Only "essen" is close enough, so it is in every draw, and the second choice is "tun" or
    // "schlafen". "aufstehen" is too far off in length, and "Essen" differs in its capital.
    QTest::newRow("too small a class widens to its neighbours")
        << QStringList{"gehen", "essen", "tun", "schlafen", "aufstehen", "Essen"} << 6 << "gehen" << 2 << 2
        << QStringList{"essen", "tun", "schlafen"} << QStringList{"essen"};
    QTest::newRow("noun-only list, the right answer not a noun")
        << nouns + QStringList{"schnell"} << 6 << "schnell" << 3 << 3 << nouns << QStringList{};
    QTest::newRow("noun-only list with one other word, a noun asked")
        << nouns + QStringList{"schnell"} << 6 << "der Hund" << 3 << 3
        << QStringList{"die Kuh", "das Haus", "der Baum", "die Maus"} << QStringList{};
    QTest::newRow("too few nouns: then the nearest other entries")
        << QStringList{"der Hund", "die Katze", "Katze", "laufen"} << 4 << "der Hund" << 3 << 3
        << QStringList{"die Katze", "Katze", "laufen"} << QStringList{"die Katze"};
    QTest::newRow("an answer repeated many times is one choice")
        << repeated("der Hund", 40) + repeated("die Katze", 40) + QStringList{"das Haus", "der Baum"} << 4
        << "der Hund" << 3 << 3 << QStringList{"die Katze", "das Haus", "der Baum"} << QStringList{};
    // A capital or a trailing blank makes another answer, so four entries hold three distinct
    // ones. Without the right one, two remain for the three asked.
    QTest::newRow("texts compared exactly")
        << QStringList{"gehen", "Gehen", "gehen ", "gehen"} << 3 << "gehen" << 3 << 2
        << QStringList{"Gehen", "gehen "} << QStringList{};
    QTest::newRow("two distinct answers: one choice")
        << QStringList{"gehen", "laufen", "gehen"} << 2 << "gehen" << 3 << 1 << QStringList{"laufen"}
        << QStringList{};
    QTest::newRow("three distinct answers: two choices")
        << QStringList{"der Hund", "laufen", "die Katze", "laufen"} << 3 << "laufen" << 3 << 2
        << QStringList{"der Hund", "die Katze"} << QStringList{};
    QTest::newRow("four equal answers: no choice")
        << repeated("das Haus", 4) << 1 << "das Haus" << 3 << 0 << QStringList{} << QStringList{};
    // Nothing has to be left out here, so all four entries can be drawn.
    QTest::newRow("right answer not in the list")
        << QStringList{"gehen", "laufen", "essen", "sehen"} << 4 << "fliegen" << 3 << 3
        << QStringList{"gehen", "laufen", "essen", "sehen"} << QStringList{};
    QTest::newRow("empty list") << QStringList{} << 0 << "gehen" << 3 << 0 << QStringList{} << QStringList{};
    QTest::newRow("no choice asked") << nouns << 5 << "der Hund" << 0 << 0 << QStringList{} << QStringList{};

    // Groups larger than a few times the choices asked are drawn from by picks that reject repeats.
    const QStringList many = manyNouns(60);
    QStringList manyButOne = many;
    manyButOne.removeOne("das Wort 25");
    // Each noun is in the list twice but counts once: 60 nouns and 2 other words make 62. The
    // right answer is one of the 60, which leaves 59 to draw.
    QTest::newRow("large group holding the right answer")
        << many + many + QStringList{"Wortschatz", "wortreich"} << 62 << "das Wort 25" << 3 << 3 << manyButOne
        << QStringList{};
    QTest::newRow("large group, many choices asked")
        << many + QStringList{"Wortschatz"} << 61 << "das Wort 25" << 12 << 12 << manyButOne << QStringList{};
    QTest::newRow("large group, the right answer elsewhere")
        << many + QStringList{"Wortschatz"} << 61 << "der Text" << 3 << 3 << many << QStringList{};
}

void DistractorsTest::choices()
{
    QFETCH(QStringList, answers);
    QFETCH(int, distinct);
    QFETCH(QString, right);
    QFETCH(int, count);
    QFETCH(int, expected);
    QFETCH(QStringList, pool);
    QFETCH(QStringList, always);

    const distractors::Index index(answers);
    QCOMPARE(index.distinctAnswers(), distinct);

    const QSet<QString> allowed(pool.cbegin(), pool.cend());
    QSet<QString> drawn;
    // A failing QVERIFY2 returns only from this lambda, not from the test, so the loop below has
    // to ask for the failure itself. Otherwise one fault could be reported for up to a thousand
    // seeds.
    const auto check = [&](const QStringList& choices, const char* draw) {
        const QByteArray where = QByteArray("draw ") + draw + ": " + choices.join(" | ").toUtf8();
        QVERIFY2(choices.size() == expected, where);
        QVERIFY2(QSet<QString>(choices.cbegin(), choices.cend()).size() == choices.size(), where);
        for (const QString& choice : choices)
            QVERIFY2(allowed.contains(choice), where);
        for (const QString& text : always)
            QVERIFY2(choices.contains(text), where);
        drawn.unite(QSet<QString>(choices.cbegin(), choices.cend()));
    };

    // Enough seeds that every choice of the pool turns up, if each can.
    for (quint64 seed = 1; seed <= 1000; ++seed) {
        check(index.draw(right, count, seeded(seed)), "seeded");
        if (QTest::currentTestFailed())
            return;
    }
    // The checks above show that nothing outside the pool is drawn; this shows that nothing in it
    // is out of reach. With 3 of 60 nouns a draw, each noun can be expected about 50 times in 1000
    // seeds, so a miss by chance is next to impossible.
    QCOMPARE(drawn, allowed);
    // A draw stuck at one end still fills the choices.
    check(index.draw(right, count, constant(0.0)), "always 0");
    // The value stays below 1, as a draw must: scaled to 60 entries it truncates to 59, the last
    // index. Since it never changes, picking again after a repeat cannot help, and the draw still
    // has to end with the full number of choices.
    check(index.draw(right, count, constant(0.9999999999)), "always nearly 1");
}

void DistractorsTest::sameDrawSameChoices()
{
    const QStringList answers =
        manyNouns(40) + QStringList{"der Hund", "die Katze", "gehen", "laufen", "Berlin", "Paris", "London"};
    const distractors::Index first(answers);
    const distractors::Index second(answers);
    // Four right answers are asked. If the random numbers had no influence, there would be at most
    // four different lists, so a fifth proves that they have.
    QSet<QStringList> different;
    for (const QString& right : {QStringLiteral("das Wort 12"), QStringLiteral("der Hund"),
                                 QStringLiteral("gehen"), QStringLiteral("Berlin")}) {
        for (quint64 seed = 1; seed <= 20; ++seed) {
            const QStringList choices = first.draw(right, 3, seeded(seed));
            // Each call gets a fresh source, because one already used would go on from where it
            // stopped. The lists are compared in order, so the sequence of the choices must agree
            // too.
            QCOMPARE(second.draw(right, 3, seeded(seed)), choices);
            different.insert(choices);
        }
    }
    // The choices follow the draw, not only the list.
    QVERIFY(different.size() > 4);
}

LEXOMAND_TEST(DistractorsTest)
#include "tst_distractors.moc"
