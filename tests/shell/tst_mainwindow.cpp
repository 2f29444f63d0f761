/*
 * Exercises the main window in a running program: start-up and splash, language loading, opening
 * and refusing lists, menu states, drops, window frames and icons. Most tests follow one pattern:
 * make an AppFixture, prepare files, settings and queued answers, start the program, act through
 * menu entries or calls, and compare the window, its drill state and the recorded boxes. Answers
 * for message boxes and file dialogs must be queued before the action that raises them. Some work
 * finishes later through the event loop, such as reading a dropped list or passing a single-column
 * list to the Spelling Helper, and those tests wait before comparing.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "appfixture.h"
#include "modalhelper.h"
#include "programicon.h"
#include "shell/displayoptionsdialog.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace widgetTesting;

namespace {
// Three pairs, which is where the 3 in many comparisons comes from. The first of a pair is the
// answer typed and the second the question shown when the direction is Normal.
const QList<std::pair<QString, QString>> animals = {
    {"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};

// The fallback marks a setting that was never stored.
QString storedLanguage()
{
    return AppFixture::storedSetting(QStringLiteral("language"), QStringLiteral("<absent>"));
}

// The program's main window, shown or not, among the windows of the application.
MainWindow* findMainWindow()
{
    // allWidgets() also covers hidden windows and windows that have a parent. The main window is
    // both while the splash shows.
    for (QWidget* window : QApplication::allWidgets())
        if (auto* main = qobject_cast<MainWindow*>(window))
            return main;
    return nullptr;
}

// The names of the menu entries and of the start button that are enabled, in a fixed order.
QString menuState(const MainWindow* w)
{
    // The order of this table is the order of names in the expected strings, so moving a line here
    // means changing every comparison that uses it. mnuMode is a menu and not an action, so its
    // state is taken from its menuAction().
    const std::pair<const char*, bool> items[] = {
        {"mnuOpenList", find<QAction>(w, "mnuOpenList")->isEnabled()},
        {"mnuListEdit", find<QAction>(w, "mnuListEdit")->isEnabled()},
        {"mnuOpenWordFinder", find<QAction>(w, "mnuOpenWordFinder")->isEnabled()},
        {"mnuArticle", find<QAction>(w, "mnuArticle")->isEnabled()},
        {"mnuStart", find<QAction>(w, "mnuStart")->isEnabled()},
        {"mnuEnd", find<QAction>(w, "mnuEnd")->isEnabled()},
        {"mnuHighScores", find<QAction>(w, "mnuHighScores")->isEnabled()},
        {"mnuMode", find<QMenu>(w, "mnuMode")->menuAction()->isEnabled()},
        {"mnuSelectMode", find<QAction>(w, "mnuSelectMode")->isEnabled()},
        {"btnStartEnd", find<QPushButton>(w, "btnStartEnd")->isEnabled()},
    };
    QStringList enabled;
    for (const auto& [name, on] : items) {
        if (on)
            enabled << QLatin1String(name);
    }
    return enabled.join(QLatin1Char(' '));
}
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithListFromCommandLine_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("lower_case") << "Tiere.txt";
        // An upper-case extension is accepted on the command line, whereas a dropped ".TXT" file
        // is ignored (see droppedFiles).
        QTest::newRow("upper_case_extension") << "Tiere.TXT";
    }

    void startsWithListFromCommandLine()
    {
        QFETCH(QString, fileName);
        AppFixture app;
        // The list has to be written before the start, because its path is passed to start().
        const QString path = app.writeList(fileName, animals);
        QVERIFY(app.start(path));
        MainWindow* w = app.main();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand - 'Tiere'"));
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("3"));
        // A list from the command line starts its test at once. One opened with openList() waits
        // for the user, as menuStatesFollowTheTest shows.
        QVERIFY(w->isTestRunning());
        QVERIFY(find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(!find<QLabel>(w, "engDisplay")->text().isEmpty());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void startsWithoutListAfterSplash()
    {
        AppFixture app;
        // An empty path means a start without a list, which goes through the splash.
        QVERIFY(app.start(QString()));
        MainWindow* w = app.main();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand"));
        // These four entries need no open list; the others in the table stay disabled until there
        // is one.
        QCOMPARE(menuState(w), QStringLiteral("mnuOpenList mnuListEdit mnuHighScores mnuMode"));
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(!find<QPushButton>(w, "btnGuess")->isEnabled());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("0"));
        QCOMPARE(labelText(w, "lblTimer"), QStringLiteral("00:00"));
        QCOMPARE(find<QAction>(w, "mnuOpenList")->text(), QStringLiteral("Open List"));
        // The first start writes its language to the settings without the user having chosen one.
        QCOMPARE(storedLanguage(), QStringLiteral("lang-English.lng"));
        QCOMPARE(w->languageName(), QStringLiteral("English"));
    }

    void firstStartReadsDefaultOptions()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.main();
        const TestOptions& options = w->testOptions();
        QVERIFY(options.practice && options.random && (options.direction == Direction::Normal) &&
                options.capitalReminder && options.allPairs);
        QVERIFY(w->soundsAreOn() && w->largeTextIsOn());
        // With allPairs on, no number of pairs has been picked, and a test limit of 0 goes with
        // that.
        QCOMPARE(options.chosenCount, 0);
        QCOMPARE(w->drillState().testLimit, 0);
    }

    void noLanguageFileIsFatal()
    {
        AppFixture app;
        // Removing the English file is enough, although the German one is still in the folder: a
        // first start looks for English and does not turn to another language.
        app.removeProgramFile(QStringLiteral("lang-English.lng"));
        app.boxes().expect(MsgResult::Ok);
        QVERIFY(!app.start());
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().calls().first().text, QStringLiteral("No language module installed!"));
        QCOMPARE(app.boxes().calls().first().title, QStringLiteral("FATAL ERROR"));
    }

    // While the splash shows, the main window is made, loaded and readied behind it, so that closing the
    // splash shows it at once; it shows only then.
    void mainWindowIsReadyBehindTheSplash()
    {
        AppFixture app;
        // QPointer becomes null if the window is deleted, so the comparison further down cannot
        // match a new window that happens to get the same address.
        QPointer<MainWindow> behind;
        bool hiddenBehind = false;
        app.onSplash([&](QWidget* splash) {
            // The main window is made while the splash is already running, so the callback has to
            // let events run until it appears. On a timeout hiddenBehind stays false and the test
            // fails later.
            if (QTest::qWaitFor([] { return findMainWindow() != nullptr; })) {
                MainWindow* const made = findMainWindow();
                behind = made;
                // Ready means three things: still hidden, its native window already created, and
                // its texts already loaded from the language file.
                hiddenBehind = !made->isVisible() && made->windowHandle() &&
                               find<QAction>(made, "mnuOpenList")->text() == QStringLiteral("Open List");
            }
            // Sent outside the if, so that the splash closes and start() can go on even when no
            // window was found.
            QTest::keyClick(splash, Qt::Key_Space);
        });
        QVERIFY(app.start());
        // This check fails both when the window was not ready and when the splash callback never
        // ran.
        QVERIFY(hiddenBehind);
        QCOMPARE(app.main(), behind.data());
        QVERIFY(QTest::qWaitForWindowExposed(app.main()));
    }

    // Without a language file nothing is made behind the splash: the message comes after it has closed.
    void noLanguageFileIsToldAfterTheSplash()
    {
        AppFixture app;
        app.removeProgramFile(QStringLiteral("lang-English.lng"));
        app.boxes().expect(MsgResult::Ok);
        // The value -1 tells a callback that never got this far from one that counted no boxes.
        qsizetype boxesDuringSplash = -1;
        app.onSplash([&](QWidget* splash) {
            QVERIFY(QTest::qWaitForWindowExposed(splash));
            QTest::qWait(100); // time for the splash's paint and anything it starts
            boxesDuringSplash = app.boxes().calls().size();
            QTest::keyClick(splash, Qt::Key_Space);
        });
        QVERIFY(!app.start());
        QCOMPARE(boxesDuringSplash, 0);
        QCOMPARE(app.boxes().calls().size(), 1);
        // The window may be absent or merely hidden; both are accepted as long as the user does
        // not see it.
        QVERIFY(!findMainWindow() || !findMainWindow()->isVisible());
    }

    void storedLanguageIsUsed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("openList");
        QTest::newRow("deutsch") << "lang-Deutsch.lng"
                                 << "Deutsch"
                                 << "Liste öffnen";
        // The stored name has no file in the program folder, so the program falls back to English.
        QTest::newRow("missing_file_falls_back") << "lang-Klingon.lng"
                                                 << "English"
                                                 << "Open List";
    }

    void storedLanguageIsUsed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, openList);
        AppFixture app;
        // Stored after the fixture is made and before the program starts, so that the start reads
        // it.
        settingsStore::saveSetting(QStringLiteral("language"), stored);
        QVERIFY(app.start());
        QCOMPARE(app.main()->languageName(), language);
        QCOMPARE(find<QAction>(app.main(), "mnuOpenList")->text(), openList);
    }

    void refusedFiles_data()
    {
        // The name column holds a plain file name to create with this content, a network path used
        // as it stands, or one of two markers in angle brackets that the test turns into a path.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const int error = int(MsgIcon::Error);
        const int none = int(MsgIcon::None);
        QTest::newRow("network") << QByteArray() << "\\\\server\\share\\Tiere.txt"
                                 << "Cannot load a list from a network drive"
                                 << "Error" << error;
        QTest::newRow("missing") << QByteArray() << "<missing>"
                                 << "File not found: 'weg.txt'"
                                 << "Error" << error;
        // A folder whose name ends in ".txt" is reported like a file that does not exist.
        QTest::newRow("folder") << QByteArray() << "<folder>"
                                << "File not found: 'sub.txt'"
                                << "Error" << error;
        QTest::newRow("no_header") << QByteArray("Hund\r\ndog\r\n") << "plain.txt"
                                   << "Not a valid list"
                                   << "Lexomand" << none;
        // The first line has to be "Lexomand#" with exactly this case.
        QTest::newRow("lower_case_header") << QByteArray("lexomand#\r\nHund\r\ndog\r\n") << "lower.txt"
                                           << "Not a valid list"
                                           << "Lexomand" << none;
        // Three fields follow the header, so the last one has no partner and the whole list is
        // refused.
        QTest::newRow("odd_fields") << QByteArray("Lexomand#\r\nHund\r\ndog\r\nKatze\r\n") << "odd.txt"
                                    << "Not a valid list"
                                    << "Lexomand" << none;
        // The empty last line counts as a field. Hund, dog and the empty one make three, which
        // again leaves a field without a partner.
        QTest::newRow("empty_line_at_end") << QByteArray("Lexomand#\r\nHund\r\ndog\r\n\r\n") << "tail.txt"
                                           << "Not a valid list"
                                           << "Lexomand" << none;
        QTest::newRow("empty_file") << QByteArray() << "empty.txt"
                                    << "Not a valid list"
                                    << "Lexomand" << none;
        // The length is given because the data contains zero bytes; without it QByteArray would
        // stop at the first one.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << "picture.txt"
                                << "Not a valid list"
                                << "Lexomand" << none;
    }

    // Every refusal shows its one message and leaves the list that was open before open and usable.
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        AppFixture app;
        const QString good = app.writeList(QStringLiteral("Tiere.txt"), animals);
        QVERIFY(app.start());
        MainWindow* w = app.main();
        // A good list is opened first, so that there is something the refusal could damage.
        QVERIFY(w->openList(good));

        QString path = name;
        // The folder case assigns the path inside the call that creates the folder. The last
        // condition tests for two backslashes, so the network path skips writeFile() and is used
        // unchanged.
        if (name == QLatin1String("<missing>"))
            path = app.workFolder() + QStringLiteral("/weg.txt");
        else if (name == QLatin1String("<folder>"))
            QDir().mkpath(path = app.workFolder() + QStringLiteral("/sub.txt"));
        else if (!name.startsWith(QLatin1String("\\\\")))
            path = app.writeFile(name, content);
        app.boxes().expect(MsgResult::Ok);
        // The box answer and the file choice are both queued before the trigger, since the entry
        // runs through the dialog and the message before it returns.
        app.dialogs().choose(path);
        find<QAction>(w, "mnuOpenList")->trigger();

        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().calls().first();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, title);
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        // From here on the checks cover each place the old list shows: its path, the title, the
        // pair count and the label.
        QCOMPARE(w->listPath(), good);
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand - 'Tiere'"));
        QVERIFY(w->isListOpen());
        QCOMPARE(w->drillState().pairCount, 3);
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("3"));
        find<QAction>(w, "mnuStart")->trigger();
        QVERIFY(w->isTestRunning());
        // Starting a test proves that the pairs are still there and not just the count: three
        // pairs give three answers.
        QCOMPARE(w->drillState().answers.size(), 3);
    }

    void commandLineWithMissingFile()
    {
        AppFixture app;
        app.boxes().expect(MsgResult::Ok);
        // A missing file does not stop the start. The message gives the bare file name without its
        // folder.
        QVERIFY(app.start(app.workFolder() + QStringLiteral("/Fehlt.txt")));
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().calls().first().text, QStringLiteral("File not found: 'Fehlt.txt'"));
        QVERIFY(!app.main()->isListOpen());
        QVERIFY(!app.main()->isTestRunning());
        QCOMPARE(app.main()->windowTitle(), QStringLiteral("Lexomand"));
    }

    // Once the missing file has been reported, Open List starts afresh: Cancel reports nothing again.
    void missingCommandLineFileIsForgotten()
    {
        AppFixture app;
        app.boxes().expect(MsgResult::Ok);
        QVERIFY(app.start(app.workFolder() + QStringLiteral("/Fehlt.txt")));
        MainWindow* w = app.main();
        QCOMPARE(app.boxes().calls().size(), 1);
        // Done twice, so that the first Cancel cannot leave something behind that the second one
        // would report. A cancel is queued for each trigger.
        for (int i = 0; i < 2; ++i) {
            app.dialogs().cancel();
            find<QAction>(w, "mnuOpenList")->trigger();
        }
        // Still the one box from the start, so neither Cancel brought the message back.
        QCOMPARE(app.boxes().calls().size(), 1);
        QVERIFY(w->listPath().isEmpty());
        QVERIFY(!w->isListOpen());
    }

    // A path another window handed over and that failed is no open list either.
    void failedHandOverIsForgottenByOpenList()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.main();
        app.boxes().expect(MsgResult::Ok);
        // Nothing was open before, so the failed path would be the only one the window could
        // wrongly keep.
        QVERIFY(!w->openList(app.workFolder() + QStringLiteral("/Weg.txt")));
        const QString good = app.writeList(QStringLiteral("Tiere.txt"), animals);
        app.dialogs().cancel();
        find<QAction>(w, "mnuOpenList")->trigger();
        // The count stays at 1: Cancel must not try the failed path again.
        QCOMPARE(app.boxes().calls().size(), 1);
        app.dialogs().choose(good);
        find<QAction>(w, "mnuOpenList")->trigger();
        QVERIFY(w->isListOpen());
        QCOMPARE(w->drillState().pairCount, 3);
    }

    // A single-column list goes to the Spelling Helper once the main window's open has ended: until then the
    // open list is as it was, afterwards the main window has none, and no path is left half set.
    void singleListHandOverLeavesNoStalePath()
    {
        AppFixture app;
        MainWindow* w = app.openList(animals);
        QVERIFY(w);
        const QString pairs = w->listPath();
        const QString title = w->windowTitle();
        // The "Lexomand-Single#" header marks a list with one column, which the main window does
        // not open itself.
        const QString single = app.writeFile(QStringLiteral("Wörter.txt"), "Lexomand-Single#\r\nHund\r\n");
        // The spy is connected before the call, so a signal sent too early would be recorded and
        // caught by the isEmpty() check below.
        QSignalSpy handed(w, &MainWindow::singleListOpened);
        // False means here that the list did not open in this window. No box is queued, because
        // this is not an error.
        QVERIFY(!w->openList(single));
        QCOMPARE(w->listPath(), pairs);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->drillState().pairCount, 3);
        QCOMPARE(find<QLabel>(w, "numWordsd")->text(), QStringLiteral("3"));
        QVERIFY(w->isListOpen());
        QVERIFY(handed.isEmpty());

        // The signal is sent from the event loop after openList() has returned, and QTRY_COMPARE
        // keeps events running until it arrives.
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed.at(0).at(0).toString(), single);
        QTRY_COMPARE(app.spellingHelper()->listPath(), single);
        QVERIFY(app.spellingHelper()->isListOpen());
        // The main window gives up its own list only now, after the Spelling Helper has the new
        // one.
        QVERIFY(!w->isListOpen());
        QVERIFY(w->listPath().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand"));
    }

    void headerOnlyListOpensWithNoPairs()
    {
        AppFixture app;
        // Zero fields after the header still make whole pairs, so the file is valid and opens with
        // a count of 0. An entirely empty file lacks the header and is refused.
        const QString path = app.writeFile(QStringLiteral("Leer.txt"), "Lexomand#\r\n");
        QVERIFY(app.start());
        QVERIFY(app.main()->openList(path));
        QCOMPARE(find<QLabel>(app.main(), "numWordsd")->text(), QStringLiteral("0"));
        QCOMPARE(app.main()->windowTitle(), QStringLiteral("Lexomand - 'Leer'"));
    }

    void repairedListOpensAgain()
    {
        AppFixture app;
        const QString path =
            app.writeFile(QStringLiteral("Kaputt.txt"), "Lexomand#\r\nHund\r\ndog\r\nKatze\r\n");
        QVERIFY(app.start());
        MainWindow* w = app.main();
        app.boxes().expect(MsgResult::Ok);
        QVERIFY(!w->openList(path));
        // No list was open before, so a refusal has to leave the path empty and not set to the
        // broken file.
        QVERIFY(w->listPath().isEmpty());
        // The same path is written again, so the second open succeeds only if the file is read
        // afresh. Four fields now give two pairs.
        app.writeFile(QStringLiteral("Kaputt.txt"), "Lexomand#\r\nHund\r\ndog\r\ndie Katze\r\ncat\r\n");
        QVERIFY(w->openList(path));
        QCOMPARE(w->drillState().pairCount, 2);
    }

    void cancelledOpenDialogReopensTheList()
    {
        AppFixture app;
        // These options make the first question predictable: it is "dog", from the first pair of
        // the list.
        TestOptions inOrder;
        inOrder.allPairs = true;
        inOrder.direction = Direction::Normal;
        MainWindow* w = app.openList(animals, inOrder, QStringLiteral("Tiere.txt"));
        QVERIFY(w);
        const QString path = w->listPath();
        // One right answer, then the test is ended: the statistics still show it.
        find<QAction>(w, "mnuStart")->trigger();
        // In the Normal direction the second part of a pair is asked and the first is expected as
        // the answer.
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("dog"));
        find<QLineEdit>(w, "guess")->setText(QStringLiteral("der Hund"));
        QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
        find<QAction>(w, "mnuEnd")->trigger();
        QVERIFY(!w->isTestRunning());
        QCOMPARE(labelText(w, "txtCorrect"), QStringLiteral("1"));
        app.dialogs().cancel();
        find<QAction>(w, "mnuOpenList")->trigger();
        QCOMPARE(w->listPath(), path);
        QVERIFY(w->isListOpen());
        // The counter falls from 1 to 0, which shows that Cancel opened the same list again and
        // did not simply leave the window alone.
        QCOMPARE(labelText(w, "txtCorrect"), QStringLiteral("0"));
        QCOMPARE(labelText(w, "txtWrong"), QStringLiteral("0"));
    }

    // With no earlier list there is nothing to reopen, so Cancel must end without a list and
    // without a message.
    void cancelledOpenDialogWithoutListChangesNothing()
    {
        AppFixture app;
        QVERIFY(app.start());
        app.dialogs().cancel();
        find<QAction>(app.main(), "mnuOpenList")->trigger();
        QVERIFY(!app.main()->isListOpen());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void menuStatesFollowTheTest()
    {
        AppFixture app;
        const QString path = app.writeList(QStringLiteral("Tiere.txt"), animals);
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QCOMPARE(menuState(w), QStringLiteral("mnuOpenList mnuListEdit mnuHighScores mnuMode"));
        // Opening through openList() starts no test: the start entry becomes available and the end
        // entry stays disabled.
        QVERIFY(w->openList(path));
        QCOMPARE(menuState(w),
                 QStringLiteral(
                     "mnuOpenList mnuListEdit mnuOpenWordFinder mnuArticle mnuStart mnuHighScores mnuMode "
                     "mnuSelectMode btnStartEnd"));
        find<QAction>(w, "mnuStart")->trigger();
        // During a test just the end entry and the button remain from the table, so no list can be
        // opened or edited in the middle of it.
        QCOMPARE(menuState(w), QStringLiteral("mnuEnd btnStartEnd"));
        // The button serves for start and end, and its caption is compared with the menu entry
        // that does the same at that moment.
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), find<QAction>(w, "mnuEnd")->text());
        find<QAction>(w, "mnuEnd")->trigger();
        QCOMPARE(menuState(w),
                 QStringLiteral(
                     "mnuOpenList mnuListEdit mnuOpenWordFinder mnuArticle mnuStart mnuHighScores mnuMode "
                     "mnuSelectMode btnStartEnd"));
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), find<QAction>(w, "mnuStart")->text());
        // Unloading has to bring back the states seen right after the start, and clear the title,
        // path and count as well.
        w->unloadList();
        QCOMPARE(menuState(w), QStringLiteral("mnuOpenList mnuListEdit mnuHighScores mnuMode"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand"));
        QVERIFY(w->listPath().isEmpty());
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("0"));
        // These entries are not part of menuState(). They are checked while no list is open, when
        // the list-dependent ones are disabled.
        for (QAction* always :
             {find<QAction>(w, "mnuSpellHelp"), find<QAction>(w, "mnuExit"), find<QAction>(w, "mnuAbout"),
              find<QAction>(w, "mnuUmlaut"), find<QAction>(w, "mnuUpdates"), find<QAction>(w, "mnuError742")})
            QVERIFY(always->isEnabled());
    }

    void startButtonStartsAndEnds()
    {
        AppFixture app;
        const QString path = app.writeList(QStringLiteral("Tiere.txt"), animals);
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QVERIFY(w->openList(path));
        QTest::mouseClick(find<QPushButton>(w, "btnStartEnd"), Qt::LeftButton);
        QVERIFY(w->isTestRunning());
        QVERIFY(find<QLineEdit>(w, "guess")->isEnabled());
        // The same button now ends the test, so two clicks come back to the idle state.
        QTest::mouseClick(find<QPushButton>(w, "btnStartEnd"), Qt::LeftButton);
        QVERIFY(!w->isTestRunning());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(find<QLabel>(w, "engDisplay")->text().isEmpty());
    }

    void droppedFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("duringTest");
        QTest::addColumn<bool>("opens");
        QTest::newRow("txt") << "Tiere.txt" << false << true;
        QTest::newRow("upper_case_TXT_ignored") << "liste.TXT" << false << false;
        QTest::newRow("other_extension_ignored") << "Tiere.lst" << false << false;
        // The file itself is fine in this row; the running test is the reason it is ignored.
        QTest::newRow("during_a_test_ignored") << "Tiere.txt" << true << false;
    }

    void droppedFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, duringTest);
        QFETCH(bool, opens);
        AppFixture app;
        // The open list has one pair and the dropped one three, so the pair count shows which list
        // is in use.
        const QString other = app.writeList(QStringLiteral("Haus.txt"), {{"das Dach", "roof"}});
        const QString dropped = app.writeList(fileName, animals);
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QVERIFY(w->openList(other));
        if (duringTest)
            find<QAction>(w, "mnuStart")->trigger();
        dropFile(w, dropped);
        // The wait is made for ignored files too, so that a file taken by mistake would have been
        // read before the comparisons.
        app.waitForListRead();
        QCOMPARE(w->listPath(), opens ? dropped : other);
        QCOMPARE(w->drillState().pairCount, opens ? 3 : 1);
        // A list opened by a drop starts its test at once, and an ignored drop leaves things as
        // they were. The result is true for "txt" and "during_a_test_ignored", and false for the
        // two wrong extensions.
        QCOMPARE(w->isTestRunning(), opens || duringTest);
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void droppedFileThatFailsKeepsTheOpenList()
    {
        AppFixture app;
        const QString good = app.writeList(QStringLiteral("Tiere.txt"), animals);
        // The content has no header line, so the extension lets the drop through and the reading
        // then refuses it.
        const QString bad = app.writeFile(QStringLiteral("bad.txt"), "nothing here\r\n");
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QVERIFY(w->openList(good));
        app.boxes().expect(MsgResult::Ok);
        dropFile(w, bad);
        app.waitForListRead();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(w->listPath(), good);
        // The test that follows a successful drop must not start on the old list when the drop
        // fails.
        QVERIFY(!w->isTestRunning());
    }

    void singleColumnListIsNotOpenedHere()
    {
        AppFixture app;
        const QString path =
            app.writeFile(QStringLiteral("Wörter.txt"), "Lexomand-Single#\r\nHund\r\nKatze\r\n");
        QVERIFY(app.start());
        MainWindow* w = app.main();
        // Connected before openList(), so the later signal cannot be missed.
        QSignalSpy handed(w, &MainWindow::singleListOpened);
        QVERIFY(!w->openList(path));
        QTRY_COMPARE(handed.size(), 1);
        QCOMPARE(handed.at(0).at(0).toString(), path);
        // No list was open before the hand-over, so the main window has to stay empty afterwards.
        QVERIFY(w->listPath().isEmpty());
        QVERIFY(!w->isListOpen());
    }

    void mainWindowHasAFixedSingleFrame()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* w = app.main();
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Neither button may be set, because a window of fixed size is not meant to be maximized,
        // and the flags are tested together.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->minimumSize().isValid());
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // With equal limits the size must match them, so the window cannot have been laid out at
        // some other size.
        QCOMPARE(w->size(), w->minimumSize());
    }

    // The background window is never in front of its windows: they are transient for it, it takes no
    // focus, and a click on it brings the main window back.
    void backgroundKeepsItsWindowsInFront_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("after_the_splash") << QString();
        QTest::newRow("list_on_the_command_line") << "Tiere.txt";
    }

    void backgroundKeepsItsWindowsInFront()
    {
        QFETCH(QString, commandLine);
        AppFixture app;
        // The row gives just a name. It is replaced by the full path of the written file, while an
        // empty value stays empty and leads through the splash.
        if (!commandLine.isEmpty())
            commandLine = app.writeList(commandLine, animals);
        QVERIFY(app.start(commandLine));
        MainWindow* w = app.main();
        QWidget* background = w->parentWidget();
        QCOMPARE(background->objectName(), QStringLiteral("frmBkg"));
        // windowHandle() is null until the native window has been created, so both are checked
        // before they are used.
        QVERIFY(background->windowHandle() && w->windowHandle());
        QCOMPARE(w->windowHandle()->transientParent(), background->windowHandle());
        QVERIFY(background->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(QTest::qWaitForWindowActive(w));

        // A tool window shown later is kept above it as well.
        auto* tool = new QWidget(background, Qt::Window);
        // show() creates the native window, and with it the link to the background; before that
        // there is no handle to ask. The background is the parent and deletes the widget later.
        tool->show();
        QCOMPARE(tool->windowHandle()->transientParent(), background->windowHandle());
        tool->hide();

        background->activateWindow();
        QTest::mouseClick(background, Qt::LeftButton, {}, background->rect().center());
        // Activation is passed through the window system and arrives later, so the check is
        // repeated for up to two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(w), 2000);
    }

    void startButtonCaptionFollowsTheTestAfterALanguageChange_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("endTest");
        QTest::newRow("deutsch") << "Deutsch"
                                 << "Test beenden";
        // Setting the language already in use loads the texts again, and that too must not put the
        // start caption on the button during a test.
        QTest::newRow("english") << "English"
                                 << "End Test";
    }

    void startButtonCaptionFollowsTheTestAfterALanguageChange()
    {
        QFETCH(QString, language);
        QFETCH(QString, endTest);
        AppFixture app;
        MainWindow* w = app.openList(animals);
        QVERIFY(w);
        find<QAction>(w, "mnuStart")->trigger();
        w->setLanguageFile(language);
        // The expected text is fixed in the table and also compared with the menu entry, so a
        // missing translation cannot pass by being the same wrong text in both places.
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), endTest);
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), find<QAction>(w, "mnuEnd")->text());
        QTest::mouseClick(find<QPushButton>(w, "btnStartEnd"), Qt::LeftButton);
        QVERIFY(!w->isTestRunning());
        // The language is set a second time with no test running, and now the caption must be the
        // one for starting.
        w->setLanguageFile(language);
        QCOMPARE(find<QPushButton>(w, "btnStartEnd")->text(), find<QAction>(w, "mnuStart")->text());
    }

    // The language chosen is read from the file the program folder holds, whatever the case of ".lng".
    void languageFileWithUpperCaseExtension()
    {
        AppFixture app;
        const QDir folder(app.programFolder());
        // The new file is a copy of the German one under another name. That is why the program
        // reports Nederlands below but shows German menu texts.
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("lang-Deutsch.lng")),
                            folder.filePath(QStringLiteral("lang-Nederlands.LNG"))));
        QVERIFY(app.start());
        MainWindow* w = app.main();
        w->setLanguageFile(QStringLiteral("Nederlands"));
        QCOMPARE(w->languageName(), QStringLiteral("Nederlands"));
        QCOMPARE(w->languageFilePath(), folder.filePath(QStringLiteral("lang-Nederlands.LNG")));
        QCOMPARE(find<QAction>(w, "mnuOpenList")->text(), QStringLiteral("Liste öffnen"));
        // The setting keeps the extension as the folder spells it, not a name rebuilt with ".lng".
        QCOMPARE(storedLanguage(), QStringLiteral("lang-Nederlands.LNG"));
    }

    void largeTextSizesTheQuestionAndAnswer_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("questionTop");
        // The top moves with the height so that the question stays centred on one line: 8 + 35 / 2
        // and 16 + 19 / 2 both give 25.5.
        QTest::newRow("large") << true << 18 << 35 << 8;
        QTest::newRow("small") << false << 8 << 19 << 16;
    }

    void largeTextSizesTheQuestionAndAnswer()
    {
        QFETCH(bool, large);
        QFETCH(int, points);
        QFETCH(int, height);
        QFETCH(int, questionTop);
        AppFixture app;
        // The size is read from the settings during the start, so it has to be stored first.
        settingsStore::saveLargeTextSetting(large);
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QCOMPARE(w->largeTextIsOn(), large);
        QCOMPARE(find<QLineEdit>(w, "guess")->font().pointSize(), points);
        QCOMPARE(find<QLabel>(w, "engDisplay")->font().pointSize(), points);
        QCOMPARE(find<QLineEdit>(w, "guess")->height(), height);
        QCOMPARE(find<QPushButton>(w, "btnGuess")->height(), height);
        QCOMPARE(find<QLabel>(w, "engDisplay")->height(), height);
        QCOMPARE(find<QLabel>(w, "engDisplay")->y(), questionTop);
    }

    void windowsShowTheProgramIcon_data()
    {
        QTest::addColumn<QString>("window");
        // A value is either the object name of a window that is already there, or the name of the
        // menu entry or button that opens the window to be looked at.
        QTest::newRow("main_window") << "frmLexomand";
        QTest::newRow("background") << "frmBkg";
        QTest::newRow("high_scores") << "mnuHighScores";
        QTest::newRow("test_options") << "mnuSelectMode";
        QTest::newRow("display_options") << "mnuDisplayOptions";
        QTest::newRow("select_language") << "btnChange";
    }

    // One icon is set for the whole program; every window takes it (the Help windows: tst_helpmenu).
    void windowsShowTheProgramIcon()
    {
        QFETCH(QString, window);
        AppFixture app;
        MainWindow* w = app.openList(animals);
        QVERIFY(w);
        bool shown = false;
        QString seen;
        // The callback closes the window after looking, because a modal window left open would
        // keep the trigger or click from returning.
        const auto look = [&shown, &seen](QWidget* modal) {
            seen = modal->objectName();
            shown = showsProgramIcon(modal);
            modal->close();
        };
        if (window == QLatin1String("frmLexomand")) {
            seen = w->objectName();
            shown = showsProgramIcon(w);
        } else if (window == QLatin1String("frmBkg")) {
            seen = w->parentWidget()->objectName();
            shown = showsProgramIcon(w->parentWidget());
        } else if (window == QLatin1String("mnuDisplayOptions")) {
            // This entry returns with its window still open, so the window can be found as a child
            // and examined directly, without the modal helper.
            find<QAction>(w, "mnuDisplayOptions")->trigger();
            auto* options = w->findChild<DisplayOptionsDialog*>();
            QVERIFY(options);
            look(options);
        } else if (window == QLatin1String("btnChange")) {
            find<QAction>(w, "mnuDisplayOptions")->trigger();
            auto* options = w->findChild<DisplayOptionsDialog*>();
            QVERIFY(options);
            // Registered after the options window is open and before the click, so that it catches
            // the language window.
            ModalHelper::onNextModal(look);
            find<QPushButton>(options, "btnChange")->click();
        } else {
            ModalHelper::onNextModal(look);
            w->findChild<QAction*>(window)->trigger();
        }
        // An empty name would mean that no window was looked at, so this is checked before the
        // icon. The name is then the message if the icon check fails.
        QVERIFY(!seen.isEmpty());
        QVERIFY2(shown, qPrintable(seen));
        QCOMPARE(ModalHelper::cancelAll(), 0);
    }
};

LEXOMAND_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
