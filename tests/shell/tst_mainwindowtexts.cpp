/*
 * Drives the real main window through an AppFixture to check how a question label fits its text
 * and where Open List starts. Each test stores the settings it needs, opens a list, triggers an
 * action by its object name, then reads back the label's geometry and font, the file dialog call
 * the fixture recorded or the stored setting. No state is meant to pass between tests, so each
 * builds its own fixture.
 */
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "appfixture.h"
#include "modalhelper.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Whether the label shows the whole text in its font: wrapped at words, within its contents.
bool showsWhole(const QLabel* label, const QString& text)
{
    if (label->text() != text)
        return false;
    const QRect room = label->contentsRect();
    // The height of 10000 leaves room for as many lines as the text needs, so only the width makes
    // it wrap. TextWordWrap does not break inside a word: a word wider than the room gives a wider
    // rectangle, and the check below fails.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, room.width(), 10000),
                                           label->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}
} // namespace

class MainWindowTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so a result other than 0 is
    // charged to the row that caused it.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // A long question is shown whole, smaller and wrapped when it must be; a short one keeps its size.
    void questionShowsWhole_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("keepsSize");
        const QString speedLimit =
            QStringLiteral("the speed limit applying during the time of the roadworks on the motorway "
                           "between the two exits of the town");
        QTest::newRow("large_long") << true << speedLimit << false;
        QTest::newRow("small_long") << false << speedLimit << false;
        QTest::newRow("large_short") << true << QStringLiteral("the dog") << true;
        QTest::newRow("small_short") << false << QStringLiteral("the dog") << true;
        // With no space to wrap at, this one can only fit by a smaller font.
        QTest::newRow("large_one_long_word")
            << true << QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaen") << false;
    }

    void questionShowsWhole()
    {
        QFETCH(bool, large);
        QFETCH(QString, question);
        QFETCH(bool, keepsSize);
        AppFixture app;
        settingsStore::saveLargeTextSetting(large);
        TestOptions options;
        options.practice = true;
        options.allPairs = true;
        options.direction = Direction::Normal;
        MainWindow* w = app.openList({{QStringLiteral("die Antwort"), question}}, options);
        QVERIFY(w);
        // Taken before the test starts, as the measure for the position and width the label must
        // keep.
        const QRect place = find<QLabel>(w, "engDisplay")->geometry();
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY2(showsWhole(find<QLabel>(w, "engDisplay"), question),
                 qPrintable(find<QLabel>(w, "engDisplay")->font().toString()));
        // It may grow down towards the answer box, never over it.
        QCOMPARE(find<QLabel>(w, "engDisplay")->pos(), place.topLeft());
        QCOMPARE(find<QLabel>(w, "engDisplay")->width(), place.width());
        QVERIFY(find<QLabel>(w, "engDisplay")->geometry().bottom() < find<QLineEdit>(w, "guess")->y());
        // The full size is 18 points with large text and 8 without. The comparison must equal
        // keepsSize, so "large_long" fails if the font is still at 18.
        QCOMPARE(find<QLabel>(w, "engDisplay")->font().pointSize() == (large ? 18 : 8), keepsSize);
    }

    // Once a list has been opened, Open List starts in its folder, in this run and the next, not in the
    // program folder.
    void openListStartsInTheFolderOfTheLastList()
    {
        QString listFolder;
        {
            AppFixture app;
            MainWindow* w = app.openList({{QStringLiteral("eins"), QStringLiteral("one")}});
            QVERIFY(w);
            listFolder = app.workFolder();
            w->unloadList();
            // The answer is set before the trigger, because the dialog is asked for inside it.
            app.dialogs().cancel();
            find<QAction>(w, "mnuOpenList")->trigger();
            QCOMPARE(QDir(app.dialogs().lastCall().startFolder), QDir(listFolder));
            QCOMPARE(AppFixture::storedSetting(QStringLiteral("LastListFolder")),
                     QDir(listFolder).absolutePath());
        }
        // The second fixture stands for the next run. The folder is stored by hand, as the path of
        // a file that is never written: the dialog must start in the folder around it.
        AppFixture fresh;
        QVERIFY(fresh.start());
        const QString stored = QDir(fresh.workFolder()).absolutePath();
        settingsStore::saveLastListFolder(QDir(stored).filePath(QStringLiteral("Tiere.txt")));
        fresh.dialogs().cancel();
        find<QAction>(fresh.main(), "mnuOpenList")->trigger();
        QCOMPARE(QDir(fresh.dialogs().lastCall().startFolder), QDir(stored));
        QVERIFY(QDir(fresh.dialogs().lastCall().startFolder) != QDir(fresh.programFolder()));
    }
};

LEXOMAND_TEST(MainWindowTextsTest)
#include "tst_mainwindowtexts.moc"
