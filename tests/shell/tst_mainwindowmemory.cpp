#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "appfixture.h"
#include "core/listfiles.h"
#include "memory/memoryservice.h"
#include "modalwatcher.h"
#include "tempsettings.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;
using widgetTesting::labelText;

namespace {
const QList<std::pair<QString, QString>> animals{
    {"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}, {"die Maus", "mouse"}};

// Asked in list order, every pair, the first column typed; a wrong pair comes back.
TestOptions inOrder()
{
    TestOptions options;
    options.practice = true;
    options.allPairs = true;
    options.direction = Direction::Normal;
    return options;
}

// Closes the correction window without typing, names a new high score, and closes the rest.
void closeEverything(QWidget* modal)
{
    if (modal->objectName() == QLatin1String("frmScoreName")) {
        modal->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Tester"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return;
    }
    modal->close();
}

void answer(MainWindow* w, const QString& text)
{
    find<QLineEdit>(w, "guess")->setText(text);
    QTest::keyClick(find<QLineEdit>(w, "guess"), Qt::Key_Return);
    if (widgetTesting::timer(w, "tmrDelay")->isActive())
        widgetTesting::fireTimer(w, "tmrDelay");
}

// The questions a test asks, in order, answered from the list (wrongly for those in `wrong`).
QStringList drillThrough(MainWindow* w, const QStringList& wrong = {})
{
    QStringList asked;
    QStringList missed = wrong;
    while (w->isTestRunning()) {
        const QString question = find<QLabel>(w, "engDisplay")->text();
        asked.append(question);
        QString right;
        for (const auto& [german, english] : animals)
            if (english == question)
                right = german;
        answer(w, missed.removeOne(question) ? QStringLiteral("falsch") : right);
        // A window that stays open stops the drill: the caller's comparison then fails.
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000))
            break;
    }
    return asked;
}

// Review Due Words, once the memory has chosen the pairs.
void reviewDue(AppFixture& app, MainWindow* w)
{
    find<QAction>(w, "mnuReviewDue")->trigger();
    app.memory()->waitUntilIdle();
}

struct Clock
{
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(12, 0));
    Clock()
    {
        MemoryService::setClock([this] { return now; });
    }
    ~Clock() { MemoryService::setClock({}); }
    void daysLater(int days) { now = now.addDays(days); }
};
} // namespace

class MainWindowMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // A learner drills a new list today and comes back on later days: Review Due Words asks exactly the
    // pairs the schedule makes due (a wrong pair tomorrow, right ones three days on), the one remembered
    // least first, and says when nothing is due.
    void reviewAsksWhatTheScheduleMakesDue()
    {
        Clock clock;
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = app.openList(animals, inOrder());
        QVERIFY(w && app.memory());
        app.memory()->waitUntilIdle();
        QCOMPARE(labelText(w, "lblDue"), QStringLiteral("0"));

        // Day 0: nothing is due, so the review brings the new pairs in list order.
        reviewDue(app, w);
        QVERIFY(w->isTestRunning());
        QCOMPARE(drillThrough(w, {"cat"}), (QStringList{"dog", "cat", "horse", "mouse", "cat"}));
        QCOMPARE(w->testOptions().random, inOrder().random); // the learner's options are back

        app.boxes().expect(MsgResult::Ok);
        reviewDue(app, w);
        QVERIFY(!w->isTestRunning());
        const QString tomorrow = QLocale().toString(QDate(2026, 12, 2), QLocale::ShortFormat);
        QCOMPARE(app.boxes().lastCall().text,
                 QStringLiteral("Nothing is due today. Next review: %1. New words left: 0.").arg(tomorrow));

        // Day 1: the pair missed (Again: due the next day); the repeat of the same day did not count.
        clock.daysLater(1);
        reviewDue(app, w);
        QCOMPARE(drillThrough(w), QStringList{"cat"});
        // Day 2: nothing; day 3: every pair, the one with the lowest chance of recall first. The pairs
        // right on day 0 (stability 3.173) are at 90%; cat, right on day 1 after a lapse (stability 2.27),
        // is at 91% after two days.
        clock.daysLater(1);
        app.boxes().expect(MsgResult::Ok);
        reviewDue(app, w);
        QVERIFY(!w->isTestRunning());
        clock.daysLater(1);
        w->openList(w->listPath()); // the due count follows the list's opening and a test's end
        app.memory()->waitUntilIdle();
        QCOMPARE(labelText(w, "lblDue"), QStringLiteral("4"));
        reviewDue(app, w);
        const QStringList asked = drillThrough(w);
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked.last(), QStringLiteral("cat"));
        app.memory()->waitUntilIdle();
        QCOMPARE(labelText(w, "lblDue"), QStringLiteral("0"));

        // Progress shows today's answers and the forecast.
        find<QAction>(w, "mnuProgress")->trigger();
        app.memory()->waitUntilIdle();
        auto* progress = w->findChild<QDialog*>(QStringLiteral("frmProgress"));
        QVERIFY(progress && progress->isVisible());
        // Over the four days: 5 answers on day 0 (one wrong), 1 on day 1, 4 today.
        const QString reviews =
            progress->findChild<QWidget*>(QStringLiteral("chartReviews"))->accessibleDescription();
        QVERIFY2(reviews.startsWith(QStringLiteral("10 answers")), qPrintable(reviews));
        QVERIFY2(reviews.contains(QStringLiteral("Today 4 right and 0 wrong")), qPrintable(reviews));
        progress->close();
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // A number is asked in its usual form ("007" as 7): the memory finds its pair the same way.
    void aNumberPairIsFoundAgain()
    {
        Clock clock;
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = app.openList({{"007", "seven"}, {"der Hund", "dog"}}, inOrder());
        QVERIFY(w);
        reviewDue(app, w);
        QCOMPARE(find<QLabel>(w, "engDisplay")->text(), QStringLiteral("seven"));
        answer(w, QStringLiteral("7"));
        answer(w, QStringLiteral("der Hund"));
        QTRY_VERIFY(!w->isTestRunning());
        app.boxes().expect(MsgResult::Ok);
        reviewDue(app, w);
        QVERIFY(!w->isTestRunning()); // nothing due and nothing new
        QVERIFY(app.boxes().lastCall().text.endsWith(QStringLiteral("New words left: 0.")));
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // Asked both ways at random, a pair is due the way it was missed: the review gets it turned so, once.
    void aMixedReviewTurnsEachPairTheWayItIsDue()
    {
        Clock clock;
        TempSettings settings; // "Remember my answers" as it comes
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("Tiere.txt"));
        QVERIFY(listFiles::writeDoubleList(list, {"der Hund", "die Katze"}, {"dog", "cat"}).ok);
        MemoryService memory(folder.filePath(QStringLiteral("memory.sqlite")));
        // Day 0: "dog" asked the usual way and "die Katze" the other way, both missed.
        memory.record(memoryItem::Kind::Pair, memoryItem::Drill::Vocabulary, "dog", "der Hund", {});
        memory.record(memoryItem::Kind::Pair, memoryItem::Drill::Vocabulary, "die Katze", "cat", {});
        clock.daysLater(1);
        QSignalSpy ready(&memory, &MemoryService::listReviewReady);
        memory.requestListReview(list, Direction::Mixed);
        memory.waitUntilIdle();
        QCOMPARE(ready.size(), 1);
        const auto review = ready.at(0).at(1).value<ListReview>();
        QCOMPARE(review.due, 2);
        QCOMPARE(review.firstColumn, (QStringList{"der Hund", "cat"}));
        QCOMPARE(review.secondColumn, (QStringList{"dog", "die Katze"}));
    }

    // The article drill and the Spelling Helper record their answers as items of their own kinds.
    void everyDrillFeedsTheMemory()
    {
        Clock clock;
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = app.openList(animals, inOrder());
        QVERIFY(w);
        app.memory()->waitUntilIdle();
        QSignalSpy recorded(app.memory(), &MemoryService::answerRecorded);

        find<QAction>(w, "mnuArticleDrill")->trigger();
        auto* articles = w->parentWidget()->findChild<QDialog*>(QStringLiteral("frmArticleDrill"));
        QVERIFY(articles);
        QTest::keyClick(articles, Qt::Key_D);
        app.memory()->waitUntilIdle();
        QCOMPARE(recorded.size(), 1);
        articles->close();

        w->openList(app.writeFile(QStringLiteral("Wörter.txt"), "Lexomand-Single#\r\nHaus\r\n"));
        SpellingWindow* spelling = app.spellingHelper();
        QTRY_VERIFY(spelling->isListOpen());
        find<QAction>(spelling, "mnuStart")->trigger();
        find<QLineEdit>(spelling, "guess")->setText(QStringLiteral("Haus"));
        QTest::keyClick(find<QLineEdit>(spelling, "guess"), Qt::Key_Return);
        app.memory()->waitUntilIdle();
        QCOMPARE(recorded.size(), 2);

        // Neither is a pair of the list: all items hold both, the list's figures neither.
        QSignalSpy figures(app.memory(), &MemoryService::progressReady);
        app.memory()->requestProgress(app.writeList(QStringLiteral("Tiere.txt"), animals), Direction::Normal);
        app.memory()->waitUntilIdle();
        QCOMPARE(figures.size(), 1);
        const auto ofList = figures.at(0).at(0).value<std::optional<memory::Progress>>();
        const auto all = figures.at(0).at(1).value<memory::Progress>();
        QVERIFY(ofList);
        QCOMPARE(ofList->fresh, 4);
        QCOMPARE(all.learning + all.known, 2);
        QCOMPARE(all.lastDays.back().right + all.lastDays.back().wrong, 2);
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // The other direction's pairs are other items; forgetting the list makes every pair new again; with
    // "Remember my answers" off nothing is kept.
    void forgettingAndNotRemembering()
    {
        Clock clock;
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        MainWindow* w = app.openList(animals, inOrder());
        QVERIFY(w);
        reviewDue(app, w);
        drillThrough(w);
        app.memory()->waitUntilIdle();

        app.boxes().expect(MsgResult::Yes); // forget?
        app.boxes().expect(MsgResult::Ok);  // how many
        find<QAction>(w, "mnuForgetList")->trigger();
        app.memory()->waitUntilIdle();
        QCOMPARE(app.boxes().lastCall().text, QStringLiteral("4 words forgotten."));
        reviewDue(app, w);
        QCOMPARE(drillThrough(w).size(), 4); // new again

        memoryOptions::Options off = app.memory()->options();
        off.remember = false;
        app.memory()->setOptions(off);
        QCOMPARE(AppFixture::storedSetting(QStringLiteral("RememberAnswers")), QStringLiteral("False"));
        QSignalSpy recorded(app.memory(), &MemoryService::answerRecorded);
        find<QAction>(w, "mnuStart")->trigger();
        drillThrough(w);
        app.memory()->waitUntilIdle();
        QCOMPARE(recorded.size(), 0);
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // A memory that cannot be kept leaves the drill as it was and is told once, naming the file and why.
    void aMemoryThatCannotBeKeptIsToldOnce()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        // The data folder is a file: no folder can be made in it.
        QFile blocker(QDir(app.dataFolder()).filePath(QStringLiteral("lexomand")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        app.boxes().expect(MsgResult::Ok);
        MainWindow* w = app.openList(animals, inOrder());
        QVERIFY(w);
        app.memory()->waitUntilIdle();
        find<QAction>(w, "mnuStart")->trigger();
        QCOMPARE(drillThrough(w, {"dog"}).size(), 5);
        app.memory()->waitUntilIdle();
        QCOMPARE(app.boxes().calls().size(), 1);
        QVERIFY(app.boxes().lastCall().text.contains(app.memory()->path()));
        QCOMPARE(labelText(w, "lblDue"), QString());
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // A damaged file is moved aside only after the learner agrees, and a new memory begins.
    void aDamagedFileIsMovedAsideWhenTheLearnerAgrees()
    {
        AppFixture app;
        ModalWatcher watcher(closeEverything);
        const QString folder = QDir(app.dataFolder()).filePath(QStringLiteral("lexomand"));
        QVERIFY(QDir().mkpath(folder));
        QFile damaged(QDir(folder).filePath(QStringLiteral("memory.sqlite")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();
        app.boxes().expect(MsgResult::Yes);
        MainWindow* w = app.openList(animals, inOrder());
        QVERIFY(w);
        app.memory()->waitUntilIdle();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().lastCall().buttons, MsgButtons::YesNo);
        app.memory()->waitUntilIdle();
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("memory.sqlite.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        reviewDue(app, w);
        QCOMPARE(drillThrough(w).size(), 4);
        QVERIFY(app.boxes().verifyNoUnexpected());
    }
};

LEXOMAND_TEST(MainWindowMemoryTest)
#include "tst_mainwindowmemory.moc"
