#pragma once

#include <QString>
#include <QStringList>

// Interface-language files are "lang-" + language name + ".lng" in the program folder.
namespace languageFiles {
QString fileNameOf(const QString& languageName);
// The name of the language's file as the folder holds it, so that the file chosen is the file opened: the
// usual name when it is there, else a "lang-" file of that language whose ".lng" is written in another case
// (the chooser lists "lang-Nederlands.LNG" as "Nederlands"); the usual name when the folder holds neither.
QString fileNameIn(const QString& folder, const QString& languageName);
// The file name without its first five and last four characters, taken by position.
QString languageNameOf(const QString& fileName);
// The "*.lng" files of the folder, hidden ones included, sorted by name.
QStringList languageFileNames(const QString& folder);
// The language names of those files whose names begin with "lang-" (case-sensitive), in that order.
QStringList installedLanguages(const QStringList& fileNames);
// Whether a stored choice names a language file of the program folder: "lang-" + a name + ".lng", with no
// folder part, so that the stored value can never lead to a file elsewhere.
bool isLanguageFileName(const QString& fileName);
} // namespace languageFiles
