/*
 * Runs the test options window with real clicks and typing, then checks its controls, the options
 * object it was given and the settings it stored. The usual path is a fixture, a set of options,
 * the window over a list of 25 words, input through click() and retype(), then Ok or another way
 * out. The window works on the caller's options object, which the tests expect to change on Ok and
 * to stay as it was otherwise. The last test goes through the main window's menu instead, to show
 * that both work on the same options.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "drill/testoptionsdialog.h"
#include "modalhelper.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgets/accesskeys.h"
#include "widgettesting.h"

using widgetTesting::find;

// Found by QCOMPARE through the type's own namespace.
static bool operator==(const TestOptions& a, const TestOptions& b)
{
    // Compares field by field, so a field added to TestOptions has to be added here too, or
    // QCOMPARE would pass while that field differs. Both helpers stay out of the unnamed namespace
    // below, where lookup by argument type would not find them.
    return a.practice == b.practice && a.random == b.random && a.allPairs == b.allPairs &&
           a.direction == b.direction && a.capitalReminder == b.capitalReminder &&
           a.chosenCount == b.chosenCount;
}

// QCOMPARE prints this text when two sets of options differ and frees it with delete[], so it has
// to be a new[] array such as QTest::toString() returns.
static char* toString(const TestOptions& o)
{
    return QTest::toString(QStringLiteral("practice=%1 random=%2 all=%3 direction=%4 grammar=%5 words=%6")
                               .arg(o.practice)
                               .arg(o.random)
                               .arg(o.allPairs)
                               .arg(int(o.direction))
                               .arg(o.capitalReminder)
                               .arg(o.chosenCount));
}

namespace {
// The field's upper limit and the 25 in the expected texts and rows below depend on this number;
// changing it means changing them.
constexpr int wordsInList = 25;

// The English descriptions of lang-English.lng.
const QString randomPracticeAll =
    QStringLiteral("Practice mode: every word of the list is asked in random order. A word answered wrongly "
                   "comes back later, until every word has been answered correctly once.");
// Follows "Asks " and a number, which is why the counted descriptions start in mid-sentence.
const QString randomPracticeCounted =
    QStringLiteral("words picked at random from the list, in random order. A word answered wrongly comes "
                   "back later, until each of them has been answered correctly once.");
const QString randomTestAll =
    QStringLiteral("Test mode: every word of the list is asked once, in random order. Right or wrong, every "
                   "answer counts, and you get your score after the last word.");
const QString sequentialTestCounted =
    QStringLiteral("words from the start of the list, each of them once and in list order. Right or wrong, "
                   "every answer counts, and you get your score after the last one.");

// The options at the first start: practice, random, every word, Normal, grammar checks.
TestOptions firstStart()
{
    // chosenCount is left at its default; the window still opens with 25 in the field, the length
    // of the list.
    TestOptions options;
    options.practice = true;
    options.random = true;
    options.allPairs = true;
    options.direction = Direction::Normal;
    options.capitalReminder = true;
    return options;
}

QString stored(const char* name)
{
    // "<absent>" stands for a setting that was never written, which sets it apart from a stored
    // "False". cancelChangesNothing() relies on that.
    return AppFixture::storedSetting(QString::fromLatin1(name), QStringLiteral("<absent>"));
}

// Clicks land where the learner sees the controls only once the window is laid out and shown.
bool showWindow(QWidget& window)
{
    window.show();
    // Activation matters too: the focus checks and the typed keys need the active window.
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Clicks an option button or check box on its indicator, where a click counts however wide the control is.
void click(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style knows the two kinds by different elements, so the rectangle has to follow the
    // button's class; anything that is not a radio button is treated as a check box.
    const auto element =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      button->style()->subElementRect(element, &option, button).center());
}

// Replaces the whole field by typing, as a learner who has selected its text does.
void retype(QLineEdit* field, const QString& keys)
{
    // Backspace runs before the new keys, so the count rule sees an empty field first. With empty
    // keys the field simply stays empty, which the "deleted" row uses.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
}
} // namespace

class TestOptionsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row. A result other than 0 fails
    // the one that just ran.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void firstOpeningShowsAllWords()
    {
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Configure Test"));
        QVERIFY(find<QRadioButton>(&w, "optModePractice")->isChecked());
        QVERIFY(find<QCheckBox>(&w, "chkRandom")->isChecked());
        QVERIFY(find<QRadioButton>(&w, "optAll")->isChecked());
        QCOMPARE(find<QLineEdit>(&w, "txtNumWords")->text(), QStringLiteral("25"));
        // With all words chosen the field only displays the length of the list; it opens for
        // typing with optWords.
        QVERIFY(!find<QLineEdit>(&w, "txtNumWords")->isEnabled());
        QVERIFY(find<QLineEdit>(&w, "txtNumWords")->alignment() & Qt::AlignRight);
        QCOMPARE(find<QLabel>(&w, "lblNumWords")->text(), QStringLiteral("25 words in list"));
        QVERIFY(find<QRadioButton>(&w, "optAskEnglish")->isChecked());
        QVERIFY(find<QCheckBox>(&w, "chkGrammar")->isChecked() &&
                find<QCheckBox>(&w, "chkGrammar")->isEnabled());
        QCOMPARE(find<QLabel>(&w, "lblInfo")->text(), randomPracticeAll);
        QVERIFY(find<QLabel>(&w, "lblInfo")->wordWrap());
        QCOMPARE(find<QGroupBox>(&w, "frameInfo")->title(), QStringLiteral("Selected Mode"));
        QCOMPARE(find<QLabel>(&w, "lblGrammar")->text(), QStringLiteral("Check for capitalized nouns, etc."));
        QCOMPARE(find<QPushButton>(&w, "btnClose")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&w, "btnClose")->isDefault());
        QCOMPARE(find<QPushButton>(&w, "btnCancel")->text(), QStringLiteral("Cancel"));
        // Equal limits mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(QApplication::focusWidget(), find<QRadioButton>(&w, "optModePractice"));
        // Sizes of the design, in pixels: 3960, 735 and 1215 twips.
        QCOMPARE(find<QLabel>(&w, "lblInfo")->width(), 264);
        // A pixel is 15 twips: 3960 / 15 = 264, 735 / 15 = 49 and 1215 / 15 = 81. The first two
        // are exact, while the buttons' width is a minimum.
        QCOMPARE(find<QLineEdit>(&w, "txtNumWords")->width(), 49);
        QVERIFY(find<QPushButton>(&w, "btnClose")->width() >= 81 &&
                find<QPushButton>(&w, "btnCancel")->width() >= 81);
        // Opening changes nothing.
        QCOMPARE(options, firstStart());
    }

    void loadsTheGivenChoices()
    {
        DialogFixture fixture;
        TestOptions options;
        options.practice = false;
        options.random = false;
        options.allPairs = false;
        options.chosenCount = 40; // chosen for a longer list
        options.direction = Direction::Reverse;
        // Set although Reverse is chosen: the box still has to open unchecked and disabled.
        options.capitalReminder = true;
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(find<QRadioButton>(&w, "optModeTest")->isChecked());
        QVERIFY(!find<QCheckBox>(&w, "chkRandom")->isChecked());
        QVERIFY(find<QRadioButton>(&w, "optWords")->isChecked());
        // 40 is more than the list has, so the field is cut to 25, and the description below says
        // 25 as well.
        QCOMPARE(find<QLineEdit>(&w, "txtNumWords")->text(), QStringLiteral("25"));
        QVERIFY(find<QLineEdit>(&w, "txtNumWords")->isEnabled());
        QVERIFY(find<QRadioButton>(&w, "optAskGerman")->isChecked());
        QVERIFY(!find<QCheckBox>(&w, "chkGrammar")->isChecked());
        QVERIFY(!find<QCheckBox>(&w, "chkGrammar")->isEnabled() &&
                !find<QGroupBox>(&w, "FrameGrammar")->isEnabled() &&
                !find<QLabel>(&w, "lblGrammar")->isEnabled());
        QCOMPARE(find<QLabel>(&w, "lblInfo")->text(), QStringLiteral("Asks 25 ") + sequentialTestCounted);
    }

    // The rule itself is testOptionsRules'; these rows show that typing and code both run it.
    void countRuleHoldsTheFieldToTheList_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("fromCode");
        QTest::addColumn<QString>("field");
        // retype() empties the field before the x, so this row passes through an empty field and
        // still ends at 25; the "deleted" row shows that an empty field by itself is left alone.
        QTest::newRow("letter_typed") << "x" << false << "25";
        QTest::newRow("larger_set_from_code") << "40" << true << "25";
        QTest::newRow("deleted") << "" << false << "";
    }

    void countRuleHoldsTheFieldToTheList()
    {
        QFETCH(QString, keys);
        QFETCH(bool, fromCode);
        QFETCH(QString, field);
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        click(find<QRadioButton>(&w, "optWords"));
        QVERIFY(find<QRadioButton>(&w, "optWords")->isChecked());
        QVERIFY(find<QLineEdit>(&w, "txtNumWords")->isEnabled());
        if (fromCode)
            find<QLineEdit>(&w, "txtNumWords")->setText(keys);
        else
            retype(find<QLineEdit>(&w, "txtNumWords"), keys);
        QCOMPARE(find<QLineEdit>(&w, "txtNumWords")->text(), field);
        // With the field empty, arg() leaves two blanks in a row after "Asks", and the description
        // is still the counted one.
        QCOMPARE(find<QLabel>(&w, "lblInfo")->text(),
                 QStringLiteral("Asks %1 ").arg(field) + randomPracticeCounted);
    }

    void okStoresTheNumberOfWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("stored");
        QTest::newRow("number") << "12" << false << 12;
        // Nothing typed is stored as the length of the list, 25. In the next row the 12 is typed
        // before all words are chosen, so it must not reach chosenCount.
        QTest::newRow("empty_field_means_the_list") << "" << false << 25;
        QTest::newRow("all") << "12" << true << 25;
    }

    void okStoresTheNumberOfWords()
    {
        QFETCH(QString, field);
        QFETCH(bool, all);
        // Hides the function stored() inside this test.
        QFETCH(int, stored);
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        click(find<QRadioButton>(&w, "optWords"));
        retype(find<QLineEdit>(&w, "txtNumWords"), field);
        if (all)
            click(find<QRadioButton>(&w, "optAll"));
        QTest::mouseClick(find<QPushButton>(&w, "btnClose"), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(options.chosenCount, stored);
        QCOMPARE(options.allPairs, all);
    }

    // Which description is chosen is testOptionsRules'; these rows show the window passes the right
    // choices, the field's text included, also when it is empty.
    void descriptionFollowsTheChoices_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("words");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("description");
        // These are the choices the window opens with, and setChecked() signals nothing when the
        // state stays the same, so this row reads the description made at opening.
        QTest::newRow("random_practice_all") << true << true << false << "" << randomPracticeAll;
        QTest::newRow("ordered_test_words")
            << false << false << true << "7" << QStringLiteral("Asks 7 ") + sequentialTestCounted;
        // In random test mode an empty field gets the text for all words, while list order keeps
        // the counted text with a gap where the number would be.
        QTest::newRow("random_test_empty_field") << true << false << true << "" << randomTestAll;
        QTest::newRow("ordered_test_empty_field")
            << false << false << true << "" << QStringLiteral("Asks  ") + sequentialTestCounted;
    }

    void descriptionFollowsTheChoices()
    {
        QFETCH(bool, random);
        QFETCH(bool, practice);
        QFETCH(bool, words);
        QFETCH(QString, field);
        QFETCH(QString, description);
        DialogFixture fixture;
        TestOptions options = firstStart();
        // The window is not shown here: setChecked() and setText() work on a hidden window, while
        // clicks and keys need the layout.
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        // Set from code: every rule runs as it does for the learner.
        find<QCheckBox>(&w, "chkRandom")->setChecked(random);
        (practice ? find<QRadioButton>(&w, "optModePractice") : find<QRadioButton>(&w, "optModeTest"))
            ->setChecked(true);
        (words ? find<QRadioButton>(&w, "optWords") : find<QRadioButton>(&w, "optAll"))->setChecked(true);
        // With all words chosen the row's field value is not used.
        if (words)
            find<QLineEdit>(&w, "txtNumWords")->setText(field);
        QCOMPARE(find<QLabel>(&w, "lblInfo")->text(), description);
    }

    void reverseTurnsGrammarChecksOff()
    {
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        click(find<QRadioButton>(&w, "optAskGerman"));
        QVERIFY(!find<QCheckBox>(&w, "chkGrammar")->isChecked());
        QVERIFY(!find<QCheckBox>(&w, "chkGrammar")->isEnabled() &&
                !find<QGroupBox>(&w, "FrameGrammar")->isEnabled() &&
                !find<QLabel>(&w, "lblGrammar")->isEnabled());
        QTest::mouseClick(find<QPushButton>(&w, "btnClose"), Qt::LeftButton);
        QVERIFY(!options.capitalReminder);
        QVERIFY((options.direction == Direction::Reverse));
        QCOMPARE(stored("checkGrammar"), QStringLiteral("False"));
        // askEnglish holds the single direction: "True" for Normal, "False" for Reverse.
        QCOMPARE(stored("askEnglish"), QStringLiteral("False"));
    }

    void normalAgainRestoresGrammarFromTheOptions_data()
    {
        QTest::addColumn<bool>("grammar");
        QTest::newRow("on_in_the_options") << true;
        QTest::newRow("off_in_the_options") << false;
    }

    void normalAgainRestoresGrammarFromTheOptions()
    {
        QFETCH(bool, grammar);
        DialogFixture fixture;
        TestOptions options = firstStart();
        options.capitalReminder = grammar;
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        QCOMPARE(find<QCheckBox>(&w, "chkGrammar")->isChecked(), grammar);
        click(find<QCheckBox>(&w, "chkGrammar")); // the box now shows the opposite
        click(find<QRadioButton>(&w, "optAskGerman"));
        click(find<QRadioButton>(&w, "optAskEnglish"));
        // The window goes back to options.capitalReminder, not to the state the click left. In the
        // first row the box goes from on to off by the click, stays off while disabled, then is on
        // again.
        QCOMPARE(find<QCheckBox>(&w, "chkGrammar")->isChecked(), grammar);
        QVERIFY(find<QCheckBox>(&w, "chkGrammar")->isEnabled() &&
                find<QGroupBox>(&w, "FrameGrammar")->isEnabled() &&
                find<QLabel>(&w, "lblGrammar")->isEnabled());
    }

    void okWritesEveryChoice()
    {
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        click(find<QRadioButton>(&w, "optModeTest"));
        click(find<QCheckBox>(&w, "chkRandom"));
        click(find<QRadioButton>(&w, "optWords"));
        QTest::keyClicks(find<QLineEdit>(&w, "txtNumWords"),
                         QStringLiteral("10")); // choosing the option selected the field
        QCOMPARE(find<QLineEdit>(&w, "txtNumWords")->text(), QStringLiteral("10"));
        click(find<QCheckBox>(&w, "chkGrammar"));
        // Return in the field has to work like the Ok button, which the result below confirms.
        QTest::keyClick(find<QLineEdit>(&w, "txtNumWords"), Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The flags are left at their defaults, which must be false for the comparison to hold:
        // test mode, list order, a chosen number of words and no grammar checks.
        TestOptions expected;
        expected.direction = Direction::Normal;
        expected.chosenCount = 10;
        QCOMPARE(options, expected);
        QCOMPARE(stored("ModeIsPractice"), QStringLiteral("False"));
        QCOMPARE(stored("doRandom"), QStringLiteral("False"));
        QCOMPARE(stored("askEnglish"), QStringLiteral("True"));
        QCOMPARE(stored("checkGrammar"), QStringLiteral("False"));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel_button") << 0;
        QTest::newRow("escape_key") << 1;
        QTest::newRow("close_box") << 2;
    }

    void cancelChangesNothing()
    {
        QFETCH(int, way);
        DialogFixture fixture;
        TestOptions options = firstStart();
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        // Mode, order, number and direction are all changed first, so a value written before Ok
        // would show in the options or the settings.
        click(find<QRadioButton>(&w, "optModeTest"));
        click(find<QCheckBox>(&w, "chkRandom"));
        click(find<QRadioButton>(&w, "optWords"));
        QTest::keyClicks(find<QLineEdit>(&w, "txtNumWords"), QStringLiteral("5"));
        click(find<QRadioButton>(&w, "optAskGerman"));
        if (way == 0)
            QTest::mouseClick(find<QPushButton>(&w, "btnCancel"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(find<QLineEdit>(&w, "txtNumWords"), Qt::Key_Escape);
        else
            QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(options, firstStart());
        // All five settings have to be missing, so the test needs a start without any stored by
        // earlier tests.
        for (const char* name : {"ModeIsPractice", "doRandom", "askEnglish", "askMixed", "checkGrammar"})
            QCOMPARE(stored(name), QStringLiteral("<absent>"));
    }

    // Both directions, mixed, by its access key: the grammar checks come back as the options have them,
    // since German answers are asked too. The single direction stored before stays for older programs,
    // and the window opens on the mixed direction again.
    void mixedByItsAccessKey_data()
    {
        QTest::addColumn<bool>("grammar");
        QTest::newRow("grammar_on_in_the_options") << true;
        QTest::newRow("grammar_off_in_the_options") << false;
    }

    void mixedByItsAccessKey()
    {
        QFETCH(bool, grammar);
        DialogFixture fixture;
        TestOptions options = firstStart();
        options.direction = Direction::Reverse;
        options.capitalReminder = grammar;
        // Stores Reverse first, so askEnglish is "False" before the window opens. Finding the same
        // value after Ok shows that choosing mixed left it alone.
        settingsStore::saveTestOptions(options);
        TestOptionsDialog w(fixture.owner(), options, wordsInList);
        QVERIFY(showWindow(w));
        accessKeys::assign(&w);
        auto* mixed = find<QRadioButton>(&w, "optAskMixed");
        QCOMPARE(accessKeys::withoutKey(mixed->text()), QStringLiteral("Both, mixed"));
        const QChar key = accessKeys::keyOf(mixed->text());
        // The range check also guards the sum below, which turns a small letter into a Qt key: 'b'
        // is 1 after 'a', so Key_A + 1 is Key_B.
        QVERIFY2(key >= u'a' && key <= u'z', qPrintable(mixed->text()));
        // Reverse has the box disabled; the later checks show that mixed enables it again.
        QVERIFY(!find<QCheckBox>(&w, "chkGrammar")->isEnabled());
        QTest::keyClick(w.focusWidget(), Qt::Key(Qt::Key_A + (key.unicode() - u'a')), Qt::AltModifier);
        QTRY_VERIFY(mixed->isChecked()); // a key clicks the button as the mouse does, after a moment
        // The box was off under Reverse, so a check mark here must have come from
        // options.capitalReminder.
        QCOMPARE(find<QCheckBox>(&w, "chkGrammar")->isChecked(), grammar);
        QVERIFY(find<QCheckBox>(&w, "chkGrammar")->isEnabled() &&
                find<QGroupBox>(&w, "FrameGrammar")->isEnabled());
        QTest::mouseClick(find<QPushButton>(&w, "btnClose"), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY((options.direction == Direction::Mixed));
        QCOMPARE(options.capitalReminder, grammar);
        QCOMPARE(stored("askMixed"), QStringLiteral("True"));
        QCOMPARE(stored("askEnglish"), QStringLiteral("False"));

        // A second window on the changed options shows that Mixed and the grammar choice are
        // loaded again; it need not be shown for that.
        TestOptionsDialog again(fixture.owner(), options, wordsInList);
        QVERIFY(find<QRadioButton>(&again, "optAskMixed")->isChecked());
        QCOMPARE(find<QCheckBox>(&again, "chkGrammar")->isChecked(), grammar);
        QVERIFY(find<QCheckBox>(&again, "chkGrammar")->isEnabled());
    }

    void opensOverTheWindowThatOpenedIt()
    {
        DialogFixture fixture;
        QWidget* opener = fixture.owner();
        opener->setGeometry(40, 40, 500, 400); // far from the middle of the screen
        opener->show();
        // The opener has to be on screen first, since the test measures against its place.
        QVERIFY(QTest::qWaitForWindowExposed(opener));
        TestOptions options = firstStart();
        TestOptionsDialog w(opener, options, wordsInList);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.parentWidget(), opener);
        // Without a window manager Qt guesses a frame of 10 by 40 pixels, which shifts the window that far.
        QVERIFY((w.geometry().center() - opener->geometry().center()).manhattanLength() <= 60);
    }

    // Only the main window holds the options and the word count: the menu entry opens the window on them, and
    // Ok keeps and stores what was chosen.
    void menuEntryEditsTheMainWindowsOptions()
    {
        AppFixture app;
        QList<std::pair<QString, QString>> pairs;
        for (int i = 1; i <= wordsInList; ++i)
            pairs.append({QStringLiteral("wort%1").arg(i), QStringLiteral("word%1").arg(i)});
        MainWindow* main = app.openList(pairs, firstStart());
        QVERIFY(main);

        QString label;
        bool practiceShown = false;
        // Has to be set up before trigger(), which comes back only after the window is closed. The
        // handler just reads and clicks: a failed QVERIFY in it would leave only the lambda and
        // let the test go on, so the checks follow afterwards.
        ModalHelper::onNextModal([&](QWidget* modal) {
            label = modal->findChild<QLabel*>(QStringLiteral("lblNumWords"))->text();
            practiceShown = modal->findChild<QRadioButton*>(QStringLiteral("optModePractice"))->isChecked();
            modal->findChild<QRadioButton*>(QStringLiteral("optModeTest"))->setChecked(true);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        });
        main->findChild<QAction*>(QStringLiteral("mnuSelectMode"))->trigger();

        QCOMPARE(label, QStringLiteral("25 words in list"));
        QVERIFY(practiceShown);
        // The options are read from the main window itself, since the test holds no object of its
        // own that the dialog could have changed.
        QVERIFY(!main->testOptions().practice);
        QCOMPARE(stored("ModeIsPractice"), QStringLiteral("False"));
    }
};

LEXOMAND_TEST(TestOptionsDialogTest)
#include "tst_testoptionsdialog.moc"
