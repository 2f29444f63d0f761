#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for before any window opens: --help and --version are answered on the
// terminal, an option the program does not know is refused there, and anything else is a list to open (or
// nothing).
namespace commandLineOptions {
enum class Action { Run, Print, Refuse };

struct Request
{
    Action action = Action::Run;
    QString output; // Print: what goes to standard output; Refuse: the complaint and the usage, for stderr
    QString list;   // Run: the arguments that are not options, joined by single spaces (a list's path)
};

// The exit status of a refused command line, as Linux programs give for a usage error.
constexpr int usageErrorStatus = 2;

// arguments: the whole argument vector, the program's name first. Qt's own options (-platform, -style,
// -session, ...) are passed over with their values. --help wins over anything else on the line but an
// unknown option; --version over a list. An argument ending in ".txt" is a list even when it begins with
// "-", and everything after "--" is a list's path.
Request parse(const QStringList& arguments, const QString& version);
} // namespace commandLineOptions
