// The print module: the page layout and the print dialogs behind PrintBackend, loaded by the program when a
// list is first printed or previewed.
#include "widgets/printbackend.h"

#include <QObject>

#include "services/moduletexts/hosttexts.h"

class PrintModule : public QObject, public PrintBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEXOMAND_PRINT_BACKEND_IID)
    Q_INTERFACES(PrintBackend)

public:
    listPrinting::Outcome print(const listPrinting::Printout& printout, QPrinter& printer, QWidget* owner,
                                Translate translate) override
    {
        hostTexts::use(translate);
        return listPrinting::print(printout, printer, owner);
    }

    void printWithDialog(QWidget* owner, const QString& documentName, const PrintOn& printOn) override
    {
        listPrinting::printWithDialog(owner, documentName, printOn);
    }

    void preview(QWidget* owner, const QString& documentName, const PrintOn& printOn) override
    {
        listPrinting::preview(owner, documentName, printOn);
    }
};

#include "printmodule.moc"
