/*
 * Drives the extraction window through its widgets and checks what it writes to disk, what it
 * tells the user and whether it stays open. Extract builds a shown window over given pairs, with
 * the file dialogs and message boxes answered by the fixture in place of a user. Those answers are
 * queued before the button is clicked, because the click runs the whole save. The last test opens
 * the window from the editor and checks that the editor comes back unchanged.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "core/listfiles.h"
#include "dialogfixture.h"
#include "editor/extractiondialog.h"
#include "editor/extractionhelpdialog.h"
#include "editor/pairlisteditor.h"
#include "editortesting.h"
#include "modalhelper.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace editorTesting;

namespace {
// The extraction window over five pairs, shown.
struct Extract
{
    explicit Extract(const Pairs& pairs = fivePairs())
    {
        QStringList answers;
        QStringList questions;
        for (const auto& [answer, question] : pairs) {
            answers.append(answer);
            questions.append(question);
        }
        window = new ExtractionDialog(fx.owner(), answers, questions);
        // Closing the window also deletes it. The QPointer then turns null by itself, which is how
        // the tests see that the window is gone; the plain window pointer would dangle and must
        // not be used after a close.
        window->setAttribute(Qt::WA_DeleteOnClose);
        alive = window;
        window->show();
    }
    ExtractionDialog* operator->() { return window; }
    operator ExtractionDialog*() const { return window; }
    QString path(const QString& name) const { return QDir(fx.workFolder()).filePath(name); }

    DialogFixture fx;
    ExtractionDialog* window = nullptr;
    QPointer<ExtractionDialog> alive;
};

Pairs readBack(const QString& path)
{
    const listFiles::PairList list = listFiles::readDoubleList(path, listFiles::FieldMode::Text);
    Pairs pairs;
    // Goes by the number of answers and reads the question at the same index, so the list must
    // hold a question for each answer.
    for (qsizetype i = 0; i < list.answers.size(); ++i)
        pairs.append({list.answers.at(i), list.questions.at(i)});
    return pairs;
}
} // namespace

class ExtractionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. A count other than 0 from cancelAll() fails
    // the test that has just run.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsACopyOfTheList()
    {
        Extract extract;
        QCOMPARE(extract->windowTitle(), QStringLiteral("Extract Words to File"));
        QCOMPARE(find<QPushButton>(extract, "btnSaveAs")->text(), QStringLiteral("Save Selected Words"));
        QCOMPARE(find<QPushButton>(extract, "btnHelp")->text(), QStringLiteral("Help"));
        QVERIFY(find<QPushButton>(extract, "btnSaveAs")->isDefault());
        QCOMPARE(rows(find<QListView>(extract, "lstGerman")),
                 QStringList({"Wort1", "Wort2", "Wort3", "Wort4", "Wort5"}));
        QCOMPARE(rows(find<QListView>(extract, "lstEnglish")),
                 QStringList({"word1", "word2", "word3", "word4", "word5"}));
        QVERIFY(find<QListView>(extract, "lstGerman")->x() < find<QListView>(extract, "lstEnglish")->x());
        QVERIFY(!find<QListView>(extract, "lstEnglish")->isEnabled());
        QCOMPARE(find<QListView>(extract, "lstGerman")->selectionMode(),
                 QAbstractItemView::ExtendedSelection);
        QVERIFY(extract->selectedRows().isEmpty());
    }

    // Selected in any order, the pairs are written in list order; the window then says so and closes.
    void savesTheSelectedPairsInListOrder()
    {
        Extract extract;
        QVERIFY(QTest::qWaitForWindowExposed(extract.window));
        // Row 3 is clicked first and row 1 added with Ctrl, so click order and list order differ.
        // Rows count from 0: the file must hold Wort2, then Wort4.
        clickRow(find<QListView>(extract, "lstGerman"), 3);
        clickRow(find<QListView>(extract, "lstGerman"), 1, Qt::ControlModifier);
        QCOMPARE(find<QListView>(extract, "lstEnglish")->currentIndex().row(),
                 1); // the partner follows the current row
        const QString path = extract.path("Auswahl.txt");
        // The path and the Ok for the closing message have to be waiting before the click, since
        // both the dialog and the box come up while it is handled.
        extract.fx.dialogs().choose(path);
        extract.fx.boxes().expect(MsgResult::Ok);
        QTest::mouseClick(find<QPushButton>(extract, "btnSaveAs"), Qt::LeftButton);

        const FileDialogCall dialog = extract.fx.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Save);
        QCOMPARE(dialog.title, QStringLiteral("Save Selected Words to File"));
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(dialog.fileName, QString());
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\nWort2\r\nword2\r\nWort4\r\nword4\r\n"));
        const MsgBoxCall box = extract.fx.boxes().lastCall();
        QCOMPARE(box.text, QStringLiteral("Words successfully saved"));
        QCOMPARE(box.title, QStringLiteral("Saved"));
        QCOMPARE(box.icon, MsgIcon::Information);
        // Delete-on-close defers the deletion to the event loop, so the check keeps polling
        // instead of testing once.
        QTRY_VERIFY(extract.alive.isNull());
    }

    void selectingWithShiftAndCtrl()
    {
        Extract extract;
        QVERIFY(QTest::qWaitForWindowExposed(extract.window));
        clickRow(find<QListView>(extract, "lstGerman"), 1);
        // Shift extends from the row clicked before, 1, to 3. Ctrl then toggles single rows: 2
        // drops out, 0 comes in, and selectedRows() gives 0, 1, 3 in list order although 0 was
        // clicked last.
        clickRow(find<QListView>(extract, "lstGerman"), 3, Qt::ShiftModifier);
        QCOMPARE(extract->selectedRows(), QList<int>({1, 2, 3}));
        clickRow(find<QListView>(extract, "lstGerman"), 2, Qt::ControlModifier);
        QCOMPARE(extract->selectedRows(), QList<int>({1, 3}));
        clickRow(find<QListView>(extract, "lstGerman"), 0, Qt::ControlModifier);
        QCOMPARE(extract->selectedRows(), QList<int>({0, 1, 3}));
    }

    void nothingSelectedWritesTheHeaderAlone()
    {
        Extract extract;
        const QString path = extract.path("Leer.txt");
        extract.fx.dialogs().choose(path);
        extract.fx.boxes().expect(MsgResult::Ok);
        // Saving with an empty selection is no error: the file gets the header line without pairs,
        // and the window closes as usual.
        find<QPushButton>(extract, "btnSaveAs")->click();
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\n"));
        QTRY_VERIFY(extract.alive.isNull());
    }

    // Commas are written as "~" and come back as commas: the saved list holds the pairs exactly.
    void savedPairsReadBackExactly()
    {
        // A comma on both sides of the first pair tests the "~" exchange; the umlaut and the Greek
        // letters test that one file can carry both alphabets.
        const Pairs pairs = {{"eins, zwei", "one, two"}, {"der Bär", "the bear"}, {"η Ελλάδα", "Greece"}};
        Extract extract(pairs);
        find<QListView>(extract, "lstGerman")->selectAll();
        const QString path = extract.path("Auswahl.txt");
        extract.fx.dialogs().choose(path);
        extract.fx.boxes().expect(MsgResult::Ok);
        find<QPushButton>(extract, "btnSaveAs")->click();
        QVERIFY(fileBytes(path).contains("eins~ zwei\r\none~ two\r\n"));
        QCOMPARE(readBack(path), pairs);
    }

    void cancelledDialogKeepsTheWindow()
    {
        Extract extract;
        // Selects through the model, which needs no mouse position and so no wait for the window
        // to be exposed.
        find<QListView>(extract, "lstGerman")
            ->selectionModel()
            ->select(find<QListView>(extract, "lstGerman")->model()->index(2, 0),
                     QItemSelectionModel::Select);
        extract.fx.dialogs().cancel();
        find<QPushButton>(extract, "btnSaveAs")->click();
        QVERIFY(extract->isVisible());
        QCOMPARE(extract->selectedRows(), QList<int>({2}));
        // A cancelled dialog is not a failure: no message appears and the folder stays empty.
        QVERIFY(extract.fx.boxes().calls().isEmpty());
        QVERIFY(QDir(extract.fx.workFolder()).entryList(QDir::Files).isEmpty());
    }

    // A place that cannot be written: the learner is told why and can choose another.
    void failedWriteKeepsTheWindow()
    {
        Extract extract;
        find<QListView>(extract, "lstGerman")
            ->selectionModel()
            ->select(find<QListView>(extract, "lstGerman")->model()->index(4, 0),
                     QItemSelectionModel::Select);
        // "Ordner" is a plain file, so "Ordner/Auswahl.txt" treats a file as a folder and opening
        // it must fail, whatever rights the test runs with.
        const QString blocker = writeFile(extract.fx.workFolder(), "Ordner", "x");
        extract.fx.dialogs().choose(blocker + QStringLiteral("/Auswahl.txt"));
        extract.fx.boxes().expect(MsgResult::Ok);
        find<QPushButton>(extract, "btnSaveAs")->click();
        const MsgBoxCall box = extract.fx.boxes().lastCall();
        // "Cannot save: " is 13 characters long, so a longer text proves that a reason follows it.
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")) && box.text.size() > 13,
                 qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, MsgIcon::Error);
        QVERIFY(extract->isVisible());
        QCOMPARE(extract->selectedRows(), QList<int>({4}));
        QCOMPARE(fileBytes(blocker), QByteArray("x"));
    }

    void helpExplainsTheSelection()
    {
        Extract extract;
        QString title;
        QString content;
        QString button;
        // Set up before the click, because a modal window holds the click until it is closed. The
        // handler copies the texts while the help window exists, then presses its button so that
        // the test can go on.
        ModalHelper::onNextModal([&](QWidget* help) {
            title = help->windowTitle();
            content = help->findChild<QLabel*>("lblContent")->text();
            auto* ok = help->findChild<QPushButton*>("btnOK");
            button = ok->text();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>(extract, "btnHelp"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Help on Extracting Words"));
        QVERIFY(content.startsWith(QStringLiteral("Select the words to save in the left list")));
        QCOMPARE(button, QStringLiteral("Ok"));
        QVERIFY(extract->isVisible());
    }

    // From the editor: it hides while the window is open and comes back when it closes, unchanged; pairs
    // added and not yet saved are offered too.
    void openedFromTheEditor_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("closed by its close box") << false;
        QTest::newRow("after saving") << true;
    }

    void openedFromTheEditor()
    {
        QFETCH(bool, save);
        DialogFixture fx;
        const QString list = writeList(fx.workFolder(), "Tiere.txt", {{"der Hund", "dog"}});
        auto* editor = new PairListEditor(fx.owner(), list, true);
        editor->showCentred();
        // Adds a pair without saving the file, which leaves the editor with more pairs than its
        // file on disk.
        find<QLineEdit>(editor, "txtEnglish")->setText("cat");
        find<QLineEdit>(editor, "txtGerman")->setText("die Katze");
        find<QPushButton>(editor, "btnAdd")->click();
        find<QAction>(editor, "mnuExtract")->trigger();
        auto* extract = fx.owner()->findChild<ExtractionDialog*>();
        QVERIFY(extract);
        QVERIFY(extract->isVisible());
        QVERIFY(!editor->isVisible());
        QCOMPARE(rows(find<QListView>(extract, "lstGerman")), QStringList({"der Hund", "die Katze"}));
        // Taken while the window exists: after the close, extract may no longer be used.
        QPointer<ExtractionDialog> alive = extract;
        const QString path = QDir(fx.workFolder()).filePath("Auswahl.txt");
        if (save) {
            find<QListView>(extract, "lstGerman")->selectAll();
            fx.dialogs().choose(path);
            fx.boxes().expect(MsgResult::Ok);
            find<QPushButton>(extract, "btnSaveAs")->click();
        } else {
            extract->close();
        }
        QTRY_VERIFY(alive.isNull());
        QVERIFY(editor->isVisible());
        QCOMPARE(QFile::exists(path), save);
        // The editor's list, file and Save state are its own still.
        QCOMPARE(pairsOf(editor), Pairs({{"der Hund", "dog"}, {"die Katze", "cat"}}));
        QCOMPARE(editor->CommonDialog1.FileName, list);
        // Extracting does not count as saving: the added pair is still missing from Tiere.txt, so
        // Save stays enabled.
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Tiere'"));
    }
};

// The class with Q_OBJECT sits in a .cpp file, so the moc output has to be included here after it.
LEXOMAND_TEST(ExtractionDialogTest)
#include "tst_extractiondialog.moc"
