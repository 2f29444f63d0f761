/*
 * Opens the Help windows from the main window's menu and checks what they show and how they close.
 * Each data row names a language, a menu action, the window expected, one label with its text, and
 * the Ok button. The test sets the language, registers a callback for the next modal window, and
 * triggers the action. The callback records what it sees in local variables and closes the window;
 * the comparisons follow once the trigger has returned. The callback therefore has to be in place
 * before the trigger.
 */
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "modalhelper.h"
#include "programicon.h"
#include "shell/mainwindow.h"
#include "testmain.h"

// The four windows of the Help menu: each opens modally over the main window with its texts, and its
// Ok button closes it.
class helpMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void opensAndClosesWithOk_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("okButton");
        QTest::addColumn<QString>("okText");
        // One constant serves the English and the German row, because this window keeps its
        // English text in both languages.
        const QString error742 = QStringLiteral("You should never see the text, \"Error 742.\" If you do, "
                                                "the language file is corrupt. Change languages "
                                                "or download a new language file at:");
        QTest::newRow("about") << "English"
                               << "mnuAbout"
                               << "frmAbout"
                               << "About Lexomand"
                               << "lblVersion"
                               << "Version 4.00"
                               << "cmdOK"
                               << "Ok";
        QTest::newRow("updates")
            << "English"
            << "mnuUpdates"
            << "frmUpdates"
            << "Program Updates"
            << "Label1"
            << "If you would like to receive updated versions of this program free of charge, "
               "send an e-mail to:"
            << "btnOk"
            << "Ok";
        // A row checks a single label, so the second label of the same window needs a row of its
        // own.
        QTest::newRow("updates_address") << "English"
                                         << "mnuUpdates"
                                         << "frmUpdates"
                                         << "Program Updates"
                                         << "Label2"
                                         << "updates@lexomand.org"
                                         << "btnOk"
                                         << "Ok";
        // The German button reads "OK" and the English one "Ok". The comparison is case-sensitive,
        // so it shows which language the button text came from.
        QTest::newRow("updates_german")
            << "Deutsch"
            << "mnuUpdates"
            << "frmUpdates"
            << "Programm-Updates"
            << "Label1"
            << "Wenn Sie neue Versionen dieses Programms kostenlos erhalten möchten, "
               "schreiben Sie eine E-Mail an:"
            << "btnOk"
            << "OK";
        QTest::newRow("error742") << "English"
                                  << "mnuError742"
                                  << "frmError742"
                                  << "About Error 742"
                                  << "Label1" << error742 << "btnOk"
                                  << "Ok";
        QTest::newRow("error742_never_translated") << "Deutsch"
                                                   << "mnuError742"
                                                   << "frmError742"
                                                   << "About Error 742"
                                                   << "Label1" << error742 << "btnOk"
                                                   << "Ok";
        QTest::newRow("umlauts")
            << "English"
            << "mnuUmlaut"
            << "frmUmlautHelp"
            << "Special Characters"
            << "lblInfo"
            << "To type the umlauted characters, hold down ALT while you press the letter you "
               "want. For example, to type ü, press ALT+u. To type Ü, press ALT+SHIFT+u. To "
               "get ß, press ALT+s."
            << "Command1"
            << "Ok";
        QTest::newRow("umlauts_german")
            << "Deutsch"
            << "mnuUmlaut"
            << "frmUmlautHelp"
            << "Sonderzeichen"
            << "lblInfo"
            << "Um Umlaute zu schreiben, halten Sie ALT gedrückt und drücken den "
               "gewünschten Buchstaben. Zum Beispiel: ü mit ALT+u, Ü mit ALT+UMSCHALT+u. "
               "Das ß erhalten Sie mit ALT+s."
            << "Command1"
            << "OK";
    }

    void opensAndClosesWithOk()
    {
        QFETCH(QString, language);
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, okButton);
        QFETCH(QString, okText);
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        // The language is changed after the start and before the window opens, so the window must
        // come up with the new texts.
        main->setLanguageFile(language);

        // These start empty or false, so a window that never opens, or a label or button that is
        // not found, fails the comparisons below instead of passing unnoticed.
        QString seenWindow, seenCaption, seenText, seenOk;
        bool fixedSize = false, hasIcon = false, centred = false, closedByOk = false;
        // The callback only records. A failing QCOMPARE in here would return from the lambda
        // alone, leaving the modal window open and the test waiting. Capturing by reference works
        // because the variables outlive the trigger() call.
        ModalHelper::onNextModal([&](QWidget* modal) {
            seenWindow = modal->objectName();
            seenCaption = modal->windowTitle();
            if (auto* shown = modal->findChild<QLabel*>(label))
                seenText = shown->text();
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            fixedSize = modal->minimumSize() == modal->maximumSize();
            hasIcon = showsProgramIcon(modal);
            const QPoint offset = modal->frameGeometry().center() - main->frameGeometry().center();
            // The centres may differ by 4 pixels in total, counting both axes: an offset of (2,
            // -1) gives 3 and passes, while (3, 2) gives 5 and fails.
            centred = offset.manhattanLength() <= 4;
            // Closing a QDialog with close() rejects it, so the accepted signal tells the Ok
            // button from the fallback close below. The connection has to exist before the click.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                QObject::connect(dialog, &QDialog::accepted, [&closedByOk] { closedByOk = true; });
            if (auto* ok = modal->findChild<QPushButton*>(okButton)) {
                seenOk = ok->text();
                QTest::mouseClick(ok, Qt::LeftButton);
            }
            // A broken Ok button must fail the test, not hang it.
            if (modal->isVisible())
                modal->close();
        });
        // The recorded values are read right after this line, so trigger() must not return until
        // the window has closed.
        main->findChild<QAction*>(menu)->trigger();

        QCOMPARE(seenWindow, window);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenText, text);
        QCOMPARE(seenOk, okText);
        QVERIFY(fixedSize);
        QVERIFY(hasIcon);
        QVERIFY(centred);
        QVERIFY(closedByOk);
        QVERIFY(app.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(helpMenuTest)
#include "tst_helpmenu.moc"
