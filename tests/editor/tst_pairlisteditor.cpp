/*
 * Drives the word pair editor with key presses, clicks and scripted message box answers, and
 * checks the lists, fields, focus, menu states and layout that follow. Tests of the editor build
 * their own Editor struct, whose DialogFixture supplies the owner window, the work folder and the
 * scripted boxes; the article window is also tried alone. Answers and modal handlers have to be
 * queued before the action that needs them, because they are used up before that action returns. A
 * pair holds the answer first and the question second, although the question list stands on the
 * left on screen. Table-driven tests take their rows from the slot of the same name ending in
 * _data.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "dialogfixture.h"
#include "editor/articlechoicedialog.h"
#include "editor/pairlisteditor.h"
#include "editortesting.h"
#include "modalhelper.h"
#include "testmain.h"
#include "widgets/layout.h"
#include "widgettesting.h"

using widgetTesting::find;

using namespace editorTesting;

namespace {
// An editor opened on a list of these pairs (none: a new list), shown and active.
struct Editor
{
    explicit Editor(const Pairs& pairs = {}, bool largeText = true)
    {
        // No pairs means an empty path, which opens the editor on a new list without a file.
        // Otherwise the pairs have to be on disk before the constructor below gets the path.
        const QString path = pairs.isEmpty() ? QString() : writeList(fx.workFolder(), "Tiere.txt", pairs);
        window = new PairListEditor(fx.owner(), path, largeText);
        // The QPointer turns null by itself when the window is destroyed, while the raw pointer
        // would go on holding the old address.
        alive = window;
        window->showCentred();
    }
    // Tests that check hasFocus() or click into the lists call this first: a widget reports focus
    // only while its window is the active one.
    bool active() { return QTest::qWaitForWindowActive(window); }
    PairListEditor* operator->() { return window; }
    // Lets find<...>(editor, "name") take the struct itself where a widget pointer is wanted.
    operator PairListEditor*() const { return window; }

    // Declared first, so it is built before the window that needs its owner and work folder, and
    // destroyed after the other members.
    DialogFixture fx;
    PairListEditor* window = nullptr; // deleted when it closes: ask alive first then
    QPointer<PairListEditor> alive;
};

// Turns the words in the answers column of addProcedure_data into box results. Ok is the fallback,
// so any word other than Yes, No or Cancel also gives Ok.
MsgResult answerOf(const QString& name)
{
    if (name == u"Yes")
        return MsgResult::Yes;
    if (name == u"No")
        return MsgResult::No;
    if (name == u"Cancel")
        return MsgResult::Cancel;
    return MsgResult::Ok;
}

// Joins each box into one "title: text" line, in the order the boxes came, such as "Noun?: Is
// 'Hund' a noun?". Comparing the whole list then checks wording, order and number of boxes at
// once.
QStringList boxTexts(const ScriptedMessageBoxes& boxes)
{
    QStringList texts;
    for (const MsgBoxCall& call : boxes.calls())
        texts.append(call.title + QStringLiteral(": ") + call.text);
    return texts;
}
} // namespace

class PairListEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, and after each row of a table. A result other
    // than 0 fails the row that has just run.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsItsControlsAndTexts()
    {
        // Opened without pairs, so the texts and states below are those of a new, empty list.
        Editor editor;
        QCOMPARE(editor->windowTitle(), QStringLiteral("ListEditor"));
        QCOMPARE(find<QLabel>(editor, "lblGerman")->text(), QStringLiteral("Question"));
        QCOMPARE(find<QLabel>(editor, "Label1")->text(), QStringLiteral("(English)"));
        QCOMPARE(find<QLabel>(editor, "lblEnglish")->text(), QStringLiteral("Answer"));
        QCOMPARE(find<QLabel>(editor, "Label2")->text(), QStringLiteral("(Deutsch)"));
        QCOMPARE(find<QPushButton>(editor, "btnAdd")->text(), QStringLiteral("Add Words"));
        QCOMPARE(find<QPushButton>(editor, "btnRemove")->text(), QStringLiteral("Remove"));
        QCOMPARE(find<QLabel>(editor, "lblInstructions")->text(),
                 QStringLiteral("Press \"Enter\" to jump to the next field"));
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("0 words"));
        // Both fields are empty at this point, and Add needs text in both.
        QVERIFY(!find<QPushButton>(editor, "btnAdd")->isEnabled());
        QVERIFY(find<QListView>(editor, "lstEnglish")->x() < find<QListView>(editor, "lstGerman")->x());
        // The mask drops the vertical alignment bits, so only the horizontal part is compared.
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // Neither flag may be set: the negated test fails as soon as one of the two buttons is
        // offered.
        QVERIFY(!(editor->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // The File menu in its order, with its texts, shortcuts and states at load.
        QStringList menu;
        for (QAction* action : find<QMenu>(editor, "mnuFile")->actions()) {
            // One string for each entry: "-" for a separator, otherwise text, shortcut and state,
            // such as "Save List|Ctrl+S|off". An action without a shortcut leaves the middle part
            // empty, as in "Export List...||on". The portable form keeps the shortcut text the
            // same on every platform.
            menu.append(action->isSeparator() ? QStringLiteral("-")
                                              : action->text() + QLatin1Char('|') +
                                                    action->shortcut().toString(QKeySequence::PortableText) +
                                                    (action->isEnabled() ? "|on" : "|off"));
        }
        // Adding a list to the current one, saving, printing and extracting words are off while
        // the list is new and empty; Save List As and Export List are on even then.
        QCOMPARE(menu, QStringList({"New List|Ctrl+N|on", "Open List|Ctrl+O|on", "Open .lst List||on",
                                    "Import List...||on", "Export List...||on", "Add List to Current||off",
                                    "-", "Save List As...||on", "Save List|Ctrl+S|off", "-",
                                    "Print...|Ctrl+P|off", "Print Preview...||off",
                                    "Extract Words to File||off", "-", "Exit ListEditor|Ctrl+X|on"}));
        QCOMPARE(find<QMenu>(editor, "mnuFile")->title(), QStringLiteral("&File"));
    }

    // Typing alone: Enter moves to the answer, Enter there adds the pair and goes back to the question.
    void enterMovesOnThenAdds()
    {
        Editor editor;
        QVERIFY(editor.active());
        // The question field has the focus as soon as the window opens, so the learner can type
        // without clicking first.
        QVERIFY(find<QLineEdit>(editor, "txtEnglish")->hasFocus());
        QTest::keyClicks(find<QLineEdit>(editor, "txtEnglish"), "dog");
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_Return);
        QVERIFY(find<QLineEdit>(editor, "txtGerman")->hasFocus());
        QTest::keyClicks(find<QLineEdit>(editor, "txtGerman"), "die Katze");
        // The answer now has text as well, which switches Add on before Enter is pressed.
        QVERIFY(find<QPushButton>(editor, "btnAdd")->isEnabled());
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_Return);

        // The answer comes first in the pair although it was typed second.
        QCOMPARE(pairsOf(editor.window), Pairs({{"die Katze", "dog"}}));
        QVERIFY(find<QLineEdit>(editor, "txtEnglish")->text().isEmpty());
        QVERIFY(find<QLineEdit>(editor, "txtGerman")->text().isEmpty());
        QVERIFY(find<QLineEdit>(editor, "txtEnglish")->hasFocus());
        QVERIFY(!find<QPushButton>(editor, "btnAdd")->isEnabled());
        // The label has no singular form: one pair reads "1 words".
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("1 words"));
        // The first pair added is a change to save, so Save is on although the list has no file
        // yet.
        QVERIFY(editor->mnuSave->isEnabled());
        QCOMPARE(editor->selectedRow(), 0);
        QCOMPARE(find<QListView>(editor, "lstEnglish")->currentIndex().row(), 0);
        // "die Katze" has a small article and a capital noun, so neither the capital letter nor
        // the noun question comes up.
        QVERIFY(editor.fx.boxes().calls().isEmpty());
    }

    void btnAddFollowsTheFields_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("answer missing") << "dog"
                                        << "" << false;
        QTest::newRow("question missing") << ""
                                          << "der Hund" << false;
        // One space in each field is enough to switch the button on: it looks at the raw text, not
        // at the trimmed one.
        QTest::newRow("spaces are text") << " "
                                         << " " << true;
    }

    void btnAddFollowsTheFields()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, enabled);
        Editor editor;
        // Both fields are filled first, so the button has been on and each row has to bring about
        // its own state. Row "answer missing" goes from x/y to dog/y to dog/empty, and the last
        // step has to switch it off. Without this, the rows expecting false could pass on a button
        // that never reacts.
        find<QLineEdit>(editor, "txtEnglish")->setText("x");
        find<QLineEdit>(editor, "txtGerman")->setText("y");
        find<QLineEdit>(editor, "txtEnglish")->setText(question);
        find<QLineEdit>(editor, "txtGerman")->setText(answer);
        QCOMPARE(find<QPushButton>(editor, "btnAdd")->isEnabled(), enabled);
    }

    // The Add procedure as the learner meets it: the questions asked in their order, then the list.
    void addProcedure_data()
    {
        QTest::addColumn<Pairs>("list");
        // The row clicked before typing; -1 clicks nothing and leaves the list without a
        // selection.
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("answers"); // to the boxes, in order
        QTest::addColumn<QString>("article");   // in Choose Article: a row, "none" to close it, or no window
        QTest::addColumn<QStringList>("boxes"); // "title: text" of each box
        QTest::addColumn<Pairs>("result");
        // The row expected to be selected at the end, where -1 stands for none.
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<bool>("saveEnabled");

        const Pairs dog = {{"der Hund", "dog"}};
        const QString capitalise = QStringLiteral("Capitalize Noun?: Do you mean, der Hund?");
        QTest::newRow("capitalised on yes")
            << Pairs() << -1 << "dog"
            << "der hund" << QStringList{"Yes"} << "" << QStringList{capitalise} << Pairs{{"der Hund", "dog"}}
            << 0 << true;
        // The leading space is trimmed before the question is put: the box offers "der Hund", and
        // on No the pair is stored as "der hund", small but without the space.
        QTest::newRow("kept small on no") << Pairs() << -1 << "dog"
                                          << " der hund" << QStringList{"No"} << "" << QStringList{capitalise}
                                          << Pairs{{"der hund", "dog"}} << 0 << true;
        // Ü counts as a capital letter, so no box comes up. The next row shows the other side: a
        // small ü is offered as Ü.
        QTest::newRow("umlaut capital") << Pairs() << -1 << "exercise"
                                        << "die Übung" << QStringList() << "" << QStringList()
                                        << Pairs{{"die Übung", "exercise"}} << 0 << true;
        QTest::newRow("small umlaut capitalised") << Pairs() << -1 << "exercise"
                                                  << "die übung" << QStringList{"Yes"} << ""
                                                  << QStringList{"Capitalize Noun?: Do you mean, die Übung?"}
                                                  << Pairs{{"die Übung", "exercise"}} << 0 << true;
        // A capital word without an article leads to the noun question. Yes opens the article
        // window, and the chosen article is put in front: "Hund" with "der" becomes "der Hund".
        const QString nounQuestion = QStringLiteral("Noun?: Is 'Hund' a noun?");
        QTest::newRow("article chosen") << Pairs() << -1 << "dog"
                                        << "Hund" << QStringList{"Yes"} << "der" << QStringList{nounQuestion}
                                        << Pairs{{"der Hund", "dog"}} << 0 << true;
        // Closing the article window does not drop the entry: the pair is added with the answer as
        // typed.
        QTest::newRow("article window closed")
            << Pairs() << -1 << "dog"
            << "Hund" << QStringList{"Yes"} << "none" << QStringList{nounQuestion} << Pairs{{"Hund", "dog"}}
            << 0 << true;
        QTest::newRow("not a noun") << Pairs() << -1 << "dog"
                                    << "Hund" << QStringList{"No"} << "" << QStringList{nounQuestion}
                                    << Pairs{{"Hund", "dog"}} << 0 << true;
        // Articles are recognised in small letters only. "Der Hund" is therefore asked about as a
        // whole, and the chosen article goes in front of it, which gives "der Der Hund".
        QTest::newRow("capital article is no noun entry")
            << Pairs() << -1 << "the dog"
            << "Der Hund" << QStringList{"Yes"} << "der" << QStringList{"Noun?: Is 'Der Hund' a noun?"}
            << Pairs{{"der Der Hund", "the dog"}} << 0 << true;
        const QString nounInList =
            QStringLiteral("Noun already in list: This noun is already in the list (perhaps "
                           "with another article).");
        // The question "hound" is new, so what refuses the pair is the noun alone: Hund is already
        // there as "die Hund". The list stays as it was and Save stays off.
        QTest::newRow("noun under another article")
            << Pairs{{"die Hund", "dog"}} << -1 << "hound"
            << "der Hund" << QStringList{"Ok"} << "" << QStringList{nounInList} << Pairs{{"die Hund", "dog"}}
            << -1 << false;
        // The capital letter is settled before the noun is looked up. "der hund" becomes "der
        // Hund" on Yes, and only then clashes with "die Hund", hence two boxes in this order.
        QTest::newRow("capitalised then refused")
            << Pairs{{"die Hund", "dog"}} << -1 << "hound"
            << "der hund" << QStringList{"Yes", "Ok"} << "" << QStringList{capitalise, nounInList}
            << Pairs{{"die Hund", "dog"}} << -1 << false;
        // The same entry with No keeps the small h. Nouns are compared with their case, so "hund"
        // does not clash with "Hund" and the pair is added as row 1.
        QTest::newRow("small noun is another noun")
            << Pairs{{"die Hund", "dog"}} << -1 << "hound"
            << "der hund" << QStringList{"No"} << "" << QStringList{capitalise}
            << Pairs{{"die Hund", "dog"}, {"der hund", "hound"}} << 1 << true;
        // The noun lookup also runs on an answer completed by the article window: "Hund" with
        // "das" becomes "das Hund", which clashes with "der Hund".
        QTest::newRow("article makes a known noun")
            << dog << -1 << "hound"
            << "Hund" << QStringList{"Yes", "Ok"} << "das" << QStringList{nounQuestion, nounInList} << dog
            << -1 << false;
        const QString duplicate = QStringLiteral("Duplicate Words: Both words are already in the list.");
        QTest::newRow("same pair") << dog << -1 << "dog"
                                   << "der Hund" << QStringList{"Ok"} << "" << QStringList{duplicate} << dog
                                   << -1 << false;
        // The two sides need not belong to the same pair. "dog" is in row 0 and "die Katze" in row
        // 1, and together they still count as a duplicate.
        QTest::newRow("sides of two pairs")
            << Pairs{{"der Hund", "dog"}, {"die Katze", "cat"}} << -1 << "dog"
            << "die Katze" << QStringList{"Ok"} << "" << QStringList{duplicate}
            << Pairs{{"der Hund", "dog"}, {"die Katze", "cat"}} << -1 << false;
        // A known question with a new answer offers to change the existing pair. On Yes the answer
        // is replaced in its row, so the list still holds one pair.
        QTest::newRow("change the answer") << dog << -1 << "dog"
                                           << "die Katze" << QStringList{"Yes"} << ""
                                           << QStringList{"Change Entry?: 'dog' already exists in the "
                                                          "list.\r\nWould you like to change 'der Hund' "
                                                          "to 'die Katze'?"}
                                           << Pairs{{"die Katze", "dog"}} << 0 << true;
        // On No the list is unchanged and Save stays off, yet the pair asked about ends up
        // selected as row 0.
        QTest::newRow("change refused") << dog << -1 << "dog"
                                        << "die Katze" << QStringList{"No"} << ""
                                        << QStringList{"Change Entry?: 'dog' already exists in the "
                                                       "list.\r\nWould you like to change 'der Hund' "
                                                       "to 'die Katze'?"}
                                        << dog << 0 << false;
        // The same offer from the other side, with a known answer and a new question. The box
        // quotes the answer as typed, with its trailing space, but the new question trimmed, and
        // the stored pair has neither space.
        QTest::newRow("change the question") << dog << -1 << " hound"
                                             << "der Hund " << QStringList{"Yes"} << ""
                                             << QStringList{"Change Entry?: 'der Hund ' already exists in "
                                                            "the list.\r\nWould you like to change "
                                                            "'dog' to 'hound'?"}
                                             << Pairs{{"der Hund", "hound"}} << 0 << true;
        // Questions are compared with their case: "Dog" is not "dog", so the pair is added without
        // any box.
        QTest::newRow("case counts") << Pairs{{"der Hund", "dog"}} << -1 << "Dog"
                                     << "das Tier" << QStringList() << "" << QStringList()
                                     << Pairs{{"der Hund", "dog"}, {"das Tier", "Dog"}} << 1 << true;
        // The spaces switch Add on, and both sides are trimmed afterwards, which leaves a pair of
        // two empty strings in the list.
        QTest::newRow("spaces only") << Pairs() << -1 << "  "
                                     << " " << QStringList() << "" << QStringList() << Pairs{{"", ""}} << 0
                                     << true;
        // The capital letter question comes even though the question field is empty. Nothing is
        // added after it, and Save stays off.
        QTest::newRow("no question") << Pairs() << -1 << ""
                                     << "der hund" << QStringList{"Yes"} << "" << QStringList{capitalise}
                                     << Pairs() << -1 << false;
        // With row 1 selected, the new pair goes in right after it, at index 2, and the later
        // pairs move down by one.
        Pairs inserted = fivePairs();
        inserted.insert(2, std::pair<QString, QString>("das Neue", "new"));
        QTest::newRow("after the selected pair")
            << fivePairs() << 1 << "new"
            << "das Neue" << QStringList() << "" << QStringList() << inserted << 2 << true;
        // Without a selection the new pair goes to the end: five pairs fill rows 0 to 4, so it
        // becomes row 5.
        Pairs appended = fivePairs();
        appended.append(std::pair<QString, QString>("das Neue", "new"));
        QTest::newRow("appended without selection")
            << fivePairs() << -1 << "new"
            << "das Neue" << QStringList() << "" << QStringList() << appended << 5 << true;
    }

    void addProcedure()
    {
        QFETCH(Pairs, list);
        QFETCH(int, selected);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QStringList, answers);
        QFETCH(QString, article);
        QFETCH(QStringList, boxes);
        QFETCH(Pairs, result);
        QFETCH(int, selectedAfter);
        QFETCH(bool, saveEnabled);

        Editor editor(list);
        QVERIFY(editor.active());
        // The click has to come before the fields are filled, because selecting a row writes its
        // pair into them.
        if (selected >= 0)
            clickRow(find<QListView>(editor, "lstGerman"), selected);
        // The answers are used in the order they are queued, so the table has to list them in the
        // order the boxes come.
        for (const QString& name : answers)
            editor.fx.boxes().expect(answerOf(name));
        bool articleShown = false;
        if (!article.isEmpty()) {
            // Registered before Enter is pressed, since the article window opens during that key
            // press. The captured locals are still alive then, because the key press returns
            // before this function ends.
            ModalHelper::onNextModal([&](QWidget* modal) {
                articleShown = modal->objectName() == u"frmArticle";
                auto* rows = modal->findChild<QListWidget*>("lstArticle");
                // The window has to open with nothing selected, even if the editor has chosen an
                // article before.
                QVERIFY(rows->selectedItems().isEmpty());
                if (article == u"none") {
                    modal->close();
                    return;
                }
                // value(0) gives a null item when no row matches the article, where at(0) would
                // stop on an assertion.
                rows->setCurrentItem(rows->findItems(article, Qt::MatchExactly).value(0));
                QTest::mouseClick(modal->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            });
        }
        find<QLineEdit>(editor, "txtEnglish")->setText(question);
        find<QLineEdit>(editor, "txtGerman")->setText(answer);
        // The whole Add procedure runs inside this key press, with its boxes and the article
        // window. The results can be compared as soon as it returns.
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_Return);

        QCOMPARE(boxTexts(editor.fx.boxes()), boxes);
        // An answer left over would mean that an expected box never came.
        QCOMPARE(editor.fx.boxes().pendingAnswers(), 0);
        // The flag is set only when the modal window was the article window, so this fails both
        // when it is missing and when another window came instead.
        QCOMPARE(articleShown, !article.isEmpty());
        // Closing the window without a choice leaves the remembered article empty.
        if (!article.isEmpty())
            QCOMPARE(editor->article, article == u"none" ? QString() : article);
        QCOMPARE(pairsOf(editor.window), result);
        // The two visible lists are compared with the answers and questions the editor holds, so a
        // view that was not refreshed is noticed.
        QCOMPARE(rows(find<QListView>(editor, "lstGerman")), editor->answers().toStringList());
        QCOMPARE(rows(find<QListView>(editor, "lstEnglish")), editor->questions().toStringList());
        // A selectedAfter of -1 is compared only where no row was clicked first. Where a row was
        // clicked, -1 would leave the selection unchecked.
        if (selectedAfter >= 0 || selected < 0)
            QCOMPARE(editor->selectedRow(), selectedAfter);
        // Both lists have to stand on the same row, or both on none, when each gives -1.
        QCOMPARE(find<QListView>(editor, "lstEnglish")->currentIndex().row(),
                 find<QListView>(editor, "lstGerman")->currentIndex().row());
        QCOMPARE(editor->mnuSave->isEnabled(), saveEnabled);
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("%1 words").arg(result.size()));
        // Accepted or not, the fields are empty and the question field has the focus.
        QVERIFY(find<QLineEdit>(editor, "txtEnglish")->text().isEmpty());
        QVERIFY(find<QLineEdit>(editor, "txtGerman")->text().isEmpty());
        // The window's own focus (offscreen, no window is active again after a modal one closed).
        QCOMPARE(editor->focusWidget(), find<QLineEdit>(editor, "txtEnglish"));
    }

    // The editor remembers the article chosen last; the window asks afresh each time.
    void articleWindowOpensWithNothingSelected()
    {
        DialogFixture fx;
        // The dialog is built directly, without an editor around it, so its own start state is
        // what gets checked.
        ArticleChoiceDialog choose(fx.owner());
        QCOMPARE(choose.windowTitle(), QStringLiteral("Choose Article"));
        QCOMPARE(find<QPushButton>(&choose, "btnOk")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&choose, "btnOk")->isDefault());
        QCOMPARE(find<QListWidget>(&choose, "lstArticle")->count(), 3);
        QCOMPARE(find<QListWidget>(&choose, "lstArticle")->item(0)->text(), QStringLiteral("der"));
        QCOMPARE(find<QListWidget>(&choose, "lstArticle")->item(1)->text(), QStringLiteral("die"));
        QCOMPARE(find<QListWidget>(&choose, "lstArticle")->item(2)->text(), QStringLiteral("das"));
        QVERIFY(find<QListWidget>(&choose, "lstArticle")->selectedItems().isEmpty());

        // A double click on a row closes the window with that article.
        ModalHelper::onNextModal([&](QWidget*) {
            // visualItemRect gives viewport coordinates, which is why the double click goes to the
            // viewport and not to the list widget.
            const QRect rect = find<QListWidget>(&choose, "lstArticle")
                                   ->visualItemRect(find<QListWidget>(&choose, "lstArticle")->item(2));
            QTest::mouseDClick(find<QListWidget>(&choose, "lstArticle")->viewport(), Qt::LeftButton, {},
                               rect.center());
            if (choose.isVisible())
                choose.reject(); // fails below, without hanging
        });
        // Blocks until the handler above has closed the window, so the handler must be registered
        // first. Row 2 was clicked, so the article is "das".
        choose.exec();
        QCOMPARE(choose.article(), QStringLiteral("das"));

        // By keyboard: type the article's first letters, then Enter.
        ArticleChoiceDialog again(fx.owner());
        ModalHelper::onNextModal([&](QWidget*) {
            // "d" alone fits all three articles; with the second letter only "die" is left.
            QTest::keyClicks(find<QListWidget>(&again, "lstArticle"), "di");
            QTest::keyClick(find<QListWidget>(&again, "lstArticle"), Qt::Key_Return);
            // Rejecting a window that Enter did not close makes exec() return something other than
            // Accepted, so the comparison below fails instead of the test hanging.
            if (again.isVisible())
                again.reject();
        });
        QCOMPARE(again.exec(), int(QDialog::Accepted));
        QCOMPARE(again.article(), QStringLiteral("die"));
    }

    void removeSelectsThePairThatMovedUp_data()
    {
        QTest::addColumn<Pairs>("list");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("selectedAfter");
        // Row 2 of five goes, the pair from row 3 moves up into its place, and row 2 stays
        // selected.
        QTest::newRow("middle") << fivePairs() << 2 << 2;
        // Nothing moves up when the last row goes, so the selection falls back from row 4 to row
        // 3.
        QTest::newRow("last") << fivePairs() << 4 << 3;
        // Removing the only pair leaves no row to select: the selection becomes -1 and both fields
        // end up empty.
        QTest::newRow("only") << Pairs{{"der Hund", "dog"}} << 0 << -1;
    }

    void removeSelectsThePairThatMovedUp()
    {
        QFETCH(Pairs, list);
        QFETCH(int, selected);
        QFETCH(int, selectedAfter);
        Editor editor(list);
        QVERIFY(editor.active());
        clickRow(find<QListView>(editor, "lstEnglish"), selected);
        QCOMPARE(editor->selectedRow(), selected);
        QTest::mouseClick(find<QPushButton>(editor, "btnRemove"), Qt::LeftButton);

        // The expected list comes from taking the same index out of the pairs the editor was
        // opened with.
        Pairs left = list;
        left.removeAt(selected);
        QCOMPARE(pairsOf(editor.window), left);
        QCOMPARE(rows(find<QListView>(editor, "lstEnglish")), editor->questions().toStringList());
        QCOMPARE(editor->selectedRow(), selectedAfter);
        // Also looks at the view's own selection, which has to be gone once no pair is left.
        QCOMPARE(find<QListView>(editor, "lstEnglish")->selectionModel()->hasSelection(), selectedAfter >= 0);
        // The pair now selected shows in the fields, and the answer field has the focus.
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->text(),
                 selectedAfter < 0 ? QString() : left.at(selectedAfter).first);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->text(),
                 selectedAfter < 0 ? QString() : left.at(selectedAfter).second);
        QVERIFY(find<QLineEdit>(editor, "txtGerman")->hasFocus());
        QCOMPARE(find<QLabel>(editor, "lblNumWords")->text(), QStringLiteral("%1 words").arg(left.size()));
        // A removal is a change to save, even when it leaves the list empty.
        QVERIFY(editor->mnuSave->isEnabled());
    }

    void removeWithoutSelectionDoesNothing()
    {
        Editor editor(fivePairs());
        // No row has been clicked since the list was opened, so Remove has no pair to act on: the
        // list stays complete and Save stays off.
        QTest::mouseClick(find<QPushButton>(editor, "btnRemove"), Qt::LeftButton);
        QCOMPARE(pairsOf(editor.window), fivePairs());
        QVERIFY(!editor->mnuSave->isEnabled());
    }

    // The duplicate index of a list just read is made once the rows are painted, or at the first Add that
    // comes before.
    void duplicatesFoundBeforeAndAfterThePaint_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        // The title of the box expected, or an empty string when none may come up.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("rows");
        QTest::newRow("duplicate at once") << false << "word4"
                                           << "Wort4"
                                           << "Duplicate Words" << 5;
        QTest::newRow("duplicate once painted") << true << "word4"
                                                << "Wort4"
                                                << "Duplicate Words" << 5;
        // "word2" is known and "neu" is not, so the change is offered. It is answered No below,
        // which keeps the five rows.
        QTest::newRow("known question at once") << false << "word2"
                                                << "neu"
                                                << "Change Entry?" << 5;
        QTest::newRow("new pair at once") << false << "new"
                                          << "neu"
                                          << "" << 6;
        QTest::newRow("new pair once painted") << true << "new"
                                               << "neu"
                                               << "" << 6;
    }

    void duplicatesFoundBeforeAndAfterThePaint()
    {
        QFETCH(bool, painted);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, box);
        QFETCH(int, rows);
        Editor editor(fivePairs());
        // Waiting for the window and then handling the pending events lets the rows be painted.
        // The rows with painted false skip this and reach Add straight after the window was shown.
        if (painted) {
            QVERIFY(editor.active());
            QCoreApplication::processEvents();
        }
        // A change is refused so that the number of rows alone tells whether a pair was added; the
        // duplicate box needs Ok.
        if (!box.isEmpty())
            editor.fx.boxes().expect(box == u"Change Entry?" ? MsgResult::No : MsgResult::Ok);
        find<QLineEdit>(editor, "txtEnglish")->setText(question);
        find<QLineEdit>(editor, "txtGerman")->setText(answer);
        // Called directly instead of through Enter, so no key press comes between opening the list
        // and adding.
        editor->addEntry();
        // Without any call there is no last one to ask, so an empty title stands for "no box".
        QCOMPARE(editor.fx.boxes().calls().isEmpty() ? QString() : editor.fx.boxes().lastCall().title, box);
        QCOMPARE(editor->rowCount(), rows);
    }

    // A click in either list selects the pair in both and shows it; adding it again is then a duplicate.
    void clickShowsThePairInTheFields()
    {
        Editor editor(fivePairs());
        QVERIFY(editor.active());
        // Rows count from 0, so row 3 shows the pair Wort4/word4.
        clickRow(find<QListView>(editor, "lstGerman"), 3);
        QCOMPARE(find<QListView>(editor, "lstEnglish")->currentIndex().row(), 3);
        // The other list has to select the row as well as move to it: current index and selection
        // are separate things in a Qt view.
        QVERIFY(find<QListView>(editor, "lstEnglish")->selectionModel()->isRowSelected(3, {}));
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->text(), QStringLiteral("Wort4"));
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->text(), QStringLiteral("word4"));
        clickRow(find<QListView>(editor, "lstEnglish"), 1);
        QCOMPARE(editor->selectedRow(), 1);
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->text(), QStringLiteral("Wort2"));

        // The click on row 1 has filled both fields with a pair already in the list, so Enter
        // leads to the duplicate box without any typing.
        editor.fx.boxes().expect(MsgResult::Ok);
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_Return);
        QCOMPARE(editor.fx.boxes().lastCall().title, QStringLiteral("Duplicate Words"));
        QCOMPARE(editor.fx.boxes().lastCall().icon, MsgIcon::Warning);
        QCOMPARE(pairsOf(editor.window), fivePairs());
    }

    // Alt+A/O/U/S type umlauts in the answer field only; the question is English.
    void altUmlautsInTheAnswer()
    {
        Editor editor;
        QVERIFY(editor.active());
        find<QLineEdit>(editor, "txtGerman")->setFocus();
        QTest::keyClicks(find<QLineEdit>(editor, "txtGerman"), "Gr");
        // Alt+U types a small ü at the cursor. Together with the keys below the field grows from
        // "Gr" to "Grü", "Grün", "Grünß" and, with Shift for the capital, "GrünßÄ".
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_U, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(editor, "txtGerman"), "n");
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(find<QLineEdit>(editor, "txtGerman"), Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->text(), QStringLiteral("GrünßÄ"));
        find<QLineEdit>(editor, "txtEnglish")->setFocus();
        // The same Alt+A that gives an umlaut in the answer field leaves the question field empty.
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->text(), QString());
    }

    void focusSelectsTheWholeField()
    {
        Editor editor;
        QVERIFY(editor.active());
        // Filled while the other field is to have the focus, so the selection checked below can
        // only come from entering the field.
        find<QLineEdit>(editor, "txtGerman")->setText("der Hund");
        find<QLineEdit>(editor, "txtEnglish")->setFocus();
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_Tab);
        QVERIFY(find<QLineEdit>(editor, "txtGerman")->hasFocus());
        // Polled instead of compared once, because the selection need not be complete when the key
        // press returns.
        QTRY_COMPARE(find<QLineEdit>(editor, "txtGerman")->selectedText(), QStringLiteral("der Hund"));
        find<QLineEdit>(editor, "txtEnglish")->setText("dog");
        // A click near the left edge would normally only place the cursor; here it has to end with
        // the whole text selected, as Tab does.
        QTest::mouseClick(find<QLineEdit>(editor, "txtEnglish"), Qt::LeftButton, {},
                          QPoint(4, find<QLineEdit>(editor, "txtEnglish")->height() / 2));
        QTRY_COMPARE(find<QLineEdit>(editor, "txtEnglish")->selectedText(), QStringLiteral("dog"));
    }

    // Ctrl+X belongs to the menu: from a field it leaves the editor and cuts nothing.
    void ctrlXLeavesFromAField()
    {
        Editor editor;
        QVERIFY(editor.active());
        // The spy has to exist before the key press, since it records only signals sent after it
        // was made.
        QSignalSpy handedBack(editor.window, &PairListEditor::listHandedBack);
        find<QLineEdit>(editor, "txtEnglish")->setText("dog");
        find<QLineEdit>(editor, "txtEnglish")->setFocus();
        // The text is selected because Ctrl+X in a line edit normally cuts the selection, so the
        // field's own shortcut would have something to act on.
        find<QLineEdit>(editor, "txtEnglish")->selectAll();
        QTest::keyClick(find<QLineEdit>(editor, "txtEnglish"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(handedBack.size(), 1);
        // The window need not be gone when the key press returns, so the event loop runs until the
        // QPointer is null. The raw window pointer must not be used from here on.
        QTRY_VERIFY(editor.alive.isNull());
    }

    void largeTextLayout_data()
    {
        QTest::addColumn<bool>("largeText");
        QTest::addColumn<int>("points");
        QTest::addColumn<QRect>("question");
        QTest::addColumn<QRect>("answer");
        QTest::addColumn<int>("buttonTop");
        QTest::addColumn<int>("instructionsTop");
        QTest::addColumn<int>("clientHeight");
        using layout::px;
        using layout::twipsRect;
        // Large text puts the fields one below the other: the answer starts at 5040, which is 600
        // below the question at 4440, and each is 6015 wide.
        QTest::newRow("large") << true << 18 << twipsRect(240, 4440, 6015, 525)
                               << twipsRect(2160, 5040, 6015, 525) << px(5640) << px(5580) << px(6090);
        // Small text puts both fields on one line at 4440: the question ends at 240 + 3855 = 4095,
        // before the answer starts at 4200. With one line less, the buttons sit 600 higher and the
        // client area is 525 lower in height.
        QTest::newRow("small") << false << 8 << twipsRect(240, 4440, 3855, 285)
                               << twipsRect(4200, 4440, 3855, 285) << px(5040) << px(5040) << px(5565);
    }

    void largeTextLayout()
    {
        QFETCH(bool, largeText);
        QFETCH(int, points);
        QFETCH(QRect, question);
        QFETCH(QRect, answer);
        QFETCH(int, buttonTop);
        QFETCH(int, instructionsTop);
        QFETCH(int, clientHeight);
        // Opened without pairs, since the layout depends here on the text size alone.
        Editor editor({}, largeText);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->font().pointSize(), points);
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->font().pointSize(), points);
        QCOMPARE(find<QLineEdit>(editor, "txtEnglish")->geometry(), question);
        QCOMPARE(find<QLineEdit>(editor, "txtGerman")->geometry(), answer);
        QCOMPARE(find<QPushButton>(editor, "btnAdd")->y(), buttonTop);
        QCOMPARE(find<QPushButton>(editor, "btnRemove")->y(), buttonTop);
        QCOMPARE(find<QLabel>(editor, "lblInstructions")->y(), instructionsTop);
        // The central widget is measured and not the window, whose height would include the menu
        // bar.
        QCOMPARE(editor->centralWidget()->height(), clientHeight);
        // The width is the same for both text sizes; only the height changes.
        QCOMPARE(editor->centralWidget()->width(), layout::px(8415));
        // The lists do not move.
        QCOMPARE(find<QListView>(editor, "lstEnglish")->geometry(), layout::twipsRect(240, 600, 3855, 3765));
        QCOMPARE(find<QListView>(editor, "lstGerman")->geometry(), layout::twipsRect(4200, 600, 3975, 3765));
        // Every control lies inside the window, whatever the text size.
        for (QWidget* child : editor->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(editor->centralWidget()->rect().contains(child->geometry()),
                     qPrintable(child->objectName()));
    }
};

LEXOMAND_TEST(PairListEditorTest)
#include "tst_pairlisteditor.moc"
