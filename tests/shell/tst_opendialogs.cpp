/*
 * Triggers Open List in the main window or the Spelling Helper, with the file dialog answered by a
 * cancel, and checks the start folder and filter that the dialog was given. One data-driven test
 * covers both windows, with the language and the presence of example lists varied by row.
 */
#include <QAction>
#include <QDir>
#include <QTest>

#include "appfixture.h"
#include "services/settingsstore.h"
#include "shell/mainwindow.h"
#include "spelling/spellingwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

// The first Open dialog of the windows that open lists: it starts among the example lists (the program's
// own folder is the bin folder once installed), and says what it shows in the interface language.
class OpenDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstOpenDialog_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<bool>("spelling");
        QTest::addColumn<bool>("examples"); // the program folder holds example lists
        QTest::addColumn<QString>("filter");
        const QString english = QStringLiteral("Lexomand Word Lists (*.txt)");
        const QString german = QStringLiteral("Lexomand-Wortlisten (*.txt)");
        QTest::newRow("main English") << "lang-English.lng" << false << true << english;
        QTest::newRow("main Deutsch") << "lang-Deutsch.lng" << false << true << german;
        // Without an examples folder the dialog is expected to start in the user's home folder.
        QTest::newRow("main no examples") << "lang-Deutsch.lng" << false << false << german;
        QTest::newRow("spelling English") << "lang-English.lng" << true << true << english;
        QTest::newRow("spelling Deutsch") << "lang-Deutsch.lng" << true << true << german;
        QTest::newRow("spelling no examples") << "lang-English.lng" << true << false << english;
    }

    void firstOpenDialog()
    {
        QFETCH(QString, languageFile);
        QFETCH(bool, spelling);
        QFETCH(bool, examples);
        QFETCH(QString, filter);
        AppFixture app;
        // The language and the examples folder are put in place before start, so that the program
        // finds them as it comes up.
        settingsStore::saveSetting(QStringLiteral("language"), languageFile);
        const QDir folder(app.programFolder());
        if (examples)
            QVERIFY(folder.mkpath(QStringLiteral("examples")));
        QVERIFY(app.start());
        // The cancel must be lined up before the trigger, which asks for the dialog. Nothing is
        // opened, but the call is still recorded.
        app.dialogs().cancel();
        if (spelling)
            find<QAction>(app.spellingHelper(), "mnuOpenList")->trigger();
        else
            find<QAction>(app.main(), "mnuOpenList")->trigger();
        const FileDialogCall call = app.dialogs().lastCall();
        const QString expected = examples ? folder.filePath(QStringLiteral("examples")) : QDir::homePath();
        // Both sides go through absolutePath, so that two spellings of one folder compare equal.
        QCOMPARE(QDir(call.startFolder).absolutePath(), QDir(expected).absolutePath());
        QCOMPARE(call.shownFilter, filter);
    }
};

LEXOMAND_TEST(OpenDialogsTest)
#include "tst_opendialogs.moc"
