/*
 * Checks the rules for editing a list of entries: how typed text is judged, and which row comes
 * next. checkEntry looks the text up in an EntryIndex, which is built from the list by rebuild and
 * then follows it through add and remove. The row functions work on plain numbers, with rows
 * counted from 0 and -1 for no selection.
 */
#include "core/spelllistediting.h"
#include "testmain.h"

#include <QTest>

using namespace spellListEditing;

// Needed so that EntryCase can be a column type in the table of checkEntry.
Q_DECLARE_METATYPE(spellListEditing::EntryCase)

class SpellListEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void checkEntry_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<EntryCase>("entryCase");
        QTest::addColumn<QString>("entry");

        const QStringList haus{"Baum", "Haus"};
        QTest::newRow("new_word") << haus << "Maus" << EntryCase::NewEntry << "Maus";
        QTest::newRow("same_word") << haus << "Haus" << EntryCase::Duplicate << "Haus";
        QTest::newRow("case_counts") << haus << "haus" << EntryCase::NewEntry << "haus";
        // Spaces at the ends are dropped before the lookup, and the trimmed text is what comes
        // back as the entry.
        QTest::newRow("blanks_around_a_known_word") << haus << "  Haus " << EntryCase::Duplicate << "Haus";
        QTest::newRow("blanks_around_a_new_word") << haus << " Maus  " << EntryCase::NewEntry << "Maus";
        // Only spaces are trimmed. QString::trimmed would take the tab as well, turn this into
        // "Haus" and report a duplicate.
        QTest::newRow("tab_is_no_blank") << haus << "Haus\t" << EntryCase::NewEntry << "Haus\t";
        QTest::newRow("empty_field") << haus << "" << EntryCase::Empty << "";
        // Spaces are text: the field is not empty, and trims to an entry the list does not hold.
        QTest::newRow("spaces_only") << haus << "   " << EntryCase::NewEntry << "";
        QTest::newRow("empty_list") << QStringList() << "Haus" << EntryCase::NewEntry << "Haus";
    }

    void checkEntry()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, typed);
        QFETCH(EntryCase, entryCase);
        QFETCH(QString, entry);
        EntryIndex index;
        index.rebuild(list);
        // The namespace must be written out: inside the class the plain name finds the test slot,
        // which hides the function.
        const EntryCheck check = spellListEditing::checkEntry(index, typed);
        QCOMPARE(check.entryCase, entryCase);
        QCOMPARE(check.entry, entry);
    }

    void indexCountsEveryCopy()
    {
        // A list read from a file may hold an entry twice; it stays known until its last copy goes.
        EntryIndex index;
        // "Haus" is held twice, so the first remove leaves one copy and the second leaves none.
        index.rebuild({"Haus", "Haus", "Baum"});
        index.remove(QStringLiteral("Haus"));
        QVERIFY(index.contains(QStringLiteral("Haus")));
        index.remove(QStringLiteral("Haus"));
        QVERIFY(!index.contains(QStringLiteral("Haus")));
        // The count must stop at zero. If it fell to -1, the add below would bring it only to 0
        // and "Haus" would stay unknown.
        index.remove(QStringLiteral("Haus")); // one more changes nothing
        index.add(QStringLiteral("Haus"));
        QVERIFY(index.contains(QStringLiteral("Haus")));
        QVERIFY(index.contains(QStringLiteral("Baum")));
        index.clear();
        QVERIFY(!index.contains(QStringLiteral("Baum")));
    }

    void rows_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("newRow");
        // With -1 the new row is the number of rows, 5. Plain selected + 1 would give 0 and put
        // the entry at the top.
        QTest::newRow("none_selected_appends") << -1 << 5 << 5;
        QTest::newRow("after_the_second") << 1 << 5 << 2;
        QTest::newRow("after_the_last") << 4 << 5 << 5;
        QTest::newRow("empty_list") << -1 << 0 << 0;
    }

    void rows()
    {
        QFETCH(int, selected);
        QFETCH(int, rows);
        QFETCH(int, newRow);
        QCOMPARE(rowForNewEntry(selected, rows), newRow);
    }

    void rowAfterRemoval_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<int>("selected");
        // rowsLeft is counted after the removal: row 1 of five goes, four are left, and the entry
        // below now has index 1.
        QTest::newRow("the_next_moves_up") << 1 << 4 << 1;
        // Row 4 was the last of five, so the selection falls back to the new last row, 4 - 1 = 3.
        QTest::newRow("the_last_removed") << 4 << 4 << 3;
        // With no rows left the result is -1, the same value rowForNewEntry takes for no
        // selection.
        QTest::newRow("the_only_one") << 0 << 0 << -1;
    }

    void rowAfterRemoval()
    {
        QFETCH(int, removed);
        QFETCH(int, rowsLeft);
        QFETCH(int, selected);
        QCOMPARE(spellListEditing::rowAfterRemoval(removed, rowsLeft), selected);
    }
};

LEXOMAND_TEST(SpellListEditingTest)
#include "tst_spelllistediting.moc"
