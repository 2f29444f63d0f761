#include "drill/progressmodule.h"

#include <QCoreApplication>

#include <utility>

#include "drill/progressbackend.h"
#include "services/moduleloader.h"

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
} // namespace

namespace progressModule {
ProgressBackend* backend()
{
    Module& loaded = module();
    if (std::exchange(loaded.tried, true))
        return loaded.backend;
    loaded.backend = moduleLoader::load<ProgressBackend>(QStringLiteral(LEXOMAND_PROGRESS_MODULE_NAME),
                                                         QStringLiteral(LEXOMAND_PROGRESS_MODULE_FROM_BIN),
                                                         loaded.problem);
    return loaded.backend;
}

QString problem()
{
    return module().problem;
}
} // namespace progressModule
