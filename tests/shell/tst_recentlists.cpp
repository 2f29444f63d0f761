/*
 * Tests the recent lists, first as a plain function on string lists, then through the File menu of
 * a running main window. The menu's entries are brought up to date when it is about to show, so
 * the two helpers send that signal before they read the actions. The window tests open files by
 * name in the fixture's work folder and look at the menu, the open list and the stored settings.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include "appfixture.h"
#include "shell/mainwindow.h"
#include "shell/recentlists.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
const QList<std::pair<QString, QString>> animals = {{"der Hund", "dog"}, {"die Katze", "cat"}};

// The File menu's recent entries as the learner sees them when the menu opens: the file names, in order.
QStringList shownEntries(MainWindow* w)
{
    // Sending the signal by hand refreshes the entries without putting a menu on the screen.
    emit find<QMenu>(w, "mnuFile")->aboutToShow();
    QStringList names;
    // The name is the second part of the text when split at spaces: "1 Tiere.txt" gives
    // "Tiere.txt". A file name with a space would be cut at it, so the lists here have none.
    for (QAction* action : find<QMenu>(w, "mnuFile")->actions())
        if (action->objectName().startsWith(QLatin1String("mnuRecentList")))
            names << action->text().section(QLatin1Char(' '), 1, 1);
    return names;
}

// Numbers count from 1, the newest list. The result is null when there is no such entry.
QAction* entry(MainWindow* w, int number)
{
    emit find<QMenu>(w, "mnuFile")->aboutToShow();
    for (QAction* action : find<QMenu>(w, "mnuFile")->actions())
        if (action->objectName() == QStringLiteral("mnuRecentList%1").arg(number))
            return action;
    return nullptr;
}
} // namespace

class RecentListsTest : public QObject
{
    Q_OBJECT

private slots:
    void withOpened_data()
    {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first") << QStringList{} << "/a" << QStringList{"/a"};
        QTest::newRow("again_moves_up_once")
            << QStringList{"/b", "/a", "/c"} << "/a" << QStringList{"/a", "/b", "/c"};
        // Five is the limit: "/6" comes in at the front and "/5", the last, goes.
        QTest::newRow("oldest_falls_off")
            << QStringList{"/1", "/2", "/3", "/4", "/5"} << "/6" << QStringList{"/6", "/1", "/2", "/3", "/4"};
    }

    void withOpened()
    {
        QFETCH(QStringList, lists);
        QFETCH(QString, opened);
        QTEST(recentLists::withOpened(lists, opened), "expected");
    }

    void lastFiveOpenedNewestFirst()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QCOMPARE(shownEntries(w), QStringList());
        // After six files the menu holds 6, 5, 4, 3, 2, and 1 has fallen off. Opening 3 again
        // moves it to the front without a second entry, which gives 3, 6, 5, 4, 2.
        for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "3.txt"})
            QVERIFY(app.openList(animals, {}, QString::fromLatin1(name)));
        QCOMPARE(shownEntries(w), (QStringList{"3.txt", "6.txt", "5.txt", "4.txt", "2.txt"}));
        // Kept in the settings for the next start, with the whole path.
        QCOMPARE(AppFixture::storedSetting(QStringLiteral("RecentList1")),
                 QDir(app.workFolder()).filePath("3.txt"));
    }

    void missingFilesDroppedWhenShown()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.openList(animals, {}, QStringLiteral("Weg.txt"));
        QVERIFY(w);
        QVERIFY(app.openList(animals, {}, QStringLiteral("Da.txt")));
        QVERIFY(QFile::remove(QDir(app.workFolder()).filePath("Weg.txt")));
        QCOMPARE(shownEntries(w), QStringList{"Da.txt"});
        // Read after the menu was shown, since that is when the missing file is dropped, from the
        // settings as well as from the menu.
        QCOMPARE(recentLists::stored(), QStringList{QDir(app.workFolder()).filePath("Da.txt")});
    }

    void choosingOneOpensIt()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.openList({{"der Hund", "dog"}}, {}, QStringLiteral("Hunde.txt"));
        QVERIFY(w);
        QVERIFY(app.openList(animals, {}, QStringLiteral("Tiere.txt")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand - 'Tiere'"));
        // Tiere.txt was opened last and is entry 1, so entry 2 is Hunde.txt. Choosing it counts as
        // opening and swaps the two.
        entry(w, 2)->trigger();
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand - 'Hunde'"));
        QCOMPARE(w->listPath(), QDir(app.workFolder()).filePath("Hunde.txt"));
        QCOMPARE(shownEntries(w), (QStringList{"Hunde.txt", "Tiere.txt"}));
    }

    void refusedFileKeepsTheOpenList()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.openList(animals, {}, QStringLiteral("Kaputt.txt"));
        QVERIFY(w);
        QVERIFY(app.openList(animals, {}, QStringLiteral("Tiere.txt")));
        // The file is spoilt only after it was opened properly, as that is how it got into the
        // menu. The answer to the message box is set before the trigger that brings it up.
        QAction* broken = entry(w, 2);
        app.writeFile(QStringLiteral("Kaputt.txt"), "no list at all\r\n");
        app.boxes().expect(MsgResult::Ok);
        broken->trigger();
        QCOMPARE(app.boxes().lastCall().text, QStringLiteral("Not a valid list"));
        QVERIFY(w->isListOpen());
        QCOMPARE(w->listPath(), QDir(app.workFolder()).filePath("Tiere.txt"));
    }

    void closedDuringATest()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.openList(animals);
        QVERIFY(w);
        find<QAction>(w, "mnuStart")->trigger();
        QAction* recent = entry(w, 1);
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        find<QAction>(w, "mnuEnd")->trigger();
        // The entry is asked for anew, because entry() sends aboutToShow and so has the menu take
        // note that the test has ended.
        QVERIFY(entry(w, 1)->isEnabled());
    }
};

LEXOMAND_TEST(RecentListsTest)
#include "tst_recentlists.moc"
