/*
 * Checks how the program's arguments become one request: an action, the text to print and the list
 * to open. A table of argument lists is run row by row through the parser, and the three parts of
 * the result are compared. Together the rows fix a precedence: a refusal comes before help, help
 * before the version, and the version before opening a list.
 */
#include "core/commandlineoptions.h"
#include "testmain.h"

#include <QTest>

using namespace commandLineOptions;

class CommandLineOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("output"); // how the printed text begins
        QTest::addColumn<QString>("list");   // the list to open when the program runs

        const QString version = QStringLiteral("lexomand 4.1.2\n");
        const QString help = QStringLiteral("Usage: lexomand [options] [list.txt]");
        QTest::newRow("nothing") << QStringList{} << Action::Run << QString() << QString();
        QTest::newRow("list") << QStringList{"Tiere.txt"} << Action::Run << QString() << "Tiere.txt";
        // Words left over after the options are joined with one blank, so a file name with a blank
        // works without quotes.
        QTest::newRow("list_with_blanks_unquoted")
            << QStringList{"meine", "Liste.txt"} << Action::Run << QString() << "meine Liste.txt";
        QTest::newRow("version") << QStringList{"--version"} << Action::Print << version << QString();
        QTest::newRow("version_short") << QStringList{"-v"} << Action::Print << version << QString();
        QTest::newRow("help") << QStringList{"--help"} << Action::Print << help << QString();
        QTest::newRow("help_short") << QStringList{"-h"} << Action::Print << help << QString();
        // Help wins over a list and over --version, as with most Linux programs.
        QTest::newRow("help_with_a_list")
            << QStringList{"--help", "Tiere.txt"} << Action::Print << help << QString();
        QTest::newRow("list_then_help")
            << QStringList{"Tiere.txt", "-h"} << Action::Print << help << QString();
        QTest::newRow("help_and_version")
            << QStringList{"--version", "--help"} << Action::Print << help << QString();
        QTest::newRow("version_with_a_list")
            << QStringList{"--version", "Tiere.txt"} << Action::Print << version << QString();
        QTest::newRow("unknown_long_option")
            << QStringList{"--bogus"} << Action::Refuse << "lexomand: unknown option '--bogus'\n"
            << QString();
        QTest::newRow("unknown_short_option")
            << QStringList{"-q", "Tiere.txt"} << Action::Refuse << "lexomand: unknown option '-q'\n"
            << QString();
        // The refusal names only the part before the equals sign.
        QTest::newRow("unknown_option_with_value")
            << QStringList{"--level=3"} << Action::Refuse << "lexomand: unknown option '--level'\n"
            << QString();
        QTest::newRow("unknown_option_beats_help")
            << QStringList{"--help", "--bogus"} << Action::Refuse << "lexomand: unknown option '--bogus'\n"
            << QString();
        QTest::newRow("value_given_to_help") << QStringList{"--help=yes"} << Action::Refuse
                                             << "lexomand: Unexpected value after '--help'." << QString();
        // The option takes "offscreen" as its value. Were it not consumed, the list would come out
        // as "offscreen Tiere.txt".
        QTest::newRow("qt_option_with_value")
            << QStringList{"-platform", "offscreen", "Tiere.txt"} << Action::Run << QString() << "Tiere.txt";
        QTest::newRow("qt_option_then_version")
            << QStringList{"-style", "fusion", "--version"} << Action::Print << version << QString();
        QTest::newRow("qt_option_without_its_value")
            << QStringList{"-style"} << Action::Refuse << "lexomand: Missing value after '-style'."
            << QString();
        // "1a2b" belongs to -session while -reverse stands alone, so nothing is left over to be a
        // list.
        QTest::newRow("session_restore")
            << QStringList{"-session", "1a2b", "-reverse"} << Action::Run << QString() << QString();
        // A leading dash alone does not make an option: this is a list, while "-q" above is
        // refused.
        QTest::newRow("list_named_like_an_option")
            << QStringList{"-x.txt"} << Action::Run << QString() << "-x.txt";
        // Behind the double dash nothing is read as an option, so even "--version" becomes part of
        // the list's name.
        QTest::newRow("after_double_dash")
            << QStringList{"--", "--version", "-h.txt"} << Action::Run << QString() << "--version -h.txt";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, output);
        QFETCH(QString, list);
        // The namespace is needed, since inside this class a bare parse means the slot. The rows
        // leave out the program's own path, so it is put in front here.
        const Request request = commandLineOptions::parse(
            QStringList{QStringLiteral("/usr/bin/lexomand")} + arguments, QStringLiteral("4.1.2"));
        QCOMPARE(request.action, action);
        QVERIFY2(request.output.startsWith(output), qPrintable(request.output));
        // Every text starts with an empty string, so the check above proves nothing for rows that
        // expect no output. This one makes them fail if something is printed.
        QCOMPARE(request.output.isEmpty(), output.isEmpty());
        QCOMPARE(request.list, list);
        // A refusal shows how the program is called.
        if (action == Action::Refuse)
            QVERIFY2(request.output.contains(QStringLiteral("Usage: lexomand")), qPrintable(request.output));
    }
};

LEXOMAND_TEST(CommandLineOptionsTest)
#include "tst_commandlineoptions.moc"
