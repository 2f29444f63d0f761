/*
 * Covers the review of misspelled words: what its two lists show, how its layout follows the
 * height, and what Save writes. The dialog takes the translations first and the words second,
 * shows the words on the left, and saves each translation ahead of its word. File dialogs and
 * message boxes are answered by the fixture, so a path and an answer are queued before Save is
 * clicked. Saved files are checked byte by byte and then read back through listFiles, which ties
 * the dialog to the format that the rest of the program reads.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/listfiles.h"
#include "dialogfixture.h"
#include "modalhelper.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace widgetTesting;

class SpellingMissedWordsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsTheWordsBesideTheirTranslations()
    {
        DialogFixture fixture;
        // The arguments run opposite to the screen: the first list, the translations, ends up in
        // lstGerman on the right, the second in lstEnglish on the left.
        SpellingMissedWordsDialog review(fixture.owner(), {"der Hund", "die Katze"}, {"dog", "cat"});
        // Its texts and buttons are the main drill's review's; the words go left, their translations right.
        QCOMPARE(review.objectName(), QStringLiteral("frmSpellWrongWords"));
        QCOMPARE(review.windowTitle(), QStringLiteral("Wrong Words"));
        QVERIFY(review.isModal());
        QCOMPARE(rows(find<QListWidget>(&review, "lstEnglish")), QStringList({"dog", "cat"}));
        QCOMPARE(rows(find<QListWidget>(&review, "lstGerman")), QStringList({"der Hund", "die Katze"}));
        QVERIFY(find<QListWidget>(&review, "lstEnglish")->x() < find<QListWidget>(&review, "lstGerman")->x());
    }

    // Twips to pixels at 15 a pixel: shown at its design height of 3480 twips the window is 4770 wide, the
    // lists 2220 high, the buttons' tops at 2670. Lower than 2520 twips it never gets.
    void layoutFollowsTheHeight_data()
    {
        QTest::addColumn<int>("askedHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("listHeight");
        QTest::addColumn<int>("buttonTop");
        // An asked height of 0 means that the test leaves the dialog at its own size: 3480 / 15 =
        // 232, 2220 / 15 = 148, 2670 / 15 = 178.
        QTest::newRow("design") << 0 << 232 << 148 << 178;
        // Extra height goes to the lists alone and pushes the buttons down by as much: 300 - 232 =
        // 68, so 148 + 68 = 216 and 178 + 68 = 246.
        QTest::newRow("taller") << 300 << 300 << 216 << 246;
        // The request for 100 is raised to the minimum, 2520 / 15 = 168. That is 64 less than the
        // design height, which gives 148 - 64 = 84 and 178 - 64 = 114.
        QTest::newRow("too_low") << 100 << 168 << 84 << 114;
    }

    void layoutFollowsTheHeight()
    {
        QFETCH(int, askedHeight);
        QFETCH(int, height);
        QFETCH(int, listHeight);
        QFETCH(int, buttonTop);
        DialogFixture fixture;
        SpellingMissedWordsDialog review(fixture.owner(), {"Haus"}, {"Haus"});
        review.show();
        // Asked for after show(), so the layout has to follow a change of height on a visible
        // dialog and not just its first size.
        if (askedHeight > 0)
            review.setFixedHeight(askedHeight);
        QCOMPARE(review.width(), 318);
        QCOMPARE(review.height(), height);
        for (QWidget* list : {static_cast<QWidget*>(find<QListWidget>(&review, "lstEnglish")),
                              static_cast<QWidget*>(find<QListWidget>(&review, "lstGerman"))})
            QCOMPARE(list->height(), listHeight);
        for (QWidget* button : {static_cast<QWidget*>(find<QPushButton>(&review, "btnSave")),
                                static_cast<QWidget*>(find<QPushButton>(&review, "btnClose"))}) {
            QCOMPARE(button->y(), buttonTop);
            QVERIFY(button->geometry().right() < review.width());
        }
    }

    void savesTranslationFirstAndTheWordSecond_data()
    {
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("bytes");
        // The bytes are a header line and then two lines per pair, all ended by CR LF. A
        // single-column test has the same text on both sides, so each word is written twice.
        QTest::newRow("single_column_test") << QStringList{"Haus", "Baum"} << QStringList{"Haus", "Baum"}
                                            << QByteArray("Lexomand#\r\nHaus\r\nHaus\r\nBaum\r\nBaum\r\n");
        QTest::newRow("two_column_test") << QStringList{"der Hund"} << QStringList{"dog"}
                                         << QByteArray("Lexomand#\r\nder Hund\r\ndog\r\n");
        // A comma inside a field is written as a tilde. Reading back has to turn it into a comma
        // again, or the comparison with the original lists would fail.
        QTest::newRow("comma_as_tilde") << QStringList{"Rhythmus, der"} << QStringList{"Rhythmus, der"}
                                        << QByteArray("Lexomand#\r\nRhythmus~ der\r\nRhythmus~ der\r\n");
    }

    void savesTranslationFirstAndTheWordSecond()
    {
        QFETCH(QStringList, translations);
        QFETCH(QStringList, words);
        QFETCH(QByteArray, bytes);
        DialogFixture fixture;
        SpellingMissedWordsDialog review(fixture.owner(), translations, words);
        review.show();
        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        // The path and the box answer are both queued before the click, because saving asks for
        // the one and reports with the other while the click is handled.
        fixture.dialogs().choose(path);
        fixture.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(fixture.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        QCOMPARE(fixture.dialogs().lastCall().filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(fixture.dialogs().lastCall().defaultExt, QStringLiteral(".txt"));
        const MsgBoxCall box = fixture.boxes().lastCall();
        QCOMPARE(box.text, QStringLiteral("List saved successfully"));
        QCOMPARE(box.title, QStringLiteral("Success"));
        QCOMPARE(box.icon, MsgIcon::Information);
        // It reads back as the same pairs, commas and all.
        const listFiles::PairList saved = listFiles::readDoubleList(path, listFiles::FieldMode::Text);
        QCOMPARE(saved.answers, translations);
        QCOMPARE(saved.questions, words);
    }

    void aFileThatCannotBeWrittenIsToldAndNothingIsLost()
    {
        DialogFixture fixture;
        SpellingMissedWordsDialog review(fixture.owner(), {"Haus"}, {"Haus"});
        review.show();
        // A folder that is a file: no write can succeed there, not even as root.
        const QString blocker = QDir(fixture.workFolder()).filePath(QStringLiteral("kein-ordner"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        fixture.dialogs().choose(blocker + QStringLiteral("/Fehler.txt"));
        fixture.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);
        const MsgBoxCall box = fixture.boxes().lastCall();
        // The fixed start "Cannot save: " is 13 characters long, so a size above 13 proves that a
        // reason follows it.
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")) && box.text.size() > 13,
                 qPrintable(box.text));
        QCOMPARE(box.icon, MsgIcon::Error);
        QVERIFY(review.isVisible());
        QCOMPARE(rows(find<QListWidget>(&review, "lstEnglish")), QStringList{"Haus"});

        // Cancelled, nothing is written and nothing said.
        fixture.dialogs().cancel();
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);
        // Still one box in total, the one from the failed save above: cancelling the file dialog
        // added none.
        QCOMPARE(fixture.boxes().calls().size(), 1);
    }
};

LEXOMAND_TEST(SpellingMissedWordsDialogTest)
#include "tst_spellingmissedwordsdialog.moc"
