#pragma once

#include <QString>
#include <QStringList>

// The folder of the language files and sounds: the executable's folder when it holds a lang-*.lng
// file, else <exe>/../share/lexomand (the installed layout). Tests set it.
QString programFolder();
void setProgramFolder(const QString& folder);
// A file in the program folder: folder + "/" + name.
QString programFilePath(const QString& fileName);
// The rule above for an executable in the given folder.
QString programFolderFor(const QString& executableFolder);

// The whole command line after the program's name, the arguments joined by single spaces.
QString commandLineText(const QStringList& arguments);
