/*
 * Turns the argument vector into one Request: run with a list path, print a text, or refuse with a
 * complaint. Arguments that must count as list paths are first swapped for numbered placeholders,
 * then QCommandLineParser reads the result, and the placeholders left among the positional
 * arguments are swapped back. Qt's own options are registered only so that the parser accepts them
 * and consumes their values; nothing here reads them. Nothing is written and the program is not
 * ended here: the caller gets the text and the action.
 */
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

// The options QGuiApplication and QApplication take for themselves, so that "lexomand -style fusion" or a
// session manager's "-session id" still start the program. Qt removes them from the arguments it keeps.
const char* const qtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "display",
                                          "name",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger",
                                          "visual",
                                          "im",
                                          "inputstyle"};
// These take no value. Listed among the options above, one of them would swallow the argument
// after it, such as the list's path.
const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "ncols", "cmap"};

bool isListPath(const QString& argument)
{
    return argument.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// What is wrong with the command line, naming the option as it was typed ("--bogus", "-x=1").
QString complaint(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    // Parsing can also fail with every name known, for instance when an option lacks its value;
    // the parser's own message serves then.
    if (unknown.isEmpty())
        return parser.errorText();
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // The parser reports names without dashes or value, so "--bogus=1" is cut down to "bogus"
        // for the comparison, while the message keeps "--bogus".
        QString name = argument.section(QLatin1Char('='), 0, 0);
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (name == unknown.constFirst())
            return QStringLiteral("unknown option '%1'").arg(argument.section(QLatin1Char('='), 0, 0));
    }
    return QStringLiteral("unknown option '%1'").arg(unknown.constFirst());
}
} // namespace

Request parse(const QStringList& arguments, const QString& version)
{
    // A list whose name begins with "-" is no option, nor is anything after "--": the parser sees a
    // placeholder in its place, which it takes for a positional argument.
    QStringList parsed = arguments.mid(0, 1);
    QStringList lists;
    // The number is the path's index in lists: the first becomes \x01 followed by 0. Having no
    // leading dash, it cannot be read as an option.
    auto placeholder = [](qsizetype index) { return QStringLiteral("\x01%1").arg(index); };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            for (const QString& rest : arguments.mid(i + 1)) {
                parsed << placeholder(lists.size());
                lists << rest;
            }
            // The "--" itself is not passed on, since the placeholders already keep the rest from
            // being read as options.
            break;
        }
        if (argument.startsWith(QLatin1Char('-')) && isListPath(argument)) {
            parsed << placeholder(lists.size());
            lists << argument;
        } else {
            parsed << argument;
        }
    }

    QCommandLineParser parser;
    // Makes "-style" one long option instead of the bundled short options s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // The non-empty value name is what makes an option take a value: in "-style fusion", "fusion"
    // is consumed and does not end up in the list's path.
    for (const char* name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : qtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    // Unlike process(), parse() reports failure by its return value and leaves the program
    // running.
    if (!parser.parse(parsed))
        return {Action::Refuse,
                QStringLiteral("lexomand: ") + complaint(parser, parsed) + QStringLiteral("\n\n") +
                    helpText(),
                QString()};
    if (parser.isSet(help))
        return {Action::Print, helpText(), QString()};
    if (parser.isSet(showVersion))
        return {Action::Print, QStringLiteral("lexomand ") + version + QLatin1Char('\n'), QString()};
    QStringList positional = parser.positionalArguments();
    for (QString& argument : positional) {
        // Restores each path at its place among the other positional arguments.
        if (argument.startsWith(u'\x01'))
            argument = lists.at(argument.mid(1).toLongLong());
    }
    // A path with single spaces typed without quotes arrives in pieces: "my" and "list.txt" become
    // "my list.txt" again. With no positional argument the list is empty.
    return {Action::Run, QString(), positional.join(QLatin1Char(' '))};
}
} // namespace commandLineOptions
