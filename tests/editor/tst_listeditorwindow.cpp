#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "appfixture.h"
#include "core/listfiles.h"
#include "dialogfixture.h"
#include "editor/pairlisteditor.h"
#include "editortesting.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace editorTesting;

namespace {
// An editor opened, as by the main window, on "Tiere.txt" holding these pairs (none: no list open).
struct Editor
{
    explicit Editor(const Pairs& pairs = {})
    {
        if (!pairs.isEmpty())
            list = writeList(fx.workFolder(), "Tiere.txt", pairs);
        window = new PairListEditor(fx.owner(), list, true);
        alive = window;
        window->showCentred();
        handedBack = std::make_unique<QSignalSpy>(window, &PairListEditor::listHandedBack);
    }
    PairListEditor* operator->() { return window; }
    operator PairListEditor*() const { return window; }
    QString path(const QString& name) const { return QDir(fx.workFolder()).filePath(name); }
    // A pair added through the fields, so that Save is enabled.
    void add(const QString& question, const QString& answer)
    {
        find<QLineEdit>(window, "txtEnglish")->setText(question);
        find<QLineEdit>(window, "txtGerman")->setText(answer);
        find<QPushButton>(window, "btnAdd")->click();
    }

    DialogFixture fx;
    QString list;
    PairListEditor* window = nullptr; // deleted when it closes: ask alive first then
    QPointer<PairListEditor> alive;
    std::unique_ptr<QSignalSpy> handedBack;
};

const Pairs tiere = {{"der Hund", "dog"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};
const Pairs zahlen = {{"eins", "one"}, {"die Katze", "cat"}};

QString describeBox(const MsgBoxCall& call)
{
    static const char* icons[] = {"none", "question", "warning", "error", "information"};
    return call.title + QStringLiteral(": ") + call.text + QStringLiteral(" [") +
           QString::fromLatin1(icons[int(call.icon)]) + QLatin1Char(']');
}

// Whether the window is the one the keyboard goes to, so that its shortcuts work. (qWaitForWindowActive
// also counts a window whose owner's other window is active.)
bool hasKeyboard(QWidget* window)
{
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// The main window of the whole program, with the list editor its Ctrl+E opened.
PairListEditor* openEditorFrom(MainWindow* main)
{
    find<QAction>(main, "mnuListEdit")->trigger();
    return main->parentWidget()->findChild<PairListEditor*>();
}
} // namespace

class ListEditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void opensWithTheListItIsGiven()
    {
        Editor editor(tiere);
        QCOMPARE(pairsOf(editor.window), tiere);
        QCOMPARE(rows(find<QListView>(editor, "lstGerman")),
                 QStringList({"der Hund", "die Katze", "das Pferd"}));
        QCOMPARE(rows(find<QListView>(editor, "lstEnglish")), QStringList({"dog", "cat", "horse"}));
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("3 words"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Tiere'"));
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        QCOMPARE(editor->lastListPath, editor.list);
        QVERIFY(!editor->mnuSave->isEnabled());
        QVERIFY(find<QAction>(editor, "mnuAdd")->isEnabled());
        QVERIFY(find<QAction>(editor, "mnuExtract")->isEnabled());
        QVERIFY(find<QLineEdit>(editor, "txtEnglish")->text().isEmpty());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
    }

    // No list: an empty new one, whose first Save asks for a file name.
    void newListIsSavedUnderAChosenName()
    {
        Editor editor;
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(editor->rowCount(), 0);
        QVERIFY(!find<QAction>(editor, "mnuAdd")->isEnabled());
        editor.add("dog", "die Katze");
        const QString path = editor.path("Neu.txt");
        editor.fx.dialogs().choose(path);
        editor->mnuSave->trigger();

        const FileDialogCall dialog = editor.fx.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Save);
        QCOMPARE(dialog.title, QStringLiteral("Save List As..."));
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(dialog.fileName, QString());
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\ndie Katze\r\ndog\r\n"));
        QCOMPARE(editor->CommonDialog1.FileName, path);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Neu'"));
        // Save List As leaves Save enabled, so that leaving asks once more.
        QVERIFY(editor->mnuSave->isEnabled());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
    }

    void saveWritesTheCurrentFile()
    {
        Editor editor(tiere);
        editor.add("one, two", "eins, zwei");
        editor->mnuSave->trigger();
        QCOMPARE(fileBytes(editor.list), QByteArray("Lexomand#\r\nder Hund\r\ndog\r\ndie Katze\r\ncat\r\ndas "
                                                    "Pferd\r\nhorse\r\neins~ zwei\r\none~ two\r\n"));
        QVERIFY(!editor->mnuSave->isEnabled());
        QVERIFY(editor.fx.dialogs().calls().isEmpty());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
        // The file reads back with its commas.
        const listFiles::PairList back = listFiles::readDoubleList(editor.list, listFiles::FieldMode::Text);
        QCOMPARE(back.answers.last(), QStringLiteral("eins, zwei"));
        QCOMPARE(back.questions.last(), QStringLiteral("one, two"));
    }

    // Characters Windows-1252 lacks are kept: such a list is written as UTF-8; any other as Windows-1252.
    void everyCharacterIsSaved_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("windows-1252") << "der Bär" << QByteArray("der B\xE4r");
        QTest::newRow("greek") << "η Ελλάδα"
                               << QByteArray("\xCE\xB7 \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1");
    }

    void everyCharacterIsSaved()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, line);
        Editor editor;
        editor.add("word", answer);
        const QString path = editor.path("Neu.txt");
        editor.fx.dialogs().choose(path);
        QVERIFY(editor->saveListAs());
        QVERIFY(fileBytes(path).contains(line));
        QVERIFY(editor->loadList(path, true));
        QCOMPARE(pairsOf(editor.window), Pairs({{answer, "word"}}));
    }

    // A UTF-16 list with a character that cannot be read opens, and the learner hears once where, before a
    // save would keep the replacement mark; an intact list opens without a word.
    void damagedTextIsReportedOnce()
    {
        Editor editor;
        const QString path = editor.path("Kaputt.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString text = QStringLiteral("Lexomand#\r\nHund\r\ndog\r\nKatze") + QChar(0xD83D) +
                             QStringLiteral("\r\ncat\r\n");
        file.write("\xFF\xFE");
        file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        file.close();

        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(editor->loadList(path, true));
        QCOMPARE(editor.fx.boxes().calls().size(), 1);
        const MsgBoxCall warning = editor.fx.boxes().lastCall();
        QCOMPARE(warning.icon, MsgIcon::Warning);
        QVERIFY2(warning.text.contains(QStringLiteral("line 4 of 'Kaputt.txt'")),
                 qPrintable(describeBox(warning)));
        QCOMPARE(rows(find<QListView>(editor, "lstGerman")).value(1),
                 QStringLiteral("Katze") + QChar(QChar::ReplacementCharacter));

        const QString intact = writeList(editor.fx.workFolder(), "Heil.txt", tiere);
        QVERIFY(editor->loadList(intact, true));
        QCOMPARE(editor.fx.boxes().calls().size(), 1);
    }

    void emptyListIsNotSaved_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("Save List") << false;
        QTest::newRow("Save List As") << true;
    }

    void emptyListIsNotSaved()
    {
        QFETCH(bool, saveAs);
        Editor editor;
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!(saveAs ? editor->saveListAs() : editor->saveList()));
        QCOMPARE(editor.fx.boxes().calls().size(), 1);
        QCOMPARE(describeBox(editor.fx.boxes().lastCall()),
                 QStringLiteral("Cannot save: Cannot save empty list [warning]"));
        QVERIFY(editor.fx.dialogs().calls().isEmpty());
        QVERIFY(QDir(editor.fx.workFolder()).entryList(QDir::Files).isEmpty());
    }

    void saveAsCancelledChangesNothing()
    {
        Editor editor(tiere);
        editor.add("bird", "der Vogel");
        editor.fx.dialogs().cancel();
        QVERIFY(!editor->saveListAs());
        QCOMPARE(editor.fx.dialogs().lastCall().fileName, editor.list); // opened on the current file
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Tiere'"));
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(fileBytes(editor.list), listBytes(tiere));
    }

    // A place that cannot be written: the learner is told why; the list, its file name and the old file
    // stay as they were, and the list is still unsaved.
    void failedWriteLosesNothing()
    {
        Editor editor(tiere);
        editor.add("bird", "der Vogel");
        const Pairs shown = pairsOf(editor.window);
        // A folder that is a plain file stops a write even for root.
        const QString blocker = writeFile(editor.fx.workFolder(), "Ordner", "x");
        editor.fx.dialogs().choose(blocker + QStringLiteral("/Neu.txt"));
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!editor->saveListAs());
        QCOMPARE(editor.fx.boxes().calls().size(), 1);
        const MsgBoxCall box = editor.fx.boxes().lastCall();
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save: ")) && box.text.size() > 13,
                 qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, MsgIcon::Error);
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Tiere'"));
        QCOMPARE(pairsOf(editor.window), shown);
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(fileBytes(blocker), QByteArray("x"));

        // The current file itself can no longer be written: Save List fails the same way.
        const QString folder = editor.path("Mappe");
        QVERIFY(QDir().mkpath(folder));
        editor.fx.dialogs().choose(folder + QStringLiteral("/Tiere.txt"));
        QVERIFY(editor->saveListAs());
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(editor.fx.workFolder(), "Mappe", "x");
        editor.add("fish", "der Fisch");
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!editor->saveList());
        QVERIFY(editor.fx.boxes().lastCall().text.startsWith(QStringLiteral("Cannot save: ")));
        QCOMPARE(editor->rowCount(), int(shown.size()) + 1);
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(fileBytes(editor.list), listBytes(tiere));
    }

    void openListReplacesTheList()
    {
        Editor editor(tiere);
        const QString other = writeList(editor.fx.workFolder(), "Zahlen.txt", zahlen);
        editor.fx.dialogs().choose(other);
        find<QAction>(editor, "mnuOpen")->trigger();
        const FileDialogCall dialog = editor.fx.dialogs().lastCall();
        QCOMPARE(dialog.mode, CommonDialog::Mode::Open);
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand Word Lists (*.txt)|*.txt"));
        QCOMPARE(dialog.fileName, QString());
        QCOMPARE(pairsOf(editor.window), zahlen);
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("2 words"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Zahlen'"));
        QCOMPARE(editor->CommonDialog1.FileName, other);
        QCOMPARE(editor->lastListPath, other);
        QVERIFY(!editor->mnuSave->isEnabled());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
    }

    // Open List and Add List to Current with a file they cannot take. Open List had no changes to offer
    // for saving; Add List to Current is tried on a changed list, which must come out exactly as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("file"); // a name in the work folder, "" for Cancel
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("caption");

        const QString kept = QStringLiteral("ListEditor - 'Tiere'");
        const QString missing = QStringLiteral("Error: File not found: 'Fehlt.txt' [error]");
        const QString single =
            QStringLiteral("Lexomand: This is a single-column word list. This editor handles "
                           "two-column lists only; open the list in the Spelling Helper. [none]");
        const QString invalid = QStringLiteral("Lexomand: Not a valid list [none]");
        const QByteArray singleBytes("Lexomand-Single#\r\nHaus\r\n");
        const QByteArray textBytes("Liebe Oma,\r\nwie geht es dir?\r\n");
        const QByteArray oddBytes("Lexomand#\r\neins\r\none\r\nzwei\r\n");
        for (const bool add : {false, true}) {
            const char* command = add ? "add: " : "open: ";
            auto row = [&](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(command) + QString::fromLatin1(what)));
            };
            row("cancelled") << add << "" << QByteArray() << "" << false << kept;
            row("missing") << add << "Fehlt.txt" << QByteArray() << missing << false << kept;
            // Open List empties the list for a single-column list but keeps its caption and file.
            row("single-column") << add << "Einzeln.txt" << singleBytes << single << !add << kept;
            row("not a list") << add << "Brief.txt" << textBytes << invalid << !add
                              << (add ? kept : QStringLiteral("ListEditor"));
            row("last pair cut") << add << "Halb.txt" << oddBytes << invalid << !add
                                 << (add ? kept : QStringLiteral("ListEditor"));
        }
    }

    void refusedFiles()
    {
        QFETCH(bool, add);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(bool, emptied);
        QFETCH(QString, caption);

        Editor editor(tiere);
        if (add)
            editor.add("bird", "der Vogel");
        const Pairs before = pairsOf(editor.window);
        const bool saveBefore = editor->mnuSave->isEnabled();
        if (file.isEmpty()) {
            editor.fx.dialogs().cancel();
        } else {
            const QString path = editor.path(file);
            if (!bytes.isEmpty())
                writeFile(editor.fx.workFolder(), file, bytes);
            editor.fx.dialogs().choose(path);
        }
        if (!box.isEmpty())
            editor.fx.boxes().expect(MsgResult::Ok);
        (add ? find<QAction>(editor, "mnuAdd") : find<QAction>(editor, "mnuOpen"))->trigger();

        QCOMPARE(editor.fx.boxes().calls().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty())
            QCOMPARE(describeBox(editor.fx.boxes().lastCall()), box);
        QCOMPARE(pairsOf(editor.window), emptied ? Pairs() : before);
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(),
                 QStringLiteral("%1 words").arg(editor->rowCount()));
        QCOMPARE(editor->windowTitle(), caption);
        // Whatever happened, the list still belongs to the file it belonged to.
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        const bool reset = caption == u"ListEditor";
        QCOMPARE(editor->mnuSave->isEnabled(), reset ? false : saveBefore);
        QCOMPARE(find<QAction>(editor, "mnuAdd")->isEnabled(), !reset);
        // The refused file is never the one handed back when the editor closes.
        QCOMPARE(editor->lastListPath, editor.list);
    }

    // After a refused file reset the editor, the current file name names a list that is no longer shown:
    // Save List asks for a name instead of writing the new rows over that file.
    void saveAfterARefusedFileAsksForAName()
    {
        Editor editor(tiere);
        const QString letter = writeFile(editor.fx.workFolder(), "Brief.txt", "Liebe Oma\r\n");
        editor.fx.dialogs().choose(letter);
        editor.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(editor, "mnuOpen")->trigger();
        QCOMPARE(editor->rowCount(), 0);
        editor.add("bird", "der Vogel");
        editor.fx.dialogs().cancel();
        QVERIFY(!editor->saveList());
        QCOMPARE(editor.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        QCOMPARE(editor.fx.dialogs().lastCall().fileName, editor.list);
        QCOMPARE(fileBytes(editor.list), listBytes(tiere));
    }

    void addListToCurrentAppendsEveryPair()
    {
        Editor editor(tiere);
        const QString other = writeList(editor.fx.workFolder(), "Zahlen.txt", zahlen);
        editor.fx.dialogs().choose(other);
        find<QAction>(editor, "mnuAdd")->trigger();
        QCOMPARE(editor.fx.dialogs().lastCall().fileName, QString());
        // Pairs already there are added all the same.
        QCOMPARE(pairsOf(editor.window), tiere + zahlen);
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("5 words"));
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Tiere'"));
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        QCOMPARE(editor->lastListPath, other);

        editor->mnuSave->trigger();
        QCOMPARE(fileBytes(editor.list), listBytes(tiere + zahlen));
        QCOMPARE(fileBytes(other), listBytes(zahlen));
    }

    // Old lists: no header, "~" for ","; they belong to no ".txt" file, so Save List asks for one.
    void openOldList()
    {
        Editor editor(tiere);
        const QString old =
            writeFile(editor.fx.workFolder(), "Alt.lst", "eins~ zwei\r\none~ two\r\nHaus\r\nhouse\r\n");
        editor.fx.dialogs().choose(old);
        find<QAction>(editor, "mnuOpenOldList")->trigger();
        const FileDialogCall dialog = editor.fx.dialogs().lastCall();
        QCOMPARE(dialog.filter, QStringLiteral("Lexomand v1-3 Word Lists (*.lst)|*.lst"));
        QCOMPARE(dialog.defaultExt, QStringLiteral(".lst"));
        QCOMPARE(pairsOf(editor.window), Pairs({{"eins, zwei", "one, two"}, {"Haus", "house"}}));
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Alt'"));
        QCOMPARE(editor->CommonDialog1.FileName, editor.list);
        QCOMPARE(editor->CommonDialogOld.FileName, old);
        QVERIFY(find<QAction>(editor, "mnuAdd")->isEnabled());
        QVERIFY(find<QAction>(editor, "mnuExtract")->isEnabled());

        editor.add("bird", "der Vogel");
        const QString converted = editor.path("Neu.txt");
        editor.fx.dialogs().choose(converted);
        QVERIFY(editor->saveList());
        QCOMPARE(editor.fx.dialogs().lastCall().mode, CommonDialog::Mode::Save);
        QCOMPARE(fileBytes(converted),
                 QByteArray("Lexomand#\r\neins~ zwei\r\none~ two\r\nHaus\r\nhouse\r\nder Vogel\r\nbird\r\n"));
        QCOMPARE(fileBytes(editor.list), listBytes(tiere));
    }

    void oldListWithACutPairIsRefused()
    {
        Editor editor(tiere);
        const QString old = writeFile(editor.fx.workFolder(), "Alt.lst", "eins\r\none\r\nzwei\r\n");
        editor.fx.dialogs().choose(old);
        editor.fx.boxes().expect(MsgResult::Ok);
        find<QAction>(editor, "mnuOpenOldList")->trigger();
        QCOMPARE(describeBox(editor.fx.boxes().lastCall()),
                 QStringLiteral("Lexomand: Not a valid list [none]"));
        QCOMPARE(editor->rowCount(), 0);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(editor->CommonDialogOld.FileName, QString());
        QCOMPARE(editor->CommonDialog1.FileName, QString());
        QCOMPARE(editor->lastListPath, editor.list);
    }

    void newListEmptiesTheEditor()
    {
        Editor editor(tiere);
        find<QAction>(editor, "mnuNew")->trigger();
        QCOMPARE(editor->rowCount(), 0);
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("0 words"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(editor->CommonDialog1.FileName, QString());
        QCOMPARE(editor->lastListPath, editor.list);
        QVERIFY(!editor->mnuSave->isEnabled());
        QVERIFY(!find<QAction>(editor, "mnuAdd")->isEnabled());
        QVERIFY(find<QAction>(editor, "mnuExtract")->isEnabled()); // keeps its state
        QVERIFY(editor.fx.boxes().calls().isEmpty());
    }

    // New List, Open List and Open .lst List ask before they replace a list with unsaved changes.
    void unsavedChangesAreOfferedFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        for (const char* command : {"mnuNew", "mnuOpen", "mnuOpenOldList"}) {
            for (const char* answer : {"Cancel", "No", "Yes"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command, answer))) << command << answer;
        }
    }

    void unsavedChangesAreOfferedFirst()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        Editor editor(tiere);
        editor.add("bird", "der Vogel");
        const Pairs changed = pairsOf(editor.window);
        const Pairs other = {{"eins", "one"}};
        const bool old = command == u"mnuOpenOldList";
        const QString otherPath = old ? writeFile(editor.fx.workFolder(), "Alt.lst", "eins\r\none\r\n")
                                      : writeList(editor.fx.workFolder(), "Zahlen.txt", other);
        editor.fx.boxes().expect(answer == u"Cancel" ? MsgResult::Cancel
                                 : answer == u"No"   ? MsgResult::No
                                                     : MsgResult::Yes);
        if (answer != u"Cancel" && command != u"mnuNew")
            editor.fx.dialogs().choose(otherPath);
        editor->findChild<QAction*>(command)->trigger();

        QCOMPARE(editor.fx.boxes().calls().size(), 1);
        QCOMPARE(describeBox(editor.fx.boxes().lastCall()),
                 QStringLiteral("Save List?: Save the changes to 'Tiere' first? [warning]"));
        QCOMPARE(editor.fx.boxes().lastCall().buttons, MsgButtons::YesNoCancel);
        if (answer == u"Cancel") {
            QCOMPARE(pairsOf(editor.window), changed);
            QVERIFY(editor->mnuSave->isEnabled());
            QVERIFY(editor.fx.dialogs().calls().isEmpty());
        } else {
            QCOMPARE(pairsOf(editor.window), command == u"mnuNew" ? Pairs() : other);
            // The list that took the place of the changed one is as its file holds it: a New List now
            // asks nothing, and nothing is written.
            QVERIFY(!editor->mnuSave->isEnabled());
            find<QAction>(editor, "mnuNew")->trigger();
            QCOMPARE(editor.fx.boxes().calls().size(), 1);
        }
        QCOMPARE(fileBytes(editor.list), answer == u"Yes" ? listBytes(changed) : listBytes(tiere));
        QCOMPARE(fileBytes(otherPath), old ? QByteArray("eins\r\none\r\n") : listBytes(other));
    }

    // The question before another list takes the place of this one names the list whose changes it
    // offers to save; nothing closes, so it does not speak of leaving.
    void saveQuestionNamesTheList_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("question");
        QTest::newRow("list from its file") << "open"
                                            << "Save the changes to 'Tiere' first?";
        QTest::newRow("new list") << "new"
                                  << "Save the new list first?";
        QTest::newRow("new list saved under a name") << "saved"
                                                     << "Save the changes to 'Neu' first?";
    }

    void saveQuestionNamesTheList()
    {
        QFETCH(QString, steps);
        QFETCH(QString, question);
        Editor editor(steps == u"open" ? tiere : Pairs());
        editor.add("bird", "der Vogel");
        if (steps == u"saved") {
            editor.fx.dialogs().choose(editor.path("Neu.txt"));
            QVERIFY(editor->saveListAs()); // leaves Save enabled
        }
        const Pairs changed = pairsOf(editor.window);
        editor.fx.boxes().expect(MsgResult::Cancel);
        find<QAction>(editor, "mnuNew")->trigger();
        QCOMPARE(editor.fx.boxes().calls().size(), 1);
        QCOMPARE(editor.fx.boxes().lastCall().text, question);
        QCOMPARE(pairsOf(editor.window), changed);
    }

    // Leaving through the main window: it hides while the editor is open and opens the list handed back.
    void leavingOffersToSave_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("pairsOnDisk");
        QTest::newRow("Cancel") << "Cancel" << true << 3;
        QTest::newRow("No") << "No" << false << 3;
        QTest::newRow("Yes") << "Yes" << false << 4;
    }

    // While the editor holds the list, the main window holds no pairs of it: those a test left are given
    // back (never while a test runs), and the next test reads the list again, whole.
    void theEditorHoldsTheListAlone()
    {
        AppFixture app;
        MainWindow* main = app.openList(tiere, {}, "Tiere.txt");
        QVERIFY(main);
        find<QAction>(main, "mnuStart")->trigger();
        const qsizetype asked = main->drillState().answers.size();
        QCOMPARE(asked, tiere.size());
        main->drill().releaseLeftPairs();
        QCOMPARE(main->drillState().answers.size(), asked);
        find<QAction>(main, "mnuEnd")->trigger();
        QVERIFY(!main->drillState().answers.isEmpty());

        PairListEditor* editor = openEditorFrom(main);
        QVERIFY(editor);
        QPointer<PairListEditor> alive = editor;
        QVERIFY(main->drillState().answers.isEmpty());
        QVERIFY(main->drillState().questions.isEmpty());
        QCOMPARE(pairsOf(editor), tiere);
        find<QAction>(editor, "mnuExit")->trigger();
        QTRY_VERIFY(alive.isNull());

        find<QAction>(main, "mnuStart")->trigger();
        QCOMPARE(main->drillState().answers.size(), tiere.size());
        QCOMPARE(main->drillState().questions.size(), tiere.size());
    }

    void leavingOffersToSave()
    {
        QFETCH(QString, answer);
        QFETCH(bool, stays);
        QFETCH(int, pairsOnDisk);
        AppFixture app;
        MainWindow* main = app.openList(tiere, {}, "Tiere.txt");
        QVERIFY(main);
        const QString path = main->listPath();
        PairListEditor* editor = openEditorFrom(main);
        QVERIFY(editor);
        QPointer<PairListEditor> alive = editor;
        QVERIFY(!main->isVisible());
        QCOMPARE(editor->parentWidget(), main->parentWidget());
        QCOMPARE(pairsOf(editor), tiere);
        find<QLineEdit>(editor, "txtEnglish")->setText("bird");
        find<QLineEdit>(editor, "txtGerman")->setText("der Vogel");
        find<QPushButton>(editor, "btnAdd")->click();

        app.boxes().expect(answer == u"Cancel" ? MsgResult::Cancel
                           : answer == u"No"   ? MsgResult::No
                                               : MsgResult::Yes);
        find<QAction>(editor, "mnuExit")->trigger();
        QCOMPARE(describeBox(app.boxes().lastCall()),
                 QStringLiteral("Save List?: Save list before exit? [warning]"));
        QCOMPARE(app.boxes().lastCall().buttons, MsgButtons::YesNoCancel);
        if (stays) {
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->rowCount(), 4);
            QVERIFY(!main->isVisible());
            return;
        }
        QTRY_VERIFY(alive.isNull());
        QVERIFY(main->isVisible());
        QCOMPARE(main->listPath(), path);
        QCOMPARE(main->drillState().pairCount, pairsOnDisk);
        QCOMPARE(labelText(main, "numWordsd"), QString::number(pairsOnDisk));
        QCOMPARE(main->windowTitle(), QStringLiteral("Lexomand - 'Tiere'"));
    }

    // A save that does not happen when leaving (the name not given, or the place not writable) keeps the
    // editor open with its list.
    void leavingStaysWhenTheSaveFails()
    {
        Editor editor;
        editor.add("bird", "der Vogel");
        editor.fx.boxes().expect(MsgResult::Yes);
        editor.fx.dialogs().cancel();
        QVERIFY(!editor->close());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor.handedBack->size(), 0);

        const QString blocker = writeFile(editor.fx.workFolder(), "Ordner", "x");
        editor.fx.boxes().expect(MsgResult::Yes);
        editor.fx.dialogs().choose(blocker + QStringLiteral("/Neu.txt"));
        editor.fx.boxes().expect(MsgResult::Ok);
        QVERIFY(!editor->close());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->rowCount(), 1);

        // Saved under a new name at last, that file is handed back.
        const QString path = editor.path("Neu.txt");
        editor.fx.boxes().expect(MsgResult::Yes);
        editor.fx.dialogs().choose(path);
        QVERIFY(editor->close());
        QCOMPARE(editor.handedBack->size(), 1);
        QCOMPARE(editor.handedBack->at(0).at(0).toString(), path);
        QCOMPARE(fileBytes(path), QByteArray("Lexomand#\r\nder Vogel\r\nbird\r\n"));
    }

    void handBack_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("handedBack"); // "list", "none" or a file name
        // New List clears the file name: the list that was there before goes back.
        QTest::newRow("after New List") << "new"
                                        << "list";
        QTest::newRow("every row removed") << "remove"
                                           << "list";
        QTest::newRow("new list, no file") << ""
                                           << "none";
    }

    void handBack()
    {
        QFETCH(QString, steps);
        QFETCH(QString, handedBack);
        Editor editor(steps.isEmpty() ? Pairs() : Pairs{{"der Hund", "dog"}});
        if (steps == u"new")
            find<QAction>(editor, "mnuNew")->trigger();
        if (steps == u"remove") {
            clickRow(find<QListView>(editor, "lstGerman"), 0);
            find<QPushButton>(editor, "btnRemove")->click();
            QVERIFY(editor->mnuSave->isEnabled());
        }
        // Nothing to save: no question.
        QVERIFY(editor->close());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
        QCOMPARE(editor.handedBack->size(), 1);
        QCOMPARE(editor.handedBack->at(0).at(0).toString(), handedBack == u"list" ? editor.list : QString());
    }

    // What a learner does by keyboard alone, from the main window and back, twice.
    void keyboardRoundTrip()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        QVERIFY(hasKeyboard(main));
        QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
        PairListEditor* editor = main->parentWidget()->findChild<PairListEditor*>();
        QVERIFY(editor);
        QVERIFY(!main->isVisible());
        QVERIFY(hasKeyboard(editor));
        auto type = [&](const char* question, const char* answer) {
            QTest::keyClicks(find<QLineEdit>(editor, "txtEnglish"), question);
            QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_Return);
            QTest::keyClicks(find<QLineEdit>(editor, "txtGerman"), answer);
            QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_Return);
        };
        app.boxes().expect(MsgResult::Yes); // Do you mean, der Hund?
        type("dog", "der hund");
        app.boxes().expect(MsgResult::Yes); // Is 'Katze' a noun?
        ModalHelper::onNextModal([](QWidget* choose) {
            auto* articles = choose->findChild<QListWidget*>("lstArticle");
            QTest::keyClicks(articles, "di");
            QTest::keyClick(articles, Qt::Key_Return);
        });
        type("cat", "Katze");
        // Offscreen, no window is active again after a modal one; a desktop makes the editor active.
        editor->activateWindow();
        QVERIFY(hasKeyboard(editor));
        type("bird", "der Vogel");
        QCOMPARE(editor->rowCount(), 3);
        // The pair just added is selected: Tab to Remove (Add is disabled), Space.
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_Tab);
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_Tab);
        QVERIFY(find<QPushButton>(editor, "btnRemove")->hasFocus());
        QTest::keyClick(find<QPushButton>(editor, "btnRemove"), Qt::Key_Space);
        QCOMPARE(pairsOf(editor), Pairs({{"der Hund", "dog"}, {"die Katze", "cat"}}));

        const QString path = QDir(app.workFolder()).filePath("Neu.txt");
        app.dialogs().choose(path);
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fileBytes(path), listBytes({{"der Hund", "dog"}, {"die Katze", "cat"}}));
        app.boxes().expect(MsgResult::No); // Save List As leaves Save enabled
        QPointer<PairListEditor> alive = editor;
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(alive.isNull());
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Lexomand - 'Neu'"));
        QCOMPARE(main->drillState().pairCount, 2);
        QCOMPARE(main->listPath(), path);

        // Again: change one side of a pair and say Yes when leaving.
        QVERIFY(hasKeyboard(main));
        QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
        editor = main->parentWidget()->findChild<PairListEditor*>();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor - 'Neu'"));
        QVERIFY(hasKeyboard(editor));
        app.boxes().expect(MsgResult::Yes); // change 'der Hund' to 'das Tier'?
        type("dog", "das Tier");
        app.boxes().expect(MsgResult::Yes); // Save list before exit?
        alive = editor;
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(alive.isNull());
        QCOMPARE(fileBytes(path), listBytes({{"das Tier", "dog"}, {"die Katze", "cat"}}));
        QCOMPARE(main->drillState().pairCount, 2);
        QVERIFY(app.boxes().verifyNoUnexpected());
    }
};

LEXOMAND_TEST(ListEditorWindowTest)
#include "tst_listeditorwindow.moc"
