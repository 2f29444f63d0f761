/*
 * Checks how list files dragged onto the program are taken. One table of drags serves two tests:
 * the first calls the listDrops functions directly, the second sends drag events to the main
 * window and the Spelling Helper. A row gives the files, the actions the source offers, the action
 * it proposes, and the answer expected. The last test carries a real file through enter and drop
 * and waits until the list has been read. Throughout, an accepted drag has to end as a copy,
 * whatever was proposed.
 */
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "appfixture.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "testmain.h"
#include "widgets/listdrops.h"

// A file dragged onto a window that opens lists: taken as a copy, or refused before the drop, so that the
// drag shows no "drop here" cursor where nothing would happen.
class ListDropsTest : public QObject
{
    Q_OBJECT

private:
    // Kept out of the slots section, so Qt Test does not run it as a test. Both _data slots call
    // it, and a new row is thus checked against the functions and against the windows.
    static void addDragRows()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Qt::DropActions>("offered");
        QTest::addColumn<Qt::DropAction>("proposed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("list"); // the file taken, relative to the folder

        const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
        // The source proposes a move here, and the answer still has to become a copy.
        QTest::newRow("list_offered_to_move")
            << QStringList{"Tiere.txt"} << copyOrMove << Qt::MoveAction << true << "Tiere.txt";
        QTest::newRow("list_offered_to_copy") << QStringList{"Tiere.txt"} << Qt::DropActions(Qt::CopyAction)
                                              << Qt::CopyAction << true << "Tiere.txt";
        QTest::newRow("list_offered_to_link") << QStringList{"Tiere.txt"} << (Qt::CopyAction | Qt::LinkAction)
                                              << Qt::LinkAction << true << "Tiere.txt";
        // Files that are not lists are passed over, so the picture in front does not cause a
        // refusal.
        QTest::newRow("list_after_a_picture")
            << QStringList{"Bild.png", "Tiere.txt"} << copyOrMove << Qt::MoveAction << true << "Tiere.txt";
        // A list is found, but the source does not offer a copy, so the drag is refused. This is
        // why the path and the acceptance are separate columns.
        QTest::newRow("only_a_move_allowed") << QStringList{"Tiere.txt"} << Qt::DropActions(Qt::MoveAction)
                                             << Qt::MoveAction << false << "Tiere.txt";
        QTest::newRow("no_list") << QStringList{"Bild.png", "Tiere.lst"} << copyOrMove << Qt::CopyAction
                                 << false << QString();
        // The extension is matched by case, so ".TXT" yields no path.
        QTest::newRow("upper_case_extension")
            << QStringList{"Tiere.TXT"} << copyOrMove << Qt::CopyAction << false << QString();
        QTest::newRow("text_not_a_file")
            << QStringList{} << copyOrMove << Qt::CopyAction << false << QString();
    }

    // With no files the data carries plain text that looks like a list name, to show that only
    // file URLs count. The files are not created, so for the drag the name alone has to decide.
    static void fill(QMimeData& data, const QString& folder, const QStringList& files)
    {
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + file);
        if (urls.isEmpty())
            data.setText(QStringLiteral("Tiere.txt"));
        else
            data.setUrls(urls);
    }

private slots:
    void acceptAsCopy_data() { addDragRows(); }

    void acceptAsCopy()
    {
        QFETCH(QStringList, files);
        QFETCH(Qt::DropActions, offered);
        QFETCH(Qt::DropAction, proposed);
        QFETCH(bool, accepted);
        QFETCH(QString, list);
        QMimeData data;
        fill(data, QStringLiteral("/home/lerner"), files);
        QCOMPARE(listDrops::listPath(&data), list.isEmpty() ? QString() : "/home/lerner/" + list);
        // The event holds a plain pointer to the data, so the data must outlive it. The
        // constructor takes the set of offered actions; the single proposed action is set on the
        // next line.
        QDropEvent drop(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(proposed);
        QCOMPARE(listDrops::acceptAsCopy(&drop), accepted);
        QCOMPARE(drop.isAccepted(), accepted);
        // The action says nothing once a drop is refused, so it is compared for accepted rows
        // alone.
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // A window that takes no list now (a test runs) refuses every drag.
        QDropEvent busy(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
        // The second argument false overrules the file: even rows that were accepted above must be
        // refused now.
        QVERIFY(!listDrops::acceptAsCopy(&busy, false));
        QVERIFY(!busy.isAccepted());
    }

    // Both windows that open lists answer the drag as it enters, as it moves, and at the drop.
    void windowsTakeDropsAsCopies_data() { addDragRows(); }

    void windowsTakeDropsAsCopies()
    {
        QFETCH(QStringList, files);
        QFETCH(Qt::DropActions, offered);
        QFETCH(Qt::DropAction, proposed);
        QFETCH(bool, accepted);
        AppFixture app;
        QVERIFY(app.start());
        // The casts give both pointers the same type, which the braced list in a range-based for
        // needs.
        for (QWidget* window :
             {static_cast<QWidget*>(app.main()), static_cast<QWidget*>(app.spellingHelper())}) {
            QMimeData data;
            fill(data, app.workFolder(), files);
            const QPoint at = window->rect().center();
            QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
            enter.setDropAction(proposed);
            // sendEvent() delivers at once, so the answer can be read from the local event right
            // afterwards.
            QApplication::sendEvent(window, &enter);
            QCOMPARE(enter.isAccepted(), accepted);
            if (!accepted)
                continue; // Qt sends the moves of a refused drag to no one
            QCOMPARE(enter.dropAction(), Qt::CopyAction);
            QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
            // Every event starts from the source's proposal again, so the window has to turn it
            // into a copy anew on each move.
            move.setDropAction(proposed);
            QApplication::sendEvent(window, &move);
            QVERIFY(move.isAccepted());
            QCOMPARE(move.dropAction(), Qt::CopyAction);
        }
    }

    // The file manager is told "copied" at the drop, so it leaves the learner's file where it was.
    void droppedListIsCopiedAndOpens()
    {
        AppFixture app;
        const QString path = app.writeList(QStringLiteral("Tiere.txt"), {{"der Hund", "dog"}});
        QVERIFY(app.start());
        MainWindow* main = app.main();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        // Enter is sent before the drop, in the order a real drag follows.
        QDragEnterEvent enter(main->rect().center(), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &enter);
        QDropEvent drop(main->rect().center(), offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(main, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // The drop is answered before the list has been read, so the path can be compared only
        // after this wait.
        app.waitForListRead();
        QCOMPARE(main->listPath(), path);
        QVERIFY(QFileInfo::exists(path));
    }
};

LEXOMAND_TEST(ListDropsTest)
#include "tst_listdrops.moc"
