/*
 * Checks the WordFinder dialog, which searches the pairs of a list for a piece of text on the
 * question side or the answer side and shows the matching pairs in two lists side by side. A
 * search starts with Enter, with the button of its side or, shortly after typing, from the timer
 * tmrTyped. The tests then read germanRows() and englishRows(), whose rows with the same index
 * belong together. Except for the menu test, the finder is built alone on a list file in a
 * fixture's folder. It is made on the heap, since it is deleted once closed.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "../editor/editortesting.h"
#include "appfixture.h"
#include "dialogfixture.h"
#include "lookup/wordfinder.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgets/listrowsmodel.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
using editorTesting::clickRow;
using editorTesting::Pairs;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Answer (German) first, question (English) second, as in the files.
Pairs animals()
{
    // Tests count on the contents and the order: "laufen" is the one answer without a blank,
    // "hund" occurs in the first two answers, and the car is the pair at index 5.
    return {{"der Hund", "dog"},          {u8("die Hundehütte"), "kennel"},
            {u8("der Ärger"), "trouble"}, {u8("die Straße"), "street"},
            {"laufen", "to run"},         {"das Auto, die Autos", "car"}};
}

// The Word Finder the main window's menu opens, owned by the background window.
WordFinder* openFromMenu(MainWindow* main)
{
    // The finder is not modal, so trigger() returns with it open and it can be looked up among the
    // children of the main window's parent. Anything but exactly one finder gives null, so an
    // earlier one must be fully deleted before this is called again.
    find<QAction>(main, "mnuOpenWordFinder")->trigger();
    const QList<WordFinder*> finders = main->parentWidget()->findChildren<WordFinder*>();
    return finders.size() == 1 ? finders.first() : nullptr;
}

// The Word Finder alone on this list path, shown as the menu shows it; the fixture's owner holds it until it
// closes.
WordFinder* finderOn(DialogFixture& fixture, const QString& listPath)
{
    // Callers do not delete the finder. Closing it does, and one still open at the end of a test
    // goes with its owner. A test that closes it and looks at it later needs a QPointer.
    auto* finder = new WordFinder(fixture.owner(), listPath);
    finder->show();
    return finder;
}

// The Word Finder alone on these pairs, written as a list file into the fixture's work folder.
WordFinder* finderOnList(DialogFixture& fixture, const Pairs& pairs,
                         const QString& fileName = QStringLiteral("Liste.txt"))
{
    return finderOn(fixture, editorTesting::writeList(fixture.workFolder(), fileName, pairs));
}

// Types a text (any characters) into a box and presses Enter there.
void searchWithEnter(QLineEdit* box, const QString& text)
{
    // setText() replaces the whole content, so an empty text gives an empty search. Return goes to
    // the box itself, and the results can be read as soon as this returns.
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}
} // namespace

// The tests share no members; each has its own fixture and list file. A slot ending in _data fills
// the table for the slot of the same name without that ending, so the two must be renamed
// together.
class WordFinderTest : public QObject
{
    Q_OBJECT

private slots:
    // The one test through the whole program: the menu opens the finder on the list the main window has
    // open, reading the file anew each time, and the main window steps aside until the finder closes, by
    // Escape or otherwise.
    void theMenuOpensItOnTheOpenListAndTheMainWindowStepsAside()
    {
        AppFixture app;
        MainWindow* main = app.openList(animals(), {}, QStringLiteral("Tiere.txt"));
        QVERIFY(main);
        QVERIFY(main->isVisible());
        // QPointer turns null when the finder is deleted, which is how the test sees that closing
        // also frees it.
        QPointer<WordFinder> finder = openFromMenu(main);
        QVERIFY(finder);
        QVERIFY(finder->isVisible());
        QVERIFY(!finder->isModal());
        QVERIFY(!main->isVisible());
        // The finder and the main window have the same parent, so the finder does not depend on
        // the main window that is hidden while it is open.
        QCOMPARE(finder->parentWidget(), main->parentWidget());
        QCOMPARE(finder->windowTitle(), QStringLiteral("Word Finder - 'Tiere'"));
        QCOMPARE(finder->gerItems().size(), 6);
        QVERIFY(app.boxes().calls().isEmpty());

        // The key is sent to the text box, not to the dialog, to show that Escape closes the
        // finder from where the user types.
        QTest::keyClick(find<QLineEdit>(finder, "txtEnglishIn"), Qt::Key_Escape);
        // Deletion happens later, from the event loop, so the test has to wait for it. Without the
        // wait openFromMenu() below could find two finders and return null.
        QTRY_VERIFY(!finder); // gone with its pairs
        QVERIFY(main->isVisible());

        app.writeList(QStringLiteral("Tiere.txt"), {{"die Maus", "mouse"}});
        finder = openFromMenu(main);
        QVERIFY(finder);
        QVERIFY(!main->isVisible());
        // The letter tells the two lists apart. In the old one "o" occurs in "dog", "trouble" and
        // "to run" and would give three answers; in the rewritten file it gives only the mouse.
        searchWithEnter(find<QLineEdit>(finder, "txtEnglishIn"), QStringLiteral("o"));
        QCOMPARE(finder->germanRows().texts(), QStringList{"die Maus"});
        // The second round closes the window directly, where the first used Escape; both ways must
        // bring the main window back.
        finder->close();
        QTRY_VERIFY(!finder);
        QVERIFY(main->isVisible());
    }

    void showsTheListUnderItsCaptions()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals(), QStringLiteral("Tiere.txt"));
        QVERIFY(finder->isVisible());
        QVERIFY(!finder->isModal());
        QCOMPARE(finder->windowTitle(), QStringLiteral("Word Finder - 'Tiere'"));
        QCOMPARE(find<QLabel>(finder, "Label1")->text(), QStringLiteral("Question"));
        QCOMPARE(find<QLabel>(finder, "Label2")->text(), QStringLiteral("Answer"));
        QCOMPARE(find<QPushButton>(finder, "btnEnglish")->text(), QStringLiteral("Find From Question"));
        QCOMPARE(find<QPushButton>(finder, "btnGerman")->text(), QStringLiteral("Find From Answer"));
        QVERIFY(find<QLabel>(finder, "lblEngSearch")->text().isEmpty());
        QVERIFY(find<QLabel>(finder, "lblGerSearch")->text().isEmpty());
        QCOMPARE(finder->gerItems().size(), 6);
        // The same index on both sides gives one pair: 5 is "car" and "das Auto, die Autos".
        QCOMPARE(finder->engItems().at(5), QStringLiteral("car"));
        QCOMPARE(finder->gerItems().at(5), QStringLiteral("das Auto, die Autos"));
        QVERIFY(finder->minimumSize() == finder->maximumSize());
        // Questions on the left, answers on the right, each box and button under its list.
        QVERIFY(find<QListView>(finder, "lstEnglish")->x() < find<QListView>(finder, "lstGerman")->x());
        QVERIFY(find<QLineEdit>(finder, "txtGermanIn")->y() > find<QListView>(finder, "lstGerman")->y());
        QVERIFY(find<QPushButton>(finder, "btnGerman")->x() >= find<QListView>(finder, "lstGerman")->x());
        // In a QDialog, Enter in a text box also presses the default or an auto-default button,
        // and push buttons there are auto-default unless told otherwise. Both must be off, or
        // Enter would set off a button besides its own search.
        QVERIFY(!find<QPushButton>(finder, "btnGerman")->isDefault() &&
                !find<QPushButton>(finder, "btnGerman")->autoDefault());
        QVERIFY(!find<QPushButton>(finder, "btnEnglish")->isDefault() &&
                !find<QPushButton>(finder, "btnEnglish")->autoDefault());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    void searchesWithEnter_data()
    {
        QTest::addColumn<bool>("answers"); // which box: the answers' (German) or the questions'
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("foundAnswers");
        QTest::addColumn<QStringList>("foundQuestions");

        // A search without a match still puts one row with this text into both lists, so the lists
        // are not empty and the row count is 1.
        const QStringList none{"No items found"};
        // The text may stand anywhere in the answer and case is ignored: "hund" is found in "der
        // Hund" and inside "die Hundehütte". The rows keep the order of the file.
        QTest::newRow("answers_in_file_order")
            << true << "hund" << QStringList{"der Hund", u8("die Hundehütte")}
            << QStringList{"dog", "kennel"};
        QTest::newRow("questions_capitals")
            << false << "DOG" << QStringList{"der Hund"} << QStringList{"dog"};
        QTest::newRow("umlaut_capitals")
            << true << u8("ÄRGER") << QStringList{u8("der Ärger")} << QStringList{"trouble"};
        QTest::newRow("sharp_s") << true << u8("straße") << QStringList{u8("die Straße")}
                                 << QStringList{"street"};
        // A blank is searched for like any other character. It occurs in each answer that has an
        // article, and only "laufen" drops out, so five of the six pairs remain.
        QTest::newRow("space_finds_every_noun")
            << true << " "
            << QStringList{"der Hund", u8("die Hundehütte"), u8("der Ärger"), u8("die Straße"),
                           "das Auto, die Autos"}
            << QStringList{"dog", "kennel", "trouble", "street", "car"};
        // Comma and blank count exactly as typed: "o, d" lies across "Auto, die" in the answer of
        // the car.
        QTest::newRow("comma_as_typed")
            << true << "o, d" << QStringList{"das Auto, die Autos"} << QStringList{"car"};
        // This row and the next make sure that a search stays on its own side: "dog" occurs only
        // among the questions and "der" only among the answers.
        QTest::newRow("answers_only") << true << "dog" << none << none;
        QTest::newRow("questions_only") << false << "der" << none << none;
        // The trailing blank is part of the search, so "dog " does not match "dog". The article
        // finder, by contrast, drops blanks around its noun.
        QTest::newRow("untrimmed") << false << "dog " << none << none;
    }

    void searchesWithEnter()
    {
        QFETCH(bool, answers);
        QFETCH(QString, typed);
        QFETCH(QStringList, foundAnswers);
        QFETCH(QStringList, foundQuestions);
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        // A search of the other side first, whose label must give way.
        searchWithEnter(answers ? find<QLineEdit>(finder, "txtEnglishIn")
                                : find<QLineEdit>(finder, "txtGermanIn"),
                        QStringLiteral("o"));

        // Now the side under test. The earlier "o" finds pairs on either side, so these results
        // have to replace real rows as well as the other label.
        searchWithEnter(answers ? find<QLineEdit>(finder, "txtGermanIn")
                                : find<QLineEdit>(finder, "txtEnglishIn"),
                        typed);
        QCOMPARE(finder->germanRows().texts(), foundAnswers);
        QCOMPARE(finder->englishRows().texts(), foundQuestions);
        // The view is checked besides the rows, so that the list on screen shows as many lines as
        // the finder reports, the single line of a failed search included.
        QCOMPARE(find<QListView>(finder, "lstGerman")->model()->rowCount(), foundAnswers.size());
        // The label repeats the text as typed, capitals and trailing blank included, and also when
        // nothing was found.
        QCOMPARE(
            (answers ? find<QLabel>(finder, "lblGerSearch") : find<QLabel>(finder, "lblEngSearch"))->text(),
            typed);
        QVERIFY((answers ? find<QLabel>(finder, "lblEngSearch") : find<QLabel>(finder, "lblGerSearch"))
                    ->text()
                    .isEmpty());
        // Both boxes are emptied, not just the one that was searched.
        QVERIFY(find<QLineEdit>(finder, "txtGermanIn")->text().isEmpty());
        QVERIFY(find<QLineEdit>(finder, "txtEnglishIn")->text().isEmpty());
        QVERIFY(finder->isVisible()); // Enter pressed no button and closed nothing
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    void buttonsSearchTheirSide()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        // Both boxes are filled so that the button has to choose. "ken" occurs only in "kennel",
        // whose answer is "die Hundehütte"; a search for "Auto" would have given the car.
        find<QLineEdit>(finder, "txtEnglishIn")->setText(QStringLiteral("ken"));
        find<QLineEdit>(finder, "txtGermanIn")->setText(QStringLiteral("Auto"));
        QTest::mouseClick(find<QPushButton>(finder, "btnEnglish"), Qt::LeftButton);
        QCOMPARE(finder->germanRows().texts(), QStringList{u8("die Hundehütte")});
        QCOMPARE(find<QLabel>(finder, "lblEngSearch")->text(), QStringLiteral("ken"));
        // Both boxes are emptied, so the answer search has nothing to do now.
        QVERIFY(find<QLineEdit>(finder, "txtGermanIn")->text().isEmpty());
        // With its box empty, the button leaves the kennel in the lists and does not replace it
        // with a message.
        QTest::mouseClick(find<QPushButton>(finder, "btnGerman"), Qt::LeftButton);
        QCOMPARE(finder->englishRows().texts(), QStringList{"kennel"});

        find<QLineEdit>(finder, "txtGermanIn")->setText(QStringLiteral("auto"));
        QTest::mouseClick(find<QPushButton>(finder, "btnGerman"), Qt::LeftButton);
        QCOMPARE(finder->englishRows().texts(), QStringList{"car"});
        QCOMPARE(find<QLabel>(finder, "lblGerSearch")->text(), QStringLiteral("auto"));
        QVERIFY(find<QLabel>(finder, "lblEngSearch")->text().isEmpty());
    }

    // The results follow the keys without Enter; the keys typed while a search runs make one search; the box
    // keeps what is typed, and Enter still searches and empties it.
    void resultsFollowTheKeys()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        QLineEdit* box = find<QLineEdit>(finder, "txtGermanIn");
        QTimer* typing = widgetTesting::timer(finder, "tmrTyped");
        box->setFocus();
        // The text is typed key by key, because setText() does not count as typing by the user:
        // QLineEdit sends textEdited() only for real edits.
        QTest::keyClicks(box, QStringLiteral("hu"));
        QVERIFY(typing->isActive());
        // The search belongs to the timer, not to the single key, so the results are read only
        // after it has been fired. "hu" occurs in "der Hund" and "die Hundehütte", hence two rows.
        widgetTesting::fireTimer(finder, "tmrTyped");
        QCOMPARE(finder->englishRows().texts(), QStringList({"dog", "kennel"}));
        QCOMPARE(find<QLabel>(finder, "lblFound")->text(), QStringLiteral("Found: 2"));
        QCOMPARE(find<QLabel>(finder, "lblGerSearch")->text(), QStringLiteral("hu"));
        QCOMPARE(box->text(), QStringLiteral("hu"));
        // The letters are added to the "hu" still in the box, giving "hundeh", which only "die
        // Hundehütte" contains. With the "x" below nothing matches.
        QTest::keyClicks(box, QStringLiteral("ndeh"));
        widgetTesting::fireTimer(finder, "tmrTyped");
        QCOMPARE(finder->englishRows().texts(), QStringList{"kennel"});
        QTest::keyClicks(box, QStringLiteral("x"));
        widgetTesting::fireTimer(finder, "tmrTyped");
        QCOMPARE(finder->englishRows().texts(), QStringList{"No items found"});
        // The count is blank, not "Found: 0", when the one row in the lists is the message.
        QVERIFY(find<QLabel>(finder, "lblFound")->text().isEmpty());

        QLineEdit* question = find<QLineEdit>(finder, "txtEnglishIn");
        question->setFocus();
        // "to" occurs only in "to run". Enter comes before the timer is fired, so the search is
        // made by Enter itself and the timer must have been stopped.
        QTest::keyClicks(question, QStringLiteral("to"));
        QTest::keyClick(question, Qt::Key_Return);
        QVERIFY(!typing->isActive()); // Enter's search is the one the keys asked for
        QCOMPARE(finder->germanRows().texts(), QStringList{"laufen"});
        // Enter empties the answer box too, where "hundehx" was still standing from the searches
        // above.
        QVERIFY(question->text().isEmpty() && box->text().isEmpty());
        QCOMPARE(find<QLabel>(finder, "lblFound")->text(), QStringLiteral("Found: 1"));
    }

    void anEmptySearchKeepsTheResults()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("hund"));
        // Row 1 is selected as a marker. If an empty search filled the lists again with the same
        // rows, the texts would look unchanged but the selection would be lost.
        find<QListView>(finder, "lstEnglish")
            ->setCurrentIndex(find<QListView>(finder, "lstEnglish")->model()->index(1, 0));
        for (QLineEdit* box :
             {find<QLineEdit>(finder, "txtGermanIn"), find<QLineEdit>(finder, "txtEnglishIn")})
            searchWithEnter(box, QString());
        QCOMPARE(finder->englishRows().texts(), QStringList({"dog", "kennel"}));
        QCOMPARE(find<QLabel>(finder, "lblGerSearch")->text(), QStringLiteral("hund"));
        // The row was set in the question list and is read from the answer list, so this also
        // shows that the two are still paired.
        QCOMPARE(find<QListView>(finder, "lstGerman")->currentIndex().row(), 1);
    }

    void altTypesUmlautsInTheAnswerBoxOnly()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        find<QLineEdit>(finder, "txtGermanIn")->setFocus();
        QTest::keyClicks(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("h"));
        // Alt+U types ü between "h" and "tte". With Shift, as in Alt+Shift+O below, the capital
        // letter is typed instead.
        QTest::keyClick(find<QLineEdit>(finder, "txtGermanIn"), Qt::Key_U, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("tte"));
        QCOMPARE(find<QLineEdit>(finder, "txtGermanIn")->text(), u8("hütte"));
        QTest::keyClick(find<QLineEdit>(finder, "txtGermanIn"), Qt::Key_O,
                        Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(find<QLineEdit>(finder, "txtGermanIn")->text(), u8("hütteÖ"));
        // One Backspace removes the Ö as a single character and leaves "hütte", which is found
        // inside "die Hundehütte".
        QTest::keyClick(find<QLineEdit>(finder, "txtGermanIn"), Qt::Key_Backspace);
        QTest::keyClick(find<QLineEdit>(finder, "txtGermanIn"), Qt::Key_Return);
        QCOMPARE(finder->germanRows().texts(), QStringList{u8("die Hundehütte")});

        // The question box takes no special characters, and Alt+letter types nothing there.
        find<QLineEdit>(finder, "txtEnglishIn")->setFocus();
        QTest::keyClick(find<QLineEdit>(finder, "txtEnglishIn"), Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(find<QLineEdit>(finder, "txtEnglishIn"), Qt::Key_S, Qt::AltModifier);
        QVERIFY(find<QLineEdit>(finder, "txtEnglishIn")->text().isEmpty());
    }

    void clickingAFoundPairSelectsBothSides()
    {
        DialogFixture fixture;
        WordFinder* finder = finderOnList(fixture, animals());
        // The row click below needs the window on screen with its rows laid out, so the test waits
        // for it first.
        QVERIFY(QTest::qWaitForWindowExposed(finder));
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral(" "));

        // The blank finds five pairs, so "laufen" is not among them; row 3 is "die Straße" with
        // its question "street".
        clickRow(find<QListView>(finder, "lstGerman"), 3);
        QCOMPARE(find<QListView>(finder, "lstGerman")->currentIndex().row(), 3);
        QCOMPARE(find<QListView>(finder, "lstEnglish")->currentIndex().row(), 3);
        // The current row and the selected row are separate things in a QListView. Both are
        // checked, since a list could move its current row without highlighting it.
        QVERIFY(find<QListView>(finder, "lstEnglish")->selectionModel()->isRowSelected(3, {}));
        QCOMPARE(finder->englishRows().text(3), QStringLiteral("street"));

        // Following on click: the keys move both lists too.
        find<QListView>(finder, "lstEnglish")->setFocus();
        // This time the question list leads: from row 3 the key moves it up to row 2, and the
        // answer list has to follow.
        QTest::keyClick(find<QListView>(finder, "lstEnglish"), Qt::Key_Up);
        QCOMPARE(find<QListView>(finder, "lstGerman")->currentIndex().row(), 2);

        // The single row of a search without a match pairs with the other one.
        searchWithEnter(find<QLineEdit>(finder, "txtEnglishIn"), QStringLiteral("cat"));
        // New results start with nothing selected; the choice made in the earlier rows must not
        // carry over to the message row.
        QVERIFY(!find<QListView>(finder, "lstGerman")->selectionModel()->hasSelection());
        clickRow(find<QListView>(finder, "lstEnglish"), 0);
        QVERIFY(find<QListView>(finder, "lstGerman")->selectionModel()->isRowSelected(0, {}));
    }

    // Many more rows than a list box of old could hold; each stays paired.
    void showsALongResult()
    {
        DialogFixture fixture;
        Pairs pairs;
        for (int i = 0; i < 40000; ++i)
            pairs.append({QStringLiteral("das Wort %1").arg(i), QStringLiteral("word %1").arg(i)});
        // Every answer contains "Wort", so the search in capitals below returns all 40000 pairs
        // and both lists reach their full length.
        WordFinder* finder = finderOnList(fixture, pairs);
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("WORT"));
        QCOMPARE(find<QListView>(finder, "lstGerman")->model()->rowCount(), 40000);
        QCOMPARE(find<QListView>(finder, "lstEnglish")->model()->rowCount(), 40000);
        // The last row is made current through the model, without scrolling or clicking. Rows
        // count from 0, so the last of 40000 is 39999, and its question must be the one with the
        // same number.
        find<QListView>(finder, "lstGerman")
            ->setCurrentIndex(find<QListView>(finder, "lstGerman")->model()->index(39999, 0));
        QCOMPARE(find<QListView>(finder, "lstEnglish")->currentIndex().row(), 39999);
        QCOMPARE(finder->englishRows().text(39999), QStringLiteral("word 39999"));
    }

    void germanTexts()
    {
        DialogFixture fixture;
        // The language has to be set before the finder is built, since the captions are read right
        // after construction.
        fixture.texts().setLanguage(QStringLiteral("Deutsch"));
        WordFinder* finder = finderOnList(fixture, animals(), QStringLiteral("Tiere.txt"));
        QCOMPARE(finder->windowTitle(), QStringLiteral("Wortsuche - 'Tiere'"));
        QCOMPARE(find<QLabel>(finder, "Label1")->text(), QStringLiteral("Frage"));
        QCOMPARE(find<QLabel>(finder, "Label2")->text(), QStringLiteral("Antwort"));
        QCOMPARE(find<QPushButton>(finder, "btnGerman")->text(), QStringLiteral("In Antworten suchen"));
        QCOMPARE(find<QPushButton>(finder, "btnEnglish")->text(), QStringLiteral("In Fragen suchen"));
        // "Katze" is not among the pairs, so this brings the message row, which has to be
        // translated like the captions.
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("Katze"));
        QCOMPARE(finder->germanRows().texts(), QStringList{u8("Keine Einträge gefunden")});
    }

    // What is wrong with the list file, the box it brings (none: empty), the pairs that can still be
    // searched, and the caption.
    void listsThatCannotBeReadWhole_data()
    {
        // The caption shows the list's name only when the file was read to its end without
        // complaint; in the other rows it is the bare "Word Finder".
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("searchable");
        QTest::addColumn<QString>("caption");

        QTest::newRow("single_column_list") << QByteArray("Lexomand-Single#\r\nHund\r\n")
                                            << "Not a valid list" << QStringList{} << "Word Finder";
        QTest::newRow("no_header") << QByteArray("der Hund\r\ndog\r\n") << "Not a valid list" << QStringList{}
                                   << "Word Finder";
        QTest::newRow("empty_file") << QByteArray() << "Not a valid list" << QStringList{} << "Word Finder";
        // The pair read before the incomplete one stays searchable in spite of the box, but the
        // caption leaves out the name. The article finder disables itself on the same bytes.
        QTest::newRow("last_pair_without_question")
            << QByteArray("Lexomand#\r\nder Hund\r\ndog\r\ndie Katze\r\n") << "Not a valid list"
            << QStringList{"der Hund"} << "Word Finder";
        // A header alone is a valid list with no pairs: no box comes, and the name is in the
        // caption.
        QTest::newRow("no_pairs") << QByteArray("Lexomand#\r\n") << "" << QStringList{}
                                  << "Word Finder - 'Liste'";
    }

    void listsThatCannotBeReadWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(QStringList, searchable);
        QFETCH(QString, caption);
        DialogFixture fixture;
        const QString path =
            editorTesting::writeFile(fixture.workFolder(), QStringLiteral("Liste.txt"), bytes);
        // The constructor reads the file and brings the box, so the answer must be set before
        // finderOn().
        if (!box.isEmpty())
            fixture.boxes().expect(MsgResult::Ok);
        WordFinder* finder = finderOn(fixture, path);

        QCOMPARE(fixture.boxes().calls().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            const MsgBoxCall call = fixture.boxes().lastCall();
            QCOMPARE(call.text, box);
            QCOMPARE(call.title, QStringLiteral("Lexomand"));
            QCOMPARE(call.buttons, MsgButtons::Ok);
            QCOMPARE(call.icon, MsgIcon::None);
        }
        QCOMPARE(finder->gerItems(), searchable);
        QCOMPARE(finder->windowTitle(), caption);
        // This search is expected to return all the searchable answers, which holds because the
        // one kept answer contains "der". A new row with other answers needs a search text that
        // fits them all.
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("der"));
        QCOMPARE(finder->germanRows().texts(),
                 searchable.isEmpty() ? QStringList{"No items found"} : searchable);
    }

    // The main window comes back on finished(), which the finder gives on a vanished list too.
    void aListThatVanishedShowsNothing()
    {
        DialogFixture fixture;
        const QString path =
            editorTesting::writeList(fixture.workFolder(), QStringLiteral("Tiere.txt"), animals());
        // Removed after writing, so the path points into an existing folder but to no file. Unlike
        // the article finder, which reports a missing file in a box, this dialog opens silently
        // and empty.
        QVERIFY(QFile::remove(path));
        QPointer<WordFinder> finder = finderOn(fixture, path);
        QVERIFY(fixture.boxes().calls().isEmpty());
        QCOMPARE(finder->windowTitle(), QStringLiteral("Word Finder"));
        QVERIFY(finder->gerItems().isEmpty());
        searchWithEnter(find<QLineEdit>(finder, "txtGermanIn"), QStringLiteral("Hund"));
        QCOMPARE(finder->englishRows().texts(), QStringList{"No items found"});
        // The spy has to be in place before close(), which gives the signal at once. Its count is
        // read before the wait below, in which the finder is deleted.
        QSignalSpy finished(finder.data(), &QDialog::finished);
        finder->close();
        QCOMPARE(finished.size(), 1);
        QTRY_VERIFY(!finder);
    }

    void withoutAListPathItSaysSoAsItStands()
    {
        DialogFixture fixture;
        fixture.texts().setLanguage(QStringLiteral("Deutsch"));
        fixture.boxes().expect(MsgResult::Ok);
        WordFinder* finder = finderOn(fixture, QString());
        QCOMPARE(fixture.boxes().calls().size(), 1);
        const MsgBoxCall call = fixture.boxes().lastCall();
        // The box stays English although the language is set to Deutsch, so its text and title are
        // compared as fixed strings. The window caption and the message for a failed search do
        // follow the language.
        QCOMPARE(call.text,
                 QStringLiteral("If you are seeing this message box, then please tell Bastel exactly "
                                "what you did to get to it."));
        QCOMPARE(call.title, QStringLiteral("You should never see this"));
        QCOMPARE(call.icon, MsgIcon::Error);
        QCOMPARE(call.buttons, MsgButtons::Ok);
        QCOMPARE(finder->windowTitle(), QStringLiteral("Wortsuche"));
        // The finder remains usable after the box: a search runs on no pairs and gives the usual
        // message row.
        searchWithEnter(find<QLineEdit>(finder, "txtEnglishIn"), QStringLiteral("dog"));
        QCOMPARE(finder->germanRows().texts(), QStringList{u8("Keine Einträge gefunden")});
    }
};

// The class with Q_OBJECT stands in this source file, so the .moc include must come after it for
// the slots to be known to Qt Test.
LEXOMAND_TEST(WordFinderTest)
#include "tst_wordfinder.moc"
