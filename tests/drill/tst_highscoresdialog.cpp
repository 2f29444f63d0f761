/*
 * Checks the high score window in its two uses: built with a finished test, where it may ask for a
 * name, enter the row and store it, and built with std::nullopt, where it shows the stored table
 * alone. A case fills the settings through store or storeFullTable, builds the dialog and compares
 * cells and stored values. The name window opens while the dialog is being constructed, so the
 * handler that answers it, or the guard that catches it, must be in place beforehand. The helpers
 * and the setting names count rows from 1 to 8; the table widget counts from 0.
 */
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "appfixture.h"
#include "dialogfixture.h"
#include "drill/highscoresdialog.h"
#include "modalhelper.h"
#include "modalwatcher.h"
#include "services/settingsstore.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Stands for a setting that is not in the store, which tells a missing value from one stored as an
// empty string. The clear case depends on that difference.
const QString absent = QStringLiteral("<absent>");
// A setting's name is one of these plus the row number, such as score8. The order is that of the
// table's columns, so a stored row can be compared directly with a shown one.
const QStringList columns{"name", "date", "listsize", "listname", "score"};

QString stored(const QString& valueName)
{
    return AppFixture::storedSetting(valueName, absent);
}

// The result has five entries whatever the store holds; a missing value appears as the absent
// marker.
QStringList storedRow(int row)
{
    QStringList values;
    for (const QString& column : columns)
        values.append(stored(column + QString::number(row)));
    return values;
}

// Expects five values in the order of columns. For row 3 it names them name3, date3, listsize3,
// listname3 and score3.
QList<std::pair<QString, QString>> rowValues(int row, const QStringList& values)
{
    QList<std::pair<QString, QString>> named;
    for (int c = 0; c < 5; ++c)
        named.append({columns[c] + QString::number(row), values.at(c)});
    return named;
}

// Writes the five values of one row and does not name those of other rows, so a case can build a
// table row by row, or change it while a dialog is open.
void store(int row, const QStringList& values)
{
    settingsStore::saveSettings(rowValues(row, values));
}

// A full table: row i scores 1200 - 100 * i, so row 8 has 400. One write of the settings file.
void storeFullTable()
{
    // Gathers the 40 values of the eight rows first and hands them over in one call.
    QList<std::pair<QString, QString>> values;
    for (int row = 1; row <= 8; ++row)
        values += rowValues(row, {QStringLiteral("Spieler%1").arg(row), "01.02.24", "10", "Tiere",
                                  QString::number(1200 - 100 * row)});
    settingsStore::saveSettings(values);
}

// The cell of the table in row 1 to 8.
const QTableWidgetItem* cell(const HighScoresDialog& scores, int row, HighScoresDialog::Column column)
{
    // Callers use the pointer without a check, so even a blank row must have an item in each of
    // its cells. The item belongs to the table and must not be used once the dialog is gone.
    return find<QTableWidget>(&scores, "tblHighScores")->item(row - 1, column);
}

// A blank row gives five empty strings, not an empty list.
QStringList shownRow(const HighScoresDialog& scores, int row)
{
    QStringList texts;
    for (int c = 0; c < HighScoresDialog::columnCount; ++c)
        texts.append(cell(scores, row, HighScoresDialog::Column(c))->text());
    return texts;
}

// A single plain cell is enough to make the row count as not bold.
bool rowIsBold(const HighScoresDialog& scores, int row)
{
    for (int c = 0; c < HighScoresDialog::columnCount; ++c) {
        if (!cell(scores, row, HighScoresDialog::Column(c))->font().bold())
            return false;
    }
    return true;
}

// Looks at the name cells only. Together with rowIsBold it shows that the new row is marked whole
// and that no second row is.
int boldRows(const HighScoresDialog& scores)
{
    int count = 0;
    for (int row = 1; row <= 8; ++row)
        count += cell(scores, row, HighScoresDialog::NameColumn)->font().bold() ? 1 : 0;
    return count;
}

// The new row's date is expected in the system's short format, so the expected text is built at
// run time. Dates such as 01.02.24 in stored rows are plain text and come back as written.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A finished test on the list Tiere.txt.
TestResult finished(qint64 finalScore, int total, int correct)
{
    // The arguments start with the score, while TestResult starts with the total. finished(460,
    // 20, 18) means 18 of 20 right and 460 points. The table is expected to show the list as
    // "Tiere", without folder or ending.
    return {total, correct, finalScore, QStringLiteral("/home/lerner/Listen/Tiere.txt")};
}

// What was noticed while the name window was open. Both stay false if no window came, so a check
// on asked also proves that the handler ran.
struct NameWindowSeen
{
    bool asked = false;
    bool scoreWindowVisible = false;
};

// Searches by object name because the dialog is still in its constructor at that moment and the
// case has no object to ask.
bool scoreWindowVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmScore") && window->isVisible())
            return true;
    return false;
}

// Answers the next name window: types the name and presses Enter in the name field.
void typeNameWhenAsked(const QString& name, NameWindowSeen* seen = nullptr)
{
    // The handler runs after this function has returned. The name is therefore captured by value,
    // while seen is only a pointer: what it points to must live until the dialog has been built.
    ModalHelper::onNextModal([name, seen](QWidget* modal) {
        if (seen) {
            seen->asked = modal->objectName() == QLatin1String("frmScoreName");
            seen->scoreWindowVisible = scoreWindowVisible();
        }
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        // If Enter did not close the window it is closed here; otherwise the dialog's constructor
        // would go on waiting and the run would hang.
        if (modal->isVisible())
            modal->close();
    });
}
} // namespace

// Two tools deal with modal windows here. A handler from ModalHelper answers one window that must
// come; a ModalWatcher stands guard where none may come, closes what appears and lists it in
// seen(), which has to stay empty.
class HighScoresDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A handler still waiting means that an expected window never came, so the count of cancelled
    // ones must be 0. Cancelling also keeps it away from the next case.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void firstEntryIsAskedShownBoldAndStored()
    {
        DialogFixture fixture;
        NameWindowSeen seen;
        // Blanks around the name are kept, on screen and in the store.
        typeNameWhenAsked(QStringLiteral(" Anna "), &seen);
        HighScoresDialog scores(fixture.owner(), finished(460, 20, 18));

        QVERIFY(seen.asked);
        // The name is asked for before the score window is on screen, so the table first appears
        // with the new row already in it.
        QVERIFY(!seen.scoreWindowVisible);
        const QStringList expected{" Anna ", today(), "20", "Tiere", "460"};
        QCOMPARE(shownRow(scores, 1), expected);
        QVERIFY(rowIsBold(scores, 1));
        QCOMPARE(shownRow(scores, 2), QStringList({"", "", "", "", ""}));
        QCOMPARE(find<QLabel>(&scores, "lblScore")->text(), QStringLiteral("460"));
        QCOMPARE(find<QLabel>(&scores, "lblTotal")->text(), QStringLiteral("20"));
        QCOMPARE(find<QLabel>(&scores, "lblCorrect")->text(), QStringLiteral("18"));
        // 18 of 20 is 90 percent.
        QCOMPARE(find<QLabel>(&scores, "lblPercent")->text(), QStringLiteral("90"));
        QCOMPARE(scores.windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(find<QTableWidget>(&scores, "tblHighScores")
                     ->horizontalHeaderItem(HighScoresDialog::ListNameColumn)
                     ->text(),
                 QStringLiteral("List Name"));
        QCOMPARE(find<QGroupBox>(&scores, "frameScores")->title(), QStringLiteral("Results"));
        QCOMPARE(find<QLabel>(&scores, "lblPercentCaption")->text(), QStringLiteral("Percent"));
        QCOMPARE(find<QPushButton>(&scores, "btnClear")->text(), QStringLiteral("Clear"));
        // The dialog is never shown in this case, so isVisible() would be false for its parts in
        // either mode. isHidden() tells whether a part was hidden on purpose.
        QVERIFY(!find<QGroupBox>(&scores, "frameScores")->isHidden());
        QVERIFY(!scores.viewOnly);

        QCOMPARE(storedRow(1), expected);
        // Row 2 is blank on screen and must not reach the store as a row of empty values.
        QCOMPARE(stored(QStringLiteral("name2")), absent);
        // newName is static and outlives the dialog; it holds the name as typed, blanks included.
        QCOMPARE(HighScoresDialog::newName, QStringLiteral(" Anna "));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // Where a score goes is highScoreTable's; these rows show the window asks, shows and stores by it.
    void fullTableTakesOnlyAHigherScore_data()
    {
        QTest::addColumn<qint64>("newScore");
        QTest::addColumn<bool>("entered");
        // The lowest score in the full table is 400. An equal score does not displace it; 410 does
        // and takes row 8.
        QTest::newRow("equal_to_row_8") << qint64(400) << false;
        QTest::newRow("just_above_row_8") << qint64(410) << true;
    }

    void fullTableTakesOnlyAHigherScore()
    {
        QFETCH(qint64, newScore);
        QFETCH(bool, entered);
        DialogFixture fixture;
        storeFullTable();
        // The dialog is built differently in the two branches, and the checks after them still
        // need it, hence the pointer.
        std::unique_ptr<HighScoresDialog> scores;
        if (!entered) {
            // Any window that should not come is recorded and closed, so the test cannot hang.
            ModalWatcher guard([](QWidget* modal) { modal->close(); });
            scores = std::make_unique<HighScoresDialog>(fixture.owner(), finished(newScore, 12, 10));
            QCOMPARE(guard.seen(), QStringList());
            QCOMPARE(boldRows(*scores), 0);
            QCOMPARE(shownRow(*scores, 8), QStringList({"Spieler8", "01.02.24", "10", "Tiere", "400"}));
            QCOMPARE(storedRow(8), QStringList({"Spieler8", "01.02.24", "10", "Tiere", "400"}));
        } else {
            typeNameWhenAsked(QStringLiteral("Neu"));
            scores = std::make_unique<HighScoresDialog>(fixture.owner(), finished(newScore, 12, 10));
            const QStringList row8{"Neu", today(), "12", "Tiere", "410"};
            QCOMPARE(shownRow(*scores, 8), row8);
            QVERIFY(rowIsBold(*scores, 8));
            // Together with the check before it, this proves that row 8 is the only marked one.
            QCOMPARE(boldRows(*scores), 1);
            // The former row 8 is gone from screen and store.
            QCOMPARE(storedRow(8), row8);
        }
        // Row 7 has 500 points, more than either new score, so it stays in both cases.
        QCOMPARE(storedRow(7).first(), QStringLiteral("Spieler7"));
        QCOMPARE(find<QLabel>(scores.get(), "lblScore")->text(), QString::number(newScore));
    }

    void equalScoreGoesBelowTheOlderOne()
    {
        DialogFixture fixture;
        // The new 460 equals row 1 and beats row 2. It goes to row 2, and Schwach moves from row 2
        // to row 3.
        store(1, {"Alt", "01.02.24", "20", "Tiere", "460"});
        store(2, {"Schwach", "01.02.24", "20", "Tiere", "100"});
        typeNameWhenAsked(QStringLiteral("Neu"));
        HighScoresDialog scores(fixture.owner(), finished(460, 20, 18));
        QCOMPARE(cell(scores, 1, HighScoresDialog::NameColumn)->text(), QStringLiteral("Alt"));
        QCOMPARE(cell(scores, 2, HighScoresDialog::NameColumn)->text(), QStringLiteral("Neu"));
        QCOMPARE(cell(scores, 3, HighScoresDialog::NameColumn)->text(), QStringLiteral("Schwach"));
        QVERIFY(!rowIsBold(scores, 1) && rowIsBold(scores, 2) && !rowIsBold(scores, 3));
        QCOMPARE(storedRow(2).first(), QStringLiteral("Neu"));
        // The row that moved down takes its date, size and list name with it, not just name and
        // score.
        QCOMPARE(storedRow(3), QStringList({"Schwach", "01.02.24", "20", "Tiere", "100"}));
    }

    void unnamedStoredRowIsLeftOutAndRewritten()
    {
        DialogFixture fixture;
        store(1, {"Eins", "d1", "10", "a", "900"});
        store(2, {"Zwei", "d2", "10", "b", "800"});
        // This row has a score but no name. Reading skips it, so Vier moves up from row 4 to row 3
        // on screen.
        store(3, {"", "d3", "10", "c", "700"});
        store(4, {"Vier", "d4", "10", "d", "600"});
        {
            HighScoresDialog view(fixture.owner(), std::nullopt);
            QCOMPARE(shownRow(view, 1), QStringList({"Eins", "d1", "10", "a", "900"}));
            QCOMPARE(shownRow(view, 2), QStringList({"Zwei", "d2", "10", "b", "800"}));
            QCOMPARE(shownRow(view, 3), QStringList({"Vier", "d4", "10", "d", "600"}));
            QCOMPARE(shownRow(view, 4), QStringList({"", "", "", "", ""}));
        }
        typeNameWhenAsked(QStringLiteral("Neu"));
        // Without the unnamed row the scores are 900, 800 and 600, so 500 goes to row 4. Storing
        // writes the closed-up table: Vier now stands in row 3, over the unnamed values, and row 4
        // is the new entry.
        HighScoresDialog scores(fixture.owner(), finished(500, 20, 18));
        QCOMPARE(cell(scores, 4, HighScoresDialog::NameColumn)->text(), QStringLiteral("Neu"));
        QCOMPARE(storedRow(3), QStringList({"Vier", "d4", "10", "d", "600"}));
        QCOMPARE(storedRow(4), QStringList({"Neu", today(), "20", "Tiere", "500"}));
        // Four rows were shown and four are stored; closing the gap leaves no fifth row behind.
        QCOMPARE(stored(QStringLiteral("name5")), absent);
    }

    void scoreOfAnotherInstanceIsKept()
    {
        // Two instances of the program end a test at the same time: the other one stores its score
        // while this window waits for the name. Both rows stay.
        DialogFixture fixture;
        store(1, {"Alt", "01.02.24", "20", "Tiere", "300"});
        // When the dialog starts, the store holds only Alt with 300, and 460 would go to row 1.
        // The handler then stores 700 and 300, so the right place is row 2. The dialog has to read
        // the store again once the name is in; working from the earlier table it would overwrite
        // Andere.
        ModalHelper::onNextModal([](QWidget* modal) {
            store(1, {"Andere", "02.02.24", "30", "Verben", "700"});
            store(2, {"Alt", "01.02.24", "20", "Tiere", "300"});
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
            QTest::keyClicks(field, "Neu");
            QTest::keyClick(field, Qt::Key_Return);
        });
        HighScoresDialog scores(fixture.owner(), finished(460, 20, 18));

        const QStringList other{"Andere", "02.02.24", "30", "Verben", "700"};
        const QStringList mine{"Neu", today(), "20", "Tiere", "460"};
        const QStringList old{"Alt", "01.02.24", "20", "Tiere", "300"};
        QCOMPARE(storedRow(1), other);
        QCOMPARE(storedRow(2), mine);
        QCOMPARE(storedRow(3), old);
        // The screen must show the merged table too, with the mark on the row where the score
        // ended up and not where it would have gone at first.
        QCOMPARE(shownRow(scores, 1), other);
        QCOMPARE(shownRow(scores, 2), mine);
        QCOMPARE(shownRow(scores, 3), old);
        QVERIFY(!rowIsBold(scores, 1) && rowIsBold(scores, 2) && !rowIsBold(scores, 3));
    }

    void closingTheNameWindowEntersNoRow()
    {
        DialogFixture fixture;
        store(1, {"Alt", "01.02.24", "20", "Tiere", "100"});
        // Set here because the value is static and could come from an earlier case. It must
        // survive a name window closed without an entry.
        HighScoresDialog::newName = QStringLiteral("Voriger");
        // 460 beats the stored 100, so the name is asked for. Closing that window gives up the row
        // but not the result: the score is still shown, with no row marked.
        ModalHelper::onNextModal([](QWidget* modal) { modal->close(); });
        HighScoresDialog scores(fixture.owner(), finished(460, 20, 18));
        QCOMPARE(cell(scores, 1, HighScoresDialog::NameColumn)->text(), QStringLiteral("Alt"));
        QCOMPARE(cell(scores, 2, HighScoresDialog::NameColumn)->text(), QString());
        QCOMPARE(boldRows(scores), 0);
        QCOMPARE(find<QLabel>(&scores, "lblScore")->text(), QStringLiteral("460"));
        QCOMPARE(storedRow(1).first(), QStringLiteral("Alt"));
        QCOMPARE(stored(QStringLiteral("name2")), absent);
        QCOMPARE(HighScoresDialog::newName, QStringLiteral("Voriger"));
    }

    // The percentage is drillCycle's; these rows show it reaches the window, cut and not rounded, also
    // past the 16-bit products of old.
    void resultFigures_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("percent");
        // 2 of 3 is 66.67 percent and shows as 66. In the second row 39999 * 100 is 3999900, far
        // beyond 16 bits, and 99.9975 percent is cut to 99 instead of rounded to 100.
        QTest::newRow("cut_not_rounded") << 3 << 2 << "66";
        QTest::newRow("past_16_bit_products") << 40000 << 39999 << "99";
    }

    void resultFigures()
    {
        QFETCH(int, total);
        QFETCH(int, correct);
        QFETCH(QString, percent);
        DialogFixture fixture;
        // With a full table a score of 0 stays below the lowest entry, 400. No name is asked for,
        // and the figures can be checked on their own.
        storeFullTable();
        ModalWatcher guard([](QWidget* modal) { modal->close(); });
        HighScoresDialog scores(fixture.owner(), finished(0, total, correct));
        QCOMPARE(guard.seen(), QStringList());
        QCOMPARE(find<QLabel>(&scores, "lblTotal")->text(), QString::number(total));
        QCOMPARE(find<QLabel>(&scores, "lblCorrect")->text(), QString::number(correct));
        QCOMPARE(find<QLabel>(&scores, "lblPercent")->text(), percent);
        QCOMPARE(find<QLabel>(&scores, "lblScore")->text(), QStringLiteral("0"));
    }

    // The design in pixels at 15 twips a pixel; a label's place is within its frame. The table is as
    // designed or, where its titles and rows need more room, larger: what stands below it moves down as
    // far, the buttons at the right move right as far, and the window grows as much.
    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("below");
        QTest::addColumn<bool>("right");
        QTest::newRow("frameScores") << "frameScores" << QRect(8, 164, 216, 66) << true << false;
        // Labels inside frameScores have both flags off: their place is counted from the frame, so
        // they move with it and their own geometry stays the same.
        QTest::newRow("lblTotalCaption") << "lblTotalCaption" << QRect(6, 20, 64, 16) << false << false;
        QTest::newRow("lblCorrect") << "lblCorrect" << QRect(76, 38, 64, 20) << false << false;
        QTest::newRow("lblPercent") << "lblPercent" << QRect(146, 38, 64, 20) << false << false;
        QTest::newRow("lblScore") << "lblScore" << QRect(240, 170, 160, 56) << true << false;
        QTest::newRow("btnClear") << "btnClear" << QRect(404, 201, 60, 24) << true << true;
        QTest::newRow("btnOk") << "btnOk" << QRect(470, 193, 58, 40) << true << true;
    }

    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(bool, below);
        QFETCH(bool, right);
        DialogFixture fixture;
        // Again a full table and a score of 0, so that no name window comes before the measuring.
        storeFullTable();
        ModalWatcher guard([](QWidget* modal) { modal->close(); });
        HighScoresDialog scores(fixture.owner(), finished(0, 20, 0));
        QCOMPARE(guard.seen(), QStringList());
        const QRect table = find<QTableWidget>(&scores, "tblHighScores")->geometry();
        QCOMPARE(table.topLeft(), QPoint(8, 6));
        // How much the table exceeds its designed 520 by 152. If it came out as 530 by 160, grown
        // would be 10 by 8: btnClear would move from (404, 201) to (414, 209) and the window would
        // measure 546 by 257.
        const QSize grown = table.size() - QSize(520, 152);
        QVERIFY(grown.width() >= 0 && grown.height() >= 0);
        QCOMPARE(scores.findChild<QWidget*>(control)->geometry(),
                 geometry.translated(right ? grown.width() : 0, below ? grown.height() : 0));
        QCOMPARE(scores.size(), QSize(536, 249) + grown); // 8040 by 3735 twips
        // Equal limits fix the size, so the user cannot resize the window.
        QCOMPARE(scores.minimumSize(), scores.maximumSize());
        QCOMPARE(find<QLabel>(&scores, "lblScore")->font().pointSize(), 18);
    }

    void viewOnlyShowsTheTableAlone()
    {
        DialogFixture fixture;
        storeFullTable();
        ModalWatcher guard([](QWidget* modal) { modal->close(); });
        HighScoresDialog view(fixture.owner(), std::nullopt);
        QVERIFY(view.viewOnly);
        QVERIFY(find<QGroupBox>(&view, "frameScores")->isHidden());
        QVERIFY(find<QLabel>(&view, "lblScore")->isHidden());
        // The buttons move up as far as the window shrinks: 3735 to 3300 twips, 29 pixels.
        const QSize grown = find<QTableWidget>(&view, "tblHighScores")->size() - QSize(520, 152);
        // 29 pixels up from the places in the layout case: btnOk from 193 to 164, btnClear from
        // 201 to 172, and the window's height from 249 to 220.
        QCOMPARE(find<QPushButton>(&view, "btnOk")->geometry(),
                 QRect(470, 164, 58, 40).translated(grown.width(), grown.height()));
        QCOMPARE(find<QPushButton>(&view, "btnClear")->geometry(),
                 QRect(404, 172, 60, 24).translated(grown.width(), grown.height()));
        QCOMPARE(view.size(), QSize(536, 220) + grown);
        QCOMPARE(shownRow(view, 8), QStringList({"Spieler8", "01.02.24", "10", "Tiere", "400"}));
        QCOMPARE(boldRows(view), 0);
        QCOMPARE(guard.seen(), QStringList());
        // Viewing must leave the stored table as it was.
        QCOMPARE(storedRow(1).first(), QStringLiteral("Spieler1"));

        view.show();
        // The key goes to the window itself; Enter has to act as OK and end it with Accepted, not
        // merely hide it.
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(!view.isVisible());
        QCOMPARE(view.result(), int(QDialog::Accepted));
    }

    // A screen reader walks the table cell by cell, each cell named by its text under its column's title;
    // the keyboard moves through it and leaves it with Tab, and nothing in it can be changed.
    void tableForScreenReaders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("scoreTitle");
        QTest::newRow("English") << "English"
                                 << "Score";
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "Punkte";
    }

    void tableForScreenReaders()
    {
        QFETCH(QString, language);
        QFETCH(QString, scoreTitle);
        DialogFixture fixture;
        // The language is chosen before the dialog is built, so its titles are in that language
        // from the start.
        fixture.texts().setLanguage(language);
        storeFullTable();
        HighScoresDialog view(fixture.owner(), std::nullopt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTableWidget* table = find<QTableWidget>(&view, "tblHighScores");
        // Qt keeps this interface in its own cache, so the case does not delete it, unlike the
        // title cells further down.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Table);
        // The table has no caption of its own, so a screen reader is given the window's title as
        // its name.
        QCOMPARE(accessible->text(QAccessible::Name), view.windowTitle());
        QAccessibleTableInterface* grid = accessible->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 8);
        QCOMPARE(grid->columnCount(), 5);
        // cellAt() counts from 0, so this is the second row, Spieler2, with 1200 - 200 = 1000
        // points.
        QAccessibleInterface* score = grid->cellAt(1, HighScoresDialog::ScoreColumn);
        QVERIFY(score);
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("1000"));
        const QList<QAccessibleInterface*> titles = score->tableCellInterface()->columnHeaderCells();
        // Qt makes the title cells for the caller and keeps them nowhere (Qt 6.4): registered, Qt deletes
        // them.
        const QString title = titles.isEmpty() ? QString() : titles.first()->text(QAccessible::Name);
        // Count and title are copied out before the cells are deleted and compared only
        // afterwards: a QCOMPARE that failed earlier would leave the function before the loop.
        const qsizetype titleCount = titles.size();
        for (QAccessibleInterface* cell : titles)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
        QCOMPARE(titleCount, 1);
        QCOMPARE(title, scoreTitle);

        table->setFocus();
        QVERIFY(table->focusPolicy() & Qt::TabFocus);
        // Focus starts in the first row. Down and Right then lead to the second row and the date
        // column, which shows that the arrow keys move cell by cell.
        QCOMPARE(table->currentRow(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), int(HighScoresDialog::DateColumn));
        // Keys that would open an editor or write into a cell if the table allowed it. They go to
        // the current cell in the second row, so that row's text is compared afterwards.
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_X, Qt::Key_Space})
            QTest::keyClick(table, key);
        QVERIFY(!table->findChild<QLineEdit*>()); // no cell editor opened
        QCOMPARE(shownRow(view, 2), QStringList({"Spieler2", "01.02.24", "10", "Tiere", "1000"}));
        QVERIFY(!table->tabKeyNavigation()); // Tab goes on to the buttons
    }

    void clear_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("yes") << MsgResult::Yes;
        QTest::newRow("no") << MsgResult::No;
    }

    void clear()
    {
        QFETCH(MsgResult, answer);
        DialogFixture fixture;
        storeFullTable();
        // Row 8 has no name, so it is not shown; its values go all the same.
        settingsStore::saveSetting(QStringLiteral("name8"), QString());
        HighScoresDialog scores(fixture.owner(), std::nullopt);
        // The answer has to be waiting before the click, because the question is asked while the
        // click is being handled.
        fixture.boxes().expect(answer);
        QTest::mouseClick(find<QPushButton>(&scores, "btnClear"), Qt::LeftButton);

        QCOMPARE(fixture.boxes().calls().size(), 1);
        const MsgBoxCall box = fixture.boxes().calls().first();
        QCOMPARE(box.text, QStringLiteral("Do you really want to clear the high score list?"));
        QCOMPARE(box.title, QStringLiteral("Clear List?"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::None);

        const bool cleared = answer == MsgResult::Yes;
        for (int row = 1; row <= 8; ++row) {
            // Joining the five texts gives an empty string only if each cell is blank. After No
            // this holds for row 8 alone, which has no name; after Yes it holds for the eight
            // rows.
            QCOMPARE(shownRow(scores, row).join(QString()).isEmpty(), cleared || row == 8);
            // After Yes each value must be gone from the store, row 8 included, not merely blank.
            // After No none may be missing: name8 is still there as an empty string, which differs
            // from the absent marker.
            for (const QString& value : storedRow(row))
                QCOMPARE(value == absent, cleared);
        }
        if (!cleared)
            QCOMPARE(shownRow(scores, 3), QStringList({"Spieler3", "01.02.24", "10", "Tiere", "900"}));
    }

    // A cell too narrow for its text keeps the table's width and shows the text whole as its tool tip.
    void cutCellsShowTheirTextAsToolTip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("listName");
        // The two flags tell which cell is too narrow in that row. One long text at a time shows
        // that the tool tip is decided for each cell by itself.
        QTest::addColumn<bool>("nameCut");
        QTest::addColumn<bool>("listNameCut");
        QTest::newRow("short") << "Anna"
                               << "Tiere" << false << false;
        QTest::newRow("long_name") << "Anna-Katharina von Hohenzollern-Sigmaringen"
                                   << "Tiere" << true << false;
        QTest::newRow("long_list_name") << "Anna"
                                        << "Unregelmaessige Verben der dritten Lektion" << false << true;
    }

    void cutCellsShowTheirTextAsToolTip()
    {
        QFETCH(QString, name);
        QFETCH(QString, listName);
        QFETCH(bool, nameCut);
        QFETCH(bool, listNameCut);
        DialogFixture fixture;
        store(1, {name, "01.02.24", "10", listName, "900"});
        HighScoresDialog view(fixture.owner(), std::nullopt);
        // A text that fits gets no tool tip. For one that does not, the item still holds the whole
        // text, as the checks below show; it is cut only when drawn.
        QCOMPARE(cell(view, 1, HighScoresDialog::NameColumn)->toolTip(), nameCut ? name : QString());
        QCOMPARE(cell(view, 1, HighScoresDialog::ListNameColumn)->toolTip(),
                 listNameCut ? listName : QString());
        QCOMPARE(cell(view, 1, HighScoresDialog::NameColumn)->text(), name);
        // 536 is the designed width, so the table must have kept its designed 520 even with the
        // long text.
        QCOMPARE(view.size().width(), 536); // the table is no wider for it
    }
};

LEXOMAND_TEST(HighScoresDialogTest)
#include "tst_highscoresdialog.moc"
