#include "widgets/printmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <utility>

#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/printbackend.h"

using uiText::translate;

namespace {
struct Module
{
    bool tried = false;
    PrintBackend* backend = nullptr; // owned by the plugin loader, which keeps the module for the run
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
    const QString fileName = QStringLiteral(LEXOMAND_PRINT_MODULE_NAME);
    return {QDir(exeFolder).filePath(fileName),
            QDir::cleanPath(exeFolder + QLatin1Char('/') + QStringLiteral(LEXOMAND_PRINT_MODULE_FROM_BIN) +
                            QLatin1Char('/') + fileName)};
}

// The backend, or none after telling the learner why printing is not possible.
PrintBackend* backendOrTell(QWidget* owner)
{
    PrintBackend* backend = printModule::backend();
    if (!backend)
        msgBox(owner, translate(QStringLiteral("print_unavailable")).arg(printModule::problem()), {},
               MsgButtons::Ok, MsgIcon::Warning);
    return backend;
}

// printOn, and the learner told when the printout failed.
listPrinting::PrintOn telling(QWidget* owner, const listPrinting::PrintOn& printOn)
{
    return [owner, printOn](QPrinter& printer) {
        const listPrinting::Outcome outcome = printOn(printer);
        if (outcome == listPrinting::Outcome::Failed)
            msgBox(owner, translate(QStringLiteral("print_failed")), translate(QStringLiteral("Error")),
                   MsgButtons::Ok, MsgIcon::Error);
        return outcome;
    };
}
} // namespace

namespace printModule {
PrintBackend* backend()
{
    Module& loaded = module();
    if (std::exchange(loaded.tried, true))
        return loaded.backend;
    for (const QString& candidate : candidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        auto* loader = new QPluginLoader(candidate, QCoreApplication::instance());
        loaded.backend = qobject_cast<PrintBackend*>(loader->instance());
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

listPrinting::Outcome print(const listPrinting::Printout& printout, QPrinter& printer, QWidget* owner)
{
    PrintBackend* loaded = backend();
    return loaded ? loaded->print(printout, printer, owner, &uiText::translate)
                  : listPrinting::Outcome::Failed;
}

void printWithDialog(QWidget* owner, const QString& documentName, const listPrinting::PrintOn& printOn)
{
    if (PrintBackend* loaded = backendOrTell(owner))
        loaded->printWithDialog(owner, documentName, telling(owner, printOn));
}

void preview(QWidget* owner, const QString& documentName, const listPrinting::PrintOn& printOn)
{
    if (PrintBackend* loaded = backendOrTell(owner))
        loaded->preview(owner, documentName, telling(owner, printOn));
}
} // namespace printModule
