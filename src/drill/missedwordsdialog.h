#pragma once

#include <QDialog>

#include "services/commondialog.h"
#include "widgets/listprinting.h"

class PairedView;
class QAction;
class QMenu;
class QPrinter;
class QLabel;
class QListWidget;
class QPushButton;

// Lists the pairs answered wrongly in a test, questions left and answers right, and saves them as a
// new two-column list so that exactly these words can be drilled again.
class MissedWordsDialog : public QDialog
{
    Q_OBJECT

public:
    // The wrong pairs as two lists in step: answers and their questions.
    MissedWordsDialog(QWidget* owner, const QStringList& answers, const QStringList& questions);

    void saveMissed();
    void confirm();
    // The Print button's menu: the print dialog, then the words on the printer chosen; or the preview.
    void printList();
    void previewList();
    // The words on a printer set up already, as Print does after its dialog.
    listPrinting::Outcome printTo(QPrinter& printer);
    // Answers | questions under the lists' headings, with the window's title and today's date above.
    listPrinting::Printout printout() const;

    QListWidget* lstEnglish; // questions
    QListWidget* lstGerman;  // answers, row i belongs to row i of lstEnglish
    CommonDialog CommonDialog1;

private:
    void buildControls();
    void loadCaptions();

    PairedView* m_pairs;

protected:
    // Controls; each carries its name as its object name. The Spelling Helper's review words them its own
    // way.
    QLabel* lblEnglish;
    QLabel* lblGerman;
    QPushButton* btnSave;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    QMenu* mnuPrintMenu;
    QAction* mnuPrint;
    QAction* mnuPrintPreview;
};
