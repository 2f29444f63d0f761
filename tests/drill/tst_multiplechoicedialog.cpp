/*
 * Plays the multiple-choice drill the way a learner would, by keys, by clicks and through its
 * focused control, and checks the choices, the counters, the spoken text and what is saved at the
 * end. A test writes a small list into the fixture's folder, opens the drill on it and works out
 * the right choice from the pairs or from the controller's state. Choices are drawn at random, so
 * the tests either seed the generator or compute what to expect from what is on screen. The pause
 * after a right answer is ended by firing its timer, which must happen before the next question
 * can be answered.
 */
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "core/germanwords.h"
#include "core/listfiles.h"
#include "core/random.h"
#include "drill/missedwordsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "memory/memoryservice.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;
using widgetTesting::labelText;

namespace {
using Pairs = QList<std::pair<QString, QString>>;

// Answer (German) first, question (English) second, as in the files.
Pairs animals()
{
    // Five pairs, one more than the four choices need, with no text repeated on either side. The
    // German entries are nouns with their articles, which the mixed-direction test uses to tell
    // the two sides apart.
    return {{"der Hund", "dog"},
            {"die Katze", "cat"},
            {"das Pferd", "horse"},
            {"die Kuh", "cow"},
            {"der Vogel", "bird"}};
}

// The fixed file name matters: the drill's window title is expected to show 'Tiere'. A second call
// for the same folder writes to the same path.
QString writeList(const QString& folder, const Pairs& pairs)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Tiere.txt"));
    QStringList answers;
    QStringList questions;
    for (const auto& [answer, question] : pairs) {
        answers << answer;
        questions << question;
    }
    listFiles::writeDoubleList(path, answers, questions);
    return path;
}

// Asks all pairs in random order, so the tests differ only in the direction they pass.
TestOptions inDirection(Direction direction)
{
    TestOptions options;
    options.random = true;
    options.allPairs = true;
    options.direction = direction;
    return options;
}

// The text due for the question on screen, looked up in the list in the drill's direction.
QString dueFor(const QString& question, const Pairs& pairs, Direction direction)
{
    // The first match wins, so the text on the asked side has to be unique in the list. With the
    // animals, "dog" gives "der Hund" in Normal and "der Hund" gives "dog" in Reverse.
    for (const auto& [answer, shown] : pairs) {
        if (direction == Direction::Normal && shown == question)
            return answer;
        if (direction == Direction::Reverse && answer == question)
            return shown;
    }
    // Nothing matched, or the direction was neither Normal nor Reverse. The whole-drill test
    // checks for this empty result before it uses the text.
    return {};
}

// A key pressed where the learner's keys go: the control with the focus, or the window.
void press(QWidget* window, int key)
{
    // The focus moves as the drill goes on, so the target is looked up anew for each key.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key));
}

Qt::Key keyOf(int index)
{
    // The digit keys have consecutive codes in Qt, so index 0 gives Key_1 and index 3 gives Key_4.
    return Qt::Key(Qt::Key_1 + index);
}

// Reads the accessible description of the focused control, the text the drill puts there for a
// screen reader. It is empty when no control has the focus.
QString announced(QWidget* window)
{
    return window->focusWidget() ? window->focusWidget()->accessibleDescription() : QString();
}
} // namespace

// The first test needs AppFixture for its main window and its memory service. The others make do
// with DialogFixture's owner, folder and queued replies.
class MultipleChoiceDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Fails a test or a data row that leaves something in ModalHelper to cancel, so it cannot
    // spill over into the next one.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // A whole drill by keys in each direction: four different choices drawn from the side asked for, one of
    // them right; a wrong key shows the right answer, which the learner then picks, and the pair comes back;
    // the summary, every answer in the memory, and the missed pair saved as a list that reads back.
    void wholeDrillByKeys_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addRow("normal") << Direction::Normal;
        QTest::addRow("reverse") << Direction::Reverse;
    }

    void wholeDrillByKeys()
    {
        QFETCH(Direction, direction);
        AppFixture app;
        QVERIFY(app.start());
        const Pairs pairs = animals();
        const QString path = writeList(app.workFolder(), pairs);
        // The texts that may appear as choices: the German entries in Normal, the English ones in
        // Reverse. A choice from the wrong side fails in the loop below.
        QSet<QString> side;
        for (const auto& [answer, question] : pairs)
            side.insert(direction == Direction::Normal ? answer : question);
        // Lets work from the start-up finish before the spy is attached, so that it counts only
        // this drill's answers.
        app.memory()->waitUntilIdle();
        QSignalSpy recorded(app.memory(), &MemoryService::answerRecorded);
        // A fixed seed makes a failure repeatable. The checks do not depend on which questions or
        // choices it produces.
        seedRnd(11);
        // The drill deletes itself after it is closed. The QPointer turns null when that happens,
        // which is what the end of this test waits for.
        QPointer<MultipleChoiceDialog> drill =
            new MultipleChoiceDialog(app.main(), path, inDirection(direction), false, {});
        QVERIFY(drill->isReady());
        drill->show();
        QVERIFY(QTest::qWaitForWindowExposed(drill));
        QCOMPARE(drill->windowTitle(), QStringLiteral("Multiple Choice - 'Tiere'"));
        QCOMPARE(labelText(drill, "numWordsd"), QStringLiteral("5"));
        QVERIFY(widgetTesting::timer(drill, "tmrTimer")->isActive());

        QStringList asked;
        QString missed;
        // Six rounds: five pairs, plus the one answered wrongly, which is asked a second time.
        for (int answers = 0; answers < 6; ++answers) {
            const QString question = find<QLabel>(drill, "lblQuestion")->text();
            const QString due = dueFor(question, pairs, direction);
            QVERIFY2(!due.isEmpty(), qPrintable(question));
            const QStringList choices = drill->choices();
            QCOMPARE(choices.size(), 4);
            // Putting the choices into a set drops duplicates, so a size of four proves that all
            // four differ.
            QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
            for (int i = 0; i < 4; ++i) {
                QVERIFY2(side.contains(choices.at(i)), qPrintable(choices.at(i)));
                const auto* button =
                    find<QPushButton>(drill, qPrintable(QStringLiteral("btnChoice%1").arg(i + 1)));
                // The ampersand makes the digit the button's keyboard mnemonic. The accessible
                // name below leaves it out, so that it is not read aloud.
                QCOMPARE(button->text(), QStringLiteral("&%1  %2").arg(i + 1).arg(choices.at(i)));
                QCOMPARE(button->accessibleName(), QStringLiteral("%1: %2").arg(i + 1).arg(choices.at(i)));
            }
            // The position of the right answer, counted from 0. It is -1 if the answer is not
            // among the choices, which the next line catches.
            const int right = int(choices.indexOf(due));
            QVERIFY(right >= 0);
            // A screen reader hears the question and its choices on the focused control.
            QVERIFY(announced(drill).startsWith(question + QStringLiteral(", 1: ") + choices.at(0)));
            asked.append(question);
            // True only in the first round, as missed is filled there and not cleared. So exactly
            // one question gets a wrong answer, whichever comes first.
            if (missed.isEmpty()) {
                missed = question;
                // Takes the place after the right one, wrapping round at the end. With the right
                // answer at index 3 this is index 0, key 1; the second wrong key below is then
                // index 1, key 2.
                press(drill, keyOf((right + 1) % 4));
                QVERIFY(find<QLabel>(drill, "imgWrong")->isVisible());
                QCOMPARE(find<QLabel>(drill, "lblQuestion")->text(), question + QStringLiteral(" = ") + due);
                QCOMPARE(announced(drill), QStringLiteral("Wrong: %1: %2").arg(right + 1).arg(due));
                QCOMPARE(labelText(drill, "txtWrong"), QStringLiteral("1"));
                press(drill, keyOf((right + 2) % 4)); // still wrong: nothing moves or counts
                QCOMPARE(labelText(drill, "txtWrong"), QStringLiteral("1"));
                QCOMPARE(drill->choices(), choices);
                // Picking the shown answer only confirms the correction: the wrong mark goes, but
                // the pair is not counted as correct. No timer is fired here, unlike after a right
                // answer.
                press(drill, keyOf(right));
                QVERIFY(!find<QLabel>(drill, "imgWrong")->isVisible());
                QCOMPARE(labelText(drill, "txtCorrect"), QStringLiteral("0"));
            } else {
                press(drill, keyOf(right));
                // The sixth answer ends the drill, so there is no pause to end and the summary is
                // checked instead.
                if (answers == 5)
                    break;
                QVERIFY(find<QLabel>(drill, "imgRight")->isVisible());
                QCOMPARE(announced(drill), QStringLiteral("Correct"));
                press(drill, keyOf(right)); // during the pause a key books nothing
                // Ends the pause at once instead of waiting for it in real time.
                widgetTesting::fireTimer(drill, "tmrDelay");
            }
        }
        QCOMPARE(asked.count(missed), 2);
        QVERIFY(find<QLabel>(drill, "lblSummary")->isVisible());
        QCOMPARE(find<QLabel>(drill, "lblSummary")->text(),
                 QStringLiteral("All pairs answered. Right at the first try: 4 of 5\nWrong Words: 1"));
        // Four pairs were right at the first try and the missed one when it came back, which makes
        // 5 here while the summary speaks of 4 of 5.
        QCOMPARE(labelText(drill, "txtCorrect"), QStringLiteral("5"));
        QVERIFY(!find<QPushButton>(drill, "btnChoice1")->isVisible());
        app.memory()->waitUntilIdle();
        // Five right answers and one wrong one. The second wrong key, the key that confirmed the
        // correction and the keys pressed during the pauses recorded nothing, or the number would
        // be higher.
        QCOMPARE(recorded.size(), 6);

        const QString saved = app.workFolder() + QStringLiteral("/Fehler.txt");
        app.dialogs().choose(saved);
        app.boxes().expect(MsgResult::Ok);
        // The handler and both replies are set up before btnMissed is clicked, because the review
        // is modal: the click returns only after the handler has saved and closed it. The file can
        // therefore be read right below.
        ModalHelper::onNextModal([](QWidget* modal) {
            auto* review = qobject_cast<MissedWordsDialog*>(modal);
            QVERIFY(review);
            QTest::mouseClick(find<QPushButton>(review, "btnSave"), Qt::LeftButton);
            review->close();
        });
        QTest::mouseClick(find<QPushButton>(drill, "btnMissed"), Qt::LeftButton);
        const listFiles::PairList list = listFiles::readDoubleList(saved, listFiles::FieldMode::Text);
        QCOMPARE(list.status, listFiles::ReadStatus::Ok);
        // The review lists the pair as it was asked: the text due first.
        QCOMPARE(list.answers, QStringList{dueFor(missed, pairs, direction)});
        // The pair is saved as it was asked, so after a Reverse drill the German text is the
        // question.
        QCOMPARE(list.questions, QStringList{missed});

        QTest::keyClick(drill, Qt::Key_Escape);
        // Deletion may follow only after control is back in the event loop, so this polls instead
        // of checking once.
        QTRY_VERIFY(!drill);
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // Each of the keys 1 to 4, and each button clicked, answers with the choice at its place.
    void keysAndClicksChoose_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("click");
        for (int place = 0; place < 4; ++place) {
            // Rows are named by the key, 1 to 4, but hold the index from 0 to 3. Four places, each
            // by key and by click, give eight rows.
            QTest::addRow("key %d", place + 1) << place << false;
            QTest::addRow("click %d", place + 1) << place << true;
        }
    }

    void keysAndClicksChoose()
    {
        QFETCH(int, place);
        QFETCH(bool, click);
        DialogFixture fixture;
        const Pairs pairs = animals();
        MultipleChoiceDialog drill(fixture.owner(), writeList(fixture.workFolder(), pairs),
                                   inDirection(Direction::Normal), false, {});
        QVERIFY(drill.isReady());
        const QString due = dueFor(find<QLabel>(&drill, "lblQuestion")->text(), pairs, Direction::Normal);
        // Nothing is seeded here, so the right answer may be at any place. The test works out
        // whether this place is right and expects one count in the matching label and zero in the
        // other.
        const bool right = drill.choices().at(place) == due;
        if (click)
            QTest::mouseClick(
                find<QPushButton>(&drill, qPrintable(QStringLiteral("btnChoice%1").arg(place + 1))),
                Qt::LeftButton);
        else
            QTest::keyClick(&drill, keyOf(place));
        QCOMPARE(labelText(&drill, "txtCorrect"), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(labelText(&drill, "txtWrong"), right ? QStringLiteral("0") : QStringLiteral("1"));
        // Keys beyond the choices, and a choice key with Ctrl, answer nothing.
        const int before = drill.controller().state().total;
        // The total is compared with its value from just before, as the answer given above has
        // already been counted.
        QTest::keyClick(&drill, Qt::Key_5);
        QTest::keyClick(&drill, keyOf(place), Qt::ControlModifier);
        QCOMPARE(drill.controller().state().total, before);
    }

    // A list the drill cannot use says why in a box, and the drill does not start.
    void listThatCannotBeDrilled_data()
    {
        // The message decides what a row expects: with a text the box must show it and the drill
        // must not start, and without one the drill must start with no box.
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("message");
        const QString tooFew = QStringLiteral("This list holds fewer than four different answers: a "
                                              "multiple-choice drill needs at least four.");
        QTest::addRow("three pairs") << Pairs{{"der Hund", "dog"},
                                              {"die Katze", "cat"},
                                              {"das Pferd", "horse"}}
                                     << Direction::Normal << tooFew;
        // Four pairs, but only three different texts on the side asked for.
        const Pairs sameAnswer{
            {"der Hund", "dog"}, {"der Hund", "hound"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};
        // Asked for German, the list offers only "der Hund", "die Katze" and "das Pferd", since
        // the first two pairs share an answer.
        QTest::addRow("three answers") << sameAnswer << Direction::Normal << tooFew;
        // The same list asked the other way offers "dog", "hound", "cat" and "horse". That is just
        // enough, so the limit depends on the direction and not on the number of pairs.
        QTest::addRow("four answers on the other side") << sameAnswer << Direction::Reverse << QString();
        QTest::addRow("no list") << Pairs{} << Direction::Normal << QStringLiteral("No list open");
    }

    void listThatCannotBeDrilled()
    {
        QFETCH(Pairs, pairs);
        QFETCH(Direction, direction);
        QFETCH(QString, message);
        DialogFixture fixture;
        // No pairs stands for no open list: no file is written and the drill gets an empty path.
        const QString path = pairs.isEmpty() ? QString() : writeList(fixture.workFolder(), pairs);
        // The box appears while the dialog is being constructed, so its reply has to be queued
        // before that.
        if (!message.isEmpty())
            fixture.boxes().expect(MsgResult::Ok);
        MultipleChoiceDialog drill(fixture.owner(), path, inDirection(direction), false, {});
        QCOMPARE(drill.isReady(), message.isEmpty());
        QCOMPARE(widgetTesting::timer(&drill, "tmrTimer")->isActive(), message.isEmpty());
        if (message.isEmpty())
            return;
        QCOMPARE(fixture.boxes().calls().size(), 1);
        QCOMPARE(fixture.boxes().lastCall().text, message);
        // The dialog object still exists after the refusal, so a choice key must be ignored and
        // not counted as an answer.
        QTest::keyClick(&drill, Qt::Key_1);
        QCOMPARE(drill.controller().state().total, 0);
    }

    void missingFileSaysSo()
    {
        DialogFixture fixture;
        fixture.boxes().expect(MsgResult::Ok);
        MultipleChoiceDialog drill(fixture.owner(), fixture.workFolder() + QStringLiteral("/Weg.txt"),
                                   inDirection(Direction::Normal), false, {});
        QVERIFY(!drill.isReady());
        // The message names the file without its folder.
        QCOMPARE(fixture.boxes().lastCall().text, QStringLiteral("File not found: 'Weg.txt'"));
        QCOMPARE(fixture.boxes().lastCall().icon, MsgIcon::Error);
    }

    // A question the list asks twice has two right answers: neither is ever offered as the other's wrong
    // choice.
    void anotherAnswerOfTheSameQuestionIsNoWrongChoice()
    {
        DialogFixture fixture;
        // Six different answers. For "bank" one of them is barred, which leaves the right answer
        // and four others to draw three from, so four choices are still possible.
        const Pairs pairs{{"die Bank", "bank"}, {"das Ufer", "bank"},   {"der Hund", "dog"},
                          {"die Katze", "cat"}, {"das Pferd", "horse"}, {"die Kuh", "cow"}};
        const QString path = writeList(fixture.workFolder(), pairs);
        // A single draw could leave out the other answer by luck. Twenty seeds vary the draws,
        // which makes a missing rule likely to show.
        for (int seed = 1; seed <= 20; ++seed) {
            seedRnd(seed);
            MultipleChoiceDialog drill(fixture.owner(), path, inDirection(Direction::Normal), false, {});
            // Each question is answered correctly, so no pair comes back and the number of rounds
            // equals the number of pairs.
            for (int asked = 0; asked < int(pairs.size()); ++asked) {
                const DrillState& state = drill.controller().state();
                if (state.question == QLatin1String("bank")) {
                    // The question alone cannot tell which of the two pairs is being asked, so the
                    // answer due is taken from the controller's state.
                    const QString other = state.answer == QLatin1String("die Bank")
                                              ? QStringLiteral("das Ufer")
                                              : QStringLiteral("die Bank");
                    QVERIFY2(!drill.choices().contains(other), qPrintable(drill.choices().join(", ")));
                }
                QCOMPARE(drill.choices().size(), 4);
                drill.choose(int(drill.choices().indexOf(state.answer)));
                // After the last question there is no pause to end, so the timer is fired only
                // while it is running.
                if (widgetTesting::timer(&drill, "tmrDelay")->isActive())
                    widgetTesting::fireTimer(&drill, "tmrDelay");
            }
        }
    }

    // Asked both ways at random, each question's choices are of its answer's side: German nouns with their
    // articles for a German answer, English words for an English one.
    void mixedDirectionChoosesFromTheAnswersSide()
    {
        DialogFixture fixture;
        const QString path = writeList(fixture.workFolder(), animals());
        // Five questions could by chance all go the same way. The seed has to be one that gives
        // both directions, as the last check of this test demands, so a change in how the drill
        // draws may call for another seed.
        seedRnd(3);
        MultipleChoiceDialog drill(fixture.owner(), path, inDirection(Direction::Mixed), false, {});
        QSet<bool> sides;
        for (int asked = 0; asked < int(animals().size()); ++asked) {
            const DrillState& state = drill.controller().state();
            // The side is read off the answer itself: "der Hund" counts as a German noun, "dog"
            // does not. The choices must then give the same result as the answer.
            const bool german = germanWords::isNoun(state.answer);
            sides.insert(german);
            for (const QString& choice : drill.choices())
                QVERIFY2(germanWords::isNoun(choice) == german, qPrintable(drill.choices().join(", ")));
            drill.choose(int(drill.choices().indexOf(state.answer)));
            if (widgetTesting::timer(&drill, "tmrDelay")->isActive())
                widgetTesting::fireTimer(&drill, "tmrDelay");
        }
        QCOMPARE(sides.size(), 2); // both directions were asked
    }

    // The question can take the focus, so a screen reader's user can hear it again; every control has a name.
    void questionTakesTheFocus()
    {
        DialogFixture fixture;
        MultipleChoiceDialog drill(fixture.owner(), writeList(fixture.workFolder(), animals()),
                                   inDirection(Direction::Normal), false, {});
        drill.show();
        // Focus is only dependable once the window is really on the screen, so the test waits for
        // that before setting it.
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        auto* question = find<QLabel>(&drill, "lblQuestion");
        // Labels do not take the focus by default, so the drill has to allow it. Tab focus is what
        // lets the learner get back to the question by keyboard.
        QVERIFY(question->focusPolicy() & Qt::TabFocus);
        question->setFocus();
        QCOMPARE(drill.focusWidget(), question);
        // A key pressed there still answers.
        QTest::keyClick(question, Qt::Key_1);
        // The total counts right and wrong answers alike, so it does not matter whether choice 1
        // was the right one.
        QCOMPARE(drill.controller().state().total, 1);
    }
};

LEXOMAND_TEST(MultipleChoiceDialogTest)
#include "tst_multiplechoicedialog.moc"
