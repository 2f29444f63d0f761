#include "core/drillcontroller.h"
#include "core/textlist.h"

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

// Answers a running test to its end, the first question wrongly (it comes back after the others), and gives
// each question asked with 1 when it came from the list's first column.
QStringList questionsAsked(DrillController& drill)
{
    QStringList asked;
    bool first = true;
    while (drill.isTestRunning() && asked.size() < 10) {
        const DrillState& state = drill.state();
        asked << state.question +
                     (state.questionFromFirstColumn ? QStringLiteral(" 1") : QStringLiteral(" 0"));
        drill.submitAnswer(std::exchange(first, false) ? QStringLiteral("x") : state.answer);
        if (widgetTesting::timer(&drill, "tmrDelay")->isActive())
            widgetTesting::fireTimer(&drill, "tmrDelay");
    }
    return asked;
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

    // Which column the question on screen comes from (a window reads it with that column's voice), for every
    // direction, each pair of a Mixed test on its own, and after a missed pair has moved behind the others.
    void questionColumn_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QList<double>>("draws"); // one a pair in a Mixed test: below one half turns it
        QTest::addColumn<bool>("blocks");         // the columns as TextLists, as a long list is drilled
        QTest::addColumn<QStringList>("asked");   // each question with 1 when it is from the first column

        const QStringList normal{"dog 0", "cat 0", "horse 0", "dog 0"};
        const QStringList reverse{"der Hund 1", "die Katze 1", "das Pferd 1", "der Hund 1"};
        const QStringList mixed{"der Hund 1", "cat 0", "das Pferd 1", "der Hund 1"};
        QTest::newRow("normal") << Direction::Normal << QList<double>{} << false << normal;
        QTest::newRow("reverse") << Direction::Reverse << QList<double>{} << false << reverse;
        QTest::newRow("reverse_blocks") << Direction::Reverse << QList<double>{} << true << reverse;
        QTest::newRow("mixed") << Direction::Mixed << QList<double>{0.2, 0.8, 0.2} << false << mixed;
        QTest::newRow("mixed_blocks") << Direction::Mixed << QList<double>{0.2, 0.8, 0.2} << true << mixed;
    }

    void questionColumn()
    {
        QFETCH(Direction, direction);
        QFETCH(QList<double>, draws);
        QFETCH(bool, blocks);
        QFETCH(QStringList, asked);
        FakeDrillView view;
        qsizetype drawn = 0;
        DrillController drill(view, drillSession::vocabularyDrill,
                              [&] { return drawn < draws.size() ? draws.at(drawn++) : 0.9; });
        TestOptions options = practiceInOrder();
        options.direction = direction;
        drill.setOptions(options);
        drill.openList(3);
        const QStringList first{"der Hund", "die Katze", "das Pferd"};
        const QStringList second{"dog", "cat", "horse"};
        if (blocks)
            drill.startTest(TextList(first), TextList(second));
        else
            drill.startTest(first, second);
        QCOMPARE(questionsAsked(drill), asked);
    }

    // A review of due pairs comes with some pairs turned already, each the way it is due.
    void reviewedPairsKeepTheirColumn()
    {
        FakeDrillView view;
        DrillController drill(view, drillSession::vocabularyDrill, firstWaiting);
        drill.setOptions(practiceInOrder());
        drill.openList(3);
        drill.startTest(QStringList{"dog", "die Katze", "das Pferd"}, QStringList{"der Hund", "cat", "horse"},
                        std::vector<bool>{true, false, false});
        QCOMPARE(questionsAsked(drill), (QStringList{"der Hund 1", "cat 0", "horse 0", "der Hund 1"}));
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
