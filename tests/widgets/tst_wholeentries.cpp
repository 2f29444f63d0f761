#include "widgets/wholeentries.h"

#include "testmain.h"

#include <QHelpEvent>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QToolTip>

namespace {
const QString longEntry =
    QStringLiteral("die Aufforderung zur Teilnahme an einer Abstimmung unter Fraktionszwang (im Parlament)");

// A narrow list of uniform rows, as the windows have them, whose long entry is not the first row.
struct List
{
    List()
    {
        model.setStringList({"der Hund", "die Katze", longEntry, "das Pferd"});
        view.setModel(&model);
        view.setUniformItemSizes(true);
        wholeEntries::show(&view);
        view.resize(160, 120);
        view.show();
    }
    // How far the view scrolls sideways once it has laid its rows out.
    int sidewaysReach()
    {
        view.doItemsLayout();
        QCoreApplication::processEvents();
        return view.horizontalScrollBar()->maximum();
    }

    QStringListModel model;
    QListView view;
};
} // namespace

class WholeEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    // The view reaches as far as its longest entry, whichever row it is in and however the rows change.
    void scrollsAsFarAsTheLongestEntry()
    {
        List list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        const int reach = list.sidewaysReach();
        QVERIFY2(reach > list.view.fontMetrics().horizontalAdvance(longEntry) / 2,
                 qPrintable(QString::number(reach)));

        list.model.removeRows(2, 1); // the long one goes
        QCOMPARE(list.sidewaysReach(), 0);

        list.model.insertRows(3, 1); // comes back at the end
        list.model.setData(list.model.index(3), longEntry);
        QCOMPARE(list.sidewaysReach(), reach);

        list.model.setData(list.model.index(3), QStringLiteral("das Schaf")); // shortened in place
        QCOMPARE(list.sidewaysReach(), 0);

        list.model.setStringList({longEntry + longEntry, "kurz"}); // a reset
        QVERIFY(list.sidewaysReach() > reach);
    }

    // An entry the view cuts shows whole as its tool tip, also where the model gives none.
    void wholeEntryAsToolTip()
    {
        List list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        const QRect row = list.view.visualRect(list.model.index(2));
        QHelpEvent help(QEvent::ToolTip, row.center(), list.view.viewport()->mapToGlobal(row.center()));
        QCoreApplication::sendEvent(list.view.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), longEntry);
    }
};

LEXOMAND_TEST(WholeEntriesTest)
#include "tst_wholeentries.moc"
