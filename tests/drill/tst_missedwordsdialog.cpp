/*
 * Drives the review of wrongly answered word pairs, mostly as a dialog on its own and once as the
 * last window of a complete test. The stand-alone cases build it on a DialogFixture, click its
 * real buttons and then look at the widgets, the recorded dialog calls and the bytes on disk.
 * Replies for the file dialog and the message box have to be queued before the click that needs
 * them, since the click runs the whole save before it returns. The whole-test case chains its
 * steps through ModalHelper instead, each window's handler preparing the next one.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "appfixture.h"
#include "core/listfiles.h"
#include "dialogfixture.h"
#include "drill/missedwordsdialog.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace widgetTesting;

namespace {
// Clicks a row with a real mouse event, since setting the current row from code would not show how
// the dialog reacts to the mouse. The row has to exist and lie in the visible part of the list.
void clickRow(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
    // viewport coordinates, so the two fit without any mapping.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// A failing QCOMPARE leaves only this helper: the test is marked as failed, but the caller carries
// on with its next line.
void checkSuccessBox(const MsgBoxCall& box)
{
    QCOMPARE(box.text, QStringLiteral("List saved successfully"));
    QCOMPARE(box.title, QStringLiteral("Success"));
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.icon, MsgIcon::Information);
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class MissedWordsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. Expecting zero here makes a test fail when
    // it leaves something for ModalHelper to cancel, for instance a handler whose window did not
    // open.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsThePairsSideBySide()
    {
        DialogFixture fixture;
        // The constructor takes the answers first and the questions second, while the window shows
        // the questions on the left. Mixing up the two arguments would exchange the lists checked
        // below.
        MissedWordsDialog review(fixture.owner(), {"zwei", "eins"}, {"two", "one"});
        QCOMPARE(review.windowTitle(), QStringLiteral("Wrong Words"));
        QCOMPARE(find<QLabel>(&review, "lblEnglish")->text(), QStringLiteral("Question"));
        QCOMPARE(find<QLabel>(&review, "lblGerman")->text(), QStringLiteral("Answer"));
        QCOMPARE(find<QPushButton>(&review, "btnSave")->text(), QStringLiteral("Save to File"));
        QCOMPARE(find<QPushButton>(&review, "btnClose")->text(), QStringLiteral("Close"));
        QVERIFY(find<QPushButton>(&review, "btnClose")->isDefault());
        QVERIFY(review.isModal());
        // Not sorted: the order in which they went wrong.
        QCOMPARE(rows(find<QListWidget>(&review, "lstEnglish")), QStringList({"two", "one"}));
        QCOMPARE(rows(find<QListWidget>(&review, "lstGerman")), QStringList({"zwei", "eins"}));

        // The design in pixels: 5880 by 4500 twips, questions on the left.
        QCOMPARE(review.size(), QSize(392, 300));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, so the
        // fixed positions below hold for as long as it is open.
        QCOMPARE(review.minimumSize(), review.maximumSize());
        // The numbers add up across the window: a margin of 8, a list of 184, a gap of 8, a list
        // of 184 and a margin of 8 make 392. The right-hand button ends at 264 + 120 = 384, in
        // line with the right-hand list.
        const QList<std::pair<QWidget*, QRect>> design = {
            {find<QLabel>(&review, "lblEnglish"), QRect(8, 8, 184, 18)},
            {find<QLabel>(&review, "lblGerman"), QRect(200, 8, 184, 18)},
            {find<QListWidget>(&review, "lstEnglish"), QRect(8, 28, 184, 220)},
            {find<QListWidget>(&review, "lstGerman"), QRect(200, 28, 184, 220)},
            {find<QPushButton>(&review, "btnSave"), QRect(8, 260, 120, 30)},
            {find<QPushButton>(&review, "btnClose"), QRect(264, 260, 120, 30)}};
        for (const auto& [control, geometry] : design)
            QCOMPARE(control->geometry(), geometry);
    }

    // The expected bytes spell out the file format: a header line, then the answer and the
    // question of each pair on lines of their own, each line ended by CR LF.
    void savesTheWrongPairsAsAList_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("two_pairs") << QStringList{"eins", "zwei"} << QStringList{"one", "two"}
                                   << QByteArray("Lexomand#\r\neins\r\none\r\nzwei\r\ntwo\r\n");
        // A comma inside an entry is stored as a tilde, so "eins, ein" becomes "eins~ ein" in the
        // file. The space after it stays.
        QTest::newRow("comma_as_tilde") << QStringList{"eins, ein"} << QStringList{"one"}
                                        << QByteArray("Lexomand#\r\neins~ ein\r\none\r\n");
    }

    void savesTheWrongPairsAsAList()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(QByteArray, bytes);
        DialogFixture fixture;
        MissedWordsDialog review(fixture.owner(), answers, questions);
        review.show();

        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        // Both replies must be waiting before the click: the path for the file dialog, then Ok for
        // the box that reports the result.
        fixture.dialogs().choose(path);
        fixture.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);

        // Compares raw bytes rather than decoded text, so a changed line ending or a byte order
        // mark would fail here too.
        QCOMPARE(fileBytes(path), bytes);
        const FileDialogCall dialog = fixture.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Save);
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(fixture.boxes().calls().size(), 1);
        checkSuccessBox(fixture.boxes().lastCall());
        // Saving does not close the review; the learner can go on reading or save again.
        QVERIFY(review.isVisible());

        // The saved file reads back as a list of the same pairs.
        const listFiles::PairList saved = listFiles::readDoubleList(path, listFiles::FieldMode::Text);
        QCOMPARE(saved.status, listFiles::ReadStatus::Ok);
        // For the comma row this shows that reading in Text mode undoes the tilde: the file holds
        // "eins~ ein", and "eins, ein" comes back.
        QCOMPARE(saved.answers, answers);
        QCOMPARE(saved.questions, questions);
    }

    // Cancelling has to be silent: no file, no message, and the review stays open.
    void cancellingTheDialogWritesNothing()
    {
        DialogFixture fixture;
        MissedWordsDialog review(fixture.owner(), {"eins"}, {"one"});
        review.show();
        fixture.dialogs().cancel();
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);
        // Shows that the button did open the file dialog. Without this the empty results below
        // would also pass if the click had done nothing.
        QCOMPARE(fixture.dialogs().calls().size(), 1);
        QVERIFY(fixture.boxes().calls().isEmpty());
        QVERIFY(QDir(fixture.workFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(review.isVisible());
    }

    // Makes a save fail, checks the message and the untouched state, then saves from the same
    // dialog object to a good path.
    void failedWriteIsReportedAndNothingIsLost()
    {
        DialogFixture fixture;
        MissedWordsDialog review(fixture.owner(), {"eins", "zwei"}, {"one", "two"});
        review.show();
        // A folder path through a plain file cannot be written, not even by root.
        const QString blocker = QDir(fixture.workFolder()).filePath(QStringLiteral("kein-Ordner"));
        {
            // The inner scope closes the file when the QFile is destroyed, so the "x" is on disk
            // before the dialog tries to write and before the bytes are compared.
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        fixture.dialogs().choose(blocker + QStringLiteral("/Fehler.txt"));
        fixture.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);

        QCOMPARE(fixture.boxes().calls().size(), 1);
        const MsgBoxCall box = fixture.boxes().lastCall();
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")), qPrintable(box.text));
        // The reason after the prefix is not compared word for word; it only has to be there, so a
        // bare "Cannot save: " fails.
        QVERIFY(box.text.size() > QStringLiteral("Cannot save: ").size());
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::Error);
        QVERIFY(review.isVisible());
        // The plain file that stood in the way must keep its content: a failed save may not
        // replace or empty it.
        QCOMPARE(fileBytes(blocker), QByteArray("x"));
        QCOMPARE(rows(find<QListWidget>(&review, "lstGerman")), QStringList({"eins", "zwei"}));

        // The words are still there to be saved somewhere else.
        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        fixture.dialogs().choose(path);
        fixture.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(&review, "btnSave"), Qt::LeftButton);
        // The complete list is written on the second try, both pairs in their old order, so the
        // failure took nothing out of the dialog.
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\neins\r\none\r\nzwei\r\ntwo\r\n"));
        checkSuccessBox(fixture.boxes().lastCall());
    }

    // A mouse click selects the same row in both lists, whereas the arrow keys move only the list
    // that has the focus.
    void mouseSelectsThePairButKeysStayInTheirList()
    {
        DialogFixture fixture;
        QStringList answers;
        QStringList questions;
        for (int i = 1; i <= 5; ++i) {
            answers.append(QStringLiteral("wort%1").arg(i));
            questions.append(QStringLiteral("word%1").arg(i));
        }
        MissedWordsDialog review(fixture.owner(), answers, questions);
        review.show();
        // The click is aimed at a position on the screen, so the window must be shown and laid out
        // before the row's rectangle is used.
        QVERIFY(QTest::qWaitForWindowExposed(&review));

        clickRow(find<QListWidget>(&review, "lstGerman"), 3);
        QCOMPARE(find<QListWidget>(&review, "lstGerman")->currentRow(), 3);
        QCOMPARE(find<QListWidget>(&review, "lstEnglish")->currentRow(), 3);
        // The current row and the selection are separate things in an item view, so the other list
        // is checked for both.
        QVERIFY(find<QListWidget>(&review, "lstEnglish")->item(3)->isSelected());

        find<QListWidget>(&review, "lstEnglish")->setFocus();
        // Up moves the English list from row 3 to row 2. The German list stays on row 3, so after
        // this the two lists may point at different pairs.
        QTest::keyClick(find<QListWidget>(&review, "lstEnglish"), Qt::Key_Up);
        QCOMPARE(find<QListWidget>(&review, "lstEnglish")->currentRow(), 2);
        QCOMPARE(find<QListWidget>(&review, "lstGerman")->currentRow(), 3);
    }

    void enterCloses()
    {
        DialogFixture fixture;
        MissedWordsDialog review(fixture.owner(), {"eins"}, {"one"});
        review.show();
        // Return is sent to a list, not to a button, so the window closes only if the key gets
        // from the list to the dialog.
        QTest::keyClick(find<QListWidget>(&review, "lstEnglish"), Qt::Key_Return);
        QVERIFY(!review.isVisible());
        QCOMPARE(review.result(), int(QDialog::Accepted));
    }

    // Only a whole test in the main window shows what reaches the score and review windows: the final
    // score and the list's name, then the wrong pair as it was asked. In the Reverse direction the
    // answers are the English entries, so the saved list has the two sides exchanged.
    void reverseTestOffersTheScoreThenTheWrongWordsExchanged()
    {
        AppFixture app;
        TestOptions reverse;
        reverse.allPairs = true;
        reverse.direction = Direction::Reverse;
        // Each pair is given as answer, then question. Asked in Reverse, {"eins", "one"} shows
        // "eins" and expects "one".
        MainWindow* w =
            app.openList({{"eins", "one"}, {"zwei", "two"}}, reverse, QStringLiteral("Zahlen.txt"));
        QVERIFY(w);
        find<QAction>(w, "mnuStart")->trigger();
        auto* question = w->findChild<QLabel*>(QStringLiteral("engDisplay"));
        auto* guess = w->findChild<QLineEdit*>(QStringLiteral("guess"));
        QCOMPARE(question->text(), QStringLiteral("eins"));
        QTest::keyClicks(guess, QStringLiteral("one"));
        QTest::keyClick(guess, Qt::Key_Return);
        // The next question need not be there as soon as Return has been handled, so this polls
        // until it appears. Typing the next guess too early could land in the first question.
        QTRY_COMPARE(question->text(), QStringLiteral("zwei"));

        const QString saved = QDir(app.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        QStringList order;
        QStringList scoreRow;
        QStringList reviewQuestions;
        QStringList reviewAnswers;
        // The handlers are nested because each window opens from inside the previous one. A
        // handler must be registered before the key or click that leads to its window, as that
        // call may not return until the later windows have closed. The variables are captured by
        // reference, which works because the chain ends before this function does.
        ModalHelper::onNextModal([&](QWidget* correction) {
            order.append(correction->objectName());
            ModalHelper::onNextModal([&](QWidget* nameWindow) {
                order.append(nameWindow->objectName());
                ModalHelper::onNextModal([&](QWidget* scores) {
                    order.append(scores->objectName());
                    auto* table = scores->findChild<QTableWidget*>(QStringLiteral("tblHighScores"));
                    // Column 1 is left out of the comparison. The four cells read here and the
                    // score label appended after them make up the five entries of scoreRow.
                    for (int column : {0, 2, 3, 4})
                        scoreRow.append(table->item(0, column)->text());
                    scoreRow.append(scores->findChild<QLabel*>(QStringLiteral("lblScore"))->text());
                    // Has to be set before btnOk is clicked, since closing the scores is what
                    // brings up the review.
                    ModalHelper::onNextModal([&](QWidget* review) {
                        order.append(review->objectName());
                        reviewQuestions = rows(review->findChild<QListWidget*>(QStringLiteral("lstEnglish")));
                        reviewAnswers = rows(review->findChild<QListWidget*>(QStringLiteral("lstGerman")));
                        app.dialogs().choose(saved);
                        app.boxes().expect(MsgResult::Ok);
                        QTest::mouseClick(review->findChild<QPushButton*>(QStringLiteral("btnSave")),
                                          Qt::LeftButton);
                        QTest::mouseClick(review->findChild<QPushButton*>(QStringLiteral("btnClose")),
                                          Qt::LeftButton);
                    });
                    QTest::mouseClick(scores->findChild<QPushButton*>(QStringLiteral("btnOk")),
                                      Qt::LeftButton);
                });
                auto* field = nameWindow->findChild<QLineEdit*>(QStringLiteral("txtName"));
                QTest::keyClicks(field, QStringLiteral("Carla"));
                QTest::keyClick(field, Qt::Key_Return);
            });
            auto* input = correction->findChild<QLineEdit*>(QStringLiteral("inputBox"));
            // The correction window wants the right answer typed in. For "zwei" asked in Reverse
            // that is the English "two".
            QTest::keyClicks(input, QStringLiteral("two"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // A wrong guess on the last question sets off the whole chain. The Return below comes back
        // once all four windows are done, so the results can be compared without waiting.
        QTest::keyClicks(guess, QStringLiteral("drei"));
        QTest::keyClick(guess, Qt::Key_Return);

        QCOMPARE(order, QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
        // 2 answers, 1 right, longest streak 1, well under 5 seconds an answer: 10 * (1 + 1 + 0 + 2).
        QCOMPARE(scoreRow, QStringList({"Carla", "2", "Zahlen", "40", "40"}));
        QCOMPARE(reviewQuestions, QStringList{"zwei"});
        QCOMPARE(reviewAnswers, QStringList{"two"});
        // The answer is written first in each pair, and here the answer is "two". A Normal test
        // would have saved "zwei" before "two".
        QCOMPARE(fileBytes(saved), QByteArray("Lexomand#\r\ntwo\r\nzwei\r\n"));
        QVERIFY(!w->isTestRunning());
        // The missed words are dropped once the review has closed, so they cannot turn up again
        // after a later test.
        QVERIFY(w->drillState().missedAnswers.isEmpty());
    }

    // An entry too long for its list can be read whole in its tool tip.
    void entriesShowWholeAsToolTips()
    {
        DialogFixture fixture;
        const QString question = QStringLiteral("the speed limit applying during the time of the roadworks");
        const QString answer = QStringLiteral("die Geschwindigkeitsbegrenzung waehrend der Bauarbeiten");
        // One long and one short entry: the tool tip is set on both, not just on text that is cut
        // off.
        MissedWordsDialog review(fixture.owner(), {answer, "eins"}, {question, "one"});
        QCOMPARE(find<QListWidget>(&review, "lstEnglish")->item(0)->toolTip(), question);
        QCOMPARE(find<QListWidget>(&review, "lstGerman")->item(0)->toolTip(), answer);
        QCOMPARE(find<QListWidget>(&review, "lstGerman")->item(1)->toolTip(), QStringLiteral("eins"));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp file
// rather than in a header.
LEXOMAND_TEST(MissedWordsDialogTest)
#include "tst_missedwordsdialog.moc"
