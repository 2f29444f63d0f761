/*
 * Drives a word list editor window the way a learner does, with key presses, clicks and menu
 * actions, and checks the entries, the title, the enabled controls, the message boxes and the
 * bytes on disk. Every test builds at least one Editor, which can write a list file, opens the
 * window on it and records what the window hands back on closing. Answers to message boxes and
 * file dialogs are queued on the fixture before the action that raises them, and the recorded
 * calls are read back afterwards. Tests with a partner ending in _data run once for each of its
 * rows.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/listexport.h"
#include "core/listfiles.h"
#include "dialogfixture.h"
#include "modalhelper.h"
#include "spelling/wordlisteditor.h"
#include "spellingtesting.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using spellingTesting::fileBytes;
using spellingTesting::singleListBytes;

namespace {
// An editor opened by the Spelling Helper on "Wörter.txt" holding these entries (none: no list open).
struct Editor
{
    explicit Editor(const QStringList& entries = {}, bool largeText = true, const QString& lastList = {})
    {
        // Without entries no file is written and list stays an empty string, which the window then
        // receives as its path.
        if (!entries.isEmpty())
            list = write(QStringLiteral("Wörter.txt"), singleListBytes(entries));
        window = new WordListEditor(fx.owner(), list, lastList, largeText);
        // Set before the window is shown, so that a deletion from then on is noticed.
        alive = window;
        window->showCentred();
        // Shortcuts go to the active window only.
        active = QTest::qWaitForWindowActive(window);
        // The spy records only signals sent after it is made, so it has to exist before a test
        // closes the window.
        handedBack = std::make_unique<QSignalSpy>(window, &WordListEditor::listHandedBack);
    }
    ~Editor()
    {
        // The window may have been deleted on closing during the test; alive is null then, and a
        // second delete would free it twice. The destructor body runs before the members are
        // destroyed, so the fixture that gave the owner is still there when the window goes.
        if (alive)
            delete window;
    }
    // Lets a test write e->entries() for the window and e.type() for the helper. The conversion
    // below lets e be passed straight to find(). Both return the plain pointer, so neither may be
    // used once the window has been deleted.
    WordListEditor* operator->() { return window; }
    operator WordListEditor*() const { return window; }
    QString path(const QString& name) const { return QDir(fx.workFolder()).filePath(name); }
    // Returns the full path, so that a call can be nested in choose(). The local QFile closes when
    // the function returns, so the bytes are flushed before the caller uses the path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path(name);
    }
    // An entry typed into the field and added with Enter, as the learner does.
    void type(const QString& entry)
    {
        // The keys are added to whatever the field already holds. After a row was selected the
        // field shows that entry, so a test clears it before typing a new one.
        QTest::keyClicks(find<QLineEdit>(window, "txtEnglish"), entry);
        QTest::keyClick(find<QLineEdit>(window, "txtEnglish"), Qt::Key_Return);
    }
    // Rows count from 0. visualRect() is in viewport coordinates, so the click has to go to the
    // viewport and not to the list view itself.
    void selectRow(int row)
    {
        const QModelIndex index = find<QListView>(window, "lstEnglish")->model()->index(row, 0);
        QTest::mouseClick(find<QListView>(window, "lstEnglish")->viewport(), Qt::LeftButton, {},
                          find<QListView>(window, "lstEnglish")->visualRect(index).center());
        QTest::qWait(1); // the field follows the click once the view has taken it
    }
    QString handedBackPath() const
    {
        return handedBack->isEmpty() ? QStringLiteral("<none>") : handedBack->last().at(0).toString();
    }

    // Declared first and so destroyed last, after the spy and the pointers to the window.
    DialogFixture fx;
    QString list;
    WordListEditor* window = nullptr; // deleted when it closes: ask alive first then
    QPointer<WordListEditor> alive;
    bool active = false;
    std::unique_ptr<QSignalSpy> handedBack;
};

// Five different entries, so a row number and an entry identify each other. The umlaut in the last
// one makes the encoding show in byte comparisons.
const QStringList five = {"Eins", "Zwei", "Drei", "Vier", "Fünf"};
// Its header lacks the "-Single" of the lists this editor writes. Both refusal tests feed it to
// the editor.
const QByteArray doubleList("Lexomand#\r\nder Hund\r\ndog\r\n");
} // namespace

// Qt Test runs each private slot as a test, except for cleanup() and the slots ending in _data,
// which supply rows to the test of the same name.
class WordListEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test and every data row, so a count other than 0 is reported
    // against the test that has just run.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void opensWithTheSpellingHelpersList()
    {
        // Two of the three entries are equal, so the label's "3 words" below shows that rows are
        // counted, not different words.
        Editor e({"Haus", "Baum", "Haus"});
        QCOMPARE(e->entries(),
                 QStringList({"Haus", "Baum", "Haus"})); // duplicates in a file are taken as they are
        QCOMPARE(e->windowTitle(), QStringLiteral("ListEditor - 'Wörter'"));
        QCOMPARE(find<QLabel>(e, "lblNumWords")->text(), QStringLiteral("3 words"));
        QCOMPARE(e->CommonDialog1.FileName, e.list);
        QCOMPARE(e->lastListPath, e.list);
        // Reading a list is no change, so there is nothing to save yet. The Add button is disabled
        // for another reason: the field is empty.
        QVERIFY(!e->mnuSave->isEnabled());
        QVERIFY(find<QAction>(e, "mnuAdd")->isEnabled());
        QVERIFY(!find<QPushButton>(e, "btnAdd")->isEnabled());
        QCOMPARE(find<QPushButton>(e, "btnAdd")->text(), QStringLiteral("Add Words"));
        QCOMPARE(find<QPushButton>(e, "btnRemove")->text(), QStringLiteral("Remove"));
        QCOMPARE(find<QAction>(e, "mnuOpen")->text(), QStringLiteral("Open List"));
        QCOMPARE(find<QAction>(e, "mnuSaveAs")->text(), QStringLiteral("Save List As..."));
        QCOMPARE(find<QAction>(e, "mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

        // With no list open the title has no name part and Add List to Current is disabled, since
        // there is nothing to add to.
        Editor empty;
        QCOMPARE(empty->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(find<QLabel>(empty, "lblNumWords")->text(), QStringLiteral("0 words"));
        QVERIFY(!find<QAction>(empty, "mnuAdd")->isEnabled());
    }

    void addRefusesDuplicates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("added");
        QTest::newRow("same_word") << "Haus" << false;
        // The comparison uses the trimmed text: "  Haus " becomes "Haus", which is in the list.
        QTest::newRow("blanks_around") << "  Haus " << false;
        QTest::newRow("case_counts") << "haus" << true;
        QTest::newRow("trimmed_when_added") << " Maus " << true;
    }

    void addRefusesDuplicates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, added);
        Editor e({"Baum", "Haus"});
        // Only a refusal raises a box, so an answer is queued only then; the added rows check
        // below that no box appeared.
        if (!added)
            e.fx.boxes().expect(MsgResult::Ok);
        e.type(typed);
        // The field is emptied in both cases, after a refusal as well as after an add.
        QVERIFY(find<QLineEdit>(e, "txtEnglish")->text().isEmpty());
        QCOMPARE(e->rowCount(), added ? 3 : 2);
        QCOMPARE(e->mnuSave->isEnabled(), added);
        if (added) {
            QCOMPARE(e->entries().last(), typed.trimmed());
            // The new entry becomes the selected row, here row 2 after "Baum" and "Haus", so the
            // next one typed would follow it.
            QCOMPARE(e->selectedRow(), 2);
            QCOMPARE(find<QLabel>(e, "lblNumWords")->text(), QStringLiteral("3 words"));
            QVERIFY(e.fx.boxes().calls().isEmpty());
            return;
        }
        const MsgBoxCall box = e.fx.boxes().lastCall();
        // The message quotes the text as typed, blanks included, although the comparison trimmed
        // it: '  Haus ' is already in the list.
        QCOMPARE(box.text, QLatin1Char('\'') + typed + QStringLiteral("' is already in the list."));
        QCOMPARE(box.title, QStringLiteral("Duplicate Word"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
    }

    void addGoesAfterTheSelectedRow()
    {
        Editor e(five);
        // Row 1 is "Zwei", so the new entry lands at row 2 and "Drei" to "Fünf" each move down by
        // one.
        e.selectRow(1);
        QCOMPARE(find<QLineEdit>(e, "txtEnglish")->text(), QStringLiteral("Zwei"));
        // The click has put "Zwei" in the field; without clearing it the typed text would join it.
        find<QLineEdit>(e, "txtEnglish")->clear();
        e.type(QStringLiteral("Zweieinhalb"));
        QCOMPARE(e->entries(), QStringList({"Eins", "Zwei", "Zweieinhalb", "Drei", "Vier", "Fünf"}));
        QCOMPARE(e->selectedRow(), 2);

        // A clicked row shows in the field; Enter then adds it again, which the duplicate check refuses.
        e.selectRow(4);
        QCOMPARE(find<QLineEdit>(e, "txtEnglish")->text(), QStringLiteral("Vier"));
        e.fx.boxes().expect(MsgResult::Ok);
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_Return);
        QCOMPARE(e.fx.boxes().lastCall().text, QStringLiteral("'Vier' is already in the list."));
        QCOMPARE(e->rowCount(), 6);

        // Enter in an empty field adds nothing and says nothing, though Add is disabled.
        QVERIFY(!find<QPushButton>(e, "btnAdd")->isEnabled());
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_Return);
        QCOMPARE(e->rowCount(), 6);
        // Still the one box from "Vier": the empty Enter raised none.
        QCOMPARE(e.fx.boxes().calls().size(), 1);

        // With no row selected the entry goes to the end.
        Editor fresh;
        fresh.type(QStringLiteral("Erster"));
        fresh.type(QStringLiteral("Zweiter"));
        QCOMPARE(fresh->entries(), QStringList({"Erster", "Zweiter"}));
    }

    void fieldRules()
    {
        Editor e;
        QTest::keyClicks(find<QLineEdit>(e, "txtEnglish"), QStringLiteral(" "));
        QVERIFY(find<QPushButton>(e, "btnAdd")->isEnabled()); // spaces count as text
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_Backspace);
        QVERIFY(!find<QPushButton>(e, "btnAdd")->isEnabled());
        QTest::keyClicks(find<QLineEdit>(e, "txtEnglish"), QStringLiteral("M"));
        // Alt+A types "ä" in this field, so "M", Alt+A and "dchen" make "Mädchen".
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(e, "txtEnglish"), QStringLiteral("dchen"));
        QCOMPARE(find<QLineEdit>(e, "txtEnglish")->text(), QStringLiteral("Mädchen"));
        QTest::mouseClick(find<QPushButton>(e, "btnAdd"), Qt::LeftButton);
        QCOMPARE(e->entries(), QStringList{"Mädchen"});

        // Back in the field, its whole text is selected, so that typing replaces it.
        find<QLineEdit>(e, "txtEnglish")->setText(QStringLiteral("Haus"));
        // Focus has to leave the field first; setFocus() on a widget that already has it brings no
        // focus event, and nothing would be selected.
        find<QPushButton>(e, "btnRemove")->setFocus();
        find<QLineEdit>(e, "txtEnglish")->setFocus();
        // Polls rather than comparing at once, as the selection may come only after the focus
        // event has been handled.
        QTRY_COMPARE(find<QLineEdit>(e, "txtEnglish")->selectedText(), QStringLiteral("Haus"));
    }

    void removeSelectsTheNextRow()
    {
        Editor e(five);
        find<QPushButton>(e, "btnRemove")->click(); // nothing selected: nothing happens
        QCOMPARE(e->rowCount(), 5);
        QVERIFY(!e->mnuSave->isEnabled());
        // Removing row 1, "Zwei", moves "Drei" up into row 1, and the selection stays at that
        // number.
        e.selectRow(1);
        QTest::mouseClick(find<QPushButton>(e, "btnRemove"), Qt::LeftButton);
        QCOMPARE(e->entries(), QStringList({"Eins", "Drei", "Vier", "Fünf"}));
        QCOMPARE(e->selectedRow(), 1);
        QVERIFY(e->mnuSave->isEnabled());
        QCOMPARE(find<QLabel>(e, "lblNumWords")->text(), QStringLiteral("4 words"));
        // Row 3 is now the last of four. With no row after it, the selection falls back to the new
        // last row, 2.
        e.selectRow(3);
        find<QPushButton>(e, "btnRemove")->click();
        QCOMPARE(e->selectedRow(), 2);
        // No row is clicked in between: each removal leaves a row selected for the next, so three
        // clicks empty the three rows left. Only then is the selection -1.
        for (int i = 0; i < 3; ++i)
            find<QPushButton>(e, "btnRemove")->click();
        QCOMPARE(e->rowCount(), 0);
        QCOMPARE(e->selectedRow(), -1);
        // A removed entry may be added again.
        find<QLineEdit>(e, "txtEnglish")->clear();
        e.type(QStringLiteral("Vier"));
        QCOMPARE(e->entries(), QStringList{"Vier"});
    }

    void savingWritesASingleColumnList()
    {
        Editor e({"Haus"});
        // Ctrl+S below works as a shortcut, which needs an active window. Checking this first
        // makes a failed activation show up as such and not as a missing save.
        QVERIFY(e.active);
        e.type(QStringLiteral("Rhythmus, der"));
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_S, Qt::ControlModifier);
        // A comma inside an entry is written as a tilde, so "Rhythmus, der" is stored as
        // "Rhythmus~ der". Reading the file back restores the comma, as the comparison below
        // shows.
        QCOMPARE(fileBytes(e.list), QByteArray("Lexomand-Single#\r\nHaus\r\nRhythmus~ der\r\n"));
        QVERIFY(!e->mnuSave->isEnabled());
        const listFiles::EntryList back = listFiles::readSingleList(e.list);
        QCOMPARE(back.entries, QStringList({"Haus", "Rhythmus, der"}));

        // A new list is saved through the dialog, as a single-column list.
        Editor fresh;
        fresh.type(QStringLiteral("Apfel"));
        const QString path = fresh.path(QStringLiteral("Obst.txt"));
        fresh.fx.dialogs().choose(path);
        // The list has no file name yet, so plain Save also asks for one through the dialog. The
        // chosen name then appears in the title without its extension.
        fresh->mnuSave->trigger();
        QCOMPARE(fileBytes(path), QByteArray("Lexomand-Single#\r\nApfel\r\n"));
        QCOMPARE(fresh->windowTitle(), QStringLiteral("ListEditor - 'Obst'"));
        QCOMPARE(fresh.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        QCOMPARE(fresh.fx.dialogs().lastCall().defaultExt, QStringLiteral(".txt"));
    }

    // File -> Export List, beside Add List to Current: the form the name asks for, the list's own file
    // untouched and still unchanged.
    void exportWritesTheFormTheNameAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Plain text has no header line, only one entry a line ending in CR LF. The umlaut is
        // spelled out as its two UTF-8 bytes, C3 BC.
        QTest::newRow("plain_text") << "Export.txt"
                                    << QByteArray("Eins\r\nZwei\r\nDrei\r\nVier\r\nF\xC3\xBCnf\r\n");
        // The upper-case extension must still choose this form. The expected bytes come from
        // listExport::kvtml() itself, with the list's base name as title, so this row checks the
        // choice of form and the title, not the markup.
        QTest::newRow("kvtml_any_case")
            << "Export.KVTML" << listExport::kvtml(five, QStringLiteral("Wörter"));
    }

    void exportWritesTheFormTheNameAsks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        Editor e(five);
        const QList<QAction*> menu = find<QMenu>(e, "mnuFile")->actions();
        // Export List stands directly before Add List to Current in the File menu.
        QCOMPARE(menu.indexOf(find<QAction>(e, "mnuExport")) + 1, menu.indexOf(find<QAction>(e, "mnuAdd")));
        QCOMPARE(find<QAction>(e, "mnuExport")->text(), QStringLiteral("Export List..."));
        const QString path = e.path(name);
        e.fx.dialogs().choose(path);
        find<QAction>(e, "mnuExport")->trigger();

        const FileDialogCall dialog = e.fx.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Save);
        QCOMPARE(dialog.title, QStringLiteral("Export List"));
        QCOMPARE(
            dialog.filter,
            QStringLiteral("Plain text, one entry a line (*.txt)|*.txt|KDE vocabulary (*.kvtml)|*.kvtml"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
        // The list's folder, but not its name, which is the list file's own.
        QCOMPARE(dialog.fileName, QString());
        QCOMPARE(dialog.initDir, QFileInfo(e.list).absolutePath());
        QCOMPARE(fileBytes(path), bytes);
        // An export is not a save: the list's file keeps its bytes, and the unchanged list stays
        // unchanged.
        QCOMPARE(fileBytes(e.list), singleListBytes(five));
        QVERIFY(!e->mnuSave->isEnabled());
        QVERIFY(e.fx.boxes().calls().isEmpty());
    }

    // Nothing to write, or nowhere to write it: the learner is told, and nothing is written.
    void exportSaysWhyNothingWasWritten()
    {
        Editor empty;
        empty.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(empty, "mnuExport")->trigger();
        QCOMPARE(empty.fx.boxes().lastCall().text, QStringLiteral("Cannot save empty list"));
        // The empty list is refused before any file dialog opens, so no choice is queued here.
        QVERIFY(empty.fx.dialogs().calls().isEmpty());

        Editor e(five);
        // A plain file stands where the path needs a folder, so creating "kein-ordner/Export.txt"
        // has to fail whatever rights the test runs with.
        const QString blocker = e.write(QStringLiteral("kein-ordner"), "x");
        e.fx.dialogs().choose(blocker + QStringLiteral("/Export.txt"));
        e.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(e, "mnuExport")->trigger();
        const MsgBoxCall box = e.fx.boxes().lastCall();
        // "Cannot save: " is 13 characters long, so a longer text means that a reason follows. The
        // reason itself is not compared, as its wording may depend on the system.
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")) && box.text.size() > 13,
                 qPrintable(box.text));
        QCOMPARE(box.icon, MsgIcon::Error);
        QCOMPARE(fileBytes(blocker), QByteArray("x"));
    }

    void aListThatCannotBeWrittenStaysHere()
    {
        Editor e;
        e.type(QStringLiteral("Apfel"));
        const QString blocker = e.write(QStringLiteral("kein-ordner"), "x");
        e.fx.dialogs().choose(blocker + QStringLiteral("/Obst.txt"));
        e.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(e, "mnuSaveAs")->trigger();
        const MsgBoxCall box = e.fx.boxes().lastCall();
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")) && box.text.size() > 13,
                 qPrintable(box.text));
        QCOMPARE(box.icon, MsgIcon::Error);
        // After a failed save the entries are still there and still count as unsaved, and the path
        // that failed is not taken over as the list's file name.
        QCOMPARE(e->entries(), QStringList{"Apfel"});
        QVERIFY(e->mnuSave->isEnabled());
        QVERIFY(e->CommonDialog1.FileName.isEmpty());

        // Nothing to save: told, and nothing written.
        Editor empty;
        empty.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(empty, "mnuSaveAs")->trigger();
        QCOMPARE(empty.fx.boxes().lastCall().text, QStringLiteral("Cannot save empty list"));
        QCOMPARE(empty.fx.boxes().lastCall().title, QStringLiteral("Cannot save"));
        QCOMPARE(empty.fx.boxes().lastCall().icon, MsgIcon::Warning);
    }

    void openListRefusesOtherKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("two_column")
            << doubleList << "This is a two-column word list. This editor handles single-column lists only.";
        QTest::newRow("no_list") << QByteArray("Liebe Oma\r\n") << "Not a valid list";
    }

    void openListRefusesOtherKinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The list is unchanged, so opening another asks no question first; the one queued answer
        // is for the refusal.
        Editor e({"Haus"});
        const QString chosen = e.write(QStringLiteral("Andere.txt"), bytes);
        e.fx.dialogs().choose(chosen);
        e.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(e, "mnuOpen")->trigger();
        QCOMPARE(e.fx.boxes().lastCall().text, text);
        QCOMPARE(e.fx.boxes().lastCall().title, QStringLiteral("Lexomand"));
        // A refused Open has already dropped the old entries, so the window is as if no list were
        // open. A refused Add, tested further down, keeps them.
        QCOMPARE(e->rowCount(), 0);
        QCOMPARE(e->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(find<QLabel>(e, "lblNumWords")->text(), QStringLiteral("0 words"));
        QVERIFY(!e->mnuSave->isEnabled());
        QVERIFY(!find<QAction>(e, "mnuAdd")->isEnabled());
        // The current file name is restored; the refused file is never handed back.
        QCOMPARE(e->CommonDialog1.FileName, e.list);
        QCOMPARE(e->lastListPath, e.list);
    }

    void addListToCurrent()
    {
        Editor e({"Haus"});
        const QString more = e.write(QStringLiteral("Mehr.txt"), singleListBytes({"Baum", "Haus"}));
        e.fx.dialogs().choose(more);
        find<QAction>(e, "mnuAdd")->trigger();
        // Entries from a file go to the end without the duplicate check, so "Haus" is there twice.
        // Typing is stricter, as the last step shows.
        QCOMPARE(e->entries(), QStringList({"Haus", "Baum", "Haus"}));
        QVERIFY(e->mnuSave->isEnabled());
        // The result still belongs to the first list: its title and file name stay, and only the
        // unsaved state changes.
        QCOMPARE(e->windowTitle(), QStringLiteral("ListEditor - 'Wörter'"));
        QCOMPARE(e->CommonDialog1.FileName, e.list);
        QCOMPARE(find<QLabel>(e, "lblNumWords")->text(), QStringLiteral("3 words"));
        // An entry added from a file is known to the duplicate check.
        e.fx.boxes().expect(MsgResult::Ok);
        e.type(QStringLiteral("Baum"));
        QCOMPARE(e->rowCount(), 3);
    }

    void aRefusedAddLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two_column") << doubleList;
        QTest::newRow("no_list") << QByteArray("Liebe Oma\r\n");
    }

    void aRefusedAddLeavesTheListAsItWas()
    {
        QFETCH(QByteArray, bytes);
        Editor e({"Haus"});
        // The unsaved entry shows that a refusal neither reloads the file nor resets the changed
        // state.
        e.type(QStringLiteral("Baum")); // unsaved
        e.fx.dialogs().choose(e.write(QStringLiteral("Andere.txt"), bytes));
        e.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(e, "mnuAdd")->trigger();
        QCOMPARE(e->entries(), QStringList({"Haus", "Baum"}));
        QVERIFY(e->mnuSave->isEnabled());
        QCOMPARE(e->windowTitle(), QStringLiteral("ListEditor - 'Wörter'"));
        QCOMPARE(e->CommonDialog1.FileName, e.list);
    }

    void replacingUnsavedEntriesAsksFirst_data()
    {
        QTest::addColumn<bool>("open"); // Open List, else New List
        // Carried as an int and cast back to MsgResult in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("new_cancel") << false << int(MsgResult::Cancel) << QStringList{"Haus", "Baum"};
        QTest::newRow("new_no") << false << int(MsgResult::No) << QStringList();
        QTest::newRow("open_cancel") << true << int(MsgResult::Cancel) << QStringList{"Haus", "Baum"};
        // After No, Open List goes on to the file dialog and reads "Maus.txt", while New List
        // leaves an empty list.
        QTest::newRow("open_no") << true << int(MsgResult::No) << QStringList{"Maus"};
    }

    void replacingUnsavedEntriesAsksFirst()
    {
        QFETCH(bool, open);
        QFETCH(int, answer);
        QFETCH(QStringList, entries);
        Editor e({"Haus"});
        e.type(QStringLiteral("Baum"));
        e.fx.boxes().expect(MsgResult(answer));
        if (open) {
            // Cancel must stop before the file dialog, so a choice is queued only when the dialog
            // is due.
            if (MsgResult(answer) != MsgResult::Cancel)
                e.fx.dialogs().choose(e.write(QStringLiteral("Maus.txt"), singleListBytes({"Maus"})));
            find<QAction>(e, "mnuOpen")->trigger();
        } else {
            find<QAction>(e, "mnuNew")->trigger();
        }
        const MsgBoxCall box = e.fx.boxes().lastCall();
        QCOMPARE(box.text, QStringLiteral("Save the changes to 'Wörter' first?"));
        QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(e->entries(), entries);
        // Cancel keeps the changes; a list read in their place has none.
        QCOMPARE(e->mnuSave->isEnabled(), MsgResult(answer) == MsgResult::Cancel);
        // The file on disk is untouched unless the learner says Yes.
        QCOMPARE(fileBytes(e.list), singleListBytes({"Haus"}));
    }

    void leavingAsksAboutUnsavedChanges()
    {
        Editor e({"Haus"});
        e.type(QStringLiteral("Baum"));
        e.fx.boxes().expect(MsgResult::Cancel);
        // close() returns false when the window refuses to close. Nothing may be handed back then,
        // as the learner is still editing.
        QVERIFY(!e->close());
        QVERIFY(e->isVisible());
        QVERIFY(e.handedBack->isEmpty());
        const MsgBoxCall box = e.fx.boxes().lastCall();
        QCOMPARE(box.title, QStringLiteral("Save List?"));
        QCOMPARE(box.icon, MsgIcon::Warning);

        // No: closed, and the file handed back as it is on disk.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window));
        e.fx.boxes().expect(MsgResult::No);
        // Ctrl+X leaves the editor even with the cursor in the field, where it would usually cut
        // text.
        QTest::keyClick(find<QLineEdit>(e, "txtEnglish"), Qt::Key_X, Qt::ControlModifier);
        // The window is deleted only once the event loop runs, hence the polling. From here on e->
        // would follow a dangling pointer; the helper's own members remain usable.
        QTRY_VERIFY(e.alive.isNull());
        QCOMPARE(e.handedBackPath(), e.list);
        QCOMPARE(fileBytes(e.list), singleListBytes({"Haus"}));
    }

    void newListLeftUnsavedHandsBackTheListBefore()
    {
        Editor e({"Haus"});
        find<QAction>(e, "mnuNew")->trigger(); // nothing changed: no question
        QVERIFY(e.fx.boxes().calls().isEmpty());
        // The new list has no file name, but the path of the list before it is still remembered
        // and is what closing hands back.
        QVERIFY(e->CommonDialog1.FileName.isEmpty());
        QCOMPARE(e->windowTitle(), QStringLiteral("ListEditor"));
        e.type(QStringLiteral("Neu"));
        e.fx.boxes().expect(MsgResult::No);
        QVERIFY(e->close());
        // "Neu" was not saved, so there is no file for it, and the Spelling Helper gets
        // "Wörter.txt" again.
        QCOMPARE(e.handedBackPath(), e.list);
    }

    void theLastListIsKeptFromTheOpeningBefore()
    {
        Editor first({"Haus"});
        // Opened again without a list, it remembers the list it had last time and hands that back.
        Editor again({}, true, first.list);
        QCOMPARE(again->rowCount(), 0);
        // An empty, unchanged list closes without a question, so no answer is queued.
        QVERIFY(again->close());
        QCOMPARE(again.handedBackPath(), first.list);
    }

    void largeTextSizesOnlyTheEntryField_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("height");
        // Font size in points, then field height in pixels.
        QTest::newRow("large") << true << 18 << 35;
        QTest::newRow("small") << false << 8 << 19;
    }

    void largeTextSizesOnlyTheEntryField()
    {
        QFETCH(bool, large);
        QFETCH(int, points);
        QFETCH(int, height);
        Editor e({}, large);
        QCOMPARE(find<QLineEdit>(e, "txtEnglish")->font().pointSize(), points);
        QCOMPARE(find<QLineEdit>(e, "txtEnglish")->height(), height);
        // The same window with the opposite setting. Equal geometry of button, list and window
        // shows that the larger field moves or resizes none of them.
        Editor other({}, !large);
        QCOMPARE(find<QPushButton>(e, "btnAdd")->geometry(), find<QPushButton>(other, "btnAdd")->geometry());
        QCOMPARE(find<QListView>(e, "lstEnglish")->geometry(),
                 find<QListView>(other, "lstEnglish")->geometry());
        QCOMPARE(e->size(), other->size());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it;
// without that the meta-object, through which Qt Test finds the slots, would be undefined at link
// time.
LEXOMAND_TEST(WordListEditorTest)
#include "tst_wordlisteditor.moc"
