/*
 * Tests germanWords::insertSpecialChar, which turns a key code and a modifier mask into a German
 * character in a QLineEdit. A table of field states and keys drives the first test, which compares
 * text, caret and signals after one direct call. The second test sends key events to a field in a
 * real window, where a KeyDownFilter passes them on to the same function. The third checks that an
 * inserted character can be undone and redone. Each test builds its own field, so no state passes
 * between them.
 */
#include "widgets/umlautentry.h"
#include "core/keycodes.h"
#include "widgets/keys.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace keycodes;

namespace {
// A letter with no special character, for the cases where Alt must change nothing.
constexpr int keyE = 69;
constexpr int shift = shiftMask;
constexpr int ctrl = ctrlMask;
constexpr int alt = altMask;
} // namespace

// Qt Test finds the private slots through the meta-object, which is why the moc output is included
// at the end. insertSpecialChar_data only supplies rows: its name ties it to insertSpecialChar,
// which runs once per row.
class UmlautEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void insertSpecialChar_data();
    void insertSpecialChar();
    void altKeysTypedIntoAField();
    void insertionCanBeUndone();
};

void UmlautEntryTest::insertSpecialChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart"); // -1: no selection
    QTest::addColumn<int>("selectionLength");
    // Used only when selectionStart is -1. Otherwise setSelection places the caret at the far end
    // of the selection.
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");

    const QString same; // null: the text stays as it was
    QTest::newRow("alt a in empty field") << "" << -1 << 0 << 0 << vkA << alt << QString::fromUtf8("ä") << 1;
    QTest::newRow("alt o") << "Kn" << -1 << 0 << 2 << vkO << alt << QString::fromUtf8("Knö") << 3;
    QTest::newRow("alt u at start") << "ber" << -1 << 0 << 0 << vkU << alt << QString::fromUtf8("über") << 1;
    QTest::newRow("alt s") << "Stra" << -1 << 0 << 4 << vkS << alt << QString::fromUtf8("Straß") << 5;
    QTest::newRow("alt shift a") << "" << -1 << 0 << 0 << vkA << alt + shift << QString::fromUtf8("Ä") << 1;
    QTest::newRow("alt shift o") << "" << -1 << 0 << 0 << vkO << alt + shift << QString::fromUtf8("Ö") << 1;
    QTest::newRow("alt shift u inside")
        << "Fuer" << -1 << 0 << 3 << vkU << alt + shift << QString::fromUtf8("FueÜr") << 4;
    QTest::newRow("alt shift s is not a capital")
        << "" << -1 << 0 << 0 << vkS << alt + shift << QString::fromUtf8("ß") << 1;
    // Selecting 0 to 3 leaves the caret at 3, yet ä goes in at 0: the start of the selection
    // counts, and the selected text is kept.
    QTest::newRow("selection stays after the character")
        << "abc" << 0 << 3 << 3 << vkA << alt << QString::fromUtf8("äabc") << 1;
    // Start 3 with length -2 selects "bc" and leaves the caret at 1, so ö lands between a and b
    // and the caret moves to 2.
    QTest::newRow("selection made backwards")
        << "abcd" << 3 << -2 << 1 << vkO << alt << QString::fromUtf8("aöbcd") << 2;
    // Ctrl beside Alt must leave the field alone, so testing for the Alt bit by itself would not
    // do.
    QTest::newRow("ctrl alt a") << "x" << -1 << 0 << 1 << vkA << ctrl + alt << same << 1;
    QTest::newRow("alt e") << "x" << -1 << 0 << 1 << keyE << alt << same << 1;
    QTest::newRow("shift a") << "x" << -1 << 0 << 1 << vkA << shift << same << 1;
    QTest::newRow("plain a") << "x" << -1 << 0 << 1 << vkA << 0 << same << 1;
    QTest::newRow("ctrl alt shift u") << "x" << -1 << 0 << 1 << vkU << 7 << same << 1;
}

void UmlautEntryTest::insertSpecialChar()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, caret);
    QFETCH(int, keyCode);
    QFETCH(int, mask);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);

    QLineEdit field;
    field.setText(text);
    if (selectionStart >= 0)
        field.setSelection(selectionStart, selectionLength);
    else
        field.setCursorPosition(caret);
    // The spies are made after the field is filled, so setText is not counted.
    QSignalSpy changed(&field, &QLineEdit::textChanged);
    QSignalSpy edited(&field, &QLineEdit::textEdited);

    germanWords::insertSpecialChar(&field, keyCode, mask);

    // isNull rather than isEmpty: an expected text that is empty but not null would still count as
    // a change.
    const bool inserts = !expected.isNull();
    QCOMPARE(field.text(), inserts ? expected : text);
    QCOMPARE(field.cursorPosition(), expectedCaret);
    QCOMPARE(changed.count(), inserts ? 1 : 0);
    // QLineEdit::setText emits textChanged but not textEdited, so this count requires the
    // insertion to act like typing.
    QCOMPARE(edited.count(), inserts ? 1 : 0);
    if (inserts)
        QVERIFY(!field.hasSelectedText());
}

void UmlautEntryTest::altKeysTypedIntoAField()
{
    // The window has a button whose mnemonic is Alt+A, as "&Abbrechen" would.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton("&Abbrechen", &window);
    layout->addWidget(field);
    layout->addWidget(button);
    new KeyDownFilter(field, [field](int keyCode, int mask) {
        germanWords::insertSpecialChar(field, keyCode, mask);
        return false;
    });
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy changed(field, &QLineEdit::textChanged);
    window.show();
    window.activateWindow();
    // Mnemonics act only in the active window. Without this wait, a button that was not clicked
    // would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QTest::keyClicks(field, "Fu");
    QTest::keyClick(field, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_E, Qt::AltModifier); // no umlaut key: nothing typed
    QTest::keyClick(field, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    // The caret steps back from 4 to 3, in front of Ü, so ß goes in there and the caret ends at 4.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);

    QCOMPARE(field->text(), QString::fromUtf8("FuäßÜ"));
    QCOMPARE(field->cursorPosition(), 4);
    QCOMPARE(pressed.count(), 0);
    // F, u, ä, Ü and ß make five changes; Alt+E and the arrow key add none.
    QCOMPARE(changed.count(), 5);
}

// Text given to the constructor is not an undo step, so what undo takes back here is the insertion
// alone.
void UmlautEntryTest::insertionCanBeUndone()
{
    QLineEdit field("Gr");
    germanWords::insertSpecialChar(&field, vkU, alt);
    QCOMPARE(field.text(), QString::fromUtf8("Grü"));
    QVERIFY(field.isUndoAvailable());
    field.undo();
    QCOMPARE(field.text(), QString("Gr"));
    field.redo();
    QCOMPARE(field.text(), QString::fromUtf8("Grü"));
}

LEXOMAND_TEST(UmlautEntryTest)
#include "tst_umlautentry.moc"
