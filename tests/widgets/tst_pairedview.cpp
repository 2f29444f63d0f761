/*
 * Checks how two list boxes joined by a PairedView follow each other's current row and top row
 * when a click, a key, a scroll bar or code moves one of them. A typical pairing test builds a
 * Pair, waits until its window is exposed, acts on one list and then reads the other. The later
 * tests call the list box and string list helpers without a window. Where a test has a _data
 * function, that function fills the table whose columns QFETCH reads by name, so the names have to
 * agree in both places.
 */
#include "widgets/pairedview.h"
#include "core/collections.h"
#include "widgets/listboxes.h"
#include "testmain.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// A window with two list boxes of 100 rows, each showing about eight rows, paired as in the windows.
struct Pair
{
    // The pairing is made while both lists are still empty and the rows come afterwards, so the
    // view has to work with rows it did not see when it was built. The window is shown last, and a
    // test waits for exposed() before it relies on row positions.
    explicit Pair(bool followOnClick,
                  QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection)
    {
        auto* layout = new QHBoxLayout(&window);
        left = new QListWidget(&window);
        right = new QListWidget(&window);
        layout->addWidget(left);
        layout->addWidget(right);
        QStringList questions;
        QStringList answers;
        for (int i = 0; i < 100; ++i) {
            questions << QString("question %1").arg(i);
            answers << QString("Antwort %1").arg(i);
        }
        for (QListWidget* list : {left, right}) {
            list->setSelectionMode(mode);
            // Keeps the visible part small against 100 rows: with a font height of 16 and a frame
            // of 1 the list is 8 * 16 + 2 = 130 pixels high. That leaves the scroll bars room for
            // the positions 40, 55 and 60 that the tests set.
            list->setFixedHeight(8 * list->fontMetrics().height() + 2 * list->frameWidth());
        }
        view = std::make_unique<PairedView>(left, right, followOnClick);
        left->addItems(questions);
        right->addItems(answers);
        window.show();
    }

    // False when the window does not appear in time, so callers wrap it in QVERIFY and stop there.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    // The row is scrolled into view before it is measured, because visualItemRect is relative to
    // the viewport and a hidden row has its centre outside it. This scrolling can already move the
    // partner. The point holds until the list scrolls again.
    static QPoint rowCentre(QListWidget* list, int row)
    {
        list->scrollToItem(list->item(row));
        return list->visualItemRect(list->item(row)).center();
    }

    static void click(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        // An item view takes mouse events on its viewport, and rowCentre gives viewport
        // coordinates, so the click is sent there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rowCentre(list, row));
    }

    // With scrolling per item the bar's value is the index of the top row, so it can be compared
    // with row numbers as well as with the other list. listIsFilledForPerRowScrolling checks that
    // mode.
    static int top(const QListWidget* list) { return list->verticalScrollBar()->value(); }

    // Scrolls one list alone, as a list that was scrolled before the pairing knew of it.
    static void scrollAlone(QListWidget* list, int topRow)
    {
        // While the blocker lives the bar emits no valueChanged, so the partner hears nothing of
        // the move; signals are back on when the function returns.
        const QSignalBlocker blocker(list->verticalScrollBar());
        list->verticalScrollBar()->setValue(topRow);
    }

    // The window owns both lists as its children, and the two pointers only refer to them. Members
    // are destroyed in reverse order, so the view goes before the lists it was given; keep it
    // declared after the window.
    QWidget window;
    QListWidget* left = nullptr;
    QListWidget* right = nullptr;
    std::unique_ptr<PairedView> view;
};

QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Rows come in ascending order, whatever order they were clicked in, so expected lists must be
// written that way too.
QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows << i;
    }
    return rows;
}
} // namespace

class PairedViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. QSignalSpy stores signal arguments as QVariant, so the pointer
    // type that followed carries has to be known to the meta type system.
    void initTestCase() { qRegisterMetaType<QListView*>(); }
    void clickSelectsSameRowAndAlignsTops_data();
    void clickSelectsSameRowAndAlignsTops();
    void pressFollowsBeforeRelease();
    void scrollFollowsAndKeepsSelections();
    void keyboardFollowsOnlyWithFollowOnClick_data();
    void keyboardFollowsOnlyWithFollowOnClick();
    void selectionFromCodeFollows();
    void multiSelectionKeepsItsOwnSelection();
    void listIsFilledForPerRowScrolling();
    void listSearch_data();
    void listSearch();
    void replaceListItem_data();
    void replaceListItem();
    void addUniquePair_data();
    void addUniquePair();
    void clearCollection();
};

void PairedViewTest::clickSelectsSameRowAndAlignsTops_data()
{
    QTest::addColumn<bool>("followOnClick");
    QTest::newRow("follow on click") << true;
    QTest::newRow("mouse only") << false;
}

void PairedViewTest::clickSelectsSameRowAndAlignsTops()
{
    QFETCH(bool, followOnClick);
    Pair pair(followOnClick);
    QVERIFY(pair.exposed());
    QSignalSpy followed(pair.view.get(), &PairedView::followed);

    // The lists start far apart: row 7 is already visible in the right one, whose top is 3, while
    // the left one stands at 60 and has to jump.
    Pair::scrollAlone(pair.right, 3);
    Pair::scrollAlone(pair.left, 60);
    Pair::click(pair.right, 7);

    QCOMPARE(pair.right->currentRow(), 7);
    QCOMPARE(pair.left->currentRow(), 7);
    QVERIFY(pair.left->item(7)->isSelected());
    QCOMPARE(Pair::top(pair.left), Pair::top(pair.right));
    // A top above 0 shows that the left list took over the right one's position and that the two
    // did not merely meet at the start of the list.
    QVERIFY(Pair::top(pair.left) <= 7 && Pair::top(pair.left) > 0);
    QVERIFY(!followed.isEmpty());
    // The signal's argument is the list that was clicked, not the one that followed. It travels as
    // a QListView pointer, hence the cast before the comparison.
    QCOMPARE(qobject_cast<QListWidget*>(followed.last().at(0).value<QListView*>()), pair.right);

    // And the other way round.
    Pair::click(pair.left, 9);
    QCOMPARE(pair.right->currentRow(), 9);
    QCOMPARE(selectedRows(pair.right), QList<int>{9});
    QCOMPARE(Pair::top(pair.left), Pair::top(pair.right));
}

void PairedViewTest::pressFollowsBeforeRelease()
{
    Pair pair(false);
    QVERIFY(pair.exposed());
    // The point is taken once and used for press and release, so both fall on row 4.
    const QPoint at = Pair::rowCentre(pair.left, 4);
    QTest::mousePress(pair.left->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(pair.left->currentRow(), 4);
    // Checked between press and release: a pairing that waited for the finished click would still
    // have its old current row here. The pair is built with false, so following the mouse does not
    // depend on followOnClick.
    QCOMPARE(pair.right->currentRow(), 4);
    QTest::mouseRelease(pair.left->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(pair.right->currentRow(), 4);
}

void PairedViewTest::scrollFollowsAndKeepsSelections()
{
    Pair pair(true);
    QVERIFY(pair.exposed());
    Pair::click(pair.left, 2);

    // Each list leads once, first the right to 40, then the left to 55. By then row 2 is far out
    // of view, yet it must stay selected in both lists.
    pair.right->verticalScrollBar()->setValue(40);
    QCOMPARE(Pair::top(pair.left), 40);
    pair.left->verticalScrollBar()->setValue(55);
    QCOMPARE(Pair::top(pair.right), 55);

    QCOMPARE(selectedRows(pair.left), QList<int>{2});
    QCOMPARE(selectedRows(pair.right), QList<int>{2});
}

void PairedViewTest::keyboardFollowsOnlyWithFollowOnClick_data()
{
    QTest::addColumn<bool>("followOnClick");
    QTest::addColumn<int>("partnerRow");

    // Both cases start at row 3 and press Down twice, so the list with the keys ends at row 5. A
    // partner that follows is at 5 as well; one that follows the mouse alone stays at 3.
    QTest::newRow("follow on click") << true << 5;
    QTest::newRow("wrong-words windows") << false << 3;
}

void PairedViewTest::keyboardFollowsOnlyWithFollowOnClick()
{
    QFETCH(bool, followOnClick);
    QFETCH(int, partnerRow);

    Pair pair(followOnClick);
    QVERIFY(pair.exposed());
    Pair::click(pair.left, 3);
    QCOMPARE(pair.right->currentRow(), 3);

    QTest::keyClick(pair.left, Qt::Key_Down);
    QTest::keyClick(pair.left, Qt::Key_Down);
    QCOMPARE(pair.left->currentRow(), 5);
    QCOMPARE(pair.right->currentRow(), partnerRow);
    QCOMPARE(selectedRows(pair.right), QList<int>{partnerRow});
}

void PairedViewTest::selectionFromCodeFollows()
{
    Pair pair(true);
    QVERIFY(pair.exposed());
    QSignalSpy followed(pair.view.get(), &PairedView::followed);

    // Row 50 is out of view at the start, so this moves both the current row and the top row,
    // without any mouse or key event.
    pair.left->setCurrentRow(50);
    QCOMPARE(pair.right->currentRow(), 50);
    QCOMPARE(Pair::top(pair.left), Pair::top(pair.right));
    QVERIFY(!followed.isEmpty());
    QVERIFY(followed.count() < 10); // following never feeds itself

    // Clearing is tried from the other list, so it must work from right to left too.
    pair.right->clearSelection();
    QCOMPARE(selectedRows(pair.left), QList<int>{});
    QCOMPARE(selectedRows(pair.right), QList<int>{});
}

void PairedViewTest::multiSelectionKeepsItsOwnSelection()
{
    // The extraction window: the learner selects pairs in one list; the disabled partner only follows.
    Pair pair(true, QAbstractItemView::ExtendedSelection);
    pair.right->setEnabled(false);
    QVERIFY(pair.exposed());

    // The plain click selects row 1, the Ctrl clicks add 3 and 5, and the last one removes 1. Row
    // 1 remains the current row although it is no longer selected, and the partner follows the
    // current row.
    Pair::click(pair.left, 1);
    Pair::click(pair.left, 3, Qt::ControlModifier);
    Pair::click(pair.left, 5, Qt::ControlModifier);
    Pair::click(pair.left, 1, Qt::ControlModifier); // takes row 1 out again
    QCOMPARE(selectedRows(pair.left), (QList<int>{3, 5}));
    QCOMPARE(pair.left->currentRow(), 1);
    QCOMPARE(pair.right->currentRow(), 1);

    // Shift selects the range from the row clicked last, 1, to row 6, which takes in 3 and 5
    // again.
    Pair::click(pair.left, 6, Qt::ShiftModifier);
    QCOMPARE(selectedRows(pair.left), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(pair.right->currentRow(), 6);
    QCOMPARE(Pair::top(pair.left), Pair::top(pair.right));
}

void PairedViewTest::listIsFilledForPerRowScrolling()
{
    Pair pair(false);
    for (QListWidget* list : {pair.left, pair.right}) {
        // Pair sets neither property itself. The comparisons of scroll bar values with row numbers
        // in the other tests rest on them.
        QVERIFY(list->uniformItemSizes());
        QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerItem);
    }
}

void PairedViewTest::listSearch_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    // The first matching row, or -1 when there is none.
    QTest::addColumn<int>("index");

    QTest::newRow("any case") << QStringList{"die Katze", "der hund"} << "Der Hund" << false << 1;
    QTest::newRow("exact case differs") << QStringList{"die Katze", "der hund"} << "Der Hund" << true << -1;
    QTest::newRow("exact") << QStringList{"Der Hund"} << "Der Hund" << true << 0;
    QTest::newRow("umlaut case") << QStringList{QString::fromUtf8("ÜBUNG")} << QString::fromUtf8("übung")
                                 << false << 0;
    QTest::newRow("first of two equal rows") << QStringList{"a", "b", "a"} << "a" << true << 0;
    QTest::newRow("empty list") << QStringList{} << "a" << true << -1;
    // An empty text finds the empty row 1. Row "a" does not count, although it contains the empty
    // text, because whole rows are compared.
    QTest::newRow("empty text") << QStringList{"a", ""} << "" << false << 1;
    QTest::newRow("no partial match") << QStringList{"der Hund"} << "Hund" << false << -1;
}

void PairedViewTest::listSearch()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(int, index);

    QListWidget list;
    list.addItems(rows);
    QCOMPARE(listBoxes::listIndexOf(&list, text, exact), index);
    // The two helpers must agree: a row is contained exactly when its index is not -1.
    QCOMPARE(listBoxes::listContains(&list, text, exact), index >= 0);
}

void PairedViewTest::replaceListItem_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("row 0") << -1 << 0 << QStringList{"neu", "b", "c"};
    QTest::newRow("last row") << -1 << 2 << QStringList{"a", "b", "neu"};
    // Index -1 stands for the selected row, here 1. With nothing selected either, the next case
    // expects the list unchanged.
    QTest::newRow("selected row") << 1 << -1 << QStringList{"a", "neu", "c"};
    QTest::newRow("no selection") << -1 << -1 << QStringList{"a", "b", "c"};
    // Index 3 is one past the last of three rows. Nothing may change, not even the selected row 1:
    // an index out of range does not fall back on the selection.
    QTest::newRow("outside the list") << 1 << 3 << QStringList{"a", "b", "c"};
}

void PairedViewTest::replaceListItem()
{
    QFETCH(int, selected);
    QFETCH(int, index);
    QFETCH(QStringList, expected);

    QListWidget list;
    list.addItems({"a", "b", "c"});
    // A value of -1 leaves the list without a current row.
    list.setCurrentRow(selected);
    listBoxes::replaceListItem(&list, "neu", index);
    QCOMPARE(rowsOf(&list), expected);
}

void PairedViewTest::addUniquePair_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("added");

    QTest::newRow("case differs") << QStringList{"hund"} << QStringList{"dog"} << "Hund"
                                  << "dog" << true;
    // A pair counts as present when both words stand at the same index with the same case, here
    // index 1.
    QTest::newRow("already there") << QStringList{"Katze", "Hund"} << QStringList{"cat", "dog"} << "Hund"
                                   << "dog" << false;
    QTest::newRow("shares the answer") << QStringList{"die Bank"} << QStringList{"bank"} << "die Bank"
                                       << "bench" << true;
    // Both words occur, but "Hund" belongs to "y" at index 0 and "dog" to "x" at index 1, so the
    // pair itself is new.
    QTest::newRow("sides crossed over") << QStringList{"Hund", "x"} << QStringList{"y", "dog"} << "Hund"
                                        << "dog" << true;
    QTest::newRow("empty collections") << QStringList{} << QStringList{} << "Hund"
                                       << "dog" << true;
}

void PairedViewTest::addUniquePair()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, added);

    // The expected lists are copied before the call, because addUniquePair appends to the lists it
    // is given.
    QStringList expectedAnswers = answers;
    QStringList expectedQuestions = questions;
    if (added) {
        expectedAnswers << answer;
        expectedQuestions << question;
    }
    collections::PairSet recorded;
    for (qsizetype i = 0; i < answers.size(); ++i)
        recorded.insert({answers.at(i), questions.at(i)});
    collections::addUniquePair(answers, questions, recorded, answer, question);
    // The set has to grow along with the lists: from 1 to 2 pairs when "Hund" joins "hund", and
    // staying at 2 when the pair was already there.
    QCOMPARE(recorded.size(), answers.size());
    QCOMPARE(answers, expectedAnswers);
    QCOMPARE(questions, expectedQuestions);
}

void PairedViewTest::clearCollection()
{
    // Clearing an empty list must be harmless as well as clearing a filled one.
    QStringList empty;
    collections::clearCollection(empty);
    QVERIFY(empty.isEmpty());
    QStringList words{"a", "b", "c"};
    collections::clearCollection(words);
    QVERIFY(words.isEmpty());
}

LEXOMAND_TEST(PairedViewTest)
#include "tst_pairedview.moc"
