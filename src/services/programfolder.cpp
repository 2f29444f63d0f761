/*
 * Finds the program's data folder: a non-empty one given to setProgramFolder wins on every call,
 * otherwise the executable's location decides and that answer is kept for the run.
 */
#include "services/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolderFor(const QString& executableFolder)
{
    const QDir folder(executableFolder);
    if (!folder.entryList({QStringLiteral("lang-*.lng")}, QDir::Files).isEmpty())
        return folder.absolutePath();
    // cleanPath resolves the "..": /usr/bin gives /usr/share/lexomand.
    return QDir::cleanPath(folder.absolutePath() + QStringLiteral("/../share/lexomand"));
}

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // Decided once: a language file dropped beside the binary later must not move the folder mid-run.
    static QString folder;
    // Before the application object exists nothing is kept, so an early call gets an empty folder
    // and a later one can still decide.
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = programFolderFor(QCoreApplication::applicationDirPath());
    return folder;
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString programFilePath(const QString& fileName)
{
    return programFolder() + QLatin1Char('/') + fileName;
}

QString commandLineText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}
