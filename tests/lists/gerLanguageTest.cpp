/*
 * Pins down how German nouns with an article are recognised, stripped and found in a list, how
 * spaces and capitals are judged, and how Alt with a letter key types an umlaut or ß into a line
 * edit. The text rules are tables of input and expected result, each run through one call. The
 * insertion is tested three ways: called directly on a field with a set caret or selection,
 * through a key filter in a shown window, and against the field's undo history.
 */
#include "lists/modGerLanguage.h"
#include "lists/modStringFunctions.h"
#include "platform/keys.h"
#include "testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace modGerLanguage;

namespace {
// The key codes are those of the capital letters. E is here as a letter that has no special
// character to insert.
constexpr int keyA = 65;
constexpr int keyE = 69;
constexpr int keyO = 79;
constexpr int keyS = 83;
constexpr int keyU = 85;
// Modifier bits that are added up to a mask: alt + shift is 5, and all three together are 7.
constexpr int shift = 1;
constexpr int ctrl = 2;
constexpr int alt = 4;
} // namespace

class GerLanguageTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs each slot once for each row of the _data slot with the same name.
    void isNoun_data();
    void isNoun();
    void stripArticle_data();
    void stripArticle();
    void nounInList_data();
    void nounInList();
    void isUpperLetterAt_data();
    void isUpperLetterAt();
    void trimming_data();
    void trimming();
    void insertSpecialChar_data();
    void insertSpecialChar();
    void altKeysTypedIntoAField();
    void insertionCanBeUndone();
};

// A noun is a lower-case "der", "die" or "das", a space and at least one more character, once the
// outer spaces are gone. "der X" is therefore the shortest, while "  der  " shrinks to the bare
// article and fails.
void GerLanguageTest::isNoun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noun");

    QTest::newRow("shortest noun") << "der X" << true;
    QTest::newRow("die") << "die Katze" << true;
    QTest::newRow("das") << "das Haus" << true;
    QTest::newRow("article and space only") << "der " << false;
    QTest::newRow("article only") << "der" << false;
    QTest::newRow("article in spaces") << "  der  " << false;
    QTest::newRow("surrounding spaces") << "  der Hund  " << true;
    QTest::newRow("two spaces after article") << "der  Hund" << true;
    QTest::newRow("capital article") << "Der Hund" << false;
    QTest::newRow("upper-case article") << "DER Hund" << false;
    QTest::newRow("no space after article") << "dieHund" << false;
    // A tab neither separates the article from the noun nor is trimmed from the front, so both of
    // these rows are false.
    QTest::newRow("tab after article") << "der\tHund" << false;
    QTest::newRow("leading tab is not trimmed") << "\tder Hund" << false;
    QTest::newRow("trailing spaces do not count") << "der     " << false;
    QTest::newRow("other article") << "ein Hund" << false;
    QTest::newRow("empty") << "" << false;
}

void GerLanguageTest::isNoun()
{
    QFETCH(QString, text);
    QFETCH(bool, noun);
    // The qualification is needed: inside the class, plain isNoun would name the test slot and not
    // the function under test.
    QCOMPARE(modGerLanguage::isNoun(text), noun);
}

void GerLanguageTest::stripArticle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");

    QTest::newRow("noun") << "das Haus"
                          << "Haus";
    // Text that is no noun gives an empty result, not the text itself, so callers cannot use the
    // result as a fallback.
    QTest::newRow("not a noun") << "Haus"
                                << "";
    // Just the article and one space are cut, four characters in all, so the second space stays in
    // front of the noun.
    QTest::newRow("two spaces") << "der  Hund"
                                << " Hund";
    QTest::newRow("shortest") << "die X"
                              << "X";
    QTest::newRow("capital article") << "Die Katze"
                                     << "";
}

void GerLanguageTest::stripArticle()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    // QCOMPARE treats a null and an empty string as equal, so the table does not fix which of the
    // two is returned.
    QCOMPARE(modGerLanguage::stripArticle(text), stripped);
}

void GerLanguageTest::nounInList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    // The articles are ignored: both sides strip to "Hund" and so match.
    QTest::newRow("other article") << QStringList{"die Hund"} << "der Hund" << true;
    QTest::newRow("same entry") << QStringList{"das Haus", "der Hund"} << "der Hund" << true;
    // An entry without an article is not taken for a noun, even though its text equals the
    // stripped one.
    QTest::newRow("noun without article") << QStringList{"Hund"} << "der Hund" << false;
    QTest::newRow("empty list") << QStringList{} << "der Hund" << false;
    QTest::newRow("case differs") << QStringList{"der hund"} << "der Hund" << false;
    QTest::newRow("among other entries") << QStringList{"Katze", "", "das Hund"} << "der Hund" << true;
    // All three texts strip to an empty string. Comparing the stripped forms alone would report a
    // match, so empty results must not count.
    QTest::newRow("non-nouns never match by noun") << QStringList{"Hund", ""} << "Katze" << false;
    // A text without an article can still be found, by being equal to the whole entry.
    QTest::newRow("non-noun matches an equal entry") << QStringList{"Katze"} << "Katze" << true;
}

void GerLanguageTest::nounInList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(modGerLanguage::nounInList(entries, text), found);
}

// Positions count from 1: in "der Hund" the H is at 5. A position outside the text, such as 0, -3
// or 9 in "Hund", gives false.
void GerLanguageTest::isUpperLetterAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("upper");

    QTest::newRow("capital noun") << "der Hund" << 5 << true;
    QTest::newRow("lower-case noun") << "der hund" << 5 << false;
    // Only A to Z count as capitals, so Ü does not.
    QTest::newRow("umlaut capital") << QString::fromUtf8("die Übung") << 5 << false;
    QTest::newRow("after the end") << "Hund" << 9 << false;
    QTest::newRow("first") << "Hund" << 1 << true;
    QTest::newRow("last") << "abcZ" << 4 << true;
    QTest::newRow("position zero") << "Hund" << 0 << false;
    QTest::newRow("negative") << "Hund" << -3 << false;
    QTest::newRow("empty") << "" << 1 << false;
    QTest::newRow("digit") << "1" << 1 << false;
    QTest::newRow("space") << " " << 1 << false;
    // "@" and "[" are the direct neighbours of A and Z in the character table and catch a range
    // check that is off by one.
    QTest::newRow("just before A") << "@" << 1 << false;
    QTest::newRow("just after Z") << "[" << 1 << false;
}

void GerLanguageTest::isUpperLetterAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, upper);
    QCOMPARE(modStringFunctions::isUpperLetterAt(text, position), upper);
}

// Only the ordinary space is trimmed. Tabs and no-break spaces stay, which rules out
// QString::trimmed() as a replacement, since it removes both.
void GerLanguageTest::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("leftTrimmed");

    QTest::newRow("both sides") << "  a b  "
                                << "a b"
                                << "a b  ";
    QTest::newRow("tabs stay") << "\t a \t"
                               << "\t a \t"
                               << "\t a \t";
    QTest::newRow("only spaces") << "   "
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("no-break space stays")
        << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a";
}

void GerLanguageTest::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, leftTrimmed);
    QCOMPARE(modStringFunctions::trimSpaces(text), trimmed);
    QCOMPARE(modStringFunctions::leftTrimSpaces(text), leftTrimmed);
}

void GerLanguageTest::insertSpecialChar_data()
{
    QTest::addColumn<QString>("text");
    // When this is 0 or more, the caret column is not used for setting up the field.
    QTest::addColumn<int>("selectionStart"); // -1: no selection
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");

    // Null, not merely empty: the test calls isNull() on it to tell rows that expect no insertion.
    const QString same; // null: the text stays as it was
    QTest::newRow("alt a in empty field") << "" << -1 << 0 << 0 << keyA << alt << QString::fromUtf8("ä") << 1;
    QTest::newRow("alt o") << "Kn" << -1 << 0 << 2 << keyO << alt << QString::fromUtf8("Knö") << 3;
    QTest::newRow("alt u at start") << "ber" << -1 << 0 << 0 << keyU << alt << QString::fromUtf8("über") << 1;
    QTest::newRow("alt s") << "Stra" << -1 << 0 << 4 << keyS << alt << QString::fromUtf8("Straß") << 5;
    QTest::newRow("alt shift a") << "" << -1 << 0 << 0 << keyA << alt + shift << QString::fromUtf8("Ä") << 1;
    QTest::newRow("alt shift o") << "" << -1 << 0 << 0 << keyO << alt + shift << QString::fromUtf8("Ö") << 1;
    QTest::newRow("alt shift u inside")
        << "Fuer" << -1 << 0 << 3 << keyU << alt + shift << QString::fromUtf8("FueÜr") << 4;
    // Shift makes no difference for S, while it turns ä, ö and ü into capitals.
    QTest::newRow("alt shift s is not a capital")
        << "" << -1 << 0 << 0 << keyS << alt + shift << QString::fromUtf8("ß") << 1;
    // The character goes in at the start of the selection and replaces nothing: "abc" selected
    // from 0 becomes "äabc" with the caret at 1.
    QTest::newRow("selection stays after the character")
        << "abc" << 0 << 3 << 3 << keyA << alt << QString::fromUtf8("äabc") << 1;
    // Start 3 with length -2 selects "bc", positions 1 to 3. The insertion belongs at the left
    // end, 1, and not at 3 where the selection was begun, giving "aöbcd" and caret 2.
    QTest::newRow("selection made backwards")
        << "abcd" << 3 << -2 << 1 << keyO << alt << QString::fromUtf8("aöbcd") << 2;
    // Ctrl in the mask prevents the insertion even when Alt is held.
    QTest::newRow("ctrl alt a") << "x" << -1 << 0 << 1 << keyA << ctrl + alt << same << 1;
    QTest::newRow("alt e") << "x" << -1 << 0 << 1 << keyE << alt << same << 1;
    QTest::newRow("shift a") << "x" << -1 << 0 << 1 << keyA << shift << same << 1;
    QTest::newRow("plain a") << "x" << -1 << 0 << 1 << keyA << 0 << same << 1;
    // 7 is shift, ctrl and alt together, 1 + 2 + 4.
    QTest::newRow("ctrl alt shift u") << "x" << -1 << 0 << 1 << keyU << 7 << same << 1;
}

void GerLanguageTest::insertSpecialChar()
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
    // Either one or the other: setting the cursor position would drop a selection.
    if (selectionStart >= 0)
        field.setSelection(selectionStart, selectionLength);
    else
        field.setCursorPosition(caret);
    // The spies are attached after the field is filled, so the signals from setText() are not
    // counted.
    QSignalSpy changed(&field, &QLineEdit::textChanged);
    QSignalSpy edited(&field, &QLineEdit::textEdited);

    modGerLanguage::insertSpecialChar(&field, keyCode, mask);

    const bool inserts = !expected.isNull();
    QCOMPARE(field.text(), inserts ? expected : text);
    QCOMPARE(field.cursorPosition(), expectedCaret);
    // Exactly one of each signal means the character arrives as a single edit. setText() would not
    // do, because it does not emit textEdited.
    QCOMPARE(changed.count(), inserts ? 1 : 0);
    QCOMPARE(edited.count(), inserts ? 1 : 0);
    if (inserts) QVERIFY(!field.hasSelectedText());
}

void GerLanguageTest::altKeysTypedIntoAField()
{
    // The window has a button whose mnemonic is Alt+A, as "&Abbrechen" would.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton("&Abbrechen", &window);
    layout->addWidget(field);
    layout->addWidget(button);
    // The callback returns false for every key, and the plain letters and the Left key below are
    // still expected to act on the field as usual.
    new KeyDownFilter(field, [field](int keyCode, int mask) {
        modGerLanguage::insertSpecialChar(field, keyCode, mask);
        return false;
    });
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy changed(field, &QLineEdit::textChanged);
    window.show();
    window.activateWindow();
    // A mnemonic works only in the active window. Without this wait, a click count of 0 at the end
    // would prove nothing about Alt+A.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    // The text grows from "Fu" to "Fuä" and "FuäÜ"; Left then puts the caret before Ü, at 3, and ß
    // goes in there, leaving the caret at 4.
    QTest::keyClicks(field, "Fu");
    QTest::keyClick(field, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_E, Qt::AltModifier); // no umlaut key: nothing typed
    QTest::keyClick(field, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);

    QCOMPARE(field->text(), QString::fromUtf8("FuäßÜ"));
    QCOMPARE(field->cursorPosition(), 4);
    QCOMPARE(pressed.count(), 0);
    // One change each for F, u, ä, Ü and ß; Alt+E and Left add none.
    QCOMPARE(changed.count(), 5);
}

void GerLanguageTest::insertionCanBeUndone()
{
    // Text given to the constructor leaves the caret at its end, so ü is appended without placing
    // the caret first.
    QLineEdit field("Gr");
    modGerLanguage::insertSpecialChar(&field, keyU, alt);
    QCOMPARE(field.text(), QString::fromUtf8("Grü"));
    // setText() clears the undo history, so the insertion has to go through the field's own
    // editing. One undo must take back just the ü, and one redo must restore it.
    QVERIFY(field.isUndoAvailable());
    field.undo();
    QCOMPARE(field.text(), QString("Gr"));
    field.redo();
    QCOMPARE(field.text(), QString::fromUtf8("Grü"));
}

LEXOMAND_TEST(GerLanguageTest)
#include "gerLanguageTest.moc"
