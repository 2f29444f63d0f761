/*
 * Checks the ArticleFinder dialog, which takes a noun typed without its article and shows the list
 * entry that has the article in front. Most tests write a small list file into a fixture's folder,
 * build the finder alone on that path, type into txtNounIn and read the answer from lblWholeWord.
 * One test goes through the main window instead, where the finder runs modally and has to be
 * driven from a ModalHelper callback. Message boxes are answered by the fixture, so an expected
 * answer has to be set before the step that brings the box.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../editor/editortesting.h"
#include "appfixture.h"
#include "dialogfixture.h"
#include "lookup/articlefinder.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
using editorTesting::Pairs;

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Answer (German) first, question (English) second, as in the files.
Pairs nouns()
{
    // Seven of these ten count as nouns. "laufen" and "Katze" have no article, and "Der Tisch"
    // starts with a capital, which is not taken as an article. finds() checks that number and the
    // order matters to its "See" row, so a change here must be carried over there.
    return {{"laufen", "to run"},
            {"der See", "lake"},
            {"die See", "sea"},
            {"der Hund", "dog"},
            {"der Hund, die Hunde", "dog, dogs"},
            {"das Auto~s", "car"},
            {u8("der Bär"), "bear"},
            {u8("die Straße"), "street"},
            {"Katze", "cat"},
            {"Der Tisch", "table"}};
}

// The nouns written as a list file into the fixture's work folder, for a finder built alone.
QString nounList(const DialogFixture& fixture)
{
    return editorTesting::writeList(fixture.workFolder(), QStringLiteral("Tiere.txt"), nouns());
}

// Replaces whatever the box holds, then sends Return to the box itself and not to a button. The
// search has run when this returns, so callers read lblWholeWord straight after it.
void findWithEnter(ArticleFinder& finder, const QString& typed)
{
    find<QLineEdit>(&finder, "txtNounIn")->setFocus();
    find<QLineEdit>(&finder, "txtNounIn")->setText(typed);
    QTest::keyClick(find<QLineEdit>(&finder, "txtNounIn"), Qt::Key_Return);
}

// One control left enabled is enough to make this false. It covers the prompt, the box, the button
// and the result label, so the message of a failed load is shown in a disabled label.
bool allDisabled(const ArticleFinder& finder)
{
    return !find<QLabel>(&finder, "lblEnterNoun")->isEnabled() &&
           !find<QLineEdit>(&finder, "txtNounIn")->isEnabled() &&
           !find<QPushButton>(&finder, "btnFind")->isEnabled() &&
           !find<QLabel>(&finder, "lblWholeWord")->isEnabled();
}
} // namespace

// Each test builds its own fixture and keeps nothing in members, so the tests can run alone or in
// any order. Qt Test pairs a slot with its table by name: finds() takes its rows from
// finds_data(), and renaming just one of them leaves QFETCH without data.
class ArticleFinderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, so a count other than
    // zero is charged to the test that has just run and does not disturb the next.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // The one test through the whole program: Ctrl+A opens the finder modally over the main window on the
    // list it has open, reading the file anew each time, so that a list broken since it was opened brings
    // its box once and the next opening reads the mended file.
    void opensModallyWithCtrlAOnTheOpenList()
    {
        AppFixture app;
        MainWindow* main = app.openList(nouns(), {}, QStringLiteral("Tiere.txt"));
        QVERIFY(main);
        // A window shortcut is delivered only while its window is active, so without this wait the
        // Ctrl+A below could be lost.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(find<QAction>(main, "mnuArticle")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));

        QString window, caption, button, prompt, found, unknown;
        bool centred = false, fixedSize = false, stillOpen = false;
        // The callback is set before the key press because the modal finder holds up keyClick()
        // until it closes. It only copies values into locals: a failing QCOMPARE in here would
        // return from the lambda alone and leave the finder open, with the test waiting on it.
        ModalHelper::onNextModal([&](QWidget* modal) {
            window = modal->objectName();
            auto* finder = qobject_cast<ArticleFinder*>(modal);
            // Another kind of dialog is closed at once so that the test goes on; its object name,
            // already stored, then fails the first comparison below.
            if (!finder) {
                modal->close();
                return;
            }
            caption = finder->windowTitle();
            button = find<QPushButton>(finder, "btnFind")->text();
            prompt = find<QLabel>(finder, "lblEnterNoun")->text();
            fixedSize = finder->minimumSize() == finder->maximumSize();
            // The distance is the sum of the horizontal and vertical offsets, so a centre 2 pixels
            // off each way (2 + 2 = 4) still passes. That leaves room for rounding when odd sizes
            // are halved.
            centred =
                (finder->frameGeometry().center() - main->frameGeometry().center()).manhattanLength() <= 4;
            findWithEnter(*finder, QStringLiteral("Hund"));
            found = find<QLabel>(finder, "lblWholeWord")->text();
            findWithEnter(*finder, QStringLiteral("Pferd"));
            unknown = find<QLabel>(finder, "lblWholeWord")->text();
            stillOpen = finder->isVisible(); // Enter pressed no button
            finder->close();
        });
        QTest::keyClick(main, Qt::Key_A, Qt::ControlModifier);

        QCOMPARE(window, QStringLiteral("frmFindArticle"));
        QCOMPARE(caption, QStringLiteral("Find Article"));
        QCOMPARE(button, QStringLiteral("Find Article"));
        QCOMPARE(prompt, QStringLiteral("Enter noun to find its article"));
        QCOMPARE(found, QStringLiteral("der Hund"));
        QCOMPARE(unknown, QStringLiteral("Not found"));
        QVERIFY(stillOpen);
        QVERIFY(fixedSize);
        QVERIFY(centred);
        QVERIFY(app.boxes().calls().isEmpty());
        QVERIFY(main->isVisible());
        QVERIFY(!QApplication::activeModalWidget());

        // The list is cut short after the main window opened it.
        app.writeFile(QStringLiteral("Tiere.txt"), "Lexomand#\r\nder Hund\r\n");
        // The header is right but the answer "der Hund" has no question after it. The box comes
        // while trigger() runs, so its answer must be set first; the finder still opens after it
        // and needs its own callback to close it.
        app.boxes().expect(MsgResult::Ok);
        ModalHelper::onNextModal([](QWidget* modal) { modal->close(); });
        find<QAction>(main, "mnuArticle")->trigger();
        QCOMPARE(app.boxes().calls().size(), 1);
        QCOMPARE(app.boxes().lastCall().text, QStringLiteral("Not a valid list"));

        app.writeList(QStringLiteral("Tiere.txt"), {{"die Katze", "cat"}});
        QString shown;
        ModalHelper::onNextModal([&shown](QWidget* modal) {
            if (auto* finder = qobject_cast<ArticleFinder*>(modal)) {
                findWithEnter(*finder, QStringLiteral("katze"));
                shown = find<QLabel>(finder, "lblWholeWord")->text();
            }
            modal->close();
        });
        find<QAction>(main, "mnuArticle")->trigger();
        QCOMPARE(shown, QStringLiteral("die Katze"));
        // The recorded calls add up over the whole test, so the count staying at 1 means that the
        // mended file brought no second box.
        QCOMPARE(app.boxes().calls().size(), 1);
    }

    void finds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("as_written") << "Hund"
                                    << "der Hund";
        // Blanks around the typed noun are dropped and case is ignored: "  hund " is looked up as
        // "hund" and the entry is shown as it is written in the list.
        QTest::newRow("lower_case_with_blanks") << "  hund "
                                                << "der Hund";
        QTest::newRow("upper_case") << "HUND"
                                    << "der Hund";
        // The typed text is compared with what follows the article, here "Hund", so typing the
        // article as well matches nothing.
        QTest::newRow("with_article") << "der Hund"
                                      << "Not found";
        // Both "der See" and "die See" fit; the one that comes first in the list wins and the
        // second is not mentioned.
        QTest::newRow("first_in_file_order") << "See"
                                             << "der See";
        // All the text after the article has to match. "Hund" therefore finds "der Hund", while
        // this longer entry needs its whole remainder "Hund, die Hunde".
        QTest::newRow("more_after_the_noun") << "hund, die hunde"
                                             << "der Hund, die Hunde";
        // The list holds "das Auto~s". The finder turns the tilde into a comma for the comparison
        // as well as for the display, which is why "Auto,s" is the text to type.
        QTest::newRow("tilde_is_a_comma") << "Auto,s"
                                          << "das Auto,s";
        QTest::newRow("tilde_noun_alone") << "Auto"
                                          << "Not found";
        QTest::newRow("umlaut_capitals") << u8("BÄR") << u8("der Bär");
        // Lower-casing turns the capital ẞ into ß, so this matches "Straße". It does not go as far
        // as treating ß and ss as equal, which the next row pins down.
        QTest::newRow("capital_sharp_s") << u8("STRAẞE") << u8("die Straße");
        QTest::newRow("sharp_s_is_not_ss") << "Strasse"
                                           << "Not found";
        QTest::newRow("without_article_in_list") << "Katze"
                                                 << "Not found";
        // Case is ignored for the noun but not for the article in the list: "Der Tisch" is not
        // taken in as a noun at all.
        QTest::newRow("capital_article_in_list") << "Tisch"
                                                 << "Not found";
        QTest::newRow("verb") << "laufen"
                              << "Not found";
        // An empty box is answered like an unknown noun. WordFinder differs here: an empty search
        // there leaves the earlier results standing.
        QTest::newRow("empty") << ""
                               << "Not found";
    }

    void finds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DialogFixture fixture;
        ArticleFinder finder(fixture.owner(), nounList(fixture));
        // Checked before the search, so that a "Not found" row cannot pass merely because the list
        // failed to load.
        QCOMPARE(finder.nouns().size(), 7);
        findWithEnter(finder, typed);
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), shown);
        // The box is emptied after a miss as well as after a hit and stays enabled, ready for the
        // next noun.
        QVERIFY(find<QLineEdit>(&finder, "txtNounIn")->text().isEmpty());
        QVERIFY(find<QLineEdit>(&finder, "txtNounIn")->isEnabled());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    void theButtonFindsAndTheResultStays()
    {
        DialogFixture fixture;
        ArticleFinder finder(fixture.owner(), nounList(fixture));
        finder.show();
        // The leading blank and the small letter show that the button trims and ignores case just
        // as Enter does.
        find<QLineEdit>(&finder, "txtNounIn")->setText(QStringLiteral(" see"));
        QTest::mouseClick(find<QPushButton>(&finder, "btnFind"), Qt::LeftButton);
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), QStringLiteral("der See"));
        QVERIFY(find<QLineEdit>(&finder, "txtNounIn")->text().isEmpty());
        // Typing the next noun leaves the last result until it is searched.
        QTest::keyClicks(find<QLineEdit>(&finder, "txtNounIn"), QStringLiteral("Hu"));
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), QStringLiteral("der See"));
        QVERIFY(finder.isVisible());
    }

    void altTypesUmlauts()
    {
        DialogFixture fixture;
        ArticleFinder finder(fixture.owner(), nounList(fixture));
        finder.show();
        find<QLineEdit>(&finder, "txtNounIn")->setFocus();
        QTest::keyClicks(find<QLineEdit>(&finder, "txtNounIn"), QStringLiteral("b"));
        // Alt with a letter types its German counterpart at the cursor: "b", Alt+A and "r" give
        // "bär", and further down Alt+S gives the ß of "Straße".
        QTest::keyClick(find<QLineEdit>(&finder, "txtNounIn"), Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(&finder, "txtNounIn"), QStringLiteral("r"));
        QCOMPARE(find<QLineEdit>(&finder, "txtNounIn")->text(), u8("bär"));
        QTest::keyClick(find<QLineEdit>(&finder, "txtNounIn"), Qt::Key_Return);
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), u8("der Bär"));
        // The box is empty again after the search above, so these letters start a new word and are
        // not added to "bär".
        QTest::keyClicks(find<QLineEdit>(&finder, "txtNounIn"), QStringLiteral("Stra"));
        QTest::keyClick(find<QLineEdit>(&finder, "txtNounIn"), Qt::Key_S, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(&finder, "txtNounIn"), QStringLiteral("e"));
        QTest::keyClick(find<QLineEdit>(&finder, "txtNounIn"), Qt::Key_Return);
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), u8("die Straße"));
    }

    // What is wrong, the box it brings (none: empty text), and the message the disabled window shows.
    void failures_data()
    {
        // An empty name means no path at all, and "missing" is a marker for failures(), not a file
        // name. Any other value is the name of the file to write with the given bytes.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<int>("boxIcon");
        QTest::addColumn<QString>("message");

        const int none = int(MsgIcon::None);
        QTest::newRow("no_list_path") << "" << QByteArray() << ""
                                      << "" << none << "No list open";
        QTest::newRow("file_missing") << "missing" << QByteArray() << "File not found: 'Tiere.txt'"
                                      << "Error" << int(MsgIcon::Error) << "No list open";
        QTest::newRow("single_column_list")
            << "Tiere.txt" << QByteArray("Lexomand-Single#\r\nder Hund\r\n") << "Not a valid list"
            << "Lexomand" << none << "No list open";
        QTest::newRow("empty_file") << "Tiere.txt" << QByteArray() << "Not a valid list"
                                    << "Lexomand" << none << "No list open";
        // One incomplete record makes the finder refuse the whole list, although "der Hund" and
        // "dog" form a complete pair. WordFinder keeps such earlier pairs.
        QTest::newRow("last_record_without_question")
            << "Tiere.txt" << QByteArray("Lexomand#\r\nder Hund\r\ndog\r\ndie Katze\r\n")
            << "Not a valid list"
            << "Lexomand" << none << "No list open";
        // The file is a valid list, so no box comes. Neither "laufen" nor "Hund" has an article,
        // which leaves no nouns, and the window is disabled with its own message.
        QTest::newRow("no_nouns") << "Tiere.txt"
                                  << QByteArray("Lexomand#\r\nlaufen\r\nto run\r\nHund\r\ndog\r\n") << ""
                                  << "" << none << "No nouns in list";
        QTest::newRow("no_pairs") << "Tiere.txt" << QByteArray("Lexomand#\r\n") << ""
                                  << "" << none << "No nouns in list";
    }

    void failures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, boxText);
        QFETCH(QString, boxTitle);
        QFETCH(int, boxIcon);
        QFETCH(QString, message);
        DialogFixture fixture;
        QString path;
        if (file == QLatin1String("missing")) {
            path =
                editorTesting::writeFile(fixture.workFolder(), QStringLiteral("Tiere.txt"), "Lexomand#\r\n");
            // Writing the file and then removing it gives a path that is well formed and lies in
            // an existing folder, so that only the file itself is absent.
            QVERIFY(QFile::remove(path));
        } else if (!file.isEmpty()) {
            path = editorTesting::writeFile(fixture.workFolder(), file, bytes);
        }
        // The finder reads the list in its constructor and brings the box from there, so the
        // answer has to be ready before the finder is built.
        if (!boxText.isEmpty())
            fixture.boxes().expect(MsgResult::Ok);

        ArticleFinder finder(fixture.owner(), path);
        // The count catches a box too many as well as one too few; rows without a box text must
        // bring none.
        QCOMPARE(fixture.boxes().calls().size(), boxText.isEmpty() ? 0 : 1);
        if (!boxText.isEmpty()) {
            const MsgBoxCall call = fixture.boxes().lastCall();
            QCOMPARE(call.text, boxText);
            QCOMPARE(call.title, boxTitle);
            QCOMPARE(call.buttons, MsgButtons::Ok);
            QCOMPARE(int(call.icon), boxIcon);
        }
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), message);
        QVERIFY(allDisabled(finder));
        // The captions are set in every case.
        QCOMPARE(finder.windowTitle(), QStringLiteral("Find Article"));
        QCOMPARE(find<QLabel>(&finder, "lblEnterNoun")->text(),
                 QStringLiteral("Enter noun to find its article"));
    }

    void germanTexts()
    {
        DialogFixture fixture;
        // The language is set before the finder is built, because the captions are compared
        // without any further step after construction.
        fixture.texts().setLanguage(QStringLiteral("Deutsch"));
        ArticleFinder finder(fixture.owner(), nounList(fixture));
        QCOMPARE(finder.windowTitle(), QStringLiteral("Artikel suchen"));
        QCOMPARE(find<QPushButton>(&finder, "btnFind")->text(), QStringLiteral("Artikel suchen"));
        QCOMPARE(find<QLabel>(&finder, "lblEnterNoun")->text(),
                 QStringLiteral("Substantiv ohne Artikel eingeben:"));
        findWithEnter(finder, QStringLiteral("Pferd"));
        QCOMPARE(find<QLabel>(&finder, "lblWholeWord")->text(), QStringLiteral("Nicht gefunden"));
    }
};

// Q_OBJECT is used in a source file here, so the .moc include has to follow the class; without it
// the class's meta-object would be undefined at link time.
LEXOMAND_TEST(ArticleFinderTest)
#include "tst_articlefinder.moc"
