/*
 * Holds one module loader, made when backend() or problem() is first called, so that both calls
 * answer from the same object for the rest of the run.
 */
#include "drill/progressmodule.h"

#include "drill/progressbackend.h"
#include "services/moduleloader.h"

namespace {
moduleLoader::Once<ProgressBackend>& module()
{
    static moduleLoader::Once<ProgressBackend> loaded(QStringLiteral(LEXOMAND_PROGRESS_MODULE_NAME),
                                                      QStringLiteral(LEXOMAND_PROGRESS_MODULE_FROM_BIN));
    return loaded;
}
} // namespace

namespace progressModule {
ProgressBackend* backend()
{
    return module().backend();
}

QString problem()
{
    return module().problem();
}
} // namespace progressModule
