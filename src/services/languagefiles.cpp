/*
 * Builds language file names and takes them apart by position, and lists a folder's files. Name
 * tests accept the ending in either case but the beginning only in lower case, so fileNameIn first
 * tries the exact name and then searches the listing.
 */
#include "services/languagefiles.h"

#include <QDir>
#include <QFileInfo>

QString languageFiles::fileNameOf(const QString& languageName)
{
    return QStringLiteral("lang-") + languageName + QStringLiteral(".lng");
}

QString languageFiles::fileNameIn(const QString& folder, const QString& languageName)
{
    const QString usual = fileNameOf(languageName);
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(usual)).isFile())
        return usual;
    // The listing is sorted, so of several spellings the first in name order wins.
    for (const QString& fileName : languageFileNames(folder))
        if (isLanguageFileName(fileName) && languageNameOf(fileName) == languageName)
            return fileName;
    return usual;
}

QString languageFiles::languageNameOf(const QString& fileName)
{
    // Nine is five characters for "lang-" plus four for ".lng": "lang-Nederlands.lng" has 19, so
    // ten are taken from position 5.
    return fileName.size() > 9 ? fileName.mid(5, fileName.size() - 9) : QString();
}

QStringList languageFiles::languageFileNames(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden,
                                  QDir::Name | QDir::IgnoreCase);
}

bool languageFiles::isLanguageFileName(const QString& fileName)
{
    return fileName.size() > 9 && fileName.startsWith(QLatin1String("lang-"), Qt::CaseSensitive) &&
           fileName.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive) && !fileName.contains(u'/') &&
           !fileName.contains(u'\\') && !fileName.contains(QChar(0));
}

QStringList languageFiles::installedLanguages(const QStringList& fileNames)
{
    QStringList names;
    for (const QString& fileName : fileNames)
        if (fileName.startsWith(QLatin1String("lang-"), Qt::CaseSensitive))
            names.append(languageNameOf(fileName));
    return names;
}
