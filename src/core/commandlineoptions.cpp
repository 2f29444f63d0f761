#include "core/commandlineoptions.h"

#include <QCommandLineParser>

namespace commandLineOptions {
namespace {
QString helpText()
{
    return QStringLiteral(
        "Usage: lexomand [options] [list.txt]\n"
        "Lexomand, a vocabulary trainer: drills German words and their English translations.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Shows this help and exits.\n"
        "  -v, --version  Shows the version and exits.\n"
        "\n"
        "Arguments:\n"
        "  list.txt       A word list to open; a test starts at once with the stored test options.\n"
        "                 Without it the program opens with its splash window.\n");
}
} // namespace

Request parse(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // Anything the parser does not know (Qt's own -platform and such, a list whose name begins with "-")
    // is the ordinary command line, as it was before these options existed.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return {};
    if (parser.isSet(help))
        return {Action::Print, helpText()};
    if (parser.isSet(showVersion))
        return {Action::Print, QStringLiteral("lexomand ") + version + QLatin1Char('\n')};
    return {};
}
} // namespace commandLineOptions
