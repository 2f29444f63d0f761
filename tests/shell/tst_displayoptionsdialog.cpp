/*
 * Exercises the display options window in two settings: alone under DialogFixture, where its
 * signals and stored settings are observed directly, and opened from the main window's menu under
 * AppFixture, where the main window has to follow it. Panel and checkbox states are written as
 * strings of 0 and 1, so a data row can hold a start state, some clicks and the expected end
 * state. The Select Language window blocks the click that opens it, so its answer has to be
 * registered before that click. The two settings share the helpers that open the window, click its
 * boxes and read states back.
 */
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "modalhelper.h"
#include "programicon.h"
#include "services/settingsstore.h"
#include "shell/displayoptionsdialog.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Reads a setting back as text. The fallback marker tells a setting that was never written from
// one stored as "False" or as an empty text.
QString stored(const QString& name)
{
    return AppFixture::storedSetting(name, QStringLiteral("<absent>"));
}

// "1" for a shown panel, in the order streak, seconds per word, elapsed time.
DisplayOptionsDialog::Panels panelsFrom(const QString& states)
{
    // The string must hold at least three characters, since they are read by position. "010" gives
    // false, true, false, and a character other than '1' counts as hidden.
    return {states[0] == QLatin1Char('1'), states[1] == QLatin1Char('1'), states[2] == QLatin1Char('1')};
}

// The window on its own, shown as its owner shows it.
DisplayOptionsDialog* openAlone(DialogFixture& fixture, const QString& panels = QStringLiteral("111"),
                                const QString& languageName = QStringLiteral("English"))
{
    // The fixture's owner is passed as the parent. The result is null when the window isn't
    // exposed within Qt's default wait, so callers check it before going on.
    auto* options = new DisplayOptionsDialog(fixture.owner(), panelsFrom(panels), languageName);
    options->show();
    return QTest::qWaitForWindowExposed(options) ? options : nullptr;
}

// Opens the window as the learner does, from the Configure menu.
DisplayOptionsDialog* openFromMenu(MainWindow* main)
{
    // Triggering the action runs its handler before returning, so the window can be looked up
    // among the main window's children straight away. The lookup gives null if none was created.
    find<QAction>(main, "mnuDisplayOptions")->trigger();
    return main->findChild<DisplayOptionsDialog*>();
}

// Clicks near the left edge at mid height, where the tick mark is. The default click position is
// the centre of the widget, and a checkbox ignores clicks beyond its mark and label, so a wide box
// with a short text could miss it.
void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// "1" for a ticked box, in the order master, streak, seconds per word, elapsed time.
QString boxStates(const DisplayOptionsDialog* options)
{
    // The list below fixes the order of the digits: "1011" means master ticked, streak clear,
    // seconds per word and elapsed time ticked.
    QString states;
    for (const QCheckBox* box :
         {find<QCheckBox>(options, "chkShowAdvanced"), find<QCheckBox>(options, "chkShowStreak"),
          find<QCheckBox>(options, "chkShowSPW"), find<QCheckBox>(options, "chkElapsedTime")})
        states += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// The main window's panels that the options show and hide.
constexpr const char* panelNames[] = {"fraStreak", "fraSecPerWord", "freElapsedTime"};

// "1" for a shown panel of the main window, in the order of panelNames ("?" for one that is missing).
QString panelStates(const MainWindow* main)
{
    QString states;
    for (const char* name : panelNames) {
        const QGroupBox* panel = widgetTesting::find<QGroupBox>(main, name);
        // Tests isHidden() and not isVisible(), because a panel that was not hidden itself still
        // counts as not visible while its window is not shown.
        states += !panel ? QLatin1Char('?') : panel->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    }
    return states;
}

// Keeps the panels as an owner does that follows the window's signals.
class PanelFollower
{
public:
    // The signals report changes only, so the state at opening has to be given as the starting
    // point. The connections have no receiver object and capture this, so the follower must stay
    // alive for as long as the window can still emit.
    PanelFollower(DisplayOptionsDialog* options, const QString& atOpen) : m_states(atOpen)
    {
        QObject::connect(options, &DisplayOptionsDialog::streakPanelToggled, [this](bool on) { set(0, on); });
        QObject::connect(options, &DisplayOptionsDialog::secPerWordPanelToggled,
                         [this](bool on) { set(1, on); });
        QObject::connect(options, &DisplayOptionsDialog::elapsedTimePanelToggled,
                         [this](bool on) { set(2, on); });
    }
    QString states() const { return m_states; }

private:
    // Overwrites one digit, so the string holds the last value announced for a panel and not how
    // often it was announced. Starting from "111", a false for panel 0 gives "011".
    void set(int panel, bool on) { m_states[panel] = on ? QLatin1Char('1') : QLatin1Char('0'); }
    QString m_states;
};

// Picks the language in the Select Language window that the Change button opens and presses Ok;
// "<unselected>" presses Ok with no entry selected, an empty language closes the window with Escape.
void answerSelectLanguage(const QString& language, QStringList* listed)
{
    // Only registers the answer, which runs once the window is up. The language is copied into the
    // handler, but listed is kept as a pointer, so the caller's list must still exist when the
    // window opens.
    ModalHelper::onNextModal([language, listed](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstLanguages"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOk"));
        // The entries are collected before a choice is made, so a caller can check them even when
        // the window is then dismissed. A null listed skips this.
        if (list && listed)
            for (int row = 0; row < list->count(); ++row)
                listed->append(list->item(row)->text());
        // Escape also serves when the list or the Ok button can't be found, so the window doesn't
        // stay open.
        if (list && ok && !language.isEmpty()) {
            // "<unselected>" needs no case of its own: it matches no entry, so the selection is
            // cleared and Ok is pressed with nothing chosen. A language missing from the list
            // would take the same path.
            const QList<QListWidgetItem*> found = list->findItems(language, Qt::MatchExactly);
            if (!found.isEmpty())
                list->setCurrentItem(found.first());
            else
                list->clearSelection();
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::keyClick(modal, Qt::Key_Escape);
        }
        // Last resort: a window that ignored the key or the click would keep its own event loop
        // running, and the test would never get back from the click that opened it.
        if (modal->isVisible())
            modal->close();
    });
}
} // namespace

class DisplayOptionsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, so a count other than
    // zero is reported against the row that caused it.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // The window on its own: what it shows, and what it announces.

    void opensWithTheOwnersState()
    {
        DialogFixture fixture;
        // The language name is shown as it is given, not looked up.
        QPointer<DisplayOptionsDialog> options =
            openAlone(fixture, QStringLiteral("111"), QStringLiteral("Deutsch"));
        QVERIFY(options);
        QVERIFY(!options->isModal());
        QCOMPARE(options->parentWidget(), fixture.owner());
        QCOMPARE(options->windowTitle(), QStringLiteral("Display Options"));
        // Three shown panels give four ticks: the master box has no value of its own in the
        // constructor and follows from the panels.
        QCOMPARE(boxStates(options), QStringLiteral("1111"));
        // First start: nothing stored, so sounds and large text are on.
        QVERIFY(find<QCheckBox>(options, "chkSounds")->isChecked());
        QVERIFY(find<QCheckBox>(options, "chkLargeText")->isChecked());
        QCOMPARE(find<QCheckBox>(options, "chkShowAdvanced")->text(),
                 QStringLiteral("Show Advanced Statistics"));
        QCOMPARE(find<QCheckBox>(options, "chkShowStreak")->text(), QStringLiteral("Show Streak"));
        QCOMPARE(find<QCheckBox>(options, "chkShowSPW")->text(), QStringLiteral("Show Seconds per Word"));
        QCOMPARE(find<QCheckBox>(options, "chkElapsedTime")->text(), QStringLiteral("Show Elapsed Time"));
        QCOMPARE(find<QCheckBox>(options, "chkSounds")->text(), QStringLiteral("Sounds Enabled"));
        QCOMPARE(find<QCheckBox>(options, "chkLargeText")->text(), QStringLiteral("Large Text"));
        QCOMPARE(find<QLabel>(options, "lblProgramLanguage")->text(), QStringLiteral("Program Language"));
        QCOMPARE(find<QLabel>(options, "lblLanguage")->text(), QStringLiteral("Deutsch"));
        QVERIFY(find<QLabel>(options, "lblLanguage")->font().bold());
        QCOMPARE(find<QPushButton>(options, "btnChange")->text(), QStringLiteral("Change"));
        QCOMPARE(find<QPushButton>(options, "btnClose")->text(), QStringLiteral("Close"));
        // Equal minimum and maximum sizes mean that the window can't be resized.
        QCOMPARE(options->minimumSize(), options->maximumSize());
        // The mask covers both buttons, so the check fails if either of them is offered.
        QVERIFY(!(options->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // Clicks are object names, pressed in order. The expected boxes have four digits with the
    // master first, the expected panels three. Through all rows the master is ticked exactly when
    // at least one panel is shown.
    void panelBoxes_data()
    {
        QTest::addColumn<QString>("panelsAtOpen");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("panels");
        const QString master = QStringLiteral("chkShowAdvanced");
        const QString streak = QStringLiteral("chkShowStreak");
        const QString spw = QStringLiteral("chkShowSPW");
        const QString elapsed = QStringLiteral("chkElapsedTime");
        QTest::newRow("master_cleared_hides_all") << "111" << QStringList{master} << "0000"
                                                  << "000";
        QTest::newRow("master_ticked_again_shows_all") << "111" << QStringList{master, master} << "1111"
                                                       << "111";
        QTest::newRow("one_panel_cleared") << "111" << QStringList{streak} << "1011"
                                           << "011";
        QTest::newRow("two_panels_cleared") << "111" << QStringList{streak, spw} << "1001"
                                            << "001";
        // Clearing the last panel also clears the master: 1111, 1011, 1001, then 0000 and not
        // 1000.
        QTest::newRow("all_panels_cleared_one_by_one") << "111" << QStringList{streak, spw, elapsed} << "0000"
                                                       << "000";
        // The master click gives 0000. Ticking elapsed time then brings back that panel alone and
        // ticks the master with it, without the master showing the other two: 1001.
        QTest::newRow("one_panel_ticked_with_all_hidden") << "111" << QStringList{master, elapsed} << "1001"
                                                          << "001";
        QTest::newRow("panel_ticked_again") << "111" << QStringList{streak, streak} << "1111"
                                            << "111";
        // With 1001 the master is still ticked, so clicking it clears it and hides the one panel
        // left.
        QTest::newRow("master_cleared_with_one_shown") << "111" << QStringList{streak, spw, master} << "0000"
                                                       << "000";
        // After three clicks the master is already clear, so the fourth click ticks it and shows
        // all panels.
        QTest::newRow("master_ticked_after_panels_cleared")
            << "111" << QStringList{streak, spw, elapsed, master} << "1111"
            << "111";
        // Rows without clicks check how the boxes are filled from the panels at opening: "010"
        // ticks the master and the middle panel box.
        QTest::newRow("opens_mirroring_some_hidden") << "010" << QStringList{} << "1010"
                                                     << "010";
        QTest::newRow("opens_mirroring_all_hidden") << "000" << QStringList{} << "0000"
                                                    << "000";
        QTest::newRow("opens_mirroring_last_shown") << "001" << QStringList{} << "1001"
                                                    << "001";
        QTest::newRow("master_ticked_from_all_hidden") << "000" << QStringList{master} << "1111"
                                                       << "111";
    }

    void panelBoxes()
    {
        QFETCH(QString, panelsAtOpen);
        QFETCH(QStringList, clicks);
        QFETCH(QString, boxes);
        QFETCH(QString, panels);
        DialogFixture fixture;
        DisplayOptionsDialog* options = openAlone(fixture, panelsAtOpen);
        QVERIFY(options);
        // Connected before the first click, so that no change is missed.
        PanelFollower owner(options, panelsAtOpen);
        for (const QString& name : clicks) {
            auto* box = options->findChild<QCheckBox*>(name);
            QVERIFY(box);
            clickBox(box);
        }
        // The boxes show what the user sees and the follower what an owner was told. Comparing
        // both catches a box that changes without its signal, as could happen when the master
        // changes the other three.
        QCOMPARE(boxStates(options), boxes);
        QCOMPARE(owner.states(), panels);
    }

    // Pairs a checkbox with the name of the setting it writes.
    void storedChoices_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("setting");
        QTest::newRow("sounds") << "chkSounds"
                                << "SoundsOn";
        QTest::newRow("large_text") << "chkLargeText"
                                    << "LargeText";
    }

    // Each change is stored at once and announced as it reads back from the store.
    void storedChoices()
    {
        QFETCH(QString, box);
        QFETCH(QString, setting);
        DialogFixture fixture;
        DisplayOptionsDialog* options = openAlone(fixture);
        QVERIFY(options);
        // Both signals are watched in each row, so that a change announced through the wrong one
        // is noticed.
        QSignalSpy sounds(options, &DisplayOptionsDialog::soundsChanged);
        QSignalSpy largeText(options, &DisplayOptionsDialog::largeTextChanged);
        QSignalSpy& announced = box == QLatin1String("chkSounds") ? sounds : largeText;
        QSignalSpy& other = box == QLatin1String("chkSounds") ? largeText : sounds;
        auto* check = options->findChild<QCheckBox*>(box);
        QVERIFY(check);

        // With nothing stored the box starts ticked, so the first click turns it off and has to
        // store "False".
        clickBox(check);
        QCOMPARE(stored(setting), QStringLiteral("False"));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.last().first().toBool(), false);

        // The second change comes from the keyboard, which must store and announce just as the
        // mouse does. The spy keeps the earlier signal, hence a count of two.
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(stored(setting), QStringLiteral("True"));
        QCOMPARE(announced.size(), 2);
        QCOMPARE(announced.last().first().toBool(), true);
        QCOMPARE(other.size(), 0);
    }

    // The two mixed rows would show up boxes that read each other's setting. Both on is how the
    // window opens with nothing stored, which opensWithTheOwnersState covers.
    void opensWithStoredChoices_data()
    {
        QTest::addColumn<bool>("soundsOn");
        QTest::addColumn<bool>("largeText");
        QTest::newRow("both_off") << false << false;
        QTest::newRow("sounds_only") << true << false;
        QTest::newRow("large_text_only") << false << true;
    }

    void opensWithStoredChoices()
    {
        QFETCH(bool, soundsOn);
        QFETCH(bool, largeText);
        DialogFixture fixture;
        // Saved before the window is opened, because the boxes are compared without any further
        // change.
        settingsStore::saveSoundsOn(soundsOn);
        settingsStore::saveLargeTextSetting(largeText);
        DisplayOptionsDialog* options = openAlone(fixture);
        QVERIFY(options);
        QCOMPARE(find<QCheckBox>(options, "chkSounds")->isChecked(), soundsOn);
        QCOMPARE(find<QCheckBox>(options, "chkLargeText")->isChecked(), largeText);
        // Opening writes nothing new.
        QCOMPARE(stored(QStringLiteral("SoundsOn")), settingsStore::boolText(soundsOn));
        QCOMPARE(stored(QStringLiteral("LargeText")), settingsStore::boolText(largeText));
    }

    // An empty announced list means that languageChosen must not be emitted at all. The texts
    // after it are what the window shows once Select Language is closed.
    void changeLanguage_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("largeText");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("languageLabel");
        QTest::newRow("deutsch") << "Deutsch" << QStringList{"Deutsch"} << "Anzeigeoptionen"
                                 << "Große Schrift"
                                 << "Schließen"
                                 << "Deutsch";
        QTest::newRow("closed_without_choice") << "" << QStringList{} << "Display Options"
                                               << "Large Text"
                                               << "Close"
                                               << "English";
        // Ok without a selection has to end like Escape: no signal, and the English texts stay.
        QTest::newRow("ok_with_nothing_selected") << "<unselected>" << QStringList{} << "Display Options"
                                                  << "Large Text"
                                                  << "Close"
                                                  << "English";
    }

    void changeLanguage()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, announced);
        QFETCH(QString, title);
        QFETCH(QString, largeText);
        QFETCH(QString, close);
        QFETCH(QString, languageLabel);
        DialogFixture fixture;
        DisplayOptionsDialog* options = openAlone(fixture);
        QVERIFY(options);
        // The owner puts the chosen language in force, as the main window does.
        QStringList chosen;
        // The new language is in force before the signal returns to the window, so its texts can
        // be compared as soon as the click is over.
        connect(options, &DisplayOptionsDialog::languageChosen, options, [&](const QString& language) {
            chosen.append(language);
            fixture.texts().setLanguage(language);
        });
        QStringList listed;
        // Has to come before the click, which does not return until Select Language has been
        // closed.
        answerSelectLanguage(choice, &listed);
        QTest::mouseClick(find<QPushButton>(options, "btnChange"), Qt::LeftButton);

        // The outer parentheses keep the macro from taking the comma inside the braces as the
        // start of another argument. The entries are expected in this order whatever the row
        // chooses.
        QCOMPARE(listed, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
        QCOMPARE(chosen, announced);
        QCOMPARE(options->windowTitle(), title);
        QCOMPARE(find<QCheckBox>(options, "chkLargeText")->text(), largeText);
        QCOMPARE(find<QPushButton>(options, "btnClose")->text(), close);
        QCOMPARE(find<QLabel>(options, "lblLanguage")->text(), languageLabel);
        QVERIFY(options->isVisible());
        // The language is stored by whoever puts it in force, not here.
        QCOMPARE(stored(QStringLiteral("language")), QStringLiteral("<absent>"));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // These names are not all widgets: only btnClose is looked up, the other two select a branch
    // in the test.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close_button") << "btnClose";
        QTest::newRow("close_box") << "closeBox";
        QTest::newRow("escape") << "escape";
    }

    // Closing undoes nothing and announces nothing: every choice took effect when it was made.
    void closing()
    {
        QFETCH(QString, how);
        DialogFixture fixture;
        QPointer<DisplayOptionsDialog> options = openAlone(fixture);
        QVERIFY(options);
        PanelFollower owner(options, QStringLiteral("111"));
        QSignalSpy sounds(options, &DisplayOptionsDialog::soundsChanged);
        // One panel and one stored choice are changed first, so that a close which reverted or
        // repeated them would be seen.
        find<QCheckBox>(options, "chkShowStreak")->click();
        find<QCheckBox>(options, "chkSounds")->click();
        QCOMPARE(sounds.size(), 1);
        // The close box is imitated by close(), which sends the same close event. Escape goes to a
        // checkbox, which doesn't use the key, so it travels up to the window.
        if (how == QLatin1String("btnClose"))
            QTest::mouseClick(find<QPushButton>(options, "btnClose"), Qt::LeftButton);
        else if (how == QLatin1String("closeBox"))
            options->close();
        else
            QTest::keyClick(find<QCheckBox>(options, "chkSounds"), Qt::Key_Escape);
        // The window is deleted when it closes, but possibly not until the event loop runs again,
        // so the test waits for the pointer to clear.
        QTRY_VERIFY(options.isNull());
        // The follower and the spy outlive the window, so these counts and states include anything
        // emitted while it was closing.
        QCOMPARE(owner.states(), QStringLiteral("011"));
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(stored(QStringLiteral("SoundsOn")), QStringLiteral("False"));
    }

    // The main window opens the window and follows it.

    void wiring_menuOpensOneModelessWindow()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        DisplayOptionsDialog* options = openFromMenu(main);
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QVERIFY(!options->isModal());
        QCOMPARE(options->parentWidget(), main);
        QVERIFY(showsProgramIcon(options));
        QCOMPARE(boxStates(options), QStringLiteral("1111"));
        QCOMPARE(panelStates(main), QStringLiteral("111"));
        QCOMPARE(find<QLabel>(options, "lblLanguage")->text(), QStringLiteral("English"));
        // Choosing the entry again brings the same window forward.
        QCOMPARE(openFromMenu(main), options);
        QCOMPARE(main->findChildren<DisplayOptionsDialog*>().size(), 1);
    }

    void wiring_mainFollowsPanelBoxes_data()
    {
        QTest::addColumn<QString>("panelsAtOpen");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("panels");
        QTest::newRow("master_cleared_hides_all") << "111"
                                                  << "chkShowAdvanced"
                                                  << "0000"
                                                  << "000";
        QTest::newRow("one_panel_cleared") << "111"
                                           << "chkShowStreak"
                                           << "1011"
                                           << "011";
        // Opening on "010" gives boxes 1010. Ticking elapsed time makes that 1011, and the panels
        // become 011.
        QTest::newRow("opens_mirroring_hidden_panels_then_one_ticked") << "010"
                                                                       << "chkElapsedTime"
                                                                       << "1011"
                                                                       << "011";
    }

    void wiring_mainFollowsPanelBoxes()
    {
        QFETCH(QString, panelsAtOpen);
        QFETCH(QString, click);
        QFETCH(QString, boxes);
        QFETCH(QString, panels);
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        // The panels are set before the menu is used, because the window takes over their state
        // when it opens. Digit i belongs to panelNames[i], the same order that panelStates reads.
        for (int i = 0; i < int(std::size(panelNames)); ++i) {
            auto* panel = widgetTesting::find<QGroupBox>(main, panelNames[i]);
            QVERIFY(panel);
            panel->setVisible(panelsAtOpen[i] == QLatin1Char('1'));
        }
        DisplayOptionsDialog* options = openFromMenu(main);
        QVERIFY(options);
        clickBox(options->findChild<QCheckBox*>(click));
        QCOMPARE(boxStates(options), boxes);
        QCOMPARE(panelStates(main), panels);
    }

    void wiring_panelsSurviveReopening()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        QPointer<DisplayOptionsDialog> options = openFromMenu(main);
        // Hides the middle panel: panels 101, and boxes 1101 because the master stays ticked.
        find<QCheckBox>(options, "chkShowSPW")->click();
        find<QPushButton>(options, "btnClose")->click();
        // Reopening has to wait for the deletion, otherwise the lookup in openFromMenu could
        // return the window that is on its way out.
        QTRY_VERIFY(options.isNull());
        QVERIFY(main->isVisible());
        QCOMPARE(panelStates(main), QStringLiteral("101"));
        options = openFromMenu(main);
        QCOMPARE(boxStates(options), QStringLiteral("1101"));
        QCOMPARE(panelStates(main), QStringLiteral("101"));
        // The panels are not stored: the next start shows all three again.
        QVERIFY(app.start());
        // The main window is fetched again, since the earlier pointer belongs to the first start.
        QCOMPARE(panelStates(app.main()), QStringLiteral("111"));
    }

    void wiring_soundsAndLargeText()
    {
        AppFixture app;
        // Stored before the start, so that the main window comes up with both choices off, the
        // opposite of a first start.
        settingsStore::saveSoundsOn(false);
        settingsStore::saveLargeTextSetting(false);
        QVERIFY(app.start());
        MainWindow* main = app.main();
        // Measures anew on each call, in the order guess font, word font, then the heights of
        // guess, word and button, and last the top of the word label.
        const auto sizes = [main] {
            return QList<int>{find<QLineEdit>(main, "guess")->font().pointSize(),
                              find<QLabel>(main, "engDisplay")->font().pointSize(),
                              find<QLineEdit>(main, "guess")->height(),
                              find<QLabel>(main, "engDisplay")->height(),
                              find<QPushButton>(main, "btnGuess")->height(),
                              find<QLabel>(main, "engDisplay")->y()};
        };
        // The label grows around its middle: from 19 to 35 is 16 more in height, so its top moves
        // up by half of that, from 16 to 8, and the centre stays at 25.5.
        const QList<int> small{8, 8, 19, 19, 19, 16};
        const QList<int> large{18, 18, 35, 35, 35, 8};
        QVERIFY(!main->soundsAreOn());
        QVERIFY(!main->largeTextIsOn());
        QCOMPARE(sizes(), small);
        DisplayOptionsDialog* options = openFromMenu(main);
        QVERIFY(!find<QCheckBox>(options, "chkSounds")->isChecked());
        QVERIFY(!find<QCheckBox>(options, "chkLargeText")->isChecked());

        clickBox(find<QCheckBox>(options, "chkLargeText"));
        QVERIFY(main->largeTextIsOn());
        QCOMPARE(sizes(), large);
        // Switching back must restore the very same numbers, so repeated changes can't make the
        // layout drift.
        clickBox(find<QCheckBox>(options, "chkLargeText"));
        QVERIFY(!main->largeTextIsOn());
        QCOMPARE(sizes(), small);

        clickBox(find<QCheckBox>(options, "chkSounds"));
        QVERIFY(main->soundsAreOn());
        clickBox(find<QCheckBox>(options, "chkSounds"));
        QVERIFY(!main->soundsAreOn());
    }

    void wiring_languageChangeRelabelsTheMainWindow()
    {
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        DisplayOptionsDialog* options = openFromMenu(main);
        // No list is passed, since only the effect of the choice matters here.
        answerSelectLanguage(QStringLiteral("Deutsch"), nullptr);
        QTest::mouseClick(find<QPushButton>(options, "btnChange"), Qt::LeftButton);

        QCOMPARE(find<QMenu>(main, "mnuHelp")->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(find<QMenu>(main, "mnuFile")->title(), QStringLiteral("&Datei"));
        QCOMPARE(find<QAction>(main, "mnuOpenList")->text(), QStringLiteral("Liste öffnen"));
        QCOMPARE(main->languageName(), QStringLiteral("Deutsch"));
        // The name shown and the file used are two values: "Deutsch" for the user,
        // lang-Deutsch.lng for the path and the setting.
        QVERIFY(main->languageFilePath().endsWith(QStringLiteral("/lang-Deutsch.lng")));
        // Here the setting is written, whereas it stays absent when the window runs without the
        // main window.
        QCOMPARE(stored(QStringLiteral("language")), QStringLiteral("lang-Deutsch.lng"));
        // The open options window must be relabelled together with the main window, without being
        // reopened.
        QCOMPARE(options->windowTitle(), QStringLiteral("Anzeigeoptionen"));
        QCOMPARE(find<QLabel>(options, "lblLanguage")->text(), QStringLiteral("Deutsch"));
        QVERIFY(app.boxes().calls().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its .moc file has to be included here,
// after the definition.
LEXOMAND_TEST(DisplayOptionsDialogTest)
#include "tst_displayoptionsdialog.moc"
