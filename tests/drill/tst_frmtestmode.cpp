/*
 * Drives the dialog that configures a drill through its real controls and checks what it shows,
 * what Ok hands over and what Cancel leaves alone. A test starts an AppFixture, opens a generated
 * list, builds the dialog on the resulting main window, works the controls and then reads the
 * dialog, the main window's fields or the stored settings. The dialog takes its starting values
 * from the main window when it is built, so a test that needs other values sets them there first.
 * Slots ending in _data supply the rows for the slot of the same name, which runs once per row
 * with a fresh program.
 */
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
#include "drill/frmtestmode.h"
#include "services/modregistry.h"
#include "services/moglanguage.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

using mogLanguage::translate;

namespace {
// Starts the program without a list and opens one of the given number of pairs, as the Open List menu does.
frmLexomand* openList(AppFixture& app, int pairs)
{
    QList<std::pair<QString, QString>> list;
    // Numbering the pairs from 1 keeps them distinct, so 25 pairs give a list of 25 words, the
    // upper limit the tests below count on.
    for (int i = 1; i <= pairs; ++i)
        list.append({QStringLiteral("wort%1").arg(i), QStringLiteral("word%1").arg(i)});
    const QString path = app.writeList(QStringLiteral("Liste.txt"), list);
    if (!app.start()) return nullptr;
    frmLexomand* main = app.main();
    // The file name is in place before doOpen runs, because the call itself takes no path. A
    // failed start or open gives null, which the tests check before they build the dialog.
    main->CommonDialogList.FileName = path;
    return main->doOpen() ? main : nullptr;
}

// Reads a setting as text. The fallback is a marker that tells a setting never written apart from
// one stored as "False".
QString stored(const char* name)
{
    return modRegistry::getSetting(QString::fromLatin1(name), QStringLiteral("<absent>"));
}

// Clicks land where the learner sees the controls only once the window is laid out and shown.
bool showWindow(QWidget& window)
{
    // The order matters: a window must be shown before it can become active, and focus checks hold
    // only in an active window. False means that the wait ran out, so callers wrap the call in
    // QVERIFY.
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Clicks an option button or check box on its indicator, where a click counts however wide the control is.
void click(QAbstractButton* button)
{
    QStyleOptionButton option;
    // initFrom copies the state, rectangle and direction of the widget but not its caption, which
    // is added by hand for styles that measure it.
    option.initFrom(button);
    option.text = button->text();
    // The cast gives null for anything but an option button, so every other button is measured as
    // a check box. Push buttons are therefore clicked directly in the tests.
    const auto element =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      button->style()->subElementRect(element, &option, button).center());
}

// Replaces the whole field by typing, as a learner who has selected its text does.
void retype(QLineEdit* field, const QString& keys)
{
    // Clearing is a keystroke of its own, so that empty keys still leave an empty field. The keys
    // then arrive one by one, and the dialog's rule for the field sees each partial text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
}

// Builds the expected description around a count, as in "Asks 7 ..." with both text parts
// translated. An empty count leaves two spaces in a row.
QString asks(const QString& count, const char* key)
{
    return translate(QStringLiteral("Asks")) + QLatin1Char(' ') + count + QLatin1Char(' ') +
           translate(QString::fromLatin1(key));
}

// A snapshot of the main window's choices for comparing before and after. It is filled by
// position, so the order of the members must match optionsOf and the literal in
// okWritesEveryChoice.
struct MainOptions
{
    bool practice, random, all, normal, grammar;
    int words, limit;
};

// Swapping two of the flags here would still compile, since the first five are all bool and the
// last two both int.
MainOptions optionsOf(const frmLexomand* m)
{
    return {m->ModeIsPractice, m->doRandom,         m->optAll,   m->askEnglish,
            m->checkGrammar,   m->selectedNumWords, m->TestLimit};
}

// QCOMPARE needs this operator to compare two snapshots. A member added to the struct has to be
// added here too, or a difference in it goes unnoticed.
bool operator==(const MainOptions& a, const MainOptions& b)
{
    return a.practice == b.practice && a.random == b.random && a.all == b.all && a.normal == b.normal &&
           a.grammar == b.grammar && a.words == b.words && a.limit == b.limit;
}
} // namespace

class frmTestModeTest : public QObject
{
    Q_OBJECT

  private slots:
    // Nothing on the main window is touched after the list is opened, so these are the choices a
    // learner meets first.
    void firstOpeningShowsAllWords()
    {
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Configure Test"));
        QVERIFY(w.optModePractice->isChecked());
        QVERIFY(w.chkRandom->isChecked());
        QVERIFY(w.optAll->isChecked());
        // The field shows the size of the list even while it is disabled.
        QCOMPARE(w.txtNumWords->text(), QStringLiteral("25"));
        QVERIFY(!w.txtNumWords->isEnabled());
        QVERIFY(w.txtNumWords->alignment() & Qt::AlignRight);
        QCOMPARE(w.lblNumWords->text(), QStringLiteral("25 words in list"));
        QVERIFY(w.optAskEnglish->isChecked());
        QVERIFY(w.chkGrammar->isChecked() && w.chkGrammar->isEnabled());
        QCOMPARE(w.lblInfo->text(), translate(QStringLiteral("conf_random_practice_all_txt")));
        QVERIFY(w.lblInfo->wordWrap());
        QCOMPARE(w.lblGrammar->text(), QStringLiteral("Check for capitalized nouns, etc."));
        QCOMPARE(w.btnClose->text(), QStringLiteral("Ok"));
        QVERIFY(w.btnClose->isDefault());
        QCOMPARE(w.btnCancel->text(), QStringLiteral("Cancel"));
        // QIcon has no equality operator, but copies that share the same image data have the same
        // cache key.
        QCOMPARE(w.windowIcon().cacheKey(), main->windowIcon().cacheKey());
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(QApplication::focusWidget(), w.optModePractice);
    }

    // The mode, order, count and direction are set against the defaults before the dialog is
    // built, so a control that ignored the main window would show up. The window stays hidden,
    // since only the state of its controls is read.
    void loadsTheMainWindowsChoices()
    {
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        main->ModeIsPractice = false;
        main->doRandom = false;
        main->optAll = false;
        main->selectedNumWords = 40; // chosen for a longer list
        main->askEnglish = false;
        // Left on deliberately: with the questions reversed, the box has to come up clear and
        // disabled although the main window still says true.
        main->checkGrammar = true;
        frmTestMode w(main);
        QVERIFY(w.optModeTest->isChecked());
        QVERIFY(!w.chkRandom->isChecked());
        QVERIFY(w.optWords->isChecked());
        // The 40 held by the main window is more than the list has, so the field comes down to 25.
        QCOMPARE(w.txtNumWords->text(), QStringLiteral("25"));
        QVERIFY(w.txtNumWords->isEnabled());
        QVERIFY(w.optAskGerman->isChecked());
        QVERIFY(!w.chkGrammar->isChecked());
        QVERIFY(!w.chkGrammar->isEnabled() && !w.FrameGrammar->isEnabled() && !w.lblGrammar->isEnabled());
        QCOMPARE(w.lblInfo->text(), asks(QStringLiteral("25"), "conf_sequential_test_txt"));
    }

    // The column field is the text expected once the rule has run. Text that is not a number, is
    // below 1 or is above 25 is replaced by 25.
    void countRuleHoldsTheFieldToTheList_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("field");
        QTest::newRow("letter") << "x" << false << "25";
        QTest::newRow("letter_after_digits") << "1x" << false << "25";
        // The 4 passes on its own, and only the 0 after it takes the number over 25.
        QTest::newRow("more_than_the_list") << "40" << false << "25";
        QTest::newRow("zero") << "0" << false << "25";
        QTest::newRow("in_range") << "12" << false << "12";
        QTest::newRow("whole_list") << "25" << false << "25";
        // To end as 2.5 the partial text "2." has to pass as well, because the rule runs after
        // each key. Were it replaced by 25, the next key would make 255 and the field would end at
        // 25.
        QTest::newRow("fraction") << "2.5" << false << "2.5";
        // The minus alone already brings back 25, and the 3 typed behind it makes 253, which is
        // again too large.
        QTest::newRow("negative_typed") << "-3" << false << "25";
        QTest::newRow("negative_pasted") << "-3" << true << "25";
        QTest::newRow("text_pasted") << "zwölf" << true << "25";
        // An empty field is left empty, unlike a zero, so that the learner can delete the old
        // number before typing a new one.
        QTest::newRow("deleted") << "" << false << "";
    }

    void countRuleHoldsTheFieldToTheList()
    {
        QFETCH(QString, keys);
        QFETCH(bool, pasted);
        QFETCH(QString, field);
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        // The field is disabled while all words are chosen, and a disabled field takes no keys.
        click(w.optWords);
        QVERIFY(w.optWords->isChecked());
        QVERIFY(w.txtNumWords->isEnabled());
        // setText changes the whole text in one step, as a paste does, so the rule sees "-3" at
        // once and never the minus alone.
        if (pasted)
            w.txtNumWords->setText(keys);
        else
            retype(w.txtNumWords, keys);
        QCOMPARE(w.txtNumWords->text(), field);
        // The description must name the corrected count, not the keys. In the row with the deleted
        // text the count is blank and two spaces remain.
        QCOMPARE(w.lblInfo->text(), asks(field, "conf_random_practice_txt"));
    }

    void okStoresTheNumberOfWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("stored");
        QTest::newRow("number") << "12" << false << 12;
        // The choice stays on a number of words, yet the count stored is the whole list.
        QTest::newRow("empty_field_means_the_list") << "" << false << 25;
        // This row and the next belong together: rounding halves up would give 3 and 4, cutting
        // off the fraction 2 and 3, and only rounding to the even neighbour gives 2 and 4.
        QTest::newRow("half_down_to_even") << "2.5" << false << 2;
        QTest::newRow("half_up_to_even") << "3.5" << false << 4;
        QTest::newRow("all") << "" << true << 25;
    }

    void okStoresTheNumberOfWords()
    {
        QFETCH(QString, field);
        QFETCH(bool, all);
        // This local hides the helper function stored, which therefore cannot be called in this
        // test.
        QFETCH(int, stored);
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        click(w.optWords);
        retype(w.txtNumWords, field);
        // In the row for all words the field has just been emptied, so the 25 expected below does
        // not come from a typed number.
        if (all) click(w.optAll);
        QTest::mouseClick(w.btnClose, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(main->selectedNumWords, stored);
        QCOMPARE(main->optAll, all);
    }

    // The column counted tells whether the text is wrapped in "Asks" and a number or stands alone.
    // The field column matters only where words is true.
    void descriptionFollowsTheChoices_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("words");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("counted");
        QTest::newRow("random_practice_all") << true << true << false << ""
                                             << "conf_random_practice_all_txt" << false;
        QTest::newRow("random_practice_words") << true << true << true << "7"
                                               << "conf_random_practice_txt" << true;
        QTest::newRow("random_test_words") << true << false << true << "7"
                                           << "conf_random_test_txt" << true;
        QTest::newRow("random_test_all") << true << false << false << ""
                                         << "conf_random_test_all_txt" << false;
        // With random order in test mode an empty field gives the text for all words, without a
        // count.
        QTest::newRow("random_test_empty_field") << true << false << true << ""
                                                 << "conf_random_test_all_txt" << false;
        QTest::newRow("ordered_practice_all") << false << true << false << ""
                                              << "conf_sequential_practice_all_txt" << false;
        QTest::newRow("ordered_practice_words") << false << true << true << "7"
                                                << "conf_sequential_practice_txt" << true;
        QTest::newRow("ordered_test_all") << false << false << false << ""
                                          << "conf_sequential_test_all_txt" << false;
        QTest::newRow("ordered_test_words") << false << false << true << "7"
                                            << "conf_sequential_test_txt" << true;
        // In list order an empty field keeps the counted text with a blank count, unlike the
        // random row above.
        QTest::newRow("ordered_test_empty_field") << false << false << true << ""
                                                  << "conf_sequential_test_txt" << true;
    }

    void descriptionFollowsTheChoices()
    {
        QFETCH(bool, random);
        QFETCH(bool, practice);
        QFETCH(bool, words);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(bool, counted);
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        frmTestMode w(main);
        // Set from code: every rule runs as it does for the learner.
        w.chkRandom->setChecked(random);
        (practice ? w.optModePractice : w.optModeTest)->setChecked(true);
        (words ? w.optWords : w.optAll)->setChecked(true);
        // The number goes in after the option is chosen, so that it is the last change the
        // description has to follow.
        if (words) w.txtNumWords->setText(field);
        const QString expected =
            counted ? asks(w.txtNumWords->text(), key.toLatin1().constData()) : translate(key);
        QCOMPARE(w.lblInfo->text(), expected);
        // The expected text above takes its count from the field itself. Here the two spaces are
        // spelled out, which also proves that the field really was empty.
        if (key == QLatin1String("conf_sequential_test_txt") && field.isEmpty())
            QCOMPARE(w.lblInfo->text(), translate("Asks") + "  " + translate(key));
    }

    void reverseTurnsGrammarChecksOff()
    {
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        // Grammar checks must be on at the start, or finding them off at the end would prove
        // nothing.
        QVERIFY(main->checkGrammar);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        click(w.optAskGerman);
        QVERIFY(!w.chkGrammar->isChecked());
        QVERIFY(!w.chkGrammar->isEnabled() && !w.FrameGrammar->isEnabled() && !w.lblGrammar->isEnabled());
        QTest::mouseClick(w.btnClose, Qt::LeftButton);
        // Ok has to reach both places: the fields used by the running program and the settings,
        // which hold the flag as the word "False".
        QVERIFY(!main->checkGrammar);
        QVERIFY(!main->askEnglish);
        QCOMPARE(stored("checkGrammar"), QStringLiteral("False"));
        QCOMPARE(stored("askEnglish"), QStringLiteral("False"));
    }

    void normalAgainRestoresGrammarFromTheMainWindow_data()
    {
        QTest::addColumn<bool>("mainGrammar");
        QTest::newRow("on_in_main_window") << true;
        QTest::newRow("off_in_main_window") << false;
    }

    // Going to reverse and back takes the grammar choice from the main window and drops a change
    // made in the dialog. With true there, the box goes from on to off by the click, stays off in
    // reverse and comes back on.
    void normalAgainRestoresGrammarFromTheMainWindow()
    {
        QFETCH(bool, mainGrammar);
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        main->checkGrammar = mainGrammar;
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        QCOMPARE(w.chkGrammar->isChecked(), mainGrammar);
        click(w.chkGrammar); // the box now shows the opposite
        click(w.optAskGerman);
        click(w.optAskEnglish);
        QCOMPARE(w.chkGrammar->isChecked(), mainGrammar);
        QVERIFY(w.chkGrammar->isEnabled() && w.FrameGrammar->isEnabled() && w.lblGrammar->isEnabled());
    }

    void okWritesEveryChoice()
    {
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        // A limit of 0 is the starting point for the last number compared below, where Ok has
        // raised it to the 25 words of the list.
        QCOMPARE(main->TestLimit, 0);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        click(w.optModeTest);
        click(w.chkRandom);
        click(w.optWords);
        QTest::keyClicks(w.txtNumWords,
                         QStringLiteral("10")); // the field was selected by choosing the option
        // Had the old 25 not been selected, the 1 would have made 251 and the rule would have put
        // 25 back, so this also proves the selection.
        QCOMPARE(w.txtNumWords->text(), QStringLiteral("10"));
        click(w.chkGrammar);
        // Return in the field presses the default button, so this covers Ok by keyboard.
        QTest::keyClick(w.txtNumWords, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // In the order of the struct: test mode, list order, a chosen number, normal direction, no
        // grammar checks, 10 words and a limit of 25.
        QCOMPARE(optionsOf(main), (MainOptions{false, false, false, true, false, 10, 25}));
        QCOMPARE(stored("ModeIsPractice"), QStringLiteral("False"));
        QCOMPARE(stored("doRandom"), QStringLiteral("False"));
        QCOMPARE(stored("askEnglish"), QStringLiteral("True"));
        QCOMPARE(stored("checkGrammar"), QStringLiteral("False"));

        // A limit already set stays as it is.
        main->TestLimit = 7;
        frmTestMode again(main);
        QVERIFY(showWindow(again));
        QTest::mouseClick(again.btnClose, Qt::LeftButton);
        QCOMPARE(main->TestLimit, 7);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("cancel_button") << 0;
        QTest::newRow("escape_key") << 1;
        QTest::newRow("close_box") << 2;
    }

    // Changes the mode, order, count and direction, then leaves by one of three ways.
    void cancelChangesNothing()
    {
        QFETCH(int, way);
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        // Taken before the dialog is built, so a change made merely by opening it would be caught
        // too.
        const MainOptions before = optionsOf(main);
        frmTestMode w(main);
        QVERIFY(showWindow(w));
        click(w.optModeTest);
        click(w.chkRandom);
        click(w.optWords);
        QTest::keyClicks(w.txtNumWords, QStringLiteral("5"));
        click(w.optAskGerman);
        if (way == 0)
            QTest::mouseClick(w.btnCancel, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(w.txtNumWords, Qt::Key_Escape);
        else
            QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        // A QDialog starts out with this result, so the check that the window is gone is what
        // shows that the way out worked.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(optionsOf(main), before);
        // The marker shows that the settings were not written at all, which is stricter than
        // finding their old values.
        for (const char* name : {"ModeIsPractice", "doRandom", "askEnglish", "checkGrammar"})
            QCOMPARE(stored(name), QStringLiteral("<absent>"));
    }

    // The second argument makes another window the parent. The two middles may lie 60 pixels
    // apart, across and down added together: the guessed frame accounts for 10 and 40, which
    // leaves 10 to spare.
    void opensOverTheWindowThatOpenedIt()
    {
        AppFixture app;
        frmLexomand* main = openList(app, 25);
        QVERIFY(main);
        QWidget opener;
        opener.setGeometry(40, 40, 500, 400); // far from the middle of the screen
        opener.show();
        // Being exposed is enough here, since only positions are compared and no key or focus is
        // involved.
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        frmTestMode w(main, &opener);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.parentWidget(), &opener);
        // Without a window manager Qt guesses a frame of 10 by 40 pixels, which shifts the window that far.
        QVERIFY((w.geometry().center() - opener.geometry().center()).manhattanLength() <= 60);
        // The count still comes from the main window, although the parent is a plain widget that
        // knows no list.
        QCOMPARE(w.lblNumWords->text(), QStringLiteral("25 words in list"));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after it, as the next
// line does, or the program does not link.
LEXOMAND_TEST(frmTestModeTest)
#include "tst_frmtestmode.moc"
