#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <functional>

#include "appfixture.h"
#include "core/listfiles.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "testmain.h"
#include "widgettesting.h"
#include "widgets/backgroundwork.h"

using widgetTesting::find;

using namespace widgetTesting;

namespace {
const QList<std::pair<QString, QString>> animals = {
    {"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};

// A list long enough that reading it takes a while: the window must stay painted and answer meanwhile.
QString writeLongList(const AppFixture& app, int pairs)
{
    QStringList answers, questions;
    for (int i = 0; i < pairs; ++i) {
        answers << QStringLiteral("der Hund %1").arg(i);
        questions << QStringLiteral("dog %1").arg(i);
    }
    const QString path = app.workFolder() + QStringLiteral("/Lang.txt");
    listFiles::writeDoubleList(path, answers, questions);
    return path;
}

// Notes whether a widget was shown while a condition held.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(QWidget* watched, std::function<bool()> condition) : m_condition(std::move(condition))
    {
        watched->installEventFilter(this);
    }
    bool shownWhile = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_condition())
            shownWhile = true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> m_condition;
};

} // namespace

class MainWindowOpenTest : public QObject
{
    Q_OBJECT

private slots:
    // The window is up before the list is read, the read begins once it is painted, and the first question
    // comes after the read.
    void windowFirstThenListThenQuestion()
    {
        AppFixture app;
        const QString path = app.writeList(QStringLiteral("Tiere.txt"), animals);
        QVERIFY(app.start(path, false));
        MainWindow* w = app.main();
        QVERIFY(w->isVisible());
        QVERIFY(w->isReadingList());
        // Nor does the first paint wait for the Spelling Helper, which is made once the window is up.
        QVERIFY(!w->parentWidget()->findChild<SpellingWindow*>());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand"));
        QVERIFY(!w->isTestRunning());
        QVERIFY(find<QLabel>(w, "engDisplay")->text().isEmpty());

        bool exposedAtRead = false;
        connect(w->listReading(), &BackgroundWork::started, this,
                [&] { exposedAtRead = w->windowHandle() && w->windowHandle()->isExposed(); });
        app.waitForListRead();
        QVERIFY(exposedAtRead);
        QTRY_VERIFY(w->parentWidget()->findChild<SpellingWindow*>());
        QVERIFY(!w->isReadingList());
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexomand - 'Tiere'"));
        QVERIFY(w->isTestRunning());
        QVERIFY(find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(!find<QLabel>(w, "engDisplay")->text().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // Whatever the learner does while the list is read acts on nothing; the test that follows is the fresh
    // test of the list read.
    void inputWhileReadingDoesNothing_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("input");
        // From the command line, and dropped while another list is open (whose Start Test is enabled).
        for (const bool dropped : {false, true}) {
            const char* how = dropped ? "dropped_on_open_list/" : "command_line/";
            for (const char* input :
                 {"F4", "button", "start", "end", "open", "options", "spelling", "drop", "answer"})
                QTest::addRow("%s%s", how, input) << dropped << QString::fromLatin1(input);
        }
    }

    void inputWhileReadingDoesNothing()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, input);
        AppFixture app;
        const QString path = writeLongList(app, 20000);
        const QString other = app.writeList(QStringLiteral("Tiere.txt"), animals);
        MainWindow* w = nullptr;
        if (dropped) {
            QVERIFY(app.start());
            w = app.main();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(w->openList(other));
            QVERIFY(find<QPushButton>(w, "btnStartEnd")->isEnabled());
            dropFile(w, path);
            QVERIFY(w->isReadingList());
        } else {
            QVERIFY(app.start(path, false));
            w = app.main();
        }
        app.dialogs().choose(other); // an Open List that got through would open this one
        bool acted = false;
        auto act = [&] {
            acted = true;
            if (input == QLatin1String("F4"))
                QTest::keyClick(w, Qt::Key_F4);
            else if (input == QLatin1String("button"))
                QTest::mouseClick(find<QPushButton>(w, "btnStartEnd"), Qt::LeftButton);
            else if (input == QLatin1String("start"))
                find<QAction>(w, "mnuStart")->trigger();
            else if (input == QLatin1String("end"))
                find<QAction>(w, "mnuEnd")->trigger();
            else if (input == QLatin1String("open"))
                find<QAction>(w, "mnuOpenList")->trigger();
            else if (input == QLatin1String("options"))
                find<QAction>(w, "mnuSelectMode")->trigger();
            else if (input == QLatin1String("spelling"))
                find<QAction>(w, "mnuSpellHelp")->trigger();
            else if (input == QLatin1String("drop"))
                dropFile(w, other);
            else {
                QTest::keyClicks(find<QLineEdit>(w, "guess"), QStringLiteral("dog"));
                QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
            }
            QVERIFY(!w->isTestRunning());
            QVERIFY(w->isReadingList());
        };
        // Both while the read waits for the paint and while the worker reads.
        act();
        connect(w->listReading(), &BackgroundWork::started, this, act);
        app.waitForListRead();
        QVERIFY(acted);
        QVERIFY(app.dialogs().calls().isEmpty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(w->listPath(), path);
        QCOMPARE(w->drillState().pairCount, 20000);
        QVERIFY(w->isTestRunning());
        QVERIFY(w->isVisible());
        QCOMPARE(w->drillState().total, 0);
        QCOMPARE(w->drillState().score, 0);
        QVERIFY(find<QLineEdit>(w, "guess")->text().isEmpty());
        QVERIFY(!find<QLabel>(w, "engDisplay")->text().isEmpty());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // A slow read shows a wait cursor and, past its delay, a text with a busy bar over the question.
    void slowReadShowsItsProgress()
    {
        AppFixture app;
        const QString path = writeLongList(app, 100000);
        QVERIFY(app.start(path, false));
        MainWindow* w = app.main();
        w->listReading()->setIndicatorDelay(0);
        bool cursorWhileReading = false;
        connect(w->listReading(), &BackgroundWork::started, this, [&] {
            cursorWhileReading =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        QWidget* indicator = w->listReading()->indicator();
        // Seen the moment it shows: polling could miss an indicator that a quick read hides again.
        ShowWatcher shown(indicator, [&] { return w->isReadingList(); });
        app.waitForListRead();
        QVERIFY2(shown.shownWhile, "the indicator did not show while the list was read");
        QCOMPARE(indicator->findChild<QLabel*>()->text(), QStringLiteral("Reading the list..."));
        QVERIFY(find<QLabel>(w, "engDisplay")->geometry().contains(indicator->geometry().center()));
        QVERIFY(cursorWhileReading);
        QVERIFY(!indicator->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w->drillState().pairCount, 100000);
        QVERIFY(!find<QLabel>(w, "engDisplay")->text().isEmpty());
    }

    // A second list dropped on an open one: the first stays open throughout the read (only held), and a
    // second list that turns out bad leaves title, path, count and menus exactly as they were.
    void secondListReadKeepsTheFirst_data()
    {
        QTest::addColumn<bool>("good");
        QTest::newRow("good_second_list") << true;
        QTest::newRow("bad_second_list") << false;
    }

    void secondListReadKeepsTheFirst()
    {
        QFETCH(bool, good);
        AppFixture app;
        const QString first = app.writeList(QStringLiteral("Tiere.txt"), animals);
        const QString second = good ? writeLongList(app, 20000)
                                    : app.writeFile(QStringLiteral("Kaputt.txt"),
                                                    QByteArray("Lexomand#\r\nHund\r\ndog\r\nKatze\r\n"));
        QVERIFY(app.start());
        MainWindow* w = app.main();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->openList(first));
        const QString title = w->windowTitle();

        bool heldWhileReading = false;
        connect(w->listReading(), &BackgroundWork::started, this, [&] {
            heldWhileReading = w->isListOpen() && !w->isTestRunning() &&
                               !find<QAction>(w, "mnuStart")->isEnabled() &&
                               !find<QAction>(w, "mnuOpenList")->isEnabled() &&
                               !find<QPushButton>(w, "btnStartEnd")->isEnabled();
        });
        if (!good)
            app.boxes().expect(MsgResult::Ok);
        dropFile(w, second);
        QVERIFY(w->isReadingList());
        QVERIFY(w->isListOpen());
        app.waitForListRead();
        QVERIFY(heldWhileReading);
        QVERIFY(w->isListOpen());
        if (good) {
            QVERIFY(w->isTestRunning());
            QCOMPARE(w->listPath(), second);
            QCOMPARE(w->drillState().pairCount, 20000);
            return;
        }
        QCOMPARE(app.boxes().calls().size(), 1);
        QVERIFY(!w->isTestRunning());
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->listPath(), first);
        QCOMPARE(w->drillState().pairCount, 3);
        QCOMPARE(labelText(w, "numWordsd"), QStringLiteral("3"));
        for (QAction* action : {find<QAction>(w, "mnuStart"), find<QAction>(w, "mnuOpenList"),
                                find<QAction>(w, "mnuSelectMode"), find<QAction>(w, "mnuOpenWordFinder")})
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(!find<QAction>(w, "mnuEnd")->isEnabled());
        QVERIFY(find<QPushButton>(w, "btnStartEnd")->isEnabled());
    }

    // A list that turns out bad once read is reported after the read, and nothing is left half open.
    void listRefusedAfterReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("odd_field_count")
            << QByteArray("Lexomand#\r\nHund\r\ndog\r\nKatze\r\n") << "Not a valid list";
        QTest::newRow("no_list_at_all") << QByteArray("nothing here\r\n") << "Not a valid list";
    }

    void listRefusedAfterReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        AppFixture app;
        const QString path = app.writeFile(QStringLiteral("Kaputt.txt"), content);
        app.boxes().expect(MsgResult::Ok);
        QVERIFY(app.start(path, false));
        MainWindow* w = app.main();
        QVERIFY(app.boxes().calls().isEmpty()); // nothing is said before the read
        app.waitForListRead();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().calls().first().text, message);
        QVERIFY(!w->isListOpen());
        QVERIFY(!w->isTestRunning());
        QVERIFY(w->listPath().isEmpty());
        QVERIFY(find<QAction>(w, "mnuOpenList")->isEnabled());
        QVERIFY(find<QAction>(w, "mnuSpellHelp")->isEnabled());
        QVERIFY(!find<QLineEdit>(w, "guess")->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }
};

LEXOMAND_TEST(MainWindowOpenTest)
#include "tst_mainwindowopen.moc"
