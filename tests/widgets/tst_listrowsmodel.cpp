/*
 * Checks a list model that shows chosen entries of a string list in a given order, or a message in
 * their place. The first test reads the model directly through its roles, flags and text(), the
 * second through a QListView, to see that new rows reset the view.
 */
#include "widgets/listrowsmodel.h"
#include "testmain.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

class ListRowsModelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheChosenRowsInTheirOrder()
    {
        ListRowsModel model;
        QCOMPARE(model.rowCount(), 0);
        const QStringList entries{"der Hund", "die Katze", "das Pferd"};
        // The numbers are indexes into entries in the order of display, so entry 2 becomes row 0.
        model.setRows(entries, {2, 0});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.texts(), QStringList({"das Pferd", "der Hund"}));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("das Pferd"));
        QCOMPARE(model.data(model.index(1, 0), Qt::ToolTipRole).toString(), QStringLiteral("der Hund"));
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QCOMPARE(model.text(1), QStringLiteral("der Hund"));
        // A row outside the list gives a null string, on either side of the range.
        QVERIFY(model.text(2).isNull());
        QVERIFY(model.text(-1).isNull());
        QCOMPARE(model.rowCount(model.index(0, 0)), 0); // a list: no row has children

        const Qt::ItemFlags flags = model.flags(model.index(0, 0));
        QVERIFY(flags & Qt::ItemIsSelectable);
        QVERIFY(!(flags & Qt::ItemIsEditable));
        QVERIFY(!(flags & Qt::ItemIsDragEnabled));

        model.setMessage(QStringLiteral("No items found"));
        // The message takes the place of both rows.
        QCOMPARE(model.texts(), QStringList{"No items found"});
    }

    void newRowsResetTheView()
    {
        ListRowsModel model;
        QListView view;
        view.setModel(&model);
        QStringList entries{"a", "b", "c"};
        model.setRows(entries, {0, 1, 2});
        view.setCurrentIndex(model.index(2, 0));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setRows(entries, {1});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(view.model()->rowCount(), 1);
        // Row 2 was selected and is gone now, so the reset must clear the selection.
        QVERIFY(!view.selectionModel()->hasSelection());
        // The model keeps the list it was given, whatever becomes of the caller's.
        entries[1] = QStringLiteral("x");
        QCOMPARE(model.text(0), QStringLiteral("b"));
    }
};

LEXOMAND_TEST(ListRowsModelTest)
#include "tst_listrowsmodel.moc"
