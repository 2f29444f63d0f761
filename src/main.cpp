#include <QApplication>

#include <cstdio>

#include "core/commandlineoptions.h"
#include "shell/startup.h"
#include "widgets/accesskeys.h"

namespace {
QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char** argv)
{
    // --help, --version and a mistyped option are answered on the terminal before anything needs a display.
    const commandLineOptions::Request request =
        commandLineOptions::parse(rawArguments(argc, argv), QStringLiteral("%1.%2.%3")
                                                                .arg(LEXOMAND_VERSION_MAJOR)
                                                                .arg(LEXOMAND_VERSION_MINOR)
                                                                .arg(LEXOMAND_VERSION_PATCH));
    if (request.action == commandLineOptions::Action::Print) {
        std::fputs(request.output.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (request.action == commandLineOptions::Action::Refuse) {
        std::fputs(request.output.toLocal8Bit().constData(), stderr);
        return commandLineOptions::usageErrorStatus;
    }
    QApplication app(argc, argv);
    // The language files' texts carry no access keys: each window and menu takes its own when shown.
    accessKeys::assignEverywhere();
    // The desktop file's name, so that a Wayland session shows the program's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexomand.Lexomand"));
    // The program ends when its main window closes, not when the splash does.
    QApplication::setQuitOnLastWindowClosed(false);
    Startup startup;
    if (!startup.run(request.list))
        return 1;
    return QApplication::exec();
}
