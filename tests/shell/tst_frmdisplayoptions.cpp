/*
 * Checks the display options window against a running main window. In each test an AppFixture
 * starts the program and the menu action opens the window; the test then works its boxes and
 * buttons and reads the effect in the boxes, in the main window's panels and fields, or in the
 * stored settings. Box and panel states are packed into strings of 1 and 0, so that one comparison
 * covers a whole group and a failure shows which member differs. Slots ending in _data supply the
 * rows for the slot of the same name, which runs once per row.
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
#include <QTest>

#include "appfixture.h"
#include "modalhelper.h"
#include "shell/frmdisplayoptions.h"
#include "services/modregistry.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// The marker passed as the fallback differs from all values the tests expect, so a setting that
// was not written fails the comparison and can be recognised in the output.
QString stored(const QString& name)
{
    return modRegistry::getSetting(name,
                                   QStringLiteral("<absent>"));
}

// Opens the window as the learner does, from the Configure menu.
frmDisplayOptions* openOptions(frmLexomand* main)
{
    main->mnuDisplayOptions->trigger();
    // Null if the window didn't open. A closed window is still found until it is deleted, so a
    // test that reopens it must first wait for the old one to go.
    return main->findChild<frmDisplayOptions*>();
}

// "1" for a ticked box, in the order master, streak, seconds per word, elapsed time.
QString boxStates(const frmDisplayOptions* options)
{
    QString states;
    for (const QCheckBox* box :
         {options->chkShowAdvanced, options->chkShowStreak, options->chkShowSPW, options->chkElapsedTime})
        states += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// "1" for a shown panel, in the order streak, seconds per word, elapsed time.
QString panelStates(const frmLexomand* main)
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false whenever a
    // parent isn't shown, and would then report all panels as off.
    QString states;
    for (const QGroupBox* panel : {main->fraStreak, main->fraSecPerWord, main->freElapsedTime})
        states += panel->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return states;
}
} // namespace

class frmDisplayOptionsTest : public QObject
{
    Q_OBJECT

  private slots:
    void firstStart()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmDisplayOptions* options = openOptions(main);
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QVERIFY(!options->isModal());
        QCOMPARE(options->parentWidget(), main);
        QCOMPARE(options->windowTitle(), QStringLiteral("Display Options"));
        QCOMPARE(boxStates(options), QStringLiteral("1111"));
        QCOMPARE(panelStates(main), QStringLiteral("111"));
        QVERIFY(options->chkSounds->isChecked());
        QVERIFY(options->chkLargeText->isChecked());
        QCOMPARE(options->chkShowSPW->text(), QStringLiteral("Show Seconds per Word"));
        QCOMPARE(options->lblProgramLanguage->text(), QStringLiteral("Program Language"));
        QCOMPARE(options->lblLanguage->text(), QStringLiteral("English"));
        QVERIFY(options->lblLanguage->font().bold());
        QCOMPARE(options->btnChange->text(), QStringLiteral("Change"));
        QCOMPARE(options->btnClose->text(), QStringLiteral("Close"));
        // Equal cache keys mean that both windows use the same icon; QIcon has no equality
        // operator to compare them with.
        QCOMPARE(options->windowIcon().cacheKey(), main->windowIcon().cacheKey());
        QCOMPARE(options->minimumSize(), options->maximumSize());
        // Choosing the entry again brings the same window forward.
        QCOMPARE(openOptions(main), options);
        // openOptions returns only the first match, so the count is needed to show that no second
        // window was made.
        QCOMPARE(main->findChildren<frmDisplayOptions*>().size(), 1);
    }

    // Each row gives the panels shown before opening, the boxes to click in turn, and the boxes
    // and panels expected afterwards. In all rows the last three box digits equal the panel
    // digits, and the leading master digit is 1 exactly when at least one panel is shown.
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
        QTest::newRow("all_panels_cleared_one_by_one") << "111" << QStringList{streak, spw, elapsed} << "0000"
                                                       << "000";
        // The first click clears all four boxes. Ticking elapsed time then brings the master back,
        // but not the other two panels: 0000 becomes 1001.
        QTest::newRow("one_panel_ticked_with_all_hidden") << "111" << QStringList{master, elapsed} << "1001"
                                                          << "001";
        QTest::newRow("panel_ticked_again") << "111" << QStringList{streak, streak} << "1111"
                                            << "111";
        QTest::newRow("master_cleared_with_one_shown") << "111" << QStringList{streak, spw, master} << "0000"
                                                       << "000";
        // Clearing the third panel has already cleared the master, so the fourth click ticks it
        // and shows all panels instead of hiding them.
        QTest::newRow("master_ticked_after_panels_cleared")
            << "111" << QStringList{streak, spw, elapsed, master} << "1111"
            << "111";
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
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        // Set before the window opens, because the boxes take their first state from the panels.
        // For "010" only seconds per word is shown, and the boxes open as 1010.
        main->fraStreak->setVisible(panelsAtOpen[0] == QLatin1Char('1'));
        main->fraSecPerWord->setVisible(panelsAtOpen[1] == QLatin1Char('1'));
        main->freElapsedTime->setVisible(panelsAtOpen[2] == QLatin1Char('1'));
        frmDisplayOptions* options = openOptions(main);
        QVERIFY(options);
        for (const QString& name : clicks) {
            auto* box = options->findChild<QCheckBox*>(name);
            QVERIFY(box);
            // A check box reacts only over its indicator and label, and its middle may lie to the
            // right of both. The click therefore goes 8 pixels from the left edge, at half height.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        QCOMPARE(boxStates(options), boxes);
        QCOMPARE(panelStates(main), panels);
    }

    void panelsSurviveReopening()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        QPointer<frmDisplayOptions> options = openOptions(main);
        options->chkShowSPW->click();
        options->btnClose->click();
        // The window is deleted through the event loop, so the test waits until the QPointer turns
        // null. Without the wait, openOptions could find the old window again and nothing would be
        // shown about a new one.
        QTRY_VERIFY(options.isNull());
        QCOMPARE(panelStates(main), QStringLiteral("101"));
        options = openOptions(main);
        QCOMPARE(boxStates(options), QStringLiteral("1101"));
        QCOMPARE(panelStates(main), QStringLiteral("101"));
    }

    void sounds()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmDisplayOptions* options = openOptions(main);
        // One change goes by mouse and the other by keyboard. After each, both the stored text and
        // the main window's flag must follow while the options are still open.
        QTest::mouseClick(options->chkSounds, Qt::LeftButton, {},
                          QPoint(8, options->chkSounds->height() / 2));
        QCOMPARE(stored(QStringLiteral("SoundsOn")), QStringLiteral("False"));
        QVERIFY(!main->soundsOn);
        QTest::keyClick(options->chkSounds, Qt::Key_Space);
        QCOMPARE(stored(QStringLiteral("SoundsOn")), QStringLiteral("True"));
        QVERIFY(main->soundsOn);
    }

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
        AppFixture app;
        // Saved before start(), so that the main window finds the values as it comes up; saving
        // them later would not show that they are loaded.
        modRegistry::saveSoundsOn(soundsOn);
        modRegistry::saveLargeTextSetting(largeText);
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmDisplayOptions* options = openOptions(main);
        QCOMPARE(options->chkSounds->isChecked(), soundsOn);
        QCOMPARE(options->chkLargeText->isChecked(), largeText);
        QCOMPARE(main->soundsOn, soundsOn);
        QCOMPARE(main->LargeText, largeText);
        QCOMPARE(main->guess->font().pointSize(), largeText ? 18 : 8);
    }

    void largeText()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmDisplayOptions* options = openOptions(main);
        // Reads the figures afresh on each call: font sizes of guess and engDisplay, heights of
        // guess, engDisplay and btnGuess, then the top of engDisplay.
        const auto sizes = [main] {
            return QList<int>{main->guess->font().pointSize(), main->engDisplay->font().pointSize(),
                              main->guess->height(),           main->engDisplay->height(),
                              main->btnGuess->height(),        main->engDisplay->y()};
        };
        // The extra parentheses keep the commas inside the braces from being taken as further
        // macro arguments.
        QCOMPARE(sizes(), (QList<int>{18, 18, 35, 35, 35, 8}));

        QTest::mouseClick(options->chkLargeText, Qt::LeftButton, {},
                          QPoint(8, options->chkLargeText->height() / 2));
        QCOMPARE(stored(QStringLiteral("LargeText")), QStringLiteral("False"));
        QVERIFY(!main->LargeText);
        // The fields shrink by 16 pixels and engDisplay moves down by 8, half of that, so its
        // middle stays at 25.5: 8 + 35 / 2 before, 16 + 19 / 2 after.
        QCOMPARE(sizes(), (QList<int>{8, 8, 19, 19, 19, 16}));

        options->chkLargeText->click();
        QCOMPARE(stored(QStringLiteral("LargeText")), QStringLiteral("True"));
        QVERIFY(main->LargeText);
        QCOMPARE(sizes(), (QList<int>{18, 18, 35, 35, 35, 8}));
    }

    void changeLanguage()
    {
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmDisplayOptions* options = openOptions(main);
        QStringList listed;
        // Set up before the click, because the language window is modal and has to be worked while
        // it is open. The names are only copied here and compared later, so that the window gets
        // closed even if they are wrong.
        ModalHelper::onNextModal([&listed](QWidget* modal) {
            auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstLanguages"));
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("btnOk"));
            if (list && ok) {
                for (int row = 0; row < list->count(); ++row)
                    listed.append(list->item(row)->text());
                const QList<QListWidgetItem*> deutsch =
                    list->findItems(QStringLiteral("Deutsch"), Qt::MatchExactly);
                if (!deutsch.isEmpty()) list->setCurrentItem(deutsch.first());
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            // Closes the window if OK didn't, so that a failed choice can't leave the test waiting
            // on it.
            if (modal->isVisible()) modal->close();
        });
        QTest::mouseClick(options->btnChange, Qt::LeftButton);

        QCOMPARE(listed, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
        QCOMPARE(options->windowTitle(), QStringLiteral("Anzeigeoptionen"));
        QCOMPARE(options->chkLargeText->text(), QStringLiteral("Große Schrift"));
        QCOMPARE(options->btnClose->text(), QStringLiteral("Schließen"));
        QCOMPARE(options->lblLanguage->text(), QStringLiteral("Deutsch"));
        QCOMPARE(main->mnuHelp->title(), QStringLiteral("&Hilfe"));
        QCOMPARE(main->mnuOpenList->text(), QStringLiteral("Liste öffnen"));
        QCOMPARE(main->currentLanguage, QStringLiteral("Deutsch"));
        // The setting holds the name of the language file, while currentLanguage holds only the
        // language.
        QCOMPARE(stored(QStringLiteral("language")), QStringLiteral("lang-Deutsch.lng"));
        QVERIFY(options->isVisible());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close_button") << "btnClose";
        QTest::newRow("close_box") << "closeBox";
        QTest::newRow("escape") << "escape";
    }

    void closing()
    {
        QFETCH(QString, how);
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        QPointer<frmDisplayOptions> options = openOptions(main);
        // Both changes are made before closing, so that each way out, Escape included, can be
        // shown to keep them.
        options->chkShowStreak->click();
        options->chkSounds->click();
        // Escape is sent to a check box and not to the window, as happens when a box has the
        // focus; the window has to get the key from there.
        if (how == QLatin1String("btnClose"))
            QTest::mouseClick(options->btnClose, Qt::LeftButton);
        else if (how == QLatin1String("closeBox"))
            options->close();
        else
            QTest::keyClick(options->chkSounds, Qt::Key_Escape);
        QTRY_VERIFY(options.isNull());
        // Every choice took effect at once; closing undoes none of them.
        QCOMPARE(panelStates(main), QStringLiteral("011"));
        QVERIFY(!main->soundsOn);
        QVERIFY(main->isVisible());
    }
};

LEXOMAND_TEST(frmDisplayOptionsTest)
#include "tst_frmdisplayoptions.moc"
