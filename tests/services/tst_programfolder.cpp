/*
 * Checks how the program finds its data folder from the folder of the executable, how a folder set
 * by hand takes precedence, and how the command line arguments become one text.
 */
#include "services/programfolder.h"

#include "testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ProgramFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void folderOfExecutable()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir(root.path()).mkpath("built");
        QDir(root.path()).mkpath("usr/bin");
        QFile language(root.filePath("built/lang-English.lng"));
        QVERIFY(language.open(QIODevice::WriteOnly));
        language.close();
        // A file that only looks like a language file does not count.
        QFile other(root.filePath("usr/bin/lang-English.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // A folder that holds a .lng file is itself the program folder. Otherwise "usr/bin" leads
        // to "usr/share/lexomand" beside it, which is not created here, so the answer does not
        // depend on its existence.
        QCOMPARE(programFolderFor(root.filePath("built")), QDir(root.filePath("built")).absolutePath());
        QCOMPARE(programFolderFor(root.filePath("usr/bin")),
                 QDir(root.filePath("usr/share/lexomand")).absolutePath());
    }

    void setFolderWins()
    {
        setProgramFolder("/opt/lexomand-test");
        QCOMPARE(programFolder(), "/opt/lexomand-test");
        QCOMPARE(programFilePath("click.wav"), "/opt/lexomand-test/click.wav");
        // A null string takes the set folder away again, and the search from the executable's
        // folder applies once more.
        setProgramFolder(QString());
        QCOMPARE(programFolder(), programFolderFor(QCoreApplication::applicationDirPath()));
    }

    void commandLineText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("program_only") << QStringList{"lexomand"} << "";
        QTest::newRow("one_list") << QStringList{"lexomand", "/home/anna/Tiere.txt"}
                                  << "/home/anna/Tiere.txt";
        // Arguments after the program name are joined with one space, which restores an unquoted
        // path.
        QTest::newRow("split_path") << QStringList{"lexomand", "/home/anna/my", "list.txt"}
                                    << "/home/anna/my list.txt";
        // Two spaces within one argument are kept.
        QTest::newRow("quoted_path") << QStringList{"lexomand", "/tmp/a  b.TXT"} << "/tmp/a  b.TXT";
    }

    void commandLineText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        // The "::" is needed because this slot has the same name and would hide the function.
        QCOMPARE(::commandLineText(arguments), text);
    }
};

LEXOMAND_TEST(ProgramFolderTest)
#include "tst_programfolder.moc"
