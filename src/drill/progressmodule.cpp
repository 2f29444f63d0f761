#include "drill/progressmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <utility>

#include "drill/progressbackend.h"

namespace {
struct Module
{
    bool tried = false;
    ProgressBackend* backend = nullptr; // owned by the plugin loader, which keeps the module for the run
    QString problem;
};

Module& module()
{
    static Module loaded;
    return loaded;
}

// Beside the executable (a build, or a program folder copied as a whole), else where `cmake --install` puts
// it, relative to the installed executable.
QStringList candidates()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString fileName = QStringLiteral(LEXOMAND_PROGRESS_MODULE_NAME);
    return {QDir(exeFolder).filePath(fileName),
            QDir::cleanPath(exeFolder + QLatin1Char('/') + QStringLiteral(LEXOMAND_PROGRESS_MODULE_FROM_BIN) +
                            QLatin1Char('/') + fileName)};
}
} // namespace

namespace progressModule {
ProgressBackend* backend()
{
    Module& loaded = module();
    if (std::exchange(loaded.tried, true))
        return loaded.backend;
    for (const QString& candidate : candidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        auto* loader = new QPluginLoader(candidate, QCoreApplication::instance());
        loaded.backend = qobject_cast<ProgressBackend*>(loader->instance());
        if (loaded.backend)
            return loaded.backend;
        loaded.problem = loader->errorString();
    }
    if (loaded.problem.isEmpty())
        loaded.problem = QStringLiteral("%1 not found").arg(candidates().join(QStringLiteral(", ")));
    return nullptr;
}

QString problem()
{
    return module().problem;
}
} // namespace progressModule
