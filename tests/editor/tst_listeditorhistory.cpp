/*
 * Drives the pair editor and the word editor through one set of tests that check undo, redo, the
 * saved state and the duplicate check. A test builds an Editor, which writes a list file, opens
 * the matching window on it and queues answers for boxes and file dialogs through its fixture.
 * Changes go in by key, click or menu action, and the result is read back from the views, the
 * count label and the menu states. Answers must be queued before the action that asks for them.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/listfiles.h"
#include "dialogfixture.h"
#include "editor/pairlisteditor.h"
#include "modalhelper.h"
#include "spelling/wordlisteditor.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;
using widgetTesting::rows;

namespace {
// The two list editors share their history; each test runs in both. A row of a two-column list is written
// "answer|question".
enum class Kind { Pairs, Words };

// Takes one column out of "answer|question" rows: for "der Hund|dog", side 0 gives "der Hund" and
// side 1 gives "dog". A row without the separator gives an empty text for side 1.
QStringList part(const QStringList& rowTexts, int side)
{
    QStringList texts;
    for (const QString& row : rowTexts)
        texts.append(row.section(u'|', side, side));
    return texts;
}

// An editor of either kind, opened on a list file of these rows as its window that opened it does, shown
// with the keyboard.
struct Editor
{
    // The list file has to exist before the window is built on it, and the window needs the owner
    // from the fixture, so the order here is fixture, file, window, spy.
    Editor(Kind editorKind, const QStringList& rowTexts) : kind(editorKind)
    {
        list = write(QStringLiteral("Liste.txt"), rowTexts);
        if (kind == Kind::Pairs)
            window = new PairListEditor(fx.owner(), list, true);
        else
            window = new WordListEditor(fx.owner(), list, QString(), true);
        // The QPointer turns null when the window is deleted, which the plain pointer beside it
        // cannot show.
        alive = window;
        window->showCentred();
        // Connected before any test closes the window, so the signal sent on closing is counted.
        handedBack = std::make_unique<QSignalSpy>(window, &ListEditorWindow::listHandedBack);
    }
    // A failed check leaves its test early with the window still open. It is deleted here, while
    // the fixture that provides its owner still exists, because members are destroyed only after
    // this body.
    ~Editor()
    {
        if (alive)
            delete window;
    }
    // Writes the rows in the format of the editor's kind and returns the full path, so that a test
    // can queue it as the answer of a file dialog. For pairs, the left parts go in as the first
    // column and the right parts as the second.
    QString write(const QString& name, const QStringList& rowTexts) const
    {
        const QString path = QDir(fx.workFolder()).filePath(name);
        if (kind == Kind::Pairs)
            listFiles::writeDoubleList(path, part(rowTexts, 0), part(rowTexts, 1));
        else
            listFiles::writeSingleList(path, rowTexts);
        return path;
    }
    // Whether the keyboard goes to the window, so that its shortcuts work.
    bool hasKeyboard() const
    {
        // Processes events until the focus arrives and gives false on a timeout, so callers put it
        // in QVERIFY before they send shortcuts.
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window->windowHandle(); });
    }
    // Reads what the views display, in the same row format the tests are written in, so one
    // comparison covers both columns and their order. The word editor has its single column in
    // lstEnglish.
    QStringList shown() const
    {
        const QStringList questions = rows(find<QListView>(window, "lstEnglish"));
        if (kind == Kind::Words)
            return questions;
        const QStringList answers = rows(find<QListView>(window, "lstGerman"));
        QStringList pairs;
        // value() gives an empty text when the question column is shorter, so a missing question
        // appears as "answer|" in the failed comparison instead of stopping the program.
        for (qsizetype i = 0; i < answers.size(); ++i)
            pairs.append(answers.at(i) + u'|' + questions.value(i));
        return pairs;
    }
    // The selected row, or -1 when nothing is selected, which is also how the data tables write
    // it.
    int selected() const
    {
        const QModelIndexList selection =
            find<QListView>(window, "lstEnglish")->selectionModel()->selectedRows();
        return selection.isEmpty() ? -1 : selection.first().row();
    }
    QString count() const { return find<QLabel>(window, "lblNumWords")->text(); }
    QLineEdit* field() const { return find<QLineEdit>(window, "txtEnglish"); }
    // The row typed into the emptied fields and added with Enter, as the learner does.
    void type(const QString& row)
    {
        // Setting the text also clears the line edit's own undo history, so what an earlier row
        // left behind cannot take a later Ctrl+Z.
        field()->setText(QString());
        if (kind == Kind::Words) {
            QTest::keyClicks(field(), row);
            QTest::keyClick(field(), Qt::Key_Return);
            return;
        }
        auto* answer = find<QLineEdit>(window, "txtGerman");
        answer->setText(QString());
        // The question goes in first although it stands second in the row: "der Vogel|bird" types
        // "bird", Enter, "der Vogel", Enter. The second Enter adds the pair.
        QTest::keyClicks(field(), row.section(u'|', 1, 1));
        QTest::keyClick(field(), Qt::Key_Return);
        QTest::keyClicks(answer, row.section(u'|', 0, 0));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    void select(int row)
    {
        auto* view = find<QListView>(window, "lstEnglish");
        const QModelIndex index = view->model()->index(row, 0);
        // An item view gets its mouse events through its viewport, and visualRect() is in viewport
        // coordinates, so the click has to be sent there to select the row as a user would.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    bool saveEnabled() const { return window->mnuSave->isEnabled(); }
    bool undoEnabled() const { return window->mnuUndo->isEnabled(); }
    bool redoEnabled() const { return window->mnuRedo->isEnabled(); }

    // Declared first, so it is built before everything that uses its folder and owner and
    // destroyed after it.
    DialogFixture fx;
    Kind kind;
    QString list;
    ListEditorWindow* window = nullptr; // deleted when it closes: ask alive first then
    QPointer<ListEditorWindow> alive;
    // Held by pointer because a spy can only be made once the window exists. It belongs to the
    // Editor, so its count can still be read after the window is gone.
    std::unique_ptr<QSignalSpy> handedBack;
};

// Three distinct rows, at indexes 0 to 2. The data tables rely on this: a row added at the end
// gets index 3, and the probes name rows by their exact text.
const QStringList tiere = {"der Hund|dog", "die Katze|cat", "das Pferd|horse"};
const QStringList woerter = {"Haus", "Baum", "Maus"};

// The text expected in the count label: words(3) is "3 words".
QString words(qsizetype count)
{
    return QStringLiteral("%1 words").arg(count);
}
} // namespace

// Qt Test calls a slot once for each row its _data slot adds. Each run builds its own Editor, so
// no history or file passes from one row to the next.
class ListEditorHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, including one that failed, and requires cancelAll() to return 0.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // Every kind of change is one step. Undo gives back the list as read, with its selection, its count
    // and its file, and as unchanged: Save disabled, no question on leaving. Redo does the step again. The
    // duplicate index follows both ways: a row of the changed list is refused after Redo, and the probe,
    // typed after the last Undo, is refused exactly when the list as read holds it. A change after Undo
    // leaves nothing to redo.
    void eachChangeIsOneStep_data()
    {
        // The kind travels as an int, so the enum needs no meta-type registration; the test casts
        // it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("select"); // the row clicked before the change, -1: none
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");      // typed, or the rows of the file added or imported (";")
        QTest::addColumn<QStringList>("boxes"); // titles of the boxes the change asks, each answered Yes
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<int>("selectedAfterUndo");
        QTest::addColumn<QString>("known"); // a row only the changed list holds, "" for none
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("probeRefusal"); // the title of the box refusing it; empty: added

        const int pairs = int(Kind::Pairs);
        const int single = int(Kind::Words);
        const QString duplicatePair = QStringLiteral("Duplicate Words");
        const QString duplicateWord = QStringLiteral("Duplicate Word");
        // This helper and the next two take the list by value, so the shared constants stay
        // unchanged. with(tiere, 1, x) puts x between the first and second rows, and with row 3,
        // the size of the list, it appends.
        const auto with = [](QStringList list, int row, const QString& text) {
            list.insert(row, text);
            return list;
        };
        const auto without = [](QStringList list, int row) {
            list.removeAt(row);
            return list;
        };
        const auto replaced = [](QStringList list, int row, const QString& text) {
            list[row] = text;
            return list;
        };

        // With no row selected the new one lands at index 3 and is selected; Undo returns to no
        // selection. Its probe is the same row, which must be accepted again once the addition is
        // undone.
        QTest::newRow("pairs_add_at_end") << pairs << tiere << -1 << "add"
                                          << "der Vogel|bird" << QStringList()
                                          << with(tiere, 3, "der Vogel|bird") << 3 << -1 << "der Vogel|bird"
                                          << "der Vogel|bird"
                                          << "";
        // With row 0 selected the new pair goes in right below it, at index 1, and Undo selects
        // row 0 again.
        QTest::newRow("pairs_add_after_selected")
            << pairs << tiere << 0 << "add"
            << "der Fisch|fish" << QStringList() << with(tiere, 1, "der Fisch|fish") << 1 << 0
            << "der Fisch|fish"
            << "der Fisch|fish"
            << "";
        // The answer typed is "die maus", but after Yes the list holds "die Maus". The known row
        // and the probe use that spelling, so that they raise no second capitalisation box.
        QTest::newRow("pairs_add_capitalised")
            << pairs << tiere << -1 << "add"
            << "die maus|mouse" << QStringList{"Capitalize Noun?"} << with(tiere, 3, "die Maus|mouse") << 3
            << -1 << "die Maus|mouse"
            << "die Maus|mouse"
            << "";
        // The selection stays on index 1, now "das Pferd". Undo must put the removed pair back
        // into the duplicate index too, so the probe for it is refused.
        QTest::newRow("pairs_remove") << pairs << tiere << 1 << "remove"
                                      << "" << QStringList() << without(tiere, 1) << 1 << 1 << ""
                                      << "die Katze|cat" << duplicatePair;
        // Index 2 no longer exists after the last row is removed, so the selection falls back to
        // 1.
        QTest::newRow("pairs_remove_last") << pairs << tiere << 2 << "remove"
                                           << "" << QStringList() << without(tiere, 2) << 1 << 2 << ""
                                           << "das Pferd|horse" << duplicatePair;
        // The answer is already in the list with another question, so Yes changes row 0 in place
        // and adds nothing. Undo leaves the changed row selected, although no row was selected
        // before.
        QTest::newRow("pairs_change_question")
            << pairs << tiere << -1 << "add"
            << "der Hund|hound" << QStringList{"Change Entry?"} << replaced(tiere, 0, "der Hund|hound") << 0
            << 0 << "der Hund|hound"
            << "der Hund|dog" << duplicatePair;
        // The same from the other side: "cat" is known, so its answer changes in row 1. The row
        // clicked was 2, yet both the change and its Undo leave row 1 selected.
        QTest::newRow("pairs_change_answer")
            << pairs << tiere << 2 << "add"
            << "der Kater|cat" << QStringList{"Change Entry?"} << replaced(tiere, 1, "der Kater|cat") << 1
            << 1 << "der Kater|cat"
            << "die Katze|cat" << duplicatePair;
        // Two pairs arrive as a single step, at the end of the list in spite of the selected row,
        // and the selection stays where it was.
        QTest::newRow("pairs_add_list_to_current")
            << pairs << tiere << 1 << "append"
            << "eins|one;zwei|two" << QStringList() << tiere + QStringList{"eins|one", "zwei|two"} << 1 << 1
            << "eins|one"
            << "zwei|two"
            << "";
        // An import replaces all rows, so the selection is gone until Undo brings back row 1. The
        // first pair of the old list is the probe, since it is a duplicate only after the old rows
        // have returned.
        QTest::newRow("pairs_import") << pairs << tiere << 1 << "import"
                                      << "eins|one;zwei|two" << QStringList{"Import List"}
                                      << QStringList{"eins|one", "zwei|two"} << -1 << 1 << "zwei|two"
                                      << "der Hund|dog" << duplicatePair;

        QTest::newRow("words_add_at_end")
            << single << woerter << -1 << "add"
            << "Tisch" << QStringList() << with(woerter, 3, "Tisch") << 3 << -1 << "Tisch"
            << "Tisch"
            << "";
        QTest::newRow("words_add_after_selected")
            << single << woerter << 0 << "add"
            << "Tisch" << QStringList() << with(woerter, 1, "Tisch") << 1 << 0 << "Tisch"
            << "Tisch"
            << "";
        QTest::newRow("words_remove") << single << woerter << 1 << "remove"
                                      << "" << QStringList() << without(woerter, 1) << 1 << 1 << ""
                                      << "Baum" << duplicateWord;
        QTest::newRow("words_add_list_to_current")
            << single << woerter << -1 << "append"
            << "Tür;Tor" << QStringList() << woerter + QStringList{"Tür", "Tor"} << -1 << -1 << "Tor"
            << "Tor"
            << "";
    }

    void eachChangeIsOneStep()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, list);
        QFETCH(int, select);
        QFETCH(QString, change);
        QFETCH(QString, text);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, changed);
        QFETCH(int, selectedAfter);
        QFETCH(int, selectedAfterUndo);
        QFETCH(QString, known);
        QFETCH(QString, probe);
        QFETCH(QString, probeRefusal);
        const QString duplicatePair = QStringLiteral("Duplicate Words");
        const QString duplicateWord = QStringLiteral("Duplicate Word");

        Editor editor(Kind(kind), list);
        // Nothing has changed yet, so Undo, Redo and Save must all start disabled; the title is
        // kept for comparison after each step.
        QVERIFY(editor.hasKeyboard());
        const QString title = editor.window->windowTitle();
        QVERIFY(!editor.undoEnabled() && !editor.redoEnabled() && !editor.saveEnabled());
        if (select >= 0)
            editor.select(select);
        // The answers wait in the fixture because a box is asked, and answered, while the change
        // is still running.
        for (qsizetype i = 0; i < boxes.size(); ++i)
            editor.fx.boxes().expect(MsgResult::Yes);
        if (change == u"add") {
            editor.type(text);
        } else if (change == u"remove") {
            find<QPushButton>(editor.window, "btnRemove")->click();
        } else if (change == u"append") {
            editor.fx.dialogs().choose(editor.write(QStringLiteral("Mehr.txt"), text.split(u';')));
            find<QAction>(editor.window, "mnuAdd")->trigger();
        } else {
            const QString path = QDir(editor.fx.workFolder()).filePath(QStringLiteral("Fremd.tsv"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Builds a tab-separated file: "eins|one;zwei|two" becomes two lines with a tab in
            // each, ended by CR LF between them.
            file.write(text.replace(u'|', u'\t').replace(u';', QStringLiteral("\r\n")).toUtf8());
            file.close();
            editor.fx.dialogs().choose(path);
            find<QAction>(editor.window, "mnuImport")->trigger();
        }
        QStringList titles;
        for (const MsgBoxCall& call : editor.fx.boxes().calls())
            titles.append(call.title);
        // Comparing the whole list of titles catches a box too many as well as one that was not
        // asked.
        QCOMPARE(titles, boxes);

        // There are just two places in the history here: the list as read, with only Redo left,
        // and one step on, with only Undo left. One flag therefore settles Save, Undo and Redo.
        const auto expectState = [&](const QStringList& rowTexts, int selectedRow, bool saved) {
            QCOMPARE(editor.shown(), rowTexts);
            QCOMPARE(editor.count(), words(rowTexts.size()));
            QCOMPARE(editor.selected(), selectedRow);
            QCOMPARE(editor.saveEnabled(), !saved);
            QCOMPARE(editor.undoEnabled(), !saved);
            QCOMPARE(editor.redoEnabled(), saved);
            // Only an import makes a new list without a file.
            const bool sameFile = saved || change != u"import";
            // Compares two booleans, so the title must be the old one where the file is kept and
            // must differ after an import.
            QCOMPARE(editor.window->windowTitle() == title, sameFile);
            QCOMPARE(editor.window->CommonDialog1.FileName, sameFile ? editor.list : QString());
        };
        expectState(changed, selectedAfter, false);
        editor.window->mnuUndo->trigger();
        expectState(list, selectedAfterUndo, true);
        editor.window->mnuRedo->trigger();
        expectState(changed, selectedAfter, false);
        // A removal brings in no new row, so it has nothing to try here.
        if (!known.isEmpty()) {
            editor.fx.boxes().expect(MsgResult::Ok);
            editor.type(known);
            QCOMPARE(editor.fx.boxes().lastCall().title,
                     kind == int(Kind::Pairs) ? duplicatePair : duplicateWord);
            // A refused row must change neither the list nor the history: the one step is still
            // there to undo.
            QCOMPARE(editor.shown(), changed);
            QVERIFY(editor.undoEnabled() && !editor.redoEnabled());
        }
        editor.window->mnuUndo->trigger();
        expectState(list, selectedAfterUndo, true);

        // The fixture keeps the calls of the whole test, so an accepted probe is recognised by the
        // number not growing.
        const qsizetype boxesBefore = editor.fx.boxes().calls().size();
        if (!probeRefusal.isEmpty())
            editor.fx.boxes().expect(MsgResult::Ok);
        editor.type(probe);
        if (probeRefusal.isEmpty()) {
            QCOMPARE(editor.fx.boxes().calls().size(), boxesBefore);
            QVERIFY(editor.shown().contains(probe));
        } else {
            QCOMPARE(editor.fx.boxes().lastCall().title, probeRefusal);
            QCOMPARE(editor.shown(), list);
            // A refused probe changed nothing, so another row is added. Either way there is now
            // one change made after an Undo, which the checks below need.
            editor.type(kind == int(Kind::Pairs) ? QStringLiteral("das Schaf|sheep")
                                                 : QStringLiteral("Schaf"));
        }
        QVERIFY(!editor.redoEnabled());
        QVERIFY(editor.saveEnabled());
        editor.window->mnuUndo->trigger();
        QCOMPARE(editor.shown(), list);
        QVERIFY(!editor.saveEnabled());

        // The last Undo brought the list back to its saved state, so closing asks nothing and
        // hands the list back once.
        QVERIFY(editor.window->close());
        QVERIFY(editor.fx.boxes().verifyNoUnexpected());
        QCOMPARE(editor.fx.boxes().pendingAnswers(), 0);
        QCOMPARE(editor.handedBack->size(), 1);
    }

    void keyboardUndoAndRedo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("pairs") << int(Kind::Pairs) << tiere
                               << QStringList{"der Vogel|bird", "die Maus|mouse", "das Schaf|sheep"};
        QTest::newRow("words") << int(Kind::Words) << woerter << QStringList{"Tisch", "Stuhl", "Tor"};
    }

    // Three rows added by keyboard, then Ctrl+Z from the entry field that has the focus: first the typing
    // of the field, then the list's changes, back to the list as read, which leaving does not offer to
    // save. Ctrl+Y and Ctrl+Shift+Z redo, the field's typing first in the same way.
    void keyboardUndoAndRedo()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, list);
        QFETCH(QStringList, added);
        Editor editor(Kind(kind), list);
        QVERIFY(editor.hasKeyboard());
        for (const QString& row : added)
            editor.type(row);
        QCOMPARE(editor.shown(), list + added);
        // Adding a row returns the focus to this field, so the keys below start from where a
        // learner would be.
        QLineEdit* field = editor.field();
        QVERIFY(field->hasFocus());
        const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
            QTest::keyClick(field, pressed, modifiers);
        };

        // The field's own typing goes first, back and forth; the list stays as it is.
        QTest::keyClicks(field, "ab");
        // Letters typed in one go are one step of the line edit, so a single Ctrl+Z removes both.
        key(Qt::Key_Z);
        QCOMPARE(field->text(), QString());
        key(Qt::Key_Y);
        QCOMPARE(field->text(), QStringLiteral("ab"));
        // Empties the field again, so that the next Ctrl+Z goes to the list.
        key(Qt::Key_Z);
        QCOMPARE(editor.shown(), list + added);

        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Z);
        QCOMPARE(editor.shown(), list);
        QCOMPARE(editor.count(), words(list.size()));
        QVERIFY(!editor.saveEnabled());
        QVERIFY(!editor.undoEnabled());
        key(Qt::Key_Z); // nothing left to undo: nothing happens
        QCOMPARE(editor.shown(), list);

        // All three presses must reach the list. If the undone "ab" were redone first, only two of
        // the three rows would come back.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Y);
        QCOMPARE(editor.shown(), list + added);
        QVERIFY(editor.saveEnabled());
        key(Qt::Key_Z);
        // One step back takes off the last row added and leaves the first two.
        QCOMPARE(editor.shown(), list + added.mid(0, 2));
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.shown(), list + added);
        QVERIFY(field->hasFocus());

        // Back to the list as read, so that closing has no changes to offer.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Z);
        QCOMPARE(editor.shown(), list);
        QVERIFY(editor.window->close());
        QVERIFY(editor.fx.boxes().calls().isEmpty());
        QCOMPARE(editor.handedBack->size(), 1);
    }

    // Saving moves the unchanged state to the list as saved: undoing the change saved makes the list
    // changed again, and redoing it makes it unchanged.
    void savedStateFollowsTheSave_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("row");
        QTest::newRow("pairs") << int(Kind::Pairs) << tiere << "der Vogel|bird";
        QTest::newRow("words") << int(Kind::Words) << woerter << "Tisch";
    }

    void savedStateFollowsTheSave()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, list);
        QFETCH(QString, row);
        Editor editor(Kind(kind), list);
        QVERIFY(editor.hasKeyboard());
        editor.type(row);
        editor.window->mnuSave->trigger();
        QVERIFY(!editor.saveEnabled());
        // The bytes right after the save are the reference for the rest of the test.
        const QByteArray saved = widgetTesting::fileBytes(editor.list);

        editor.window->mnuUndo->trigger();
        // The list as first read now differs from the file, so it counts as changed even though
        // there is nothing left to undo.
        QVERIFY(editor.saveEnabled());
        QCOMPARE(widgetTesting::fileBytes(editor.list), saved); // Undo never touches the file
        editor.window->mnuRedo->trigger();
        QVERIFY(!editor.saveEnabled());

        // Leaving after an Undo offers to save; No keeps the file as it was saved.
        editor.window->mnuUndo->trigger();
        editor.fx.boxes().expect(MsgResult::No);
        QVERIFY(editor.window->close());
        QCOMPARE(editor.fx.boxes().lastCall().text, QStringLiteral("Save list before exit?"));
        QCOMPARE(widgetTesting::fileBytes(editor.list), saved);
    }

    // Another list in place of the rows starts a history of its own: the old list's steps would change
    // rows that are gone.
    void aListReadAfreshHasNoHistory_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("command");
        const QStringList pairs = {"der Vogel|bird", "die Maus|mouse"};
        const QStringList single = {"Tisch", "Stuhl"};
        QTest::newRow("pairs_new") << int(Kind::Pairs) << tiere << pairs << "mnuNew";
        QTest::newRow("pairs_open") << int(Kind::Pairs) << tiere << pairs << "mnuOpen";
        QTest::newRow("words_new") << int(Kind::Words) << woerter << single << "mnuNew";
        QTest::newRow("words_open") << int(Kind::Words) << woerter << single << "mnuOpen";
    }

    void aListReadAfreshHasNoHistory()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, list);
        QFETCH(QStringList, added);
        QFETCH(QString, command);
        Editor editor(Kind(kind), list);
        QVERIFY(editor.hasKeyboard());
        // Two rows added and one undone leave a step in each direction, so the test shows that
        // both Undo and Redo are emptied.
        for (const QString& row : added)
            editor.type(row);
        editor.window->mnuUndo->trigger();
        QVERIFY(editor.undoEnabled() && editor.redoEnabled() && editor.saveEnabled());
        editor.fx.boxes().expect(MsgResult::No); // save the changes first?
        // One row shorter than the original, so the opened list cannot be mistaken for the old
        // one.
        const QStringList other = list.mid(1);
        if (command == u"mnuOpen")
            editor.fx.dialogs().choose(editor.write(QStringLiteral("Andere.txt"), other));
        find<QAction>(editor.window, qPrintable(command))->trigger();
        // No answer left over means that the question about the changes was really asked.
        QCOMPARE(editor.fx.boxes().pendingAnswers(), 0);
        QCOMPARE(editor.shown(), command == u"mnuOpen" ? other : QStringList());
        QVERIFY(!editor.undoEnabled());
        QVERIFY(!editor.redoEnabled());
        QVERIFY(!editor.saveEnabled());
        // The count follows the new rows: "2 words" after Open and "0 words" after New.
        QCOMPARE(editor.count(), words(editor.shown().size()));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated meta-object code has to be
// included after it.
LEXOMAND_TEST(ListEditorHistoryTest)
#include "tst_listeditorhistory.moc"
