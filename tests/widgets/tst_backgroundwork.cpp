#include "widgets/backgroundwork.h"
#include "testmain.h"

#include <QApplication>
#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

// A piece of work that waits until the test lets it finish, so that the test can look at the window while it
// runs.
struct HeldWork
{
    QSemaphore release;
    std::atomic<Qt::HANDLE> ranOn = nullptr;
    std::function<void()> work()
    {
        return [this] {
            ranOn = QThread::currentThreadId();
            release.acquire();
        };
    }
};

class BackgroundWorkTest : public QObject
{
    Q_OBJECT

private slots:
    // The work runs away from the window's thread; the follow-up runs in it, once, after the work.
    void workRunsAwayAndFollowUpAfter()
    {
        QWidget window;
        BackgroundWork reading(&window, QRect(0, 0, 200, 30));
        HeldWork held;
        int followUps = 0;
        Qt::HANDLE followUpThread = nullptr;
        QSignalSpy finished(&reading, &BackgroundWork::finished);
        QVERIFY(reading.start(held.work(), [&] {
            ++followUps;
            followUpThread = QThread::currentThreadId();
        }));
        QVERIFY(reading.isRunning());
        QVERIFY(!reading.start([] {}, [] {})); // one piece of work at a time
        QTest::qWait(50);
        QCOMPARE(followUps, 0);
        QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        held.release.release();
        QVERIFY(finished.wait(5000));
        QCOMPARE(followUps, 1);
        QCOMPARE(followUpThread, QThread::currentThreadId());
        QVERIFY(held.ranOn != QThread::currentThreadId());
        QVERIFY(!reading.isRunning());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The indicator shows only once the work has taken longer than the delay, and goes with the work.
    void indicatorOnlyForLongWork()
    {
        QWidget window;
        window.resize(300, 100);
        window.show();
        BackgroundWork reading(&window, QRect(10, 10, 280, 30));
        reading.setIndicatorText(QStringLiteral("Reading the list..."));
        reading.setIndicatorDelay(200);
        HeldWork held;
        QSignalSpy finished(&reading, &BackgroundWork::finished);
        QVERIFY(reading.start(held.work(), [] {}));
        QTest::qWait(60);
        QVERIFY(!reading.indicator()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(reading.indicator()->isVisible(), 3000);
        QCOMPARE(reading.indicator()->findChild<QLabel*>()->text(), QStringLiteral("Reading the list..."));
        held.release.release();
        QVERIFY(finished.wait(5000));
        QVERIFY(!reading.indicator()->isVisible());
    }

    // A window closed during the work waits for it, and the follow-up (which would use the window) never
    // runs.
    void destroyedWhileRunningWaitsAndSkipsFollowUp()
    {
        auto window = std::make_unique<QWidget>();
        auto* reading = new BackgroundWork(window.get(), QRect());
        HeldWork held;
        bool followedUp = false;
        QVERIFY(reading->start(held.work(), [&followedUp] { followedUp = true; }));
        std::thread releaser([&held] {
            QThread::msleep(100);
            held.release.release();
        });
        window.reset();
        releaser.join();
        QTest::qWait(50);
        QVERIFY(!followedUp);
        QVERIFY(!QApplication::overrideCursor());
    }
};

LEXOMAND_TEST(BackgroundWorkTest)
#include "tst_backgroundwork.moc"
