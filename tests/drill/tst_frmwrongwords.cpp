/*
 * Drives the review window for wrong words with scripted file dialogs and message boxes, and
 * checks what it lists, which bytes it saves and how it closes. Each case but the last goes
 * through afterTest, which starts the main window and fills its wrongGer and wrongEng lists by
 * hand, so no drill has to be played; the review window is then built on that main window. The
 * last case plays a real two-word test and answers the chain of modal windows after a wrong
 * answer. An answer to a dialog, box or window has to be queued before the click or key that leads
 * to it.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "drill/frmwrongwords.h"
#include "modalhelper.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// The main window after a test with these wrong pairs (answer, question), in the order they went wrong.
frmLexomand* afterTest(AppFixture& app, const QList<std::pair<QString, QString>>& wrongPairs)
{
    // Starts the program only if the fixture has no main window yet. A failed start gives null, so
    // callers check the pointer before they build the review window on it.
    if (!app.main() && !app.start()) return nullptr;
    frmLexomand* w = app.main();
    // Index i of wrongGer and index i of wrongEng form one pair. Both lists are emptied and then
    // filled in step; a leftover on one side would set answers against the wrong questions.
    w->wrongGer.clear();
    w->wrongEng.clear();
    for (const auto& [answer, question] : wrongPairs) {
        w->wrongGer.append(answer);
        w->wrongEng.append(question);
    }
    return w;
}

// Gives the texts in row order, so one comparison covers content, count and order.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so
// callers compare with bytes that are not empty. Without QIODevice::Text the \r\n line ends come
// through unchanged on Windows too.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void clickRow(QListWidget* list, int row)
{
    // visualItemRect() counts in viewport coordinates, so the click has to go to the viewport and
    // not to the list widget around it. The row must exist, since item() gives null outside the
    // list.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

// Where a case builds the review window itself, it declares it after the fixture, so the window is
// destroyed before the fixture that provided its main window.
class frmWrongWordsTest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs after each case and each data row, failed ones included, so a modal handler left
    // waiting cannot act on a window of the next case.
    void cleanup() { ModalHelper::cancelAll(); }

    void showsThePairsSideBySide()
    {
        AppFixture app;
        frmLexomand* w = afterTest(app, {{"zwei", "two"}, {"eins", "one"}});
        QVERIFY(w);
        frmWrongWords review(w);
        QCOMPARE(review.windowTitle(), QStringLiteral("Wrong Words"));
        QCOMPARE(review.lblEnglish->text(), QStringLiteral("Question"));
        QCOMPARE(review.lblGerman->text(), QStringLiteral("Answer"));
        QCOMPARE(review.btnSave->text(), QStringLiteral("Save to File"));
        QCOMPARE(review.btnClose->text(), QStringLiteral("Close"));
        // Not sorted: the order in which they went wrong.
        QCOMPARE(rows(review.lstEnglish), QStringList({"two", "one"}));
        QCOMPARE(rows(review.lstGerman), QStringList({"zwei", "eins"}));
        QVERIFY(review.lstEnglish->x() < review.lstGerman->x());
    }

    // The expected file is a header line followed by the answer and the question of each pair on
    // lines of their own, each ended by \r\n. Two pairs therefore make five lines.
    void savesTheWrongPairsAsAList_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("two_pairs") << QStringList{"eins", "zwei"} << QStringList{"one", "two"}
                                   << QByteArray("Lexomand#\r\neins\r\none\r\nzwei\r\ntwo\r\n");
        // Only the comma is replaced: "eins, ein" becomes "eins~ ein" with its blank kept.
        QTest::newRow("comma_as_tilde") << QStringList{"eins, ein"} << QStringList{"one"}
                                        << QByteArray("Lexomand#\r\neins~ ein\r\none\r\n");
    }

    void savesTheWrongPairsAsAList()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(QByteArray, bytes);
        AppFixture app;
        QList<std::pair<QString, QString>> pairs;
        for (int i = 0; i < answers.size(); ++i)
            pairs.append({answers.at(i), questions.at(i)});
        frmLexomand* w = afterTest(app, pairs);
        QVERIFY(w);
        frmWrongWords review(w);
        review.show();

        const QString path = QDir(app.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        // The click below runs through the file dialog and the success box before it returns, so
        // both answers are queued first.
        app.dialogs().choose(path);
        app.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(review.btnSave, Qt::LeftButton);

        QCOMPARE(fileBytes(path), bytes);
        const FileDialogCall dialog = app.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Save);
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().lastCall();
        QCOMPARE(box.text, QStringLiteral("List saved successfully"));
        QCOMPARE(box.title, QStringLiteral("Success"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::Information);
        QVERIFY(review.isVisible());

        // The saved file is a list the main window opens with the same pairs.
        w->CommonDialogList.FileName = path;
        // doOpen() takes the path from CommonDialogList.FileName. Only the number of pairs is
        // compared here, 2 for the first data row and 1 for the second; the text was settled by
        // the bytes above.
        QVERIFY(w->doOpen());
        QCOMPARE(w->totNum, int(answers.size()));
    }

    void cancellingTheDialogWritesNothing()
    {
        AppFixture app;
        frmLexomand* w = afterTest(app, {{"eins", "one"}});
        QVERIFY(w);
        frmWrongWords review(w);
        review.show();
        // No box answer is queued because none may appear. The folder must hold no file at all, so
        // one written under another name would show up as well.
        app.dialogs().cancel();
        QTest::mouseClick(review.btnSave, Qt::LeftButton);
        QCOMPARE(app.dialogs().calls().size(), 1);
        QVERIFY(app.boxes().calls().isEmpty());
        QVERIFY(QDir(app.workFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(review.isVisible());
    }

    void failedWriteIsReportedAndNothingIsLost()
    {
        AppFixture app;
        frmLexomand* w = afterTest(app, {{"eins", "one"}, {"zwei", "two"}});
        QVERIFY(w);
        frmWrongWords review(w);
        review.show();
        // A folder path through a plain file cannot be written, not even by root.
        const QString blocker = app.writeFile(QStringLiteral("kein-Ordner"), "x");
        app.dialogs().choose(blocker + QStringLiteral("/Fehler.txt"));
        app.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(review.btnSave, Qt::LeftButton);

        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().lastCall();
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")), qPrintable(box.text));
        // Some reason has to follow the prefix; its wording is not compared.
        QVERIFY(box.text.size() > QStringLiteral("Cannot save: ").size());
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, MsgIcon::Error);
        QVERIFY(review.isVisible());
        QCOMPARE(fileBytes(blocker), QByteArray("x"));
        QCOMPARE(rows(review.lstGerman), QStringList({"eins", "zwei"}));

        // The words are still there to be saved somewhere else.
        const QString path = QDir(app.workFolder()).filePath(QStringLiteral("Fehler.txt"));
        app.dialogs().choose(path);
        app.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(review.btnSave, Qt::LeftButton);
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\neins\r\none\r\nzwei\r\ntwo\r\n"));
    }

    void mouseSelectsThePairButKeysStayInTheirList()
    {
        AppFixture app;
        QList<std::pair<QString, QString>> pairs;
        // Rows count from 0, so row 3 used below is the pair wort4 and word4, with a neighbour on
        // either side.
        for (int i = 1; i <= 5; ++i)
            pairs.append({QStringLiteral("wort%1").arg(i), QStringLiteral("word%1").arg(i)});
        frmLexomand* w = afterTest(app, pairs);
        QVERIFY(w);
        frmWrongWords review(w);
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));

        clickRow(review.lstGerman, 3);
        QCOMPARE(review.lstGerman->currentRow(), 3);
        QCOMPARE(review.lstEnglish->currentRow(), 3);
        QVERIFY(review.lstEnglish->item(3)->isSelected());

        review.lstEnglish->setFocus();
        // Up takes the questions from row 3 to row 2 while the answers stay at 3. Coupling the
        // lists on each change of the current row, instead of on the mouse, would break this.
        QTest::keyClick(review.lstEnglish, Qt::Key_Up);
        QCOMPARE(review.lstEnglish->currentRow(), 2);
        QCOMPARE(review.lstGerman->currentRow(), 3);
    }

    void enterCloses()
    {
        AppFixture app;
        frmLexomand* w = afterTest(app, {{"eins", "one"}});
        QVERIFY(w);
        frmWrongWords review(w);
        review.show();
        // The key goes to a list and not to a button, so Enter has to close the window from there
        // too.
        QTest::keyClick(review.lstEnglish, Qt::Key_Return);
        QVERIFY(!review.isVisible());
    }

    // A whole test through the main window: one right and one wrong answer, then the score with its name
    // window, then the review of the wrong pair.
    void finishedTestOffersTheScoreThenTheWrongWords()
    {
        AppFixture app;
        const QString list = app.writeList(QStringLiteral("Zahlen.txt"), {{"eins", "one"}, {"zwei", "two"}});
        QVERIFY(app.start());
        frmLexomand* w = app.main();
        w->CommonDialogList.FileName = list;
        QVERIFY(w->doOpen());
        // The options are set before the start. With doRandom off the list order stands, so "one"
        // comes first and "two" second.
        w->ModeIsPractice = false;
        w->doRandom = false;
        w->optAll = true;
        w->askEnglish = true;
        w->checkGrammar = false;
        w->mnuStart_Click();
        QCOMPARE(w->engDisplay->text(), QStringLiteral("one"));
        w->guess->setText(QStringLiteral("eins"));
        QTest::keyClick(w->guess, Qt::Key_Return);
        // The next question may come with a delay, so this polls; a single comparison could still
        // read "one".
        QTRY_COMPARE(w->engDisplay->text(), QStringLiteral("two"));

        // The handlers only collect values, and the checks follow at the end: a failing QCOMPARE
        // inside a lambda would leave just the lambda, not the case.
        QStringList order;
        QString shownScore;
        QString shownName;
        QStringList reviewQuestions;
        QStringList reviewAnswers;
        // Each handler queues the next before the input that closes its own window. Queued
        // afterwards, it could come too late for a window that is already open and waiting.
        ModalHelper::onNextModal([&](QWidget* correction) {
            order.append(correction->objectName());
            ModalHelper::onNextModal([&](QWidget* nameWindow) {
                order.append(nameWindow->objectName());
                ModalHelper::onNextModal([&](QWidget* scores) {
                    order.append(scores->objectName());
                    shownScore = scores->findChild<QLabel*>(QStringLiteral("lblScore"))->text();
                    shownName = scores->findChild<QLabel*>(QStringLiteral("lblHSname1"))->text();
                    ModalHelper::onNextModal([&](QWidget* review) {
                        order.append(review->objectName());
                        reviewQuestions = rows(review->findChild<QListWidget*>(QStringLiteral("lstEnglish")));
                        reviewAnswers = rows(review->findChild<QListWidget*>(QStringLiteral("lstGerman")));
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
            QTest::keyClicks(input, QStringLiteral("zwei"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // "drei" is wrong for "two" and starts the chain. The checks below do not wait, so the
        // four windows must be done when this key click returns.
        w->guess->setText(QStringLiteral("drei"));
        QTest::keyClick(w->guess, Qt::Key_Return);

        QCOMPARE(order, QStringList({"frmWrong", "frmScoreName", "frmScore", "frmWrongWords"}));
        QCOMPARE(shownName, QStringLiteral("Carla"));
        // Compared with the main window's own figure, so the case does not depend on how the score
        // is worked out.
        QCOMPARE(shownScore, QString::number(w->scoFinalScore));
        QCOMPARE(reviewQuestions, QStringList{"two"});
        QCOMPARE(reviewAnswers, QStringList{"zwei"});
        QVERIFY(!w->isTestRunning());
        QVERIFY(w->wrongGer.isEmpty());
    }
};

LEXOMAND_TEST(frmWrongWordsTest)
#include "tst_frmwrongwords.moc"
