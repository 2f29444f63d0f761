#pragma once

#include <QString>
#include <QStringList>

// Interface-language files are "lang-" + language name + ".lng" in the program folder.
namespace languageFiles {
QString fileNameOf(const QString& languageName);
// The file name without its first five and last four characters, taken by position.
QString languageNameOf(const QString& fileName);
// The "*.lng" files of the folder, hidden ones included, sorted by name.
QStringList languageFileNames(const QString& folder);
// The language names of those files whose names begin with "lang-" (case-sensitive), in that order.
QStringList installedLanguages(const QStringList& fileNames);
} // namespace languageFiles
