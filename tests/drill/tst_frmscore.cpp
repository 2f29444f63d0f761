/*
 * Checks the high score window: which result gets a row, how rows are shown and stored, the
 * figures of the finished test, the view-only form and clearing. The table lives in the settings
 * as up to eight rows of five values, keyed by column name and row number, and the helpers access
 * these values directly to compare them with the labels. Creating the window does the work: it
 * takes the result from the main window's fields and asks for a name, if one is needed, before the
 * constructor returns. The answer to the name window must therefore be set up before the score
 * window is created.
 */
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "appfixture.h"
#include "drill/frmscore.h"
#include "modalhelper.h"
#include "modalwatcher.h"
#include "services/modregistry.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// Passed as the default when reading, so a value that is missing can be told from one stored as an
// empty text.
const QString absent = QStringLiteral("<absent>");
// The key of a value is the column name followed by the row number, such as "score3". The order
// must match the array in store() and the lists that the tests compare.
const QStringList columns{"name", "date", "listsize", "listname", "score"};

// The values are kept as text, as they are stored and shown. The tests fill this by position, so
// changing the order of the fields would change the meaning of their data.
struct StoredRow
{
    QString name;
    QString date;
    QString listSize;
    QString listName;
    QString score;
};

QString stored(const QString& valueName)
{
    return modRegistry::getSetting(valueName,
                                   absent);
}

// A row that was never stored comes back with the marker for missing values in each field.
StoredRow storedRow(int row)
{
    const QString n = QString::number(row);
    return {stored("name" + n), stored("date" + n), stored("listsize" + n), stored("listname" + n),
            stored("score" + n)};
}

void store(int row, const StoredRow& values)
{
    const QString n = QString::number(row);
    // Same order as columns, since the loop joins the two by index.
    const QString texts[] = {values.name, values.date, values.listSize, values.listName, values.score};
    for (int c = 0; c < 5; ++c)
        modRegistry::saveSetting(columns[c] + n,
                                 texts[c]);
}

// A full table: row i scores 1200 - 100 * i, so row 8 has 400.
void storeFullTable()
{
    for (int row = 1; row <= 8; ++row)
        store(row, {QStringLiteral("Spieler%1").arg(row), QStringLiteral("01.02.24"), QStringLiteral("10"),
                    QStringLiteral("Tiere"), QString::number(1200 - 100 * row)});
}

// Rows count from 1 as in the store, while the label arrays count from 0.
QStringList shownRow(const frmScore& scores, int row)
{
    const int i = row - 1;
    return {scores.lblHSname[i]->text(), scores.lblHSdate[i]->text(), scores.lblHSlistSize[i]->text(),
            scores.lblHSlistName[i]->text(), scores.lblHSscore[i]->text()};
}

// Checks all five labels, so a row that is only partly bold does not pass.
bool rowIsBold(const frmScore& scores, int row)
{
    const int i = row - 1;
    return scores.lblHSname[i]->font().bold() && scores.lblHSdate[i]->font().bold() &&
           scores.lblHSlistSize[i]->font().bold() && scores.lblHSlistName[i]->font().bold() &&
           scores.lblHSscore[i]->font().bold();
}

// Looks only at the name label of each row. That is enough to find a second marked row;
// rowIsBold() checks a row in full.
int boldRows(const frmScore& scores)
{
    int count = 0;
    for (int row = 1; row <= 8; ++row)
        count += scores.lblHSname[row - 1]->font().bold() ? 1 : 0;
    return count;
}

// The form in which the date is expected both on screen and in the store: the system's short
// format.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// The main window's state at the end of a finished test.
frmLexomand* finishedTest(AppFixture& app, qint64 finalScore, int total, int correct)
{
    // Starts the program only if the test has not done so yet. A failed start gives null, which
    // the callers check first.
    if (!app.main() && !app.start()) return nullptr;
    frmLexomand* w = app.main();
    // The tests expect just "Tiere" as the list name, so folder and extension must be taken off.
    w->CommonDialogList.FileName = QStringLiteral("/home/lerner/Listen/Tiere.txt");
    w->total = total;
    // score is the number of right answers, while scoFinalScore holds the points that are compared
    // in the table.
    w->score = correct;
    w->scoFinalScore = finalScore;
    return w;
}

// Filled while the name window is open, because that window is gone by the time the test can look.
struct NameWindowSeen
{
    bool asked = false;
    bool scoreWindowVisible = false;
    QString title;
    QString caption;
    QString button;
};

bool scoreWindowVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmScore") && window->isVisible()) return true;
    return false;
}

// Answers the next name window: types the name and presses Enter in the name field.
void typeNameWhenAsked(const QString& name, NameWindowSeen* seen = nullptr)
{
    // The handler runs later, so the name is copied into it. What seen points to must still exist
    // when the name window opens.
    ModalHelper::onNextModal([name, seen](QWidget* modal) {
        if (seen) {
            seen->asked = modal->objectName() == QLatin1String("frmScoreName");
            seen->scoreWindowVisible = scoreWindowVisible();
            seen->title = modal->windowTitle();
            seen->caption = modal->findChild<QLabel*>(QStringLiteral("lblCaption"))->text();
            seen->button = modal->findChild<QPushButton*>(QStringLiteral("btnOk"))->text();
        }
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        // If Enter did not close the window, it is closed here; otherwise the constructor that
        // opened it would never return.
        if (modal->isVisible()) modal->close();
    });
}
} // namespace

class frmScoreTest : public QObject
{
    Q_OBJECT

  private slots:
    // Removes handlers that were not used, so they cannot answer a window of the next test. The
    // count is not checked here.
    void cleanup() { ModalHelper::cancelAll(); }

    void firstEntryIsAskedShownBoldAndStored()
    {
        AppFixture app;
        frmLexomand* w = finishedTest(app, 460, 20, 18);
        QVERIFY(w);
        NameWindowSeen seen;
        typeNameWhenAsked(QStringLiteral("Anna"), &seen);
        frmScore scores(w, false);

        QVERIFY(seen.asked);
        // The name is asked while the score window is still being created, so that window must not
        // be on screen yet.
        QVERIFY(!seen.scoreWindowVisible);
        QCOMPARE(seen.title, QStringLiteral("High Score!"));
        QCOMPARE(seen.caption, QStringLiteral("Please enter your name"));
        QCOMPARE(seen.button, QStringLiteral("Ok"));

        const QStringList expected{"Anna", today(), "20", "Tiere", "460"};
        QCOMPARE(shownRow(scores, 1), expected);
        QVERIFY(rowIsBold(scores, 1));
        QCOMPARE(shownRow(scores, 2), QStringList({"", "", "", "", ""}));
        QCOMPARE(scores.lblScore->text(), QStringLiteral("460"));
        QCOMPARE(scores.lblTotal->text(), QStringLiteral("20"));
        QCOMPARE(scores.lblCorrect->text(), QStringLiteral("18"));
        QCOMPARE(scores.lblPercent->text(), QStringLiteral("90"));
        QCOMPARE(scores.windowTitle(), QStringLiteral("High Scores"));
        QVERIFY(!scores.frameScores->isHidden());

        const StoredRow row1 = storedRow(1);
        QCOMPARE(QStringList({row1.name, row1.date, row1.listSize, row1.listName, row1.score}), expected);
        // Unused rows are not written, not even as empty texts.
        QCOMPARE(stored(QStringLiteral("name2")), absent);
        // newName is static and keeps the last name entered beyond the life of the window.
        QCOMPARE(frmScore::newName, QStringLiteral("Anna"));
    }

    void fullTableTakesOnlyAHigherScore_data()
    {
        QTest::addColumn<qint64>("newScore");
        QTest::addColumn<int>("place");         // 0: no place, no name asked
        QTest::addColumn<QString>("lastScore"); // row 8 afterwards

        // The full table ends with 400 points (1200 - 100 * 8), and an equal result is not enough
        // to push that row out.
        QTest::newRow("equal_to_row_8") << qint64(400) << 0 << "400";
        QTest::newRow("below_row_8") << qint64(10) << 0 << "400";
        QTest::newRow("just_above_row_8") << qint64(410) << 8 << "410";
        // A new first row moves all others down by one: the former row 7 with 500 points becomes
        // row 8, and the old 400 drop out.
        QTest::newRow("best_of_all") << qint64(5000) << 1 << "500";
    }

    void fullTableTakesOnlyAHigherScore()
    {
        QFETCH(qint64, newScore);
        QFETCH(int, place);
        QFETCH(QString, lastScore);
        AppFixture app;
        storeFullTable();
        frmLexomand* w = finishedTest(app, newScore, 12, 10);
        QVERIFY(w);
        // Created in either branch, as the preparation differs, but needed after both for the
        // common checks.
        std::unique_ptr<frmScore> scores;
        if (place == 0) {
            // Any window that should not come is recorded and closed, so the test cannot hang.
            ModalWatcher guard([](QWidget* modal) { modal->close(); });
            scores = std::make_unique<frmScore>(w, false);
            QCOMPARE(guard.seen(), QStringList());
            QCOMPARE(boldRows(*scores), 0);
            for (int row = 1; row <= 8; ++row)
                QCOMPARE(storedRow(row).name, QStringLiteral("Spieler%1").arg(row));
        } else {
            typeNameWhenAsked(QStringLiteral("Neu"));
            scores = std::make_unique<frmScore>(w, false);
            QCOMPARE(scores->lblHSname[place - 1]->text(), QStringLiteral("Neu"));
            QVERIFY(rowIsBold(*scores, place));
            QCOMPARE(boldRows(*scores), 1);
            QCOMPARE(storedRow(place).name, QStringLiteral("Neu"));
            QCOMPARE(storedRow(place).score, QString::number(newScore));
            // The former row 8 is gone from screen and store.
            for (int row = 1; row <= 8; ++row)
                QVERIFY(storedRow(row).name != QLatin1String("Spieler8"));
        }
        // The result itself is shown whether or not it earned a place.
        QCOMPARE(scores->lblScore->text(), QString::number(newScore));
        QCOMPARE(scores->lblHSscore[7]->text(), lastScore);
        QCOMPARE(storedRow(8).score, lastScore);
    }

    void equalScoreGoesBelowTheOlderOne()
    {
        AppFixture app;
        store(1, {"Alt", "01.02.24", "20", "Tiere", "460"});
        store(2, {"Schwach", "01.02.24", "20", "Tiere", "100"});
        frmLexomand* w = finishedTest(app, 460, 20, 18);
        QVERIFY(w);
        typeNameWhenAsked(QStringLiteral("Neu"));
        frmScore scores(w, false);
        // With equal points the older entry stays in front: 460 goes in at place 2, and the row
        // with 100 points moves from 2 to 3.
        QCOMPARE(scores.lblHSname[0]->text(), QStringLiteral("Alt"));
        QCOMPARE(scores.lblHSname[1]->text(), QStringLiteral("Neu"));
        QCOMPARE(scores.lblHSname[2]->text(), QStringLiteral("Schwach"));
        QVERIFY(!rowIsBold(scores, 1) && rowIsBold(scores, 2) && !rowIsBold(scores, 3));
        QCOMPARE(storedRow(2).name, QStringLiteral("Neu"));
        QCOMPARE(storedRow(3).name, QStringLiteral("Schwach"));
    }

    void unnamedStoredRowIsLeftOutAndRewritten()
    {
        AppFixture app;
        store(1, {"Eins", "d1", "10", "a", "900"});
        store(2, {"Zwei", "d2", "10", "b", "800"});
        // The row without a name counts as no entry, so the one below it moves up when the table
        // is read.
        store(3, {"", "d3", "10", "c", "700"});
        store(4, {"Vier", "d4", "10", "d", "600"});
        frmLexomand* w = finishedTest(app, 500, 20, 18);
        QVERIFY(w);
        {
            frmScore view(w, true);
            QCOMPARE(shownRow(view, 1), QStringList({"Eins", "d1", "10", "a", "900"}));
            QCOMPARE(shownRow(view, 2), QStringList({"Zwei", "d2", "10", "b", "800"}));
            QCOMPARE(shownRow(view, 3), QStringList({"Vier", "d4", "10", "d", "600"}));
            QCOMPARE(shownRow(view, 4), QStringList({"", "", "", "", ""}));
        }
        typeNameWhenAsked(QStringLiteral("Neu"));
        frmScore scores(w, false);
        // The gap is closed before the place is looked for: after 900, 800 and 600, the 500 points
        // come fourth and not fifth.
        QCOMPARE(scores.lblHSname[3]->text(), QStringLiteral("Neu"));
        const StoredRow row3 = storedRow(3);
        QCOMPARE(QStringList({row3.name, row3.date, row3.score}), QStringList({"Vier", "d4", "600"}));
        QCOMPARE(storedRow(4).name, QStringLiteral("Neu"));
        QCOMPARE(storedRow(4).score, QStringLiteral("500"));
        // Four named rows remain in total, so nothing may be stored for a fifth.
        QCOMPARE(stored(QStringLiteral("name5")), absent);
    }

    void nameOfBlanksIsRefusedAndBlanksAroundAreKept()
    {
        AppFixture app;
        frmLexomand* w = finishedTest(app, 300, 10, 9);
        QVERIFY(w);
        bool stayedOpen = false;
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>(QStringLiteral("txtName"));
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOk"));
            // Prepared before the click, which brings up the message box.
            app.boxes().expect(MsgResult::Ok);
            QTest::keyClicks(field, QStringLiteral("   "));
            QTest::mouseClick(ok, Qt::LeftButton);
            stayedOpen = modal->isVisible();
            // The refused blanks are still in the field and would otherwise become part of the
            // next name.
            field->clear();
            QTest::keyClicks(field, QStringLiteral("  Bea  "));
            QTest::mouseClick(ok, Qt::LeftButton);
            if (modal->isVisible()) modal->close();
        });
        frmScore scores(w, false);
        QVERIFY(stayedOpen);
        // Just one message: the second name was accepted without another.
        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().calls().first();
        QCOMPARE(box.text, QStringLiteral("Please enter your name"));
        QCOMPARE(box.title, QStringLiteral("No name"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::Warning);
        // Blanks matter only in deciding whether there is a name at all; an accepted name is
        // stored exactly as typed.
        QCOMPARE(scores.lblHSname[0]->text(), QStringLiteral("  Bea  "));
        QCOMPARE(storedRow(1).name, QStringLiteral("  Bea  "));
    }

    void closingTheNameWindowEntersNoRow()
    {
        AppFixture app;
        store(1, {"Alt", "01.02.24", "20", "Tiere", "100"});
        frmLexomand* w = finishedTest(app, 460, 20, 18);
        QVERIFY(w);
        // Stands for a name from an earlier result. Closing the window without an answer must not
        // replace it.
        frmScore::newName = QStringLiteral("Voriger");
        ModalHelper::onNextModal([](QWidget* modal) { modal->close(); });
        frmScore scores(w, false);
        QCOMPARE(scores.lblHSname[0]->text(), QStringLiteral("Alt"));
        QCOMPARE(scores.lblHSname[1]->text(), QString());
        // 460 points would have taken first place from the 100, but without a name no row is
        // entered and none is marked.
        QCOMPARE(boldRows(scores), 0);
        QCOMPARE(scores.lblScore->text(), QStringLiteral("460"));
        QCOMPARE(storedRow(1).name, QStringLiteral("Alt"));
        QCOMPARE(stored(QStringLiteral("name2")), absent);
        QCOMPARE(frmScore::newName, QStringLiteral("Voriger"));
    }

    void resultFigures_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("percent");

        QTest::newRow("all_right") << 20 << 20 << "100";
        // 2 of 3 is 66.67 percent, shown as 66 because the fraction is cut off.
        QTest::newRow("cut_not_rounded") << 3 << 2 << "66";
        QTest::newRow("none_right") << 7 << 0 << "0";
        // 39999 of 40000 is 99.9975 percent, so cutting gives 99 where rounding would give 100.
        // Both counts are above 32767, the limit of a signed 16-bit number.
        QTest::newRow("past_16_bit_products") << 40000 << 39999 << "99";
    }

    void resultFigures()
    {
        QFETCH(int, total);
        QFETCH(int, correct);
        QFETCH(QString, percent);
        AppFixture app;
        storeFullTable();
        // Zero points against a full table, so that no name is asked and only the figures matter.
        frmLexomand* w = finishedTest(app, 0, total, correct);
        QVERIFY(w);
        ModalWatcher guard([](QWidget* modal) { modal->close(); });
        frmScore scores(w, false);
        QCOMPARE(guard.seen(), QStringList());
        QCOMPARE(scores.lblTotal->text(), QString::number(total));
        QCOMPARE(scores.lblCorrect->text(), QString::number(correct));
        QCOMPARE(scores.lblPercent->text(), percent);
        QCOMPARE(scores.lblScore->text(), QStringLiteral("0"));
    }

    void viewOnlyShowsTheTableAlone()
    {
        AppFixture app;
        storeFullTable();
        frmLexomand* w = finishedTest(app, 0, 20, 0);
        QVERIFY(w);
        ModalWatcher guard([](QWidget* modal) { modal->close(); });
        frmScore normal(w, false);
        // The positions are checked in pixels at 15 twips each: 3735 / 15 = 249. Uneven ones are
        // rounded: 2455 / 15 = 163.67 gives 164.
        QCOMPARE(normal.height(), 249); // 3735 twips
        QCOMPARE(normal.btnOk->y(), 193);
        // isHidden() and not isVisible(), because the window has not been shown yet and
        // isVisible() would be false for everything in it.
        QVERIFY(!normal.frameScores->isHidden() && !normal.lblScore->isHidden());

        frmScore view(w, true);
        QVERIFY(view.viewOnly);
        QVERIFY(view.frameScores->isHidden());
        QVERIFY(view.lblScore->isHidden());
        QCOMPARE(view.btnOk->y(), 164);    // 2455 twips
        QCOMPARE(view.btnClear->y(), 172); // 2575 twips
        QCOMPARE(view.height(), 220);      // 3300 twips
        QCOMPARE(view.width(), normal.width());
        QCOMPARE(shownRow(view, 8), QStringList({"Spieler8", "01.02.24", "10", "Tiere", "400"}));
        QCOMPARE(boldRows(view), 0);
        QCOMPARE(guard.seen(), QStringList());

        view.show();
        // Enter sent to the window itself must act as the Ok button and close it with Accepted.
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(!view.isVisible());
        QCOMPARE(view.result(), int(QDialog::Accepted));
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
        AppFixture app;
        storeFullTable();
        // Row 8 has no name, so it is not shown; its values go all the same.
        modRegistry::saveSetting("name8", "");
        frmLexomand* w = finishedTest(app, 0, 1, 0);
        QVERIFY(w);
        frmScore scores(w, true);
        app.boxes().expect(answer);
        QTest::mouseClick(scores.btnClear, Qt::LeftButton);

        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().calls().first();
        QCOMPARE(box.text, QStringLiteral("Do you really want to clear the high score list?"));
        QCOMPARE(box.title, QStringLiteral("Clear List?"));
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::None);

        const bool cleared = answer == MsgResult::Yes;
        for (int row = 1; row <= 8; ++row) {
            const QStringList shown = shownRow(scores, row);
            // After No, rows 1 to 7 are still shown. Row 8 is blank in both cases, as it has no
            // name.
            QCOMPARE(shown.join(QString()).isEmpty(), cleared || row == 8);
            for (const QString& column : columns) {
                const QString value = stored(column + QString::number(row));
                // After Yes all 40 values must be gone, those of the row not shown included. After
                // No all must remain, and the empty name of row 8 counts as present because it
                // differs from the marker.
                QCOMPARE(value == absent, cleared);
            }
        }
        if (!cleared)
            QCOMPARE(shownRow(scores, 3), QStringList({"Spieler3", "01.02.24", "10", "Tiere", "900"}));
    }
};

LEXOMAND_TEST(frmScoreTest)
#include "tst_frmscore.moc"
