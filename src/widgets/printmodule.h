#pragma once

#include <QString>

#include "widgets/listprinting.h"

class PrintBackend;
class QPrinter;
class QWidget;

// The print module (printbackend.h), loaded once when a list is first printed and kept for the whole run,
// and the window's side of Print and Print Preview.
namespace printModule {
// None when it cannot be loaded; problem() says why.
PrintBackend* backend();
QString problem();

// The printout on a printer that has been set up (Failed without the module).
listPrinting::Outcome print(const listPrinting::Printout& printout, QPrinter& printer, QWidget* owner);
// The print dialog, then printOn with the printer chosen; Print Preview, whose pages printOn paints. A
// module that cannot be loaded, and a printout that failed, are told to the learner.
void printWithDialog(QWidget* owner, const QString& documentName, const listPrinting::PrintOn& printOn);
void preview(QWidget* owner, const QString& documentName, const listPrinting::PrintOn& printOn);
} // namespace printModule
