#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

#include "widgets/listprinting.h"

class QPrinter;
class QWidget;

// What the print module does. The module holds the page layout and Qt Print Support (with the print
// dialogs and the CUPS plugin under it); the program loads it when a list is first printed, so that a
// start does not load them.
class PrintBackend
{
public:
    virtual ~PrintBackend() = default;
    // The interface texts, as the program looks them up.
    using Translate = QString (*)(const QString& key);
    // What the window prints on a printer that has been set up.
    using PrintOn = std::function<listPrinting::Outcome(QPrinter&)>;

    // listPrinting::print, with the texts of its progress window from translate.
    virtual listPrinting::Outcome print(const listPrinting::Printout& printout, QPrinter& printer,
                                        QWidget* owner, Translate translate) = 0;
    // The print dialog under owner; printOn when the learner chose to print.
    virtual void printWithDialog(QWidget* owner, const QString& documentName, const PrintOn& printOn) = 0;
    // The print preview under owner: printOn paints its pages, and the learner may print from it.
    virtual void preview(QWidget* owner, const QString& documentName, const PrintOn& printOn) = 0;
};

#define LEXOMAND_PRINT_BACKEND_IID "org.lexomand.PrintBackend/1"
Q_DECLARE_INTERFACE(PrintBackend, LEXOMAND_PRINT_BACKEND_IID)
