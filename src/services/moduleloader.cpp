/*
 * Tries each candidate path in turn and returns the first plugin root that the caller's test
 * accepts.
 */
#include "services/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace moduleLoader {
QObject* load(const QString& fileName, const QString& fromBin, const std::function<bool(QObject*)>& fits,
              QString& problem)
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QStringList places{
        QDir(exeFolder).filePath(fileName),
        QDir::cleanPath(exeFolder + QLatin1Char('/') + fromBin + QLatin1Char('/') + fileName)};
    for (const QString& place : places) {
        if (!QFileInfo::exists(place))
            continue;
        // Never unloaded (see above); the loader belongs to the application.
        auto* loader = new QPluginLoader(place, QCoreApplication::instance());
        // Loads the library if needed; null means it failed, and errorString then holds the
        // reason.
        QObject* root = loader->instance();
        if (root && fits(root))
            return root;
        // A later place overwrites an earlier reason, so the caller reads the last failure.
        problem = root ? QStringLiteral("%1 is no module of this kind").arg(place) : loader->errorString();
    }
    // With problem passed in empty, it is still empty here only if neither place had the file.
    if (problem.isEmpty())
        problem = QStringLiteral("%1 not found").arg(places.join(QStringLiteral(", ")));
    return nullptr;
}
} // namespace moduleLoader
