#include "services/commondialog.h"

#include "modalhelper.h"
#include "scriptedfiledialogs.h"
#include "tempsettings.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class CommonDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void qtFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");
        QTest::newRow("word_lists") << "Lexomand Word Lists (*.txt)|*.txt"
                                    << "Lexomand Word Lists (*.txt)";
        QTest::newRow("two_pairs")
            << "Lexomand Word Lists (*.txt)|*.txt|Lexomand v1-3 Word Lists (*.lst)|*.lst"
            << "Lexomand Word Lists (*.txt);;Lexomand v1-3 Word Lists (*.lst)";
        QTest::newRow("description_alone") << "Word lists|*.txt"
                                           << "Word lists (*.txt)";
        QTest::newRow("pattern_list") << "Lists|*.txt;*.lst"
                                      << "Lists (*.txt *.lst)";
        QTest::newRow("description_shows_less") << "Lists (*.txt)|*.txt;*.lst"
                                                << "Lists (*.txt *.lst)";
        QTest::newRow("remark_kept") << "Lists (old)|*.lst"
                                     << "Lists (old) (*.lst)";
        QTest::newRow("empty_pattern") << "All files|"
                                       << "All files (*)";
        QTest::newRow("pattern_without_description") << "|*.txt"
                                                     << "*.txt";
        QTest::newRow("no_filter") << ""
                                   << "";
        QTest::newRow("unpaired_description") << "Lists"
                                              << "";
    }

    void qtFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        CommonDialog dialog;
        dialog.Filter = filter;
        QCOMPARE(dialog.qtFilter(), qtFilter);
    }

    void scriptedAnswers()
    {
        ScriptedFileDialogs dialogs;
        CommonDialog dialog;
        dialog.DialogTitle = "Open List";
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.FileName = "/home/anna/Tiere.txt";

        dialogs.cancel();
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(dialog.FileName, "/home/anna/Tiere.txt");

        dialogs.choose("/home/anna/Farben.txt");
        QVERIFY(dialog.ShowSave());
        QCOMPARE(dialog.FileName, "/home/anna/Farben.txt");

        QCOMPARE(dialogs.calls().size(), 2);
        QCOMPARE(dialogs.calls()[0].mode, CommonDialog::Mode::Open);
        QCOMPARE(dialogs.calls()[1].mode, CommonDialog::Mode::Save);
        QCOMPARE(dialogs.calls()[1].title, "Open List");
        QCOMPARE(dialogs.calls()[1].fileName, "/home/anna/Tiere.txt");
    }

    // A real save dialog: how it is set up, and the default extension added to a bare name.
    void realSaveDialog()
    {
        TempSettings settings; // the dialog keeps its history in the user's settings
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CommonDialog dialog;
        dialog.DialogTitle = "Save Selected Words to File";
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.DefaultExt = ".txt";
        dialog.InitDir = folder.path();

        QString title;
        QStringList nameFilters;
        QString suffix;
        QString directory;
        bool saves = false;
        bool confirmsOverwrite = true;
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* fileDialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(fileDialog);
            title = fileDialog->windowTitle();
            nameFilters = fileDialog->nameFilters();
            suffix = fileDialog->defaultSuffix();
            directory = fileDialog->directory().absolutePath();
            saves = fileDialog->acceptMode() == QFileDialog::AcceptSave;
            confirmsOverwrite = !fileDialog->testOption(QFileDialog::DontConfirmOverwrite);
            fileDialog->selectFile("Auswahl");
            static_cast<QDialog*>(fileDialog)->accept(); // QFileDialog::accept is protected
        });
        QVERIFY(dialog.ShowSave());
        QCOMPARE(title, "Save Selected Words to File");
        QCOMPARE(nameFilters, QStringList{"Lexomand Word Lists (*.txt)"});
        QCOMPARE(suffix, "txt");
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QVERIFY(saves);
        QVERIFY(!confirmsOverwrite);
        QCOMPARE(dialog.FileName, QDir(folder.path()).absoluteFilePath("Auswahl.txt"));
    }

    // A real open dialog starts in the folder of its file name; Cancel leaves that name alone.
    void realOpenDialogCancelled()
    {
        TempSettings settings;
        QTemporaryDir initDir;
        QTemporaryDir listDir;
        QVERIFY(initDir.isValid() && listDir.isValid());
        const QString listPath = listDir.filePath("Tiere.txt");
        QFile list(listPath);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.close();

        CommonDialog dialog;
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.DefaultExt = "txt";
        dialog.InitDir = initDir.path();
        dialog.FileName = listPath;

        QString directory;
        bool opensExisting = false;
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* fileDialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(fileDialog);
            directory = fileDialog->directory().absolutePath();
            opensExisting = fileDialog->acceptMode() == QFileDialog::AcceptOpen &&
                            fileDialog->fileMode() == QFileDialog::ExistingFile;
            fileDialog->reject();
        });
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(directory, QDir(listDir.path()).absolutePath());
        QVERIFY(opensExisting);
        QCOMPARE(dialog.FileName, listPath);
    }

    // The dialog's own history must not appear beside lexomand.ini (Qt writes it to QtProject.conf).
    void dialogLeavesNoFileInSettingsFolder()
    {
        TempSettings settings;
        QVERIFY(settings.isValid());
        // Where Qt would keep that history for a program that did not steer it away.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        CommonDialog dialog;
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.InitDir = settings.path();
        ModalHelper::onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        QVERIFY(!dialog.ShowOpen());
        QCOMPARE(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
};

LEXOMAND_TEST(CommonDialogTest)
#include "tst_commondialog.moc"
