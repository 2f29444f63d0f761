/*
 * Checks how the pair editor imports files from other programs, and how it exports and saves what
 * it holds. Each test starts from an editor opened on the same five saved pairs, which makes it
 * plain whether an import replaced the list or left it alone. importList runs the whole path: it
 * reads the file, may ask whether the first row is a header, then reports what it found and asks
 * which side is which. Scripted answers have to be queued in that order before the call. A
 * cancelled or failed import must leave the pairs, the caption, the typed text and the Save state
 * as they were.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include <sys/stat.h>

#include "core/listimport.h"
#include "dialogfixture.h"
#include "editor/pairlisteditor.h"
#include "editortesting.h"
#include "modalhelper.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace editorTesting;

// Makes the type known to QVariant, so that it can be a column in
// askedWhetherTheFirstRowIsAHeader_data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MsgResult)

namespace {
// An editor opened on "Tiere.txt" holding the five pairs of fivePairs().
struct Editor
{
    Editor()
    {
        // The path is kept so that tests can check that an import neither forgets nor overwrites
        // this file.
        listPath = writeList(fx.workFolder(), "Tiere.txt", fivePairs());
        // The window is not shown here; tests that need it on screen call show() themselves.
        window = new PairListEditor(fx.owner(), listPath, false);
        alive = window;
    }
    // Runs before the members are destroyed, so the window goes while its owner in fx still
    // exists. If the window is already gone, alive is null and deleting null does nothing.
    ~Editor() { delete alive.data(); }
    PairListEditor* operator->() { return window; }
    operator PairListEditor*() const { return window; }

    DialogFixture fx;
    QString listPath;
    PairListEditor* window = nullptr;
    QPointer<PairListEditor> alive;
};

QString fixture(const char* name)
{
    // Looks the file up relative to this source file, among other places, so the data of the core
    // tests is shared and not copied.
    return QFINDTESTDATA(QStringLiteral("../core/data/") + QString::fromLatin1(name));
}

// Answer first, then question, in the order of the file. The same pairs serve as the expected
// import and as the expected content of the saved list.
const Pairs kwordquizPairs = {{"der Hund", "dog"},
                              {"die Katze", "cat"},
                              {"das Pferd", "horse"},
                              {QString::fromUtf8("der Bär"), "bear"}};
} // namespace

class PairListEditorImportTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void importsAsANewListAndSaysWhatWentWhere_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("report");

        // The report counts columns from 1, and names the title and author rows it left out, so
        // the learner can see why the file has more rows than pairs.
        QTest::newRow("kwordquiz_csv")
            << fixture("kwordquiz-export.csv") << kwordquizPairs
            << "4 pairs imported from 'kwordquiz-export.csv'.\r\nAnswers (German): column 1\r\n"
               "Questions (English): column 2\r\nThe rows with the title and the author were not imported.";
        // The two sides are found in columns 4 and 5, not simply in the first two. The quotation
        // marks around "große" belong to the text and have to survive.
        QTest::newRow("anki") << fixture("anki-notes.txt")
                              << Pairs{{"der Hund", "dog"},
                                       {"die Katze", "cat"},
                                       {QString::fromUtf8("der \"große\" Bär"), "the big bear (brown)"}}
                              << "3 pairs imported from 'anki-notes.txt'.\r\nAnswers (German): column 4\r\n"
                                 "Questions (English): column 5";
        // One answer holds a semicolon and one question a comma, and each has to come through as a
        // single field. The first row is taken as column names without asking, and the names
        // appear in the report.
        QTest::newRow("spreadsheet") << fixture("spreadsheet-semicolon.csv")
                                     << Pairs{{"der Hund", "dog"},
                                              {"eins; zwei", "one, two"},
                                              {QString::fromUtf8("die Straße"), "street"}}
                                     << "3 pairs imported from 'spreadsheet-semicolon.csv'.\r\nAnswers "
                                        "(German): column 1 'Deutsch'\r\n"
                                        "Questions (English): column 2 'English'\r\nThe first row named the "
                                        "columns and was not imported.";
        // This form has languages instead of columns, and the report words it so. The ampersand
        // has to arrive as a plain character on both sides.
        QTest::newRow("kvtml") << fixture("kwordquiz.kvtml")
                               << Pairs{{"der Hund", "dog"},
                                        {"die Katze", "cat"},
                                        {"Fisch & Chips", "fish & chips"}}
                               << "3 pairs imported from 'kwordquiz.kvtml'.\r\nAnswers (German): language 1 "
                                  "'Deutsch'\r\nQuestions (English): language 2 'English'";
        // Entries lacking one or both sides are left out of the count and listed by line with the
        // reason, all within the one report.
        QTest::newRow("half_filled_kvtml")
            << fixture("half-filled.kvtml") << Pairs{{"gehen", "to go"}, {"kommen", "to come"}}
            << "2 pairs imported from 'half-filled.kvtml'.\r\nAnswers (German): language 1 'Deutsch'\r\n"
               "Questions (English): language 2 'English'\r\n2 entries without both a question and an answer "
               "were skipped: line 25 (both sides empty), line 41 (one side empty)";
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
        // The report and the question share one box, parted by a blank line, so the learner sees
        // which side went where before choosing.
        QCOMPARE(told.text, report + QStringLiteral("\r\n\r\nKeep questions and answers this way?"));
        QCOMPARE(told.title, QStringLiteral("Import List"));
        QCOMPARE(told.buttons, MsgButtons::YesNoCancel);
        // The captions follow the order of YesNoCancel: Yes stands for Keep and No for Swap, which
        // is how the scripted answers in this class are to be read.
        QCOMPARE(told.buttonTexts, (QStringList{"Keep", "Swap", "Cancel"}));
        QCOMPARE(editor.fx.boxes().calls().size(), 1); // one report, however many rows were skipped
        // A new list with changes to save, never written over the imported file nor the list before.
        QVERIFY(editor->CommonDialog1.FileName.isEmpty());
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("%1 words").arg(pairs.size()));
        // The editor still knows the path of the list that was open before, although the new list
        // has no file name of its own.
        QCOMPARE(editor->lastListPath, editor.listPath);
    }

    void swapOnRequest()
    {
        Editor editor;
        // No is the Swap button: the first column, normally the answers, becomes the questions.
        editor.fx.boxes().expect(MsgResult::No);
        QVERIFY(editor->importList(fixture("kwordquiz-export.csv")));
        QCOMPARE(editor->answers().toStringList(), (QStringList{"dog", "cat", "horse", "bear"}));
        QCOMPARE(editor->questions().at(0), QStringLiteral("der Hund"));
    }

    // Cancel on the sides question, by its button, Escape or the close box, leaves the list as it was.
    void cancelOnTheSidesQuestionKeepsTheList_data()
    {
        QTest::addColumn<int>("how"); // 0: the scripted Cancel; 1: Escape on a real box; 2: its close box
        QTest::newRow("cancel_button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close_box") << 2;
    }

    void cancelOnTheSidesQuestionKeepsTheList()
    {
        QFETCH(int, how);
        Editor editor;
        editor->show();
        // Text typed but not yet added also has to survive a cancelled import.
        find<QLineEdit>(editor, "txtEnglish")->setText(QStringLiteral("typed"));
        const QString caption = editor->windowTitle();
        if (how == 0) {
            editor.fx.boxes().expect(MsgResult::Cancel);
            QVERIFY(!editor->importList(fixture("kwordquiz-export.csv")));
        } else {
            ScriptedMessageBoxes realBoxes; // restores the scripted ones when it goes
            // With no responder set, a real modal box comes up, which Escape and the close box
            // need: a scripted answer has no window to send them to.
            setMsgBoxResponder({});
            QStringList shownButtons;
            ModalHelper::onNextModal([&](QWidget* modal) {
                // The ampersand only marks the keyboard shortcut in a button's text, so it is
                // removed before comparing.
                for (auto* button : modal->findChildren<QAbstractButton*>())
                    shownButtons << button->text().remove(QLatin1Char('&'));
                if (how == 1)
                    QTest::keyClick(modal, Qt::Key_Escape);
                else
                    modal->close();
            });
            QVERIFY(!editor->importList(fixture("kwordquiz-export.csv")));
            // The order in which the buttons are found is not what matters here, so both lists are
            // in alphabetical order.
            shownButtons.sort();
            QCOMPARE(shownButtons, (QStringList{"Cancel", "Keep", "Swap"}));
        }
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QCOMPARE(editor->windowTitle(), caption);
        // The list keeps its file name, so the next save still goes to the file it came from.
        QCOMPARE(editor->CommonDialog1.FileName, editor.listPath);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->text(), QStringLiteral("typed"));
        QVERIFY(!editor->mnuSave->isEnabled());
    }

    // A first row of two single capitalised words: the learner says whether it names the columns.
    void askedWhetherTheFirstRowIsAHeader_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("sides"); // the start of the sides question; empty when none comes
        // What the file gives when its first row counts as a pair; the header row of the table
        // expects only the second of these.
        const Pairs both = {{"Wort", QString::fromUtf8("Übersetzung")}, {"Hund", "dog"}};
        QTest::newRow("header") << MsgResult::Yes << Pairs{{"Hund", "dog"}}
                                << QString::fromUtf8(
                                       "1 pairs imported from 'header.csv'.\r\nAnswers (German): "
                                       "column 1 'Wort'\r\nQuestions (English): column 2 "
                                       "'Übersetzung'\r\nThe first row named the columns");
        // The expected start ends with the blank line right after the columns, which rules out a
        // sentence about a header row in between.
        QTest::newRow("pair") << MsgResult::No << both
                              << "2 pairs imported from 'header.csv'.\r\nAnswers (German): column 1\r\n"
                                 "Questions (English): column 2\r\n\r\n";
        // Cancel ends the import at the first question. The empty text tells the test that no
        // question about the sides follows.
        QTest::newRow("cancel") << MsgResult::Cancel << fivePairs() << QString();
    }

    void askedWhetherTheFirstRowIsAHeader()
    {
        QFETCH(MsgResult, answer);
        QFETCH(QString, sides);
        Editor editor;
        const QString path = writeFile(editor.fx.workFolder(), "header.csv",
                                       QString::fromUtf8("Wort,Übersetzung\nHund,dog\n").toUtf8());
        editor.fx.boxes().expect(answer);
        // The second answer is queued only when the sides question will come, so Cancel leaves no
        // answer behind.
        if (!sides.isEmpty())
            editor.fx.boxes().expect(MsgResult::Yes);
        QCOMPARE(editor->importList(path), !sides.isEmpty());
        // QTEST fetches the expected value from the "pairs" column by its name, which is why there
        // is no QFETCH for it above.
        QTEST(pairsOf(editor.window), "pairs");
        // The header question is the first box. The sides question, if there is one, is the last.
        const MsgBoxCall asked = editor.fx.boxes().calls().constFirst();
        QCOMPARE(asked.text,
                 QString::fromUtf8("First row: 'Wort' - 'Übersetzung'\r\n\r\nIs this row a header that "
                                   "names the columns rather than a pair?"));
        QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(asked.buttonTexts, (QStringList{"Header", "Pair", "Cancel"}));
        if (!sides.isEmpty())
            QVERIFY2(editor.fx.boxes().lastCall().text.startsWith(sides),
                     qPrintable(editor.fx.boxes().lastCall().text));
    }

    void tooLargeFileRefusedWithItsSize()
    {
        Editor editor;
        const QString path = QDir(editor.fx.workFolder()).filePath(QStringLiteral("huge.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 300 * 1024 * 1024 bytes is the "300 MB" of the message, so sizes are told in units of
        // 1024 * 1024 bytes, and it lies above the limit of 256.
        QVERIFY(file.resize(qint64(300) * 1024 * 1024)); // sparse: takes no room
        file.close();
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!editor->importList(path));
        QCOMPARE(
            editor.fx.boxes().lastCall().text,
            QStringLiteral("Cannot import 'huge.csv'\r\nThe file is too large to be a word list: 300 MB (at "
                           "most 256 MB)."));
        QCOMPARE(pairsOf(editor.window), fivePairs());
    }

    // A slow read shows its progress in a window whose Cancel stops it (the window's thread keeps serving
    // events meanwhile: the helper runs on its timer); the list stays as it was. The file is a pipe held
    // open until the window has come, so the read cannot end first.
    void slowReadShowsProgressAndCancels()
    {
        Editor editor;
        editor->show();
        const QString path = QDir(editor.fx.workFolder()).filePath(QStringLiteral("slow.csv"));
        // Opening a pipe normally waits until the other end is opened too, so the writer needs a
        // thread of its own beside the import.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Set by the window's thread and read by the writer, hence atomic.
        std::atomic<bool> release{false};
        std::thread writer([&] {
            QFile pipe(path);
            if (!pipe.open(QIODevice::WriteOnly))
                return;
            QByteArray rows;
            // 1000 rows of 9 bytes make 9000 bytes, real content for the import to start on before
            // the pipe falls silent.
            for (int i = 0; i < 1000; ++i)
                rows += "Hund,dog\n";
            pipe.write(rows);
            pipe.flush();
            // As long as the writer keeps the pipe open, the reader meets no end of file and has
            // to go on waiting.
            while (!release)
                QThread::msleep(5);
            pipe.write(rows);
        });
        QString shownTitle;
        ModalHelper::onNextModal([&](QWidget* modal) {
            shownTitle = modal->objectName() + QLatin1Char(' ') + modal->windowTitle();
            // Cancel is clicked before the writer is released. The other way round, the rest of
            // the rows and the end of the file could arrive first and the import could succeed.
            modal->findChild<QPushButton*>()->click();
            release = true;
        });
        const bool imported = editor->importList(path);
        // Set again in case no window came up and the handler never ran; otherwise the join below
        // would wait for ever.
        release = true;
        // Joined before the first check, because a failing check returns at once, and destroying a
        // thread that was not joined ends the whole program.
        writer.join();
        QVERIFY(!imported);
        QCOMPARE(shownTitle, QStringLiteral("importProgress Import List"));
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QVERIFY(!editor->mnuSave->isEnabled());
        QVERIFY(editor.fx.boxes().calls().isEmpty()); // cancelled: nothing to tell
    }

    void badFileNamesTheLineAndKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        // Neither row has a separator, and the message names the first of them.
        QTest::newRow("one_column")
            << QByteArray("Hund\nKatze\n") << "bad.txt"
            << "Cannot import 'bad.txt'\r\nLine 1: This row has only one column: no tab, "
               "semicolon or comma separates a question from its answer.";
        QTest::newRow("outside_entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY e SYSTEM \"/etc/hostname\">]>\n"
                          "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                          "</identifiers><entries><entry><translation id=\"0\"><text>&e;</text></translation>"
                          "<translation id=\"1\"><text>dog</text></translation></entry></entries></kvtml>")
            << "bad.kvtml"
            << "Cannot import 'bad.kvtml'\r\nLine 2: The file refers to another file (an external entity); "
               "for safety nothing is read from it.";
        // The length is given because the text holds a zero byte, where a plain C string would
        // end. The first line has 22 bytes, the tag 13, then come the zero byte and the line
        // break: 37.
        QTest::newRow("nul_byte")
            << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\0\n", 37) << "nul.kvtml"
            << "Cannot import 'nul.kvtml'\r\nLine 2: The file holds a zero byte, which no "
               "XML text may hold: it is damaged or not a text file.";
        QTest::newRow("broken_xml")
            << QByteArray("<kvtml version=\"2.0\">\n<entries>\n<entry>\n</kvtml>\n") << "bad.kvtml"
            << "Cannot import 'bad.kvtml'\r\nLine 4: The file is not valid XML: Opening "
               "and ending tag mismatch.";
        // An empty file has no line to blame, so the message names none.
        QTest::newRow("empty") << QByteArray() << "empty.csv"
                               << "Cannot import 'empty.csv'\r\nThe file holds no pairs.";
    }

    void badFileNamesTheLineAndKeepsTheList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Editor editor;
        find<QLineEdit>(editor, "txtEnglish")->setText(QStringLiteral("typed"));
        const QString caption = editor->windowTitle();
        const QString path = writeFile(editor.fx.workFolder(), name, bytes);
        editor.fx.boxes().expect(MsgResult::Ok);
        // The refusal is told in a box, which is why an Ok is queued before the call.
        QVERIFY(!editor->importList(path));
        QTEST(editor.fx.boxes().lastCall().text, "message");
        QCOMPARE(editor.fx.boxes().lastCall().icon, MsgIcon::Error);
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QCOMPARE(editor->windowTitle(), caption);
        QCOMPARE(editor->CommonDialog1.FileName, editor.listPath);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->text(), QStringLiteral("typed"));
        // A failed import is no change, so there is nothing to save.
        QVERIFY(!editor->mnuSave->isEnabled());
    }

    void fromTheMenuAfterOfferingToSave()
    {
        Editor editor;
        // Switching the action on is enough to make the editor behave as if the list had changes.
        editor->mnuSave->setEnabled(true); // unsaved changes
        editor.fx.boxes().expect(MsgResult::Cancel);
        find<QAction>(editor, "mnuImport")->trigger();
        // Cancel on the offer to save ends the command before the file dialog opens.
        QCOMPARE(editor.fx.dialogs().calls().size(), 0);
        QCOMPARE(pairsOf(editor.window), fivePairs());

        editor.fx.boxes().expect(MsgResult::No); // do not save
        // This time the import gets past the offer to save and is cancelled in the file dialog, so
        // the list stays the same again.
        editor.fx.dialogs().cancel();
        find<QAction>(editor, "mnuImport")->trigger();
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QCOMPARE(editor.fx.dialogs().lastCall().title, QStringLiteral("Import List"));

        // The offer to save comes again, since nothing has been saved so far. This No is for that
        // box, and the Yes queued below answers the question about the sides.
        editor.fx.boxes().expect(MsgResult::No);
        editor.fx.dialogs().choose(fixture("kwordquiz.kvtml"));
        editor.fx.boxes().expect(MsgResult::Yes);
        find<QAction>(editor, "mnuImport")->trigger();
        QCOMPARE(editor->rowCount(), 3);
        QVERIFY(editor.fx.boxes().verifyNoUnexpected());
    }

    // File -> Export List writes the form the name asks for, and our own importer reads the same pairs back.
    void exportedListsReadBack_data()
    {
        QTest::addColumn<QString>("name");
        // The ending of the name is what differs between the two rows.
        QTest::newRow("tab-separated") << QStringLiteral("Tiere.tsv");
        QTest::newRow("kvtml") << QStringLiteral("Tiere.kvtml");
    }

    void exportedListsReadBack()
    {
        QFETCH(QString, name);
        Editor editor;
        const QString target = QDir(editor.fx.workFolder()).filePath(name);
        editor.fx.dialogs().choose(target);
        find<QAction>(editor, "mnuExport")->trigger();
        QCOMPARE(editor.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        // Read with the import function itself, without an editor, so no question is asked and the
        // fault and the header guess can be checked directly.
        const listImport::ImportedList back = listImport::readFile(target);
        QCOMPARE(back.fault, listImport::Fault::None);
        // A header row the importer knows as column names is no pair; one it is unsure of is the first pair.
        const qsizetype first = back.possibleHeaderRow ? 1 : 0;
        Pairs read;
        for (qsizetype i = first; i < back.pairs.size(); ++i)
            read.append({back.pairs.answer(i).toString(), back.pairs.question(i).toString()});
        QCOMPARE(read, fivePairs());
        QVERIFY(editor.fx.boxes().verifyNoUnexpected());
    }

    void savedAsALexomandList()
    {
        Editor editor;
        editor.fx.boxes().expect(MsgResult::Yes);
        QVERIFY(editor->importList(fixture("kwordquiz-export.csv")));
        const QString target = QDir(editor.fx.workFolder()).filePath(QStringLiteral("Importiert.txt"));
        editor.fx.dialogs().choose(target);
        QVERIFY(editor->saveList()); // no file yet: asks for a name
        QCOMPARE(editor.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        // Compared byte by byte, so the encoding and line ends of the saved file have to be right
        // as well as its pairs.
        QCOMPARE(fileBytes(target), listBytes(kwordquizPairs));
        // The list that was open before the import has to be unchanged on disk after the save.
        QCOMPARE(fileBytes(editor.listPath), listBytes(fivePairs()));
    }
};

LEXOMAND_TEST(PairListEditorImportTest)
#include "tst_pairlisteditorimport.moc"
