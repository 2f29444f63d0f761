/*
 * Plays the flash card drill from outside through keys, mouse clicks and timers fired by hand, and
 * checks what the window shows, what reaches the memory service and what comes up on closing. The
 * tests write their word list into the fixture's work folder, open the dialog on that path and
 * reach its controls by object name. A card goes through the same steps each time: question, turn,
 * grade, then a pause unless the grade was Again, then the next card. The pause is ended by firing
 * its timer, so the tests need not wait for it. Answers to modal windows and message boxes have to
 * be prepared before the step that opens them, because that step blocks.
 */
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "core/listfiles.h"
#include "core/memoryitem.h"
#include "dialogfixture.h"
#include "drill/flashcardsdialog.h"
#include "drill/missedwordsdialog.h"
#include "memory/memoryservice.h"
#include "modalhelper.h"
#include "testmain.h"
#include "widgets/accesskeys.h"
#include "textfit.h"
#include "widgettesting.h"

using widgetTesting::find;
using widgetTesting::labelText;

namespace {
using Pairs = QList<std::pair<QString, QString>>;

// Answer (German) first, question (English) second, as in the files.
const Pairs animals{{"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};

// The name is fixed: the title check expects 'Tiere' from it, and a second call with the same
// fixture writes to the same path.
QString writeList(const DialogFixture& fixture, const Pairs& pairs)
{
    // The file function takes two parallel lists, so answers[i] must belong to questions[i];
    // filling both in one loop keeps them in step.
    QStringList answers;
    QStringList questions;
    for (const auto& [answer, question] : pairs) {
        answers << answer;
        questions << question;
    }
    const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Tiere.txt"));
    listFiles::writeDoubleList(path, answers, questions);
    return path;
}

// Every pair, in list order.
TestOptions inOrder(Direction direction = Direction::Normal)
{
    // Fields not set here keep the defaults of TestOptions. With the animals list the tests rely
    // on the resulting order dog, cat, horse.
    TestOptions options;
    options.allPairs = true;
    options.direction = direction;
    return options;
}

// A key pressed where the learner's keys go: the control with the focus, or the window.
void press(FlashCardsDialog* cards, Qt::Key key)
{
    // focusWidget() gives the child that has the focus or would get it once the window is active,
    // so this does not depend on the window being active. It is looked up for each key, because
    // turning and grading can move the focus.
    QWidget* target = cards->focusWidget() ? cards->focusWidget() : cards;
    QTest::keyClick(target, key);
}

QString question(const FlashCardsDialog* cards)
{
    return labelText(cards, "lblQuestion");
}

// isVisible() is true only if the window itself is shown as well, so the result means something
// only after show().
bool answerShown(const FlashCardsDialog* cards)
{
    return find<QLabel>(cards, "lblAnswer")->isVisible();
}

// Treats the four grade buttons as one switch. Again sets the expected state and the other three
// must match it; a mixture, say Again enabled and Easy disabled, cannot be told in one bool, so it
// aborts the run.
bool gradesEnabled(const FlashCardsDialog* cards)
{
    const bool on = find<QPushButton>(cards, "btnAgain")->isEnabled();
    for (const char* name : {"btnHard", "btnGood", "btnEasy"})
        if (find<QPushButton>(cards, name)->isEnabled() != on)
            qFatal("grade buttons out of step");
    return on;
}

// The answers in the memory file, in the order given: prompt, answer, grade, right, milliseconds, drill.
QList<QVariantList> storedReviews(const QString& path)
{
    QList<QVariantList> rows;
    {
        // The connection and the query live in this inner block so that both are destroyed before
        // removeDatabase() below. Qt requires that no object still uses a connection when it is
        // removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        // If the file cannot be opened the list stays empty, and the caller notices by its check
        // of the number of rows.
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(
                QStringLiteral("SELECT i.prompt, i.answer, r.grade, r.right, r.ms, r.drill FROM reviews r "
                               "JOIN items i ON i.id = r.item ORDER BY r.id"));
            while (query.next())
                rows.append({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4),
                             query.value(5)});
        }
    }
    // Frees the connection name, so the function can be called again with the same one.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}
} // namespace

// Qt Test runs each private slot as a test, except cleanup() and the slots ending in _data, which
// supply the rows for the test of the same name.
class FlashCardsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row. A count other than 0 means something prepared with
    // ModalHelper was still waiting, and that fails the test.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // The whole drill by keys: grades do nothing before the turn, Space turns, 1-4 grade, Again brings the
    // card back after the others, every grade reaches the memory as given, and the summary counts them.
    void wholeDrillByKeys()
    {
        DialogFixture fixture;
        const QString memoryPath = QDir(fixture.workFolder()).filePath(QStringLiteral("memory.sqlite"));
        MemoryService memory(memoryPath);
        // The dialog is not handed the service, so it has to find it as the installed one; this
        // must therefore happen before the first card is graded.
        MemoryService::install(&memory);
        memory.start();
        // Connected before the first grade, since a spy records only the signals sent after it was
        // made.
        QSignalSpy recorded(&memory, &MemoryService::answerRecorded);
        // Receives one entry for each grade through the callback: false for Again, true for the
        // other three. The complete list is compared at the end of the drill.
        QList<bool> sounds;
        // Created with new because the window is expected to delete itself on closing; the
        // QPointer then turns null, which the last step of the test waits for.
        QPointer<FlashCardsDialog> cards =
            new FlashCardsDialog(fixture.owner(), writeList(fixture, animals), inOrder(), false,
                                 [&sounds](bool right) { sounds.append(right); });
        cards->show();
        QCOMPARE(cards->windowTitle(), QStringLiteral("Flash Cards - 'Tiere'"));
        QVERIFY(!cards->isModal());
        QCOMPARE(labelText(cards, "numWordsd"), QStringLiteral("3"));
        QVERIFY(widgetTesting::timer(cards, "tmrTimer")->isActive());

        QCOMPARE(question(cards), QStringLiteral("dog"));
        QVERIFY(cards->focusWidget());
        // A screen reader describes the control with the focus, so the question has to stand in
        // its accessible description and not just in the label.
        QCOMPARE(cards->focusWidget()->accessibleDescription(), QStringLiteral("dog"));
        QVERIFY(!answerShown(cards));
        QVERIFY(!gradesEnabled(cards));
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
            press(cards, key);
        QTest::mouseClick(find<QPushButton>(cards, "btnGood"), Qt::LeftButton);
        QCOMPARE(question(cards), QStringLiteral("dog"));
        // Joins the two counters so that one comparison covers both: "0" and "0" give "00".
        // Neither the four keys nor the click may have counted.
        QCOMPARE(labelText(cards, "txtCorrect") + labelText(cards, "txtWrong"), QStringLiteral("00"));

        // dog: Again, and the next card comes at once.
        QTest::qWait(400); // the time recorded is the time to the turn, not to the grade
        press(cards, Qt::Key_Space);
        QVERIFY(answerShown(cards));
        QCOMPARE(labelText(cards, "lblAnswer"), QStringLiteral("der Hund"));
        QVERIFY(gradesEnabled(cards));
        QVERIFY(!find<QPushButton>(cards, "btnTurn")->isEnabled());
        QCOMPARE(cards->focusWidget()->accessibleDescription(), QStringLiteral("der Hund"));
        // Lower bound for the time to the turn. The second wait of the same length puts the grade
        // at 800 ms or later, so a time taken at the wrong moment can be told from the right one.
        const qint64 turnedAt = 400;
        QTest::qWait(400);
        press(cards, Qt::Key_1);
        QCOMPARE(labelText(cards, "txtWrong"), QStringLiteral("1"));
        QCOMPARE(question(cards), QStringLiteral("cat"));
        QVERIFY(!answerShown(cards));
        // Again has no pause in which the result could be taken in, so the description of the new
        // card carries the last grade in front of the question.
        QCOMPARE(cards->focusWidget()->accessibleDescription(), QStringLiteral("Again. cat"));

        // cat: Hard, horse: Good; each waits for the pause, during which a key grades nothing.
        const QList<std::pair<Qt::Key, QString>> known{{Qt::Key_2, "horse"}, {Qt::Key_3, "dog"}};
        // Each entry holds the key to press and the question expected afterwards: Hard on cat
        // leads to horse, and Good on horse leads back to dog, which was put behind the others by
        // Again.
        for (const auto& [key, next] : known) {
            press(cards, Qt::Key_Space);
            press(cards, key);
            QVERIFY(widgetTesting::timer(cards, "tmrDelay")->isActive());
            QVERIFY(!gradesEnabled(cards));
            // These two keys fall into the pause. If they were accepted, the first would raise the
            // wrong count and the second would turn a card; the checks after the timer and after
            // the loop would show either.
            press(cards, Qt::Key_1);
            press(cards, Qt::Key_Space);
            widgetTesting::fireTimer(cards, "tmrDelay");
            QCOMPARE(question(cards), next);
            QVERIFY(!answerShown(cards));
        }
        // Hard and Good both count as correct, which gives 2. The wrong count is still 1 from dog,
        // so the two presses of 1 during the pauses were not booked. The one card remaining is
        // dog.
        QCOMPARE(labelText(cards, "txtCorrect"), QStringLiteral("2"));
        QCOMPARE(labelText(cards, "txtWrong"), QStringLiteral("1"));
        QCOMPARE(labelText(cards, "lblRemaining"), QStringLiteral("1"));

        // dog again, after the others: Easy ends the drill.
        press(cards, Qt::Key_Space);
        press(cards, Qt::Key_4);
        QVERIFY(!widgetTesting::timer(cards, "tmrTimer")->isActive());
        QVERIFY(find<QLabel>(cards, "lblSummary")->isVisible());
        // Three cards received four grades, because dog was graded twice: Again, then Easy. It
        // still counts as missed, once, although its last answer was right.
        QCOMPARE(labelText(cards, "lblSummary"),
                 QStringLiteral("All cards done. Grades given:\nAgain: 1\nHard: 1\nGood: 1\nEasy: 1\n"
                                "Missed Cards: 1"));
        QVERIFY(!find<QFrame>(cards, "fraCard")->isVisible());
        QVERIFY(find<QPushButton>(cards, "btnMissed")->isEnabled());
        QCOMPARE(sounds, (QList<bool>{false, true, true, true}));
        // Sent to the window itself and not through press(), since the card frame is hidden by
        // now.
        QTest::keyClick(cards, Qt::Key_Space); // nothing left to turn
        QVERIFY(!cards->isTurned());

        // Signals and rows are read only once the service has finished its work; read earlier, the
        // last answers might not be there yet.
        memory.waitUntilIdle();
        QList<fsrs::Grade> given;
        for (const QList<QVariant>& signal : recorded)
            given.append(signal.at(0).value<memory::Recorded>().grade);
        QCOMPARE(given, (QList<fsrs::Grade>{fsrs::Grade::Again, fsrs::Grade::Hard, fsrs::Grade::Good,
                                            fsrs::Grade::Easy}));
        // The card's second answer of the day is logged without a grade: the first one schedules it.
        const QList<QVariantList> stored = storedReviews(memoryPath);
        const int drill = int(memoryItem::Drill::FlashCards);
        const QList<QVariantList> expected{{"dog", "der Hund", 1, 0, drill},
                                           {"cat", "die Katze", 2, 1, drill},
                                           {"horse", "das Pferd", 3, 1, drill},
                                           {"dog", "der Hund", 0, 1, drill}};
        // Compared first, so that expected.at(i) in the loop stays within its range.
        QCOMPARE(stored.size(), expected.size());
        for (int i = 0; i < stored.size(); ++i) {
            const QVariantList& row = stored.at(i);
            // The values are converted to the types used in the expected rows, so that the
            // variants compare by value. Index 4, the milliseconds, differs from run to run; it is
            // left out here and checked by range below.
            const QVariantList got{row[0].toString(), row[1].toString(), row[2].toInt(), row[3].toInt(),
                                   row[5].toInt()};
            QCOMPARE(got, expected.at(i));
        }
        // The two checks together accept 350 to 799 ms. A time measured up to the grade would be
        // at least 800 ms and fail the second one; the 50 ms below 400 allow for timer inaccuracy.
        QVERIFY2(stored.first()[4].toLongLong() >= turnedAt - 50, "the time to the turn");
        QVERIFY2(stored.first()[4].toLongLong() < 2 * turnedAt, "the time to the turn, not to the grade");

        QTest::keyClick(cards, Qt::Key_Escape);
        // The window need not be deleted within the key press, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(!cards);
        QVERIFY(fixture.boxes().verifyNoUnexpected());
    }

    // Each side can be the question; the card turns by Space, a click on it or the Turn button, and a click
    // leaves the keys with the card.
    void directionsAndWaysToTurn_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        // Three ways and two directions make six rows. The reverse rows swap the texts: "der Hund"
        // is then the question and "dog" the hidden side.
        for (const char* way : {"space", "card", "button"}) {
            QTest::addRow("normal_%s", way) << Direction::Normal << way << "dog"
                                            << "der Hund";
            QTest::addRow("reverse_%s", way) << Direction::Reverse << way << "der Hund"
                                             << "dog";
        }
    }

    void directionsAndWaysToTurn()
    {
        QFETCH(Direction, direction);
        QFETCH(QString, way);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        DialogFixture fixture;
        // Lives on the stack, as this test never closes the window. The empty callback is used on
        // purpose without a replacement: the card is graded below, so the dialog must manage
        // without one.
        FlashCardsDialog cards(fixture.owner(), writeList(fixture, animals), inOrder(direction), false, {});
        cards.show();
        QCOMPARE(question(&cards), shown);
        QVERIFY(!cards.isTurned());
        if (way == QLatin1String("space"))
            press(&cards, Qt::Key_Space);
        else if (way == QLatin1String("card"))
            QTest::mouseClick(find<QFrame>(&cards, "fraCard"), Qt::LeftButton);
        else
            QTest::mouseClick(find<QPushButton>(&cards, "btnTurn"), Qt::LeftButton);
        QVERIFY(cards.isTurned());
        QCOMPARE(labelText(&cards, "lblAnswer"), hidden);
        QVERIFY(answerShown(&cards));
        QVERIFY(gradesEnabled(&cards));
        // A learner who went to a grade button with Tab presses it with Space; a second Space, during the
        // pause, goes to the card and does nothing.
        find<QPushButton>(&cards, "btnHard")->setFocus();
        press(&cards, Qt::Key_Space);
        QCOMPARE(labelText(&cards, "txtCorrect"), QStringLiteral("1"));
        // The grade buttons are disabled during the pause, so the focus has to go somewhere. It
        // must be the card: on another button, the next Space would press that button.
        QCOMPARE(cards.focusWidget(), find<QFrame>(&cards, "fraCard"));
        press(&cards, Qt::Key_Space);
        QVERIFY(cards.isVisible());
        widgetTesting::fireTimer(&cards, "tmrDelay");
        QVERIFY(!cards.isTurned());
        press(&cards, Qt::Key_Space);
        QVERIFY(cards.isTurned());
    }

    // Closing in the middle shows the cards missed so far.
    void closingEarlyShowsTheMissed()
    {
        DialogFixture fixture;
        QPointer<FlashCardsDialog> cards =
            new FlashCardsDialog(fixture.owner(), writeList(fixture, animals), inOrder(), false, {});
        cards->show();
        press(cards, Qt::Key_Space);
        QTest::mouseClick(find<QPushButton>(cards, "btnAgain"), Qt::LeftButton);
        QCOMPARE(question(cards), QStringLiteral("cat"));
        QStringList shown;
        // Set before close(), because close() opens the list of missed words as a modal window and
        // returns only after this handler has closed it. The rows are copied first, while the
        // window still exists.
        ModalHelper::onNextModal([&shown](QWidget* modal) {
            auto* review = qobject_cast<MissedWordsDialog*>(modal);
            QVERIFY(review);
            shown = widgetTesting::rows(find<QListWidget>(review, "lstGerman"));
            review->close();
        });
        cards->close();
        QTRY_VERIFY(!cards);
        // Only dog was graded Again. The cat card was on show but not graded, so it is not among
        // the missed.
        QCOMPARE(shown, QStringList{"der Hund"});
    }

    // Nothing to drill: the window says why, and no key starts anything.
    void nothingToDrill_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("box");
        QTest::addRow("missing") << QByteArray() << "No list open"
                                 << "File not found: 'Liste.txt'";
        // A file with just its header line is a valid but empty list: the window itself gives the
        // reason, and the empty box text means that no message box may appear.
        QTest::addRow("no_pairs") << QByteArray("Lexomand#\r\n") << "The list holds no pairs." << QString();
        QTest::addRow("single_list") << QByteArray("Lexomand-Single#\r\nHund\r\n") << "No list open"
                                     << "Not a valid list";
    }

    void nothingToDrill()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, shown);
        QFETCH(QString, box);
        DialogFixture fixture;
        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Liste.txt"));
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        // Prepared before the window is created, since the message comes up while the window opens
        // the list.
        if (!box.isEmpty())
            fixture.boxes().expect(MsgResult::Ok);
        FlashCardsDialog cards(fixture.owner(), path, inOrder(), false, {});
        cards.show();
        QCOMPARE(question(&cards), shown);
        if (!box.isEmpty())
            QCOMPARE(fixture.boxes().lastCall().text, box);
        QVERIFY(!widgetTesting::timer(&cards, "tmrTimer")->isActive());
        QVERIFY(!find<QPushButton>(&cards, "btnTurn")->isEnabled());
        // With a card present, these two keys would turn it and grade it Good; here neither may
        // have an effect.
        press(&cards, Qt::Key_Space);
        press(&cards, Qt::Key_3);
        QVERIFY(!cards.isTurned());
        QVERIFY(!answerShown(&cards));
        QVERIFY(fixture.boxes().verifyNoUnexpected());
    }

    // A long pair, turned, and the summary show whole in both languages at the usual desktop sizes.
    void textsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("large");
        // Two languages, two font sizes and two text sizes make eight rows, with names such as
        // Deutsch_13pt_large.
        for (const char* language : {"English", "Deutsch"})
            for (int points : {9, 13})
                for (bool large : {false, true})
                    QTest::addRow("%s_%dpt%s", language, points, large ? "_large" : "")
                        << QString::fromLatin1(language) << points << large;
    }

    void textsShowWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(bool, large);
        const QFont usual = QApplication::font();
        QFont font = usual;
        font.setPointSize(points);
        QApplication::setFont(font);
        // The application font is shared by all tests in the program. The guard puts it back even
        // when a failed check leaves the function early.
        const auto restoreFont = qScopeGuard([&usual] { QApplication::setFont(usual); });
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        // One single pair, so that one grade is enough to end the drill and bring up the summary.
        const Pairs pairs{
            {"die Bescheinigung über die erfolgreiche Teilnahme an einer Fortbildungsveranstaltung zur "
             "Arbeitssicherheit und zum Gesundheitsschutz am Arbeitsplatz (für Beschäftigte im öffentlichen "
             "Dienst)",
             "certificate of successful attendance at a training course on occupational safety and health at "
             "work (for public sector employees)"}};
        FlashCardsDialog cards(fixture.owner(), writeList(fixture, pairs), inOrder(), large, {});
        cards.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cards));
        // Every button has its own access key in every language.
        QSet<QChar> keys;
        for (const QPushButton* button : cards.findChildren<QPushButton*>()) {
            const QChar key = accessKeys::keyOf(button->text());
            // findChildren() also returns hidden buttons, so these need a key of their own too. A
            // null key means the text has no access key in this language.
            QVERIFY2(!key.isNull() && !keys.contains(key), qPrintable(button->text()));
            keys.insert(key);
        }
        cards.turn();
        // Lets the layout settle after the turn; before that, the labels may still have their old
        // sizes and the measurement would be wrong.
        QApplication::processEvents();
        QStringList cut = textfit::cutTexts(&cards);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        for (const char* side : {"lblQuestion", "lblAnswer"})
            QVERIFY(find<QLabel>(&cards, side)->toolTip().isEmpty());
        // The only card is done with this grade, so the summary is there at once and no pause has
        // to be ended.
        cards.grade(fsrs::Grade::Good);
        QVERIFY(find<QLabel>(&cards, "lblSummary")->isVisible());
        QApplication::processEvents();
        cut = textfit::cutTexts(&cards);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the .moc file
// has to be included here as well.
LEXOMAND_TEST(FlashCardsDialogTest)
#include "tst_flashcardsdialog.moc"
