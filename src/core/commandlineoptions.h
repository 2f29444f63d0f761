#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for before any window opens: --help and --version are answered on the
// terminal; every other command line is the program's as it always was (a list to open, or nothing).
namespace commandLineOptions {
enum class Action { Run, Print };

struct Request
{
    Action action = Action::Run;
    QString output; // what Print writes to standard output
};

// arguments: the whole argument vector, the program's name first. A command line that names an option
// other than these two, or anything besides one of them, is left to run as before.
Request parse(const QStringList& arguments, const QString& version);
} // namespace commandLineOptions
