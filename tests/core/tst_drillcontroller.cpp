#include "core/drillcontroller.h"

#include "fakedrillview.h"
#include "testmain.h"
#include "widgettesting.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Phase = drillSession::Phase;

// Every draw 0: questions come in list order, and an empty answer is always teased.
const drillSession::Draw firstWaiting = [] { return 0.0; };

TestOptions practiceInOrder()
{
    TestOptions options;
    options.practice = true;
    options.allPairs = true;
    options.direction = Direction::Normal; // the first column is typed, the second shown
    return options;
}

// The pause after a right answer is over.
void pauseOver(DrillController& drill)
{
    QVERIFY(widgetTesting::timer(&drill, "tmrDelay")->isActive());
    widgetTesting::fireTimer(&drill, "tmrDelay");
}
} // namespace

class DrillControllerTest : public QObject
{
    Q_OBJECT

private slots:
    // A whole practice test of the vocabulary drill: a right answer waits for the pause, a wrong one is
    // corrected and comes back after the others, the end brings the score and then the review.
    void practiceTest()
    {
        FakeDrillView view;
        DrillController drill(view, drillSession::vocabularyDrill, firstWaiting);
        QSignalSpy booked(&drill, &DrillController::answerBooked);
        TestOptions options = practiceInOrder();
        options.capitalReminder = true;
        drill.setOptions(options);
        drill.openList(3);
        QCOMPARE(view.take(), QStringList{"phase ListOpen"});
        QVERIFY(drill.isListOpen() && !drill.isTestRunning());

        drill.startTest(QStringList{"der Hund", "die Katze", "das Pferd"},
                        QStringList{"dog", "cat", "horse"});
        QCOMPARE(view.take(), (QStringList{"phase Running", "question dog"}));
        QVERIFY(widgetTesting::timer(&drill, "tmrTimer")->isActive());
        QCOMPARE(view.clock, QStringLiteral("00:00"));
        QCOMPARE(view.stats.secondsPerWord, QStringLiteral("0"));

        QTest::qWait(30); // the learner thinks
        drill.submitAnswer(QStringLiteral(" der Hund "));
        QCOMPARE(view.take(), QStringList{"right"});
        QVERIFY(!drill.isAsking());
        drill.submitAnswer(QStringLiteral("der Hund")); // during the pause nothing is booked
        QCOMPARE(view.stats.correct, 1);
        pauseOver(drill);
        QCOMPARE(view.take(), QStringList{"question cat"});

        view.duringCorrection = [&] { QCOMPARE(drill.phase(), Phase::Correcting); };
        drill.submitAnswer(QStringLiteral("die katze"));
        // After a wrong answer the next question follows at once.
        QCOMPARE(view.take(), (QStringList{"phase Correcting", "wrong cat: die Katze", "phase Running",
                                           "question horse"}));
        QCOMPARE(view.stats.wrong, 1);
        QCOMPARE(view.stats.currentStreak, 0);

        drill.setElapsedSeconds(40);
        drill.submitAnswer(QStringLiteral("das Pferd"));
        pauseOver(drill);
        QCOMPARE(view.take(), (QStringList{"right", "question cat"}));
        drill.submitAnswer(QStringLiteral("die Katze"));
        // 3 right, 1 run of 2, no perfect bonus, 10 s an answer: 10 * (3 + 2 + 0 + 4 * 55 / 100).
        QCOMPARE(view.take(),
                 (QStringList{"right", "phase Over", "end 70", "review die Katze/cat", "phase ListOpen"}));
        QVERIFY(!widgetTesting::timer(&drill, "tmrTimer")->isActive());
        QVERIFY(!widgetTesting::timer(&drill, "tmrDelay")->isActive());
        QCOMPARE(view.stats.correct, 3);
        QCOMPARE(view.stats.longestStreak, 2);
        QCOMPARE(view.stats.secondsPerWord, QStringLiteral("10"));
        QCOMPARE(booked.size(), 4);
        const auto first = booked.at(0).at(0).value<BookedAnswer>();
        QCOMPARE(first.question, QStringLiteral("dog"));
        QVERIFY(first.right && !first.capitalSlip);
        QVERIFY(first.milliseconds >= 30);
        const auto slip = booked.at(1).at(0).value<BookedAnswer>();
        QCOMPARE(slip.question, QStringLiteral("cat"));
        QCOMPARE(slip.expected, QStringLiteral("die Katze"));
        QVERIFY(!slip.right && slip.capitalSlip); // wrong only in the noun's capital
        // The next test starts from nothing.
        QCOMPARE(drill.state().total, 0);
        QVERIFY(drill.state().missedAnswers.isEmpty());
    }

    // The Spelling Helper's test: the shown word is typed, the pause stays after a wrong answer, no score.
    void spellingTest()
    {
        FakeDrillView view;
        DrillController drill(view, drillSession::spellingDrill, firstWaiting);
        drill.setOptions(practiceInOrder());
        drill.openList(2);
        const QStringList words{"Baum", "Maus"};
        drill.startTest(words, words);
        drill.submitAnswer(QStringLiteral("Baum"));
        pauseOver(drill);
        view.take();
        drill.submitAnswer(QStringLiteral("Mouse"));
        QCOMPARE(view.take(), (QStringList{"phase Correcting", "wrong Maus: Maus", "phase Running"}));
        pauseOver(drill);
        drill.submitAnswer(QStringLiteral("Maus"));
        QCOMPARE(view.take(), (QStringList{"question Maus", "right", "phase Over", "end", "review Maus/Maus",
                                           "phase ListOpen"}));
        QVERIFY(!view.score);
    }

    // The learner ends a test: the review, the list stays open; ending when no test runs does nothing.
    void learnerEndsTheTest()
    {
        FakeDrillView view;
        DrillController drill(view, drillSession::vocabularyDrill, firstWaiting);
        drill.setOptions(practiceInOrder());
        drill.openList(2);
        drill.startTest(QStringList{"eins", "zwei"}, QStringList{"one", "two"});
        drill.submitAnswer(QString());
        view.take();
        drill.endTest();
        QCOMPARE(view.take(), (QStringList{"review eins/one", "phase ListOpen"}));
        QVERIFY(!view.score);
        drill.endTest();
        QVERIFY(view.take().isEmpty());
        drill.unloadList();
        QCOMPARE(view.take(), QStringList{"phase NoList"});
        QVERIFY(!drill.isListOpen());
        QCOMPARE(drill.state().pairCount, 0);
    }
};

LEXOMAND_TEST(DrillControllerTest)
#include "tst_drillcontroller.moc"
