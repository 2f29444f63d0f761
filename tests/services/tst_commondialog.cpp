#include "services/commondialog.h"

#include "languagefixture.h"
#include "modalhelper.h"
#include "scriptedfiledialogs.h"
#include "scriptedmessageboxes.h"
#include "services/settingsstore.h"
#include "services/programfolder.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class CommonDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot after each test function and each data row, so a count other than 0
    // is reported against the row that caused it and not a later one.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // The input alternates description and pattern, separated by bars. Qt wants the patterns in
    // brackets after the description, separated by spaces, with ";;" between filters.
    void qtFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");
        QTest::newRow("word_lists") << "Lexomand Word Lists (*.txt)|*.txt"
                                    << "Lexomand Word Lists (*.txt)";
        QTest::newRow("two_pairs")
            << "Lexomand Word Lists (*.txt)|*.txt|Lexomand v1-3 Word Lists (*.lst)|*.lst"
            << "Lexomand Word Lists (*.txt);;Lexomand v1-3 Word Lists (*.lst)";
        // The description names no pattern, so the pattern is appended in brackets.
        QTest::newRow("description_alone") << "Word lists|*.txt"
                                           << "Word lists (*.txt)";
        QTest::newRow("pattern_list") << "Lists|*.txt;*.lst"
                                      << "Lists (*.txt *.lst)";
        // Qt filters by what stands in the brackets, so "(*.txt)" has to give way to the full
        // pattern list; otherwise *.lst files would stay hidden.
        QTest::newRow("description_shows_less") << "Lists (*.txt)|*.txt;*.lst"
                                                << "Lists (*.txt *.lst)";
        // Brackets that hold no pattern are part of the wording: "(old)" stays and a second pair
        // follows it.
        QTest::newRow("remark_kept") << "Lists (old)|*.lst"
                                     << "Lists (old) (*.lst)";
        QTest::newRow("empty_pattern") << "All files|"
                                       << "All files (*)";
        QTest::newRow("pattern_without_description") << "|*.txt"
                                                     << "*.txt";
        QTest::newRow("no_filter") << ""
                                   << "";
        // A description with no pattern field after it yields no filter at all.
        QTest::newRow("unpaired_description") << "Lists"
                                              << "";
    }

    void qtFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        // Descriptions are translated, so the language is fixed here; the expected texts are the
        // English ones.
        LanguageFixture texts("English");
        CommonDialog dialog;
        dialog.Filter = filter;
        QCOMPARE(dialog.qtFilter(), qtFilter);
    }

    // The program's own filter reads in the interface language; a description of another is left alone.
    void filterInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");
        // The filter is read while the rows are built, before the test function loads the row's
        // language. The Deutsch wording is therefore expected from qtFilter(), which runs after
        // that.
        QTest::newRow("word_lists_English")
            << "English" << CommonDialog::wordListFilter() << "Lexomand Word Lists (*.txt)";
        QTest::newRow("word_lists_Deutsch")
            << "Deutsch" << CommonDialog::wordListFilter() << "Lexomand-Wortlisten (*.txt)";
        // Each pair is translated separately, and the patterns and their order stay as they were.
        QTest::newRow("old_lists_Deutsch")
            << "Deutsch"
            << "Lexomand Word Lists (*.txt)|*.txt|Lexomand v1-3 Word Lists (*.lst)|*.lst"
            << "Lexomand-Wortlisten (*.txt);;Lexomand-Wortlisten v1-3 (*.lst)";
        QTest::newRow("other_description_Deutsch") << "Deutsch"
                                                   << "Word lists|*.txt"
                                                   << "Word lists (*.txt)";
    }

    void filterInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        LanguageFixture texts(language);
        CommonDialog dialog;
        dialog.Filter = filter;
        QCOMPARE(dialog.qtFilter(), qtFilter);
    }

    // One dialog object is used twice, first cancelled and then answered, so that the second call
    // also shows what the first left behind.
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

        // A cancelled dialog is recorded as well: index 0 is the ShowOpen call, index 1 the
        // ShowSave call.
        QCOMPARE(dialogs.calls().size(), 2);
        QCOMPARE(dialogs.calls()[0].mode, CommonDialog::Mode::Open);
        QCOMPARE(dialogs.calls()[1].mode, CommonDialog::Mode::Save);
        QCOMPARE(dialogs.calls()[1].title, "Open List");
        // The record holds the name the dialog was opened with, not the one chosen in it; FileName
        // has already moved on to Farben.txt.
        QCOMPARE(dialogs.calls()[1].fileName, "/home/anna/Tiere.txt");
    }

    // Saving over a file that exists asks first (it may be the list being drilled); No goes back to the
    // dialog. Each answer: a file name ("*" marks one that exists), "Yes"/"No" for the box, "-" cancel.
    void saveOverExistingFileAsks_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("saved"); // the file name in the end; empty when nothing was chosen
        QTest::newRow("new_file") << QStringList{"Neu.txt"} << "Neu.txt";
        QTest::newRow("existing_replaced") << QStringList{"*Tiere.txt", "Yes"} << "Tiere.txt";
        // The first choice exists, so a box appears; No brings the dialog back, and Neu.txt is
        // then taken without a second box because no such file exists.
        QTest::newRow("existing_kept_then_new") << QStringList{"*Tiere.txt", "No", "Neu.txt"} << "Neu.txt";
        QTest::newRow("existing_kept_then_cancel") << QStringList{"*Tiere.txt", "No", "-"} << "";
        QTest::newRow("twice_asked") << QStringList{"*Tiere.txt", "No", "*Farben.txt", "Yes"} << "Farben.txt";
    }

    // Sorts the script into two queues, one for file dialogs and one for boxes, before ShowSave
    // uses them. The order between the two queues is not recorded; a dialog or box too few shows
    // up as a pending answer at the end.
    void saveOverExistingFileAsks()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, saved);
        TempSettings settings;
        LanguageFixture texts;
        QTemporaryDir folder;
        ScriptedFileDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // Counts the Yes and No steps, which is the number of boxes that must appear: 2 for
        // "twice_asked", 0 for "new_file".
        int asked = 0;
        for (const QString& step : script) {
            if (step == QLatin1String("Yes") || step == QLatin1String("No")) {
                boxes.expect(step == QLatin1String("Yes") ? MsgResult::Yes : MsgResult::No);
                ++asked;
            } else if (step == QLatin1String("-")) {
                dialogs.cancel();
            } else {
                QString name = step;
                // The star is only a mark for the test. It is cut off and the file is created on
                // disk now, so that it already exists when the dialog returns its name.
                if (name.startsWith(QLatin1Char('*'))) {
                    name.remove(0, 1);
                    QFile existing(folder.filePath(name));
                    QVERIFY(existing.open(QIODevice::WriteOnly));
                    existing.write("Lexomand#\r\n");
                }
                dialogs.choose(folder.filePath(name));
            }
        }
        CommonDialog dialog;
        // A name that no script chooses, so a cancelled save can be seen to leave FileName
        // untouched.
        dialog.FileName = "Vorher.txt";
        QCOMPARE(dialog.ShowSave(), !saved.isEmpty());
        QCOMPARE(dialog.FileName, saved.isEmpty() ? QStringLiteral("Vorher.txt") : folder.filePath(saved));
        QCOMPARE(boxes.calls().size(), asked);
        for (const MsgBoxCall& box : boxes.calls()) {
            QVERIFY(
                box.text.contains(QStringLiteral("This file already exists. Do you want to replace it?")));
            QCOMPARE(box.title, QStringLiteral("Replace File"));
            QCOMPARE(box.buttons, MsgButtons::YesNo);
        }
        QCOMPARE(dialogs.pendingAnswers(), 0);
        QCOMPARE(boxes.pendingAnswers(), 0);
    }

    // No box answer is queued here: the question about replacing belongs to saving, and opening
    // the same kind of file must not raise it.
    void openingAnExistingFileAsksNothing()
    {
        TempSettings settings;
        QTemporaryDir folder;
        ScriptedFileDialogs dialogs;
        ScriptedMessageBoxes boxes;
        QFile existing(folder.filePath("Tiere.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        dialogs.choose(existing.fileName());
        CommonDialog dialog;
        QVERIFY(dialog.ShowOpen());
        QVERIFY(boxes.calls().isEmpty());
    }

    // Where a dialog opens: never the process's working folder.
    void startFolder_data()
    {
        QTest::addColumn<QString>("fileName"); // "LIST/" stands for the folder of a list
        QTest::addColumn<QString>("lastList"); // the last list opened, as stored; "GONE/" a removed folder
        QTest::addColumn<QString>("initDir");
        QTest::addColumn<QString>("expected"); // LIST, LAST, INIT, EXAMPLES or HOME
        // The rows fix an order of preference: the folder in FileName, the folder of the last
        // list, InitDir, the program's examples, then home. Here the first three are all set and
        // the file name's own folder wins.
        QTest::newRow("name_with_folder") << "LIST/Tiere.txt"
                                          << "LAST/Farben.txt"
                                          << "INIT"
                                          << "LIST";
        QTest::newRow("last_list_before_init_dir") << ""
                                                   << "LAST/Farben.txt"
                                                   << "INIT"
                                                   << "LAST";
        // A name without a folder says nothing about the place, so the last list's folder is used.
        QTest::newRow("bare_name_last_list") << "Auswahl.txt"
                                             << "LAST/Farben.txt"
                                             << ""
                                             << "LAST";
        QTest::newRow("no_list_yet") << ""
                                     << ""
                                     << "INIT"
                                     << "INIT";
        // A remembered folder that no longer exists is passed over and the next source is tried.
        QTest::newRow("last_folder_gone") << ""
                                          << "GONE/Farben.txt"
                                          << "INIT"
                                          << "INIT";
        // The program folder holds example lists (EXAMPLES); the home folder when it has none.
        QTest::newRow("init_dir_before_examples") << ""
                                                  << ""
                                                  << "INIT"
                                                  << "INIT";
        QTest::newRow("examples_of_the_program") << ""
                                                 << ""
                                                 << ""
                                                 << "EXAMPLES";
        QTest::newRow("last_folder_gone_examples") << ""
                                                   << "GONE/Farben.txt"
                                                   << ""
                                                   << "EXAMPLES";
        QTest::newRow("nothing_known") << ""
                                       << ""
                                       << ""
                                       << "HOME";
    }

    void startFolder()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, lastList);
        QFETCH(QString, initDir);
        QFETCH(QString, expected);
        TempSettings settings;
        // Four separate folders, so the result shows which source was used.
        QTemporaryDir list, last, init, program;
        const QString examples = QDir(program.path()).filePath("examples");
        // The examples folder is created only where a row needs it. "init_dir_before_examples"
        // expects INIT, yet the folder must exist there too, or the row would not prove that
        // InitDir goes first. For "nothing_known" it is absent, which leaves home.
        if (expected == "EXAMPLES" || QString(QTest::currentDataTag()).endsWith("before_examples"))
            QVERIFY(QDir().mkpath(examples));
        const QString programBefore = programFolder();
        setProgramFolder(program.path());
        // The program folder outlives this test, so the guard puts it back even when a failing
        // QCOMPARE returns early.
        const auto restore = qScopeGuard([&] { setProgramFolder(programBefore); });
        const QString gone = QDir(last.path()).filePath("weg");
        // Turns the placeholders into real paths: "LAST/Farben.txt" becomes the path of the last
        // folder followed by "/Farben.txt". The text is taken by value because replace() changes
        // it in place.
        auto place = [&](QString text) {
            return text.replace("LIST", list.path())
                .replace("LAST", last.path())
                .replace("INIT", init.path())
                .replace("GONE", gone)
                .replace("EXAMPLES", examples);
        };
        // With no last list nothing is stored, so those rows run without a remembered folder.
        if (!lastList.isEmpty())
            settingsStore::saveLastListFolder(place(lastList));
        CommonDialog dialog;
        dialog.FileName = place(fileName);
        dialog.InitDir = place(initDir);
        const QString folder = expected == "HOME" ? QDir::homePath() : place(expected);
        // QDir resolves an empty path to the working folder, so an empty answer from startFolder()
        // would fail here as well.
        QCOMPARE(QDir(dialog.startFolder()).absolutePath(), QDir(folder).absolutePath());
    }

    // A real save dialog: how it is set up, and the default extension added to a bare name.
    void realSaveDialog()
    {
        TempSettings settings; // the dialog keeps its history in the user's settings
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CommonDialog dialog;
        LanguageFixture texts("English");
        dialog.DialogTitle = "Save Selected Words to File";
        dialog.Filter = "Lexomand Word Lists (*.txt)|*.txt";
        dialog.DefaultExt = ".txt";
        dialog.InitDir = folder.path();

        QString title;
        QStringList nameFilters;
        QString suffix;
        QString directory;
        bool saves = false;
        // Starts as the opposite of what is expected, like saves above, so the checks fail if the
        // callback never runs.
        bool confirmsOverwrite = true;
        // The values are copied out while the dialog is open. A failing QVERIFY in here leaves
        // only the lambda, not the test function.
        ModalHelper::onNextModal([&](QWidget* modal) {
            auto* fileDialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(fileDialog);
            title = fileDialog->windowTitle();
            nameFilters = fileDialog->nameFilters();
            suffix = fileDialog->defaultSuffix();
            directory = fileDialog->directory().absolutePath();
            saves = fileDialog->acceptMode() == QFileDialog::AcceptSave;
            // ShowSave asks about replacing a file by itself, so Qt's own question has to be off
            // or the user would be asked twice.
            confirmsOverwrite = !fileDialog->testOption(QFileDialog::DontConfirmOverwrite);
            // The name has no extension; with the default suffix "txt" the accepted file becomes
            // Auswahl.txt.
            fileDialog->selectFile("Auswahl");
            static_cast<QDialog*>(fileDialog)->accept(); // QFileDialog::accept is protected
        });
        QVERIFY(dialog.ShowSave());
        QCOMPARE(title, "Save Selected Words to File");
        QCOMPARE(nameFilters, QStringList{"Lexomand Word Lists (*.txt)"});
        // DefaultExt was given as ".txt", but the suffix is expected without its dot.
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
        // InitDir and the file name point to different folders, so the directory seen in the
        // dialog tells which of them was used.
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
        // Cancelling is enough here: the test is about what showing and closing a dialog leaves on
        // disk.
        ModalHelper::onNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        QVERIFY(!dialog.ShowOpen());
        // Hidden entries are listed too, so a dot file or a subfolder would also make the
        // comparison fail.
        QCOMPARE(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
};

LEXOMAND_TEST(CommonDialogTest)
#include "tst_commondialog.moc"
