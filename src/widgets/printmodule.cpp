/*
 * Forwards the window's print requests to a backend fetched through one shared loader. The dialog
 * and the preview go through backendOrTell, which reports a missing backend, and through telling,
 * which reports a failed printout. The plain print shows no message: its caller learns of either
 * failure from the outcome alone.
 */
#include "widgets/printmodule.h"

#include "services/moduleloader.h"
#include "services/msgbox.h"
#include "services/uitext.h"
#include "widgets/printbackend.h"

using uiText::translate;

namespace {
moduleLoader::Once<PrintBackend>& module()
{
    // Built at the first call and kept until the program ends, so backend() and problem() speak of
    // the same loading attempt.
    static moduleLoader::Once<PrintBackend> loaded(QStringLiteral(LEXOMAND_PRINT_MODULE_NAME),
                                                   QStringLiteral(LEXOMAND_PRINT_MODULE_FROM_BIN));
    return loaded;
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
    // printOn is copied into the wrapper, but owner is a bare pointer and must still exist when
    // the backend runs it.
    return [owner, printOn](QPrinter& printer) {
        const listPrinting::Outcome outcome = printOn(printer);
        // Other outcomes raise no message; the outcome itself goes back to the backend unchanged.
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
    return module().backend();
}

QString problem()
{
    return module().problem();
}

listPrinting::Outcome print(const listPrinting::Printout& printout, QPrinter& printer, QWidget* owner)
{
    PrintBackend* loaded = backend();
    // The module gets the program's own lookup function, which it installs before it prints.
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
