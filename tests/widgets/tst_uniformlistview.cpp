/*
 * Tests UniformListView on a list of 1,000 equal rows in a view ten rows high. The List fixture
 * ties together a string model, a delegate that records what it paints, and the view, and it
 * translates between scroll bar values and rows in both scroll modes. Each test builds its own
 * List and waits until it is exposed before it scrolls, sends input or measures. The tests then
 * check that geometry, scrolling, keyboard, mouse and painting agree on which row is where.
 */
#include "widgets/uniformlistview.h"
#include "testmain.h"

#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <set>

namespace {
// Remembers which rows it painted.
class RecordingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // paint is const in the base class, so the two sets it fills have to be mutable. The base call
    // still draws the row, which keeps the painting as it would be without the recording.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painted.insert(index.row());
        // The view passes the selection in the option's state, so this records what the view told
        // the delegate, not what the selection model holds.
        if (option.state & QStyle::State_Selected)
            selected.insert(index.row());
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable std::set<int> painted;
    mutable std::set<int> selected;
};

// A list of 1,000 rows showing ten, scrolled by rows as the editors' lists are (or by pixels, as some
// desktop styles ask).
struct List
{
    explicit List(QAbstractItemView::ScrollMode mode = QAbstractItemView::ScrollPerItem)
    {
        QStringList rows;
        for (int i = 0; i < 1000; ++i)
            rows << QStringLiteral("row %1").arg(i);
        model.setStringList(rows);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setVerticalScrollMode(mode);
        // sizeHintForRow needs the model and delegate, so both are set first. The frame takes its
        // width at the top and at the bottom; adding it twice leaves the viewport exactly ten rows
        // high.
        view.resize(200, 10 * view.sizeHintForRow(0) + 2 * view.frameWidth());
        view.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&view); }
    // The scroll bar counts rows in one mode and pixels in the other. top and scrollToTop divide
    // or multiply by the row height only for pixels, so tests can speak of rows in both.
    bool byPixel() const { return view.verticalScrollMode() == QAbstractItemView::ScrollPerPixel; }
    // The row at the top of the view, and scrolling to have one there.
    int top() const { return view.verticalScrollBar()->value() / (byPixel() ? view.sizeHintForRow(0) : 1); }
    void scrollToTop(int row)
    {
        view.verticalScrollBar()->setValue(row * (byPixel() ? view.sizeHintForRow(0) : 1));
    }
    // Whole rows only: the division drops a row that is partly in view.
    int rowsInView() const { return view.viewport()->height() / view.sizeHintForRow(0); }
    QModelIndex index(int row) const { return model.index(row); }
    // The whole rectangle must lie inside the viewport, so a row cut at an edge does not count as
    // in view.
    bool inView(int row) const { return view.viewport()->rect().contains(view.visualRect(index(row))); }

    // The model and delegate are declared before the view and so outlive it, as members are
    // destroyed in reverse order. The view does not own either of them.
    QStringListModel model;
    RecordingDelegate delegate;
    UniformListView view;
};
} // namespace

class UniformListViewTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsAndRowsAgreeAfterScrolling();
    void scrollToShowsTheRow_data();
    void scrollToShowsTheRow();
    void partlyHiddenRowsScrollWhole();
    void rowsAddedAndRemovedReachTheScrollBar();
    void aLargerFontMakesTallerRows();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void clickSelectsTheRowUnderTheMouse();
    void shiftClickSelectsFromARowOutOfView();
    void paintsTheRowsInViewWithTheirSelection();
};

void UniformListViewTest::pointsAndRowsAgreeAfterScrolling()
{
    List list;
    QVERIFY(list.exposed());
    list.view.verticalScrollBar()->setValue(500);
    QCOMPARE(list.view.indexAt(QPoint(5, 1)), list.index(500));
    // The top row, one in the middle and the last whole one, 509 with ten rows in view. The centre
    // and both left corners must lead back to the same row, so neighbouring rows neither overlap
    // nor leave a gap.
    for (int row : {500, 503, 500 + list.rowsInView() - 1}) {
        const QRect rect = list.view.visualRect(list.index(row));
        QCOMPARE(rect.height(), list.view.sizeHintForRow(0));
        QCOMPARE(list.view.indexAt(rect.center()), list.index(row));
        QCOMPARE(list.view.indexAt(rect.topLeft()), list.index(row));
        QCOMPARE(list.view.indexAt(rect.bottomLeft()), list.index(row));
    }
    // QRect::bottom is the last pixel inside the rectangle, so the row just above the view ends at
    // -1 when row 500 starts at 0.
    QCOMPARE(list.view.visualRect(list.index(499)).bottom(), -1);
    // Past the last row there is no row.
    list.view.verticalScrollBar()->setValue(list.view.verticalScrollBar()->maximum());
    // At the maximum the last row must be wholly in view, and the pixel just below it belongs to
    // no row.
    const QRect last = list.view.visualRect(list.index(999));
    QVERIFY(list.inView(999));
    QCOMPARE(list.view.indexAt(last.bottomLeft() + QPoint(0, 1)), QModelIndex());
    list.view.verticalScrollBar()->setValue(0);
    QCOMPARE(list.view.indexAt(QPoint(5, -1)), QModelIndex());
}

void UniformListViewTest::scrollToShowsTheRow_data()
{
    QTest::addColumn<QAbstractItemView::ScrollMode>("mode");
    QTest::addColumn<int>("startTop");
    QTest::addColumn<int>("row");
    QTest::addColumn<QAbstractItemView::ScrollHint>("hint");
    QTest::addColumn<int>("expectedTop");
    using View = QAbstractItemView;
    // Both modes share one table, since expectedTop is a row and List::top converts the scroll bar
    // value.
    for (const View::ScrollMode mode : {View::ScrollPerItem, View::ScrollPerPixel}) {
        const char* by = mode == View::ScrollPerItem ? "by rows" : "by pixels";
        const auto add = [&](const char* name, int startTop, int shown, View::ScrollHint hint,
                             int expectedTop) {
            QTest::addRow("%s, %s", by, name) << mode << startTop << shown << hint << expectedTop;
        };
        // With ten rows in view, the least scrolling that shows row 50 puts it last: 50 - 9 = 41.
        add("below, ensure visible: last in view", 0, 50, View::EnsureVisible, 41);
        add("above, ensure visible: first in view", 100, 50, View::EnsureVisible, 50);
        add("in view: no scrolling", 45, 50, View::EnsureVisible, 45);
        add("at top", 0, 300, View::PositionAtTop, 300);
        add("at bottom", 0, 300, View::PositionAtBottom, 291);
        // Five rows above row 300 gives 295. By pixels, top drops any fraction of a row, so an
        // offset of half a row still passes.
        add("at centre", 0, 300, View::PositionAtCenter, 295);
        // 1,000 rows less the ten in view leaves 990 as the furthest top row.
        add("last row at top: as far as the list goes", 0, 999, View::PositionAtTop, 990);
        // Row 0 at the bottom would need a top of -9, so scrolling stops at 0.
        add("first row at bottom", 500, 0, View::PositionAtBottom, 0);
    }
}

void UniformListViewTest::scrollToShowsTheRow()
{
    QFETCH(QAbstractItemView::ScrollMode, mode);
    QFETCH(int, startTop);
    QFETCH(int, row);
    QFETCH(QAbstractItemView::ScrollHint, hint);
    QFETCH(int, expectedTop);
    List list(mode);
    QVERIFY(list.exposed());
    // The expected tops in the table hold only for a view of ten rows, so this is checked first.
    QCOMPARE(list.rowsInView(), 10);
    list.scrollToTop(startTop);
    list.view.scrollTo(list.index(row), hint);
    QCOMPARE(list.top(), expectedTop);
    QVERIFY(list.inView(row));
    const QRect shown = list.view.visualRect(list.index(row));
    QCOMPARE(list.view.indexAt(shown.center()), list.index(row));
}

void UniformListViewTest::partlyHiddenRowsScrollWhole()
{
    // Scrolled by pixels, half of the top row above the view and half of the row below the last whole one.
    List list(QAbstractItemView::ScrollPerPixel);
    QVERIFY(list.exposed());
    const int height = list.view.sizeHintForRow(0);
    QScrollBar* bar = list.view.verticalScrollBar();
    bar->setValue(50 * height + height / 2);
    // Rows 50 and 60 are both half hidden here. With the default hint, row 50 must move down until
    // its upper edge meets the top of the view.
    list.view.scrollTo(list.index(50));
    QCOMPARE(bar->value(), 50 * height);
    bar->setValue(50 * height + height / 2);
    list.view.scrollTo(list.index(60));
    // Row 60 ends at 61 row heights, so taking off the viewport height puts its lower edge at the
    // bottom of the view.
    QCOMPARE(bar->value(), 61 * height - list.view.viewport()->height());
    QVERIFY(list.inView(60));
}

void UniformListViewTest::rowsAddedAndRemovedReachTheScrollBar()
{
    List list;
    QVERIFY(list.exposed());
    QCOMPARE(list.view.verticalScrollBar()->maximum(), 990);
    // A row added and shown at once, before the view has had its pause: the scroll bar must reach it.
    list.model.insertRows(1000, 5);
    list.model.setData(list.index(1004), QStringLiteral("new last row"));
    // No events are processed between the insertion and this call, so scrollTo itself has to take
    // in the new row count. With 1,005 rows the top becomes 995.
    list.view.scrollTo(list.index(1004));
    QCOMPARE(list.top(), 995);
    QVERIFY(list.inView(1004));
    list.model.removeRows(0, 500);
    // 505 rows remain, which gives 505 - 10 = 495. The scroll bar may follow the removal only
    // after events are processed, so the check is repeated until it holds or times out.
    QTRY_COMPARE(list.view.verticalScrollBar()->maximum(), 495);
    QCOMPARE(list.top(), 495);
    list.model.removeRows(0, list.model.rowCount());
    QTRY_COMPARE(list.view.verticalScrollBar()->maximum(), 0);
    QCOMPARE(list.view.indexAt(QPoint(5, 5)), QModelIndex());
}

void UniformListViewTest::aLargerFontMakesTallerRows()
{
    List list;
    QVERIFY(list.exposed());
    const int before = list.view.visualRect(list.index(0)).height();
    QFont font = list.view.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    list.view.setFont(font);
    // One and a half times rather than twice, as not all of a row's height need grow with the
    // font.
    QTRY_VERIFY(list.view.visualRect(list.index(0)).height() > before * 3 / 2);
    QCOMPARE(list.view.visualRect(list.index(0)).height(), list.view.sizeHintForRow(0));
    // Row 3 starts three row heights down, so a stale height in either direction of the lookup
    // would show here.
    QCOMPARE(list.view.indexAt(list.view.visualRect(list.index(3)).center()), list.index(3));
}

void UniformListViewTest::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("down") << 5 << int(Qt::Key_Down) << 6;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << 4;
    QTest::newRow("up at the first row stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("down at the last row stays") << 999 << int(Qt::Key_Down) << 999;
    // A page is one row less than the view: 5 + 9 = 14. Going up, 5 - 9 falls below zero and stops
    // at row 0.
    QTest::newRow("page down: the bottom row stays in view") << 5 << int(Qt::Key_PageDown) << 14;
    QTest::newRow("page up stops at the first row") << 5 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("end") << 5 << int(Qt::Key_End) << 999;
    QTest::newRow("home") << 500 << int(Qt::Key_Home) << 0;
}

void UniformListViewTest::keysMoveTheCurrentRow()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, expected);
    List list;
    QVERIFY(list.exposed());
    list.view.setFocus();
    // Making a row current also scrolls to it, so the cases that start at 500 or 999 begin with
    // that row in view.
    list.view.setCurrentIndex(list.index(from));
    QTest::keyClick(&list.view, Qt::Key(key));
    QCOMPARE(list.view.currentIndex().row(), expected);
    QVERIFY(list.inView(expected));
}

void UniformListViewTest::clickSelectsTheRowUnderTheMouse()
{
    List list;
    QVERIFY(list.exposed());
    list.view.verticalScrollBar()->setValue(700);
    // The click goes to the viewport, because visualRect gives viewport coordinates. Row 703 is
    // the fourth row shown, so a view that ignored its scrolling would pick row 3.
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {},
                      list.view.visualRect(list.index(703)).center());
    QCOMPARE(list.view.currentIndex().row(), 703);
    QCOMPARE(list.view.selectionModel()->selectedRows(), QModelIndexList{list.index(703)});
    // Clicking a row that is already in view must not scroll the list.
    QCOMPARE(list.top(), 700);
}

void UniformListViewTest::shiftClickSelectsFromARowOutOfView()
{
    List list;
    QVERIFY(list.exposed());
    list.view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // This plain click sets the row from which the Shift+click below extends the selection.
    // Scrolling it out of view must not lose it.
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, {}, list.view.visualRect(list.index(5)).center());
    list.view.verticalScrollBar()->setValue(500);
    QTest::mouseClick(list.view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list.view.visualRect(list.index(503)).center());
    const QModelIndexList selected = list.view.selectionModel()->selectedRows();
    // Rows 5 to 503 with both ends: 503 - 5 + 1 = 499. Shift+Down then takes in row 504 as well,
    // making 500.
    QCOMPARE(selected.size(), 499);
    QVERIFY(list.view.selectionModel()->isRowSelected(5, {}));
    QVERIFY(list.view.selectionModel()->isRowSelected(503, {}));
    QVERIFY(!list.view.selectionModel()->isRowSelected(504, {}));
    QTest::keyClick(&list.view, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(list.view.selectionModel()->selectedRows().size(), 500);
}

void UniformListViewTest::paintsTheRowsInViewWithTheirSelection()
{
    List list;
    QVERIFY(list.exposed());
    list.view.setCurrentIndex(list.index(203));
    // Making row 203 current has already scrolled the view, so the top is set afterwards.
    list.view.verticalScrollBar()->setValue(200);
    // Showing and scrolling may have painted other rows. The sets are emptied just before repaint,
    // which paints at once without waiting for the event loop.
    list.delegate.painted.clear();
    list.delegate.selected.clear();
    list.view.viewport()->repaint();
    std::set<int> expected;
    for (int row = 200; row < 210; ++row)
        expected.insert(row);
    // Rows partly in view at the bottom are painted too.
    list.delegate.painted.erase(210);
    // The sets must match exactly, so painting rows far outside the view fails as surely as
    // leaving one out. Row 210 was dropped above and may be painted or not.
    QCOMPARE(list.delegate.painted, expected);
    QCOMPARE(list.delegate.selected, std::set<int>{203});
}

LEXOMAND_TEST(UniformListViewTest)
#include "tst_uniformlistview.moc"
