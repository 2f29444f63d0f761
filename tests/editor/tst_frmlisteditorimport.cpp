/*
 * Imports list files in foreign formats into the editor and checks the pairs, the report and the
 * state left behind. Editor opens a window on a saved five-pair list, so that a test can tell the
 * imported pairs from those before. importList() ends in a message box: after a success its answer
 * decides whether the sides are swapped, after a failure it names the problem and the old list
 * stays. The box answers are queued before the call that needs them.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "dialogfixture.h"
#include "editor/frmlisteditor.h"
#include "editortesting.h"
#include "testregistry.h"

using namespace editorTesting;

namespace {
// An editor opened on "Tiere.txt" holding the five pairs of fivePairs().
struct Editor
{
    Editor()
    {
        listPath = writeList(fx.workFolder(), "Tiere.txt", fivePairs());
        window = new frmListEditor(fx.owner(), listPath, false);
        alive = window;
    }
    // Deletes through the QPointer: it is null if the window has already gone, and deleting null
    // does nothing. This runs before the members are destroyed, so fx still exists while the
    // window is taken down.
    ~Editor() { delete alive.data(); }
    frmListEditor* operator->() { return window; }

    DialogFixture fx;
    QString listPath;
    frmListEditor* window = nullptr;
    QPointer<frmListEditor> alive;
};

QString fixture(const char* name)
{
    // The path is looked up relative to this source file; a name that is not found gives an empty
    // string.
    return QFINDTESTDATA(QStringLiteral("../core/data/") + QString::fromLatin1(name));
}

const Pairs kwordquizPairs = {{"der Hund", "dog"},
                              {"die Katze", "cat"},
                              {"das Pferd", "horse"},
                              {QString::fromUtf8("der Bär"), "bear"}};
} // namespace

class frmListEditorImportTest : public QObject
{
    Q_OBJECT

private slots:
    // The report varies with the file: it names columns or languages, adds headings such as
    // 'Deutsch' where the file has them, and mentions rows that were left out.
    void importsAsANewListAndSaysWhatWentWhere_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("report");

        QTest::newRow("kwordquiz_csv")
            << fixture("kwordquiz-export.csv") << kwordquizPairs
            << "4 pairs imported from 'kwordquiz-export.csv'.\r\nAnswers (German): column 1\r\n"
               "Questions (English): column 2\r\nThe rows with the title and the author were not imported.";
        QTest::newRow("anki") << fixture("anki-notes.txt")
                              << Pairs{{"der Hund", "dog"},
                                       {"die Katze", "cat"},
                                       {QString::fromUtf8("der \"große\" Bär"), "the big bear (brown)"}}
                              << "3 pairs imported from 'anki-notes.txt'.\r\nAnswers (German): column 4\r\n"
                                 "Questions (English): column 5";
        // The answer "eins; zwei" holds a semicolon and its question a comma, and neither may
        // split the field.
        QTest::newRow("spreadsheet") << fixture("spreadsheet-semicolon.csv")
                                     << Pairs{{"der Hund", "dog"},
                                              {"eins; zwei", "one, two"},
                                              {QString::fromUtf8("die Straße"), "street"}}
                                     << "3 pairs imported from 'spreadsheet-semicolon.csv'.\r\nAnswers "
                                        "(German): column 1 'Deutsch'\r\n"
                                        "Questions (English): column 2 'English'\r\nThe first row named the "
                                        "columns and was not imported.";
        QTest::newRow("kvtml") << fixture("kwordquiz.kvtml")
                               << Pairs{{"der Hund", "dog"},
                                        {"die Katze", "cat"},
                                        {"Fisch & Chips", "fish & chips"}}
                               << "3 pairs imported from 'kwordquiz.kvtml'.\r\nAnswers (German): language 1 "
                                  "'Deutsch'\r\nQuestions (English): language 2 'English'";
    }

    void importsAsANewListAndSaysWhatWentWhere()
    {
        QFETCH(QString, file);
        QFETCH(Pairs, pairs);
        QFETCH(QString, report);
        Editor editor;
        editor.fx.boxes().expect(MsgResult::Yes); // keep the sides as they came
        QVERIFY(editor->importList(file));
        QCOMPARE(pairsOf(editor.window), pairs);
        const MsgBoxCall told = editor.fx.boxes().lastCall();
        // The question about the sides is appended to the report in the same box, so one answer
        // covers both.
        QCOMPARE(told.text,
                 report + QStringLiteral("\r\n\r\nKeep questions and answers this way? (No swaps them.)"));
        QCOMPARE(told.title, QStringLiteral("Import List"));
        QCOMPARE(told.buttons, MsgButtons::YesNo);
        // A new list with changes to save, never written over the imported file nor the list before.
        QVERIFY(editor->CommonDialog1.FileName.isEmpty());
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(editor->lblNumWords->text(), QStringLiteral("%1 words").arg(pairs.size()));
        // The file name is cleared, but lastListPath still points to the list that was open before
        // the import.
        QCOMPARE(editor->lastListPath, editor.listPath);
    }

    void swapOnRequest()
    {
        Editor editor;
        // No swaps the sides: the English words become the answers and the German ones the
        // questions.
        editor.fx.boxes().expect(MsgResult::No);
        QVERIFY(editor->importList(fixture("kwordquiz-export.csv")));
        QCOMPARE(editor->answers(), (QStringList{"dog", "cat", "horse", "bear"}));
        QCOMPARE(editor->questions().first(), QStringLiteral("der Hund"));
    }

    void badFileNamesTheLineAndKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        QTest::newRow("open_quote")
            << QByteArray("Hund,dog\nKatze,cat\n\"Pferd,horse\nMaus,mouse\n") << "bad.csv"
            << "Cannot import 'bad.csv'\r\nLine 3: A quote opened here is never closed.";
        QTest::newRow("one_column")
            << QByteArray("Hund\tdog\nKatze\n") << "bad.txt"
            << "Cannot import 'bad.txt'\r\nLine 2: This row has only one column: no tab, "
               "semicolon or comma separates a question from its answer.";
        QTest::newRow("broken_xml")
            << QByteArray("<kvtml version=\"2.0\">\n<entries>\n<entry>\n</kvtml>\n") << "bad.kvtml"
            << "Cannot import 'bad.kvtml'\r\nLine 4: The file is not valid XML: Opening "
               "and ending tag mismatch.";
        QTest::newRow("empty") << QByteArray() << "empty.csv"
                               << "Cannot import 'empty.csv'\r\nThe file holds no pairs.";
    }

    void badFileNamesTheLineAndKeepsTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Editor editor;
        // Text typed but not added, and the caption, are noted here to prove that a failed import
        // touches neither.
        editor->txtEnglish->setText(QStringLiteral("typed"));
        const QString caption = editor->windowTitle();
        const QString path = writeFile(editor.fx.workFolder(), name, bytes);
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!editor->importList(path));
        // QTEST compares with the "message" column of the current data row, so that column needs
        // no QFETCH.
        QTEST(editor.fx.boxes().lastCall().text, "message");
        QCOMPARE(editor.fx.boxes().lastCall().icon, MsgIcon::Error);
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QCOMPARE(editor->windowTitle(), caption);
        QCOMPARE(editor->CommonDialog1.FileName, editor.listPath);
        QCOMPARE(editor->txtEnglish->text(), QStringLiteral("typed"));
        QVERIFY(!editor->mnuSave->isEnabled());
    }

    void fromTheMenuAfterOfferingToSave()
    {
        Editor editor;
        editor->mnuSave->setEnabled(true); // unsaved changes
        // Cancel at the offer to save stops the import before a file dialog opens.
        editor.fx.boxes().expect(MsgResult::Cancel);
        editor->mnuImport->trigger();
        QCOMPARE(editor.fx.dialogs().calls().size(), 0);
        QCOMPARE(pairsOf(editor.window), fivePairs());

        // No goes on without saving, then the file dialog is cancelled. The list stays, and the
        // next round is again offered a save.
        editor.fx.boxes().expect(MsgResult::No); // do not save
        editor.fx.dialogs().cancel();
        editor->mnuImport->trigger();
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QCOMPARE(editor.fx.dialogs().lastCall().title, QStringLiteral("Import List"));

        // Box answers are used in order: No for the offer to save, Yes for keeping the sides.
        editor.fx.boxes().expect(MsgResult::No);
        editor.fx.dialogs().choose(fixture("kwordquiz.kvtml"));
        editor.fx.boxes().expect(MsgResult::Yes);
        editor->mnuImport->trigger();
        QCOMPARE(editor->rowCount(), 3);
        QVERIFY(editor.fx.boxes().verifyNoUnexpected());
    }

    void savedAsALexomandList()
    {
        Editor editor;
        editor.fx.boxes().expect(MsgResult::Yes);
        QVERIFY(editor->importList(fixture("kwordquiz-export.csv")));
        const QString target = QDir(editor.fx.workFolder()).filePath(QStringLiteral("Importiert.txt"));
        editor.fx.dialogs().choose(target);
        QVERIFY(editor->mnuSave_Click()); // no file yet: asks for a name
        QCOMPARE(editor.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        // The pairs go out in the editor's own format, and the list that was open before the
        // import keeps its bytes.
        QCOMPARE(fileBytes(target), listBytes(kwordquizPairs));
        QCOMPARE(fileBytes(editor.listPath), listBytes(fivePairs()));
    }
};

LEXOMAND_TEST(frmListEditorImportTest)
#include "tst_frmlisteditorimport.moc"
