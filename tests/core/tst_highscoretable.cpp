/*
 * Checks a table of at most eight rows ranked by score: whether a score earns a place, where its
 * row goes, and how rows travel to and from named text values. Most cases are written as plain
 * lists of scores, which tableOf turns into rows and scoresOf turns back for comparing. Places
 * count from 1, both where insertPlace returns them and where insertRow takes them. Reading and
 * writing go through callbacks, here backed by a QMap, so the tests need no real settings store.
 */
#include "core/highscoretable.h"

#include "testmain.h"

#include <QMap>
#include <QTest>

using highScoreTable::Row;

namespace {
// A table whose rows carry the given scores; each row is named after its score to tell them apart.
QVector<Row> tableOf(const QStringList& scores)
{
    // The values below follow the order of Row's fields: name, date, list size, list name, score.
    // The writing test expects these same constants back.
    QVector<Row> rows;
    for (const QString& score : scores)
        rows.append({"player " + score, "01.02.2024", "20", "Tiere", score});
    return rows;
}

// Keeps only the scores, so that the order of a whole table can be compared in one step.
QStringList scoresOf(const QVector<Row>& rows)
{
    QStringList scores;
    for (const Row& row : rows)
        scores.append(row.score);
    return scores;
}

// Eight rows fill the table. The four equal scores at the end separate beating the last row from
// merely equalling it.
const QStringList fullTable{"800", "700", "600", "500", "400", "400", "400", "400"};
} // namespace

class HighScoreTableTest : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void insertRow_data();
    void insertRow();
    void scoreValue_data();
    void scoreValue();
    void listNameOf_data();
    void listNameOf();
    void valueNames();
    void readRowsSkipsRowsWithoutName();
    void writeRowsWritesFilledRowsOnly();
};

void HighScoreTableTest::place_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<qint64>("newScore");
    QTest::addColumn<bool>("earns");
    QTest::addColumn<int>("place");
    QTest::newRow("empty_table") << QStringList{} << qint64(0) << true << 1;
    QTest::newRow("best") << QStringList{"500", "400"} << qint64(600) << true << 1;
    QTest::newRow("between") << QStringList{"500", "400"} << qint64(450) << true << 2;
    // An equal score ranks below those already there: 500 and 400 are both at least 400, so the
    // new one comes third.
    QTest::newRow("equal_goes_below") << QStringList{"500", "400"} << qint64(400) << true << 3;
    QTest::newRow("lowest_while_room") << QStringList{"500", "400"} << qint64(10) << true << 3;
    // The empty text and "x" both count as 0, so a score of 1 goes above them, straight after 500.
    QTest::newRow("unreadable_score_counts_zero") << QStringList{"500", "", "x"} << qint64(1) << true << 2;
    // Place 9 lies past the eight rows; it goes together with earnsPlace answering false.
    QTest::newRow("full_equal_to_last") << fullTable << qint64(400) << false << 9;
    // 410 passes all four rows of 400 at once and lands behind 500, at place 5.
    QTest::newRow("full_beats_last") << fullTable << qint64(410) << true << 5;
    QTest::newRow("full_below_last") << fullTable << qint64(100) << false << 9;
    // clang-format on
}

void HighScoreTableTest::place()
{
    QFETCH(QStringList, scores);
    QFETCH(qint64, newScore);
    QFETCH(bool, earns);
    QFETCH(int, place);
    const QVector<Row> table = tableOf(scores);
    QCOMPARE(highScoreTable::earnsPlace(table, newScore), earns);
    QCOMPARE(highScoreTable::insertPlace(table, newScore), place);
}

void HighScoreTableTest::insertRow_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("into_empty") << QStringList{} << 1 << QStringList{"new"};
    QTest::newRow("middle") << QStringList{"500", "400"} << 2 << QStringList{"500", "new", "400"};
    QTest::newRow("after_last") << QStringList{"500", "400"} << 3 << QStringList{"500", "400", "new"};
    QTest::newRow("full_drops_last") << fullTable << 5
        << QStringList{"800", "700", "600", "500", "new", "400", "400", "400"};
    // A place beyond the next free one is drawn back to it, here from 7 to 2, so no gap arises.
    QTest::newRow("place_past_end_held") << QStringList{"500"} << 7 << QStringList{"500", "new"};
    // clang-format on
}

void HighScoreTableTest::insertRow()
{
    QFETCH(QStringList, scores);
    QFETCH(int, place);
    QFETCH(QStringList, expected);
    QVector<Row> table = tableOf(scores);
    // The score "new" is no number: insertRow goes by the place it is given and does not rank the
    // row itself. The word also marks the row for the search below.
    const Row row{"Anna", "02.03.2024", "20", "Obst", "new"};
    highScoreTable::insertRow(table, place, row);
    QCOMPARE(scoresOf(table), expected);
    // A failed QCOMPARE leaves the test at once, so this index is used only when the table has the
    // expected rows.
    const Row& inserted = table.at(expected.indexOf("new"));
    QCOMPARE(inserted.name, QString("Anna"));
    QCOMPARE(inserted.listName, QString("Obst"));
}

void HighScoreTableTest::scoreValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("number") << "460" << qint64(460);
    // Above 65535, so a 16-bit number could not hold it.
    QTest::newRow("past_16_bit") << "1333330" << qint64(1333330);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("text") << "abc" << qint64(0);
    // clang-format on
}

void HighScoreTableTest::scoreValue()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(highScoreTable::scoreValue(text), expected);
}

void HighScoreTableTest::listNameOf_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("linux_path") << "/home/anna/Listen/Tiere.txt" << "Tiere";
    QTest::newRow("windows_path") << "C:\\Listen\\Tiere.txt" << "Tiere";
    // Either kind of separator may come last; here it is the backslash, which leaves "Obst.lst".
    QTest::newRow("mixed_separators") << "/mnt/c\\Listen/alt\\Obst.lst" << "Obst";
    QTest::newRow("no_folder") << "Tiere.txt" << "Tiere";
    QTest::newRow("dots_in_name") << "/a/Kapitel 1.2.txt" << "Kapitel 1.2";
    // "abc" has no extension to take off, and the result is empty rather than "abc".
    QTest::newRow("too_short") << "/a/abc" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void HighScoreTableTest::listNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(highScoreTable::listNameOf(path), expected);
}

void HighScoreTableTest::valueNames()
{
    QCOMPARE(highScoreTable::prefixes(), QStringList({"name", "date", "listsize", "listname", "score"}));
    QCOMPARE(highScoreTable::valueName("listsize", 3), QString("listsize3"));
    QStringList all = highScoreTable::allValueNames();
    // Five prefixes times eight rows.
    QCOMPARE(all.size(), 40);
    QCOMPARE(all.first(), QString("name1"));
    QCOMPARE(all.last(), QString("score8"));
    // removeDuplicates returns how many entries it took out, so 0 means that all names differ.
    QCOMPARE(all.removeDuplicates(), 0);
}

void HighScoreTableTest::readRowsSkipsRowsWithoutName()
{
    QMap<QString, QString> store;
    // Row 3 is left out on purpose and gets only a score below, so it has no name.
    for (int i : {1, 2, 4})
        for (const QString& prefix : highScoreTable::prefixes())
            store[prefix + QString::number(i)] = prefix + " of " + QString::number(i);
    store["score3"] = "999";
    // Records each value name asked for, to show that a row without a name is given up before its
    // score is read.
    QStringList read;
    const QVector<Row> rows = highScoreTable::readRows([&](const QString& name) {
        read.append(name);
        return store.value(name);
    });

    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).name, QString("name of 1"));
    QCOMPARE(rows.at(1).listSize, QString("listsize of 2"));
    // The gap closes up: stored row 4 becomes index 2, so an index does not tell the stored
    // number.
    QCOMPARE(rows.at(2).name, QString("name of 4"));
    QCOMPARE(rows.at(2).date, QString("date of 4"));
    QCOMPARE(rows.at(2).listName, QString("listname of 4"));
    QCOMPARE(rows.at(2).score, QString("score of 4"));
    QVERIFY(!read.contains("score3"));
}

void HighScoreTableTest::writeRowsWritesFilledRowsOnly()
{
    QMap<QString, QString> written;
    highScoreTable::writeRows(tableOf({"500", "400"}),
                              [&](const QString& name, const QString& value) { written[name] = value; });
    // Two rows of five values each; for rows 3 to 8 nothing is written, not even empty text.
    QCOMPARE(written.size(), 10);
    QCOMPARE(written.value("name2"), QString("player 400"));
    QCOMPARE(written.value("date1"), QString("01.02.2024"));
    QCOMPARE(written.value("listsize1"), QString("20"));
    QCOMPARE(written.value("listname2"), QString("Tiere"));
    QCOMPARE(written.value("score1"), QString("500"));
}

LEXOMAND_TEST(HighScoreTableTest)
#include "tst_highscoretable.moc"
