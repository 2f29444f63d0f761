#include "core/commandlineoptions.h"
#include "testregistry.h"

#include <QTest>

using namespace commandLineOptions;

class CommandLineOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printed"); // empty: the program runs

        const QString version = QStringLiteral("lexomand 4.1.2\n");
        const QString help = QStringLiteral("Usage: lexomand [options] [list.txt]");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("list") << QStringList{"Tiere.txt"} << QString();
        QTest::newRow("list_with_blanks_unquoted") << QStringList{"meine", "Liste.txt"} << QString();
        QTest::newRow("version") << QStringList{"--version"} << version;
        QTest::newRow("version_short") << QStringList{"-v"} << version;
        QTest::newRow("help") << QStringList{"--help"} << help;
        QTest::newRow("help_short") << QStringList{"-h"} << help;
        QTest::newRow("help_with_a_list_runs") << QStringList{"--help", "Tiere.txt"} << QString();
        QTest::newRow("unknown_option_runs") << QStringList{"--verbose"} << QString();
        QTest::newRow("qt_option_runs") << QStringList{"-platform", "offscreen", "--version"} << QString();
        QTest::newRow("list_named_like_an_option") << QStringList{"-x.txt"} << QString();
        QTest::newRow("after_double_dash") << QStringList{"--", "--version"} << QString();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, printed);
        const Request request = commandLineOptions::parse(
            QStringList{QStringLiteral("/usr/bin/lexomand")} + arguments, QStringLiteral("4.1.2"));
        QCOMPARE(request.action, printed.isEmpty() ? Action::Run : Action::Print);
        QVERIFY2(request.output.startsWith(printed), qPrintable(request.output));
        if (printed.isEmpty())
            QVERIFY(request.output.isEmpty());
    }
};

LEXOMAND_TEST(CommandLineOptionsTest)
#include "tst_commandlineoptions.moc"
