/*
 * Checks a list model that is filled through setTexts and read back through data, text and texts.
 * The first test covers roles, flags and rows outside the list, the second what a view sees when
 * the texts are replaced.
 */
#include "widgets/pairlistmodel.h"
#include "testmain.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

class PairListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsItsTextsReadOnly()
    {
        PairListModel model;
        QCOMPARE(model.rowCount(), 0);
        model.setTexts({"der Hund", "die Katze"});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("die Katze"));
        QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("der Hund"));
        // No value for editing, which fits the missing editable flag below.
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!model.data(model.index(2, 0)).isValid());
        QCOMPARE(model.text(1), QStringLiteral("die Katze"));
        // Null, not merely empty, so a row outside the list can be told from a row whose text is
        // empty.
        QVERIFY(model.text(2).isNull());
        QVERIFY(model.text(-1).isNull());
        QCOMPARE(model.rowCount(model.index(0, 0)), 0); // a list: no row has children

        const Qt::ItemFlags flags = model.flags(model.index(0, 0));
        QVERIFY(flags & Qt::ItemIsSelectable);
        QVERIFY(flags & Qt::ItemIsEnabled);
        QVERIFY(!(flags & Qt::ItemIsEditable));
        QVERIFY(!(flags & Qt::ItemIsDragEnabled));
    }

    void newTextsResetTheView()
    {
        PairListModel model;
        QListView view;
        view.setModel(&model);
        model.setTexts({"a", "b", "c"});
        view.setCurrentIndex(model.index(2, 0));
        // The spy starts after the first setTexts, so the single reset counted belongs to the
        // second.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.setTexts({"x"});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(view.model()->rowCount(), 1);
        // Row 2 was current and no longer exists among one text; the reset has to drop the
        // selection with it.
        QVERIFY(!view.selectionModel()->hasSelection());
        QCOMPARE(model.texts(), QStringList{"x"});
    }
};

LEXOMAND_TEST(PairListModelTest)
#include "tst_pairlistmodel.moc"
