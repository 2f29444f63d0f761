#pragma once

#include <QDialog>
#include <QStringList>

#include "core/textcolumn.h"
#include "services/commondialog.h"

class PairListModel;
class PairedView;
class QListView;
class QPushButton;

// Saves the pairs the learner selects, in list order, as a new two-column list. Shows a copy of the
// editor's list taken when it opened; the editor's list and its file stay as they are.
class ExtractionDialog : public QDialog
{
    Q_OBJECT

public:
    // The editor's list: answers and their questions, row i of both forming pair i.
    ExtractionDialog(QWidget* owner, const QStringList& answers, const QStringList& questions);
    // The same from the editor's columns, whose blocks it shares.
    ExtractionDialog(QWidget* owner, const TextColumn& answers, const TextColumn& questions);

    QListView* lstGerman;  // the answers; the learner selects here (click, Ctrl+click, Shift+click)
    QListView* lstEnglish; // the questions; follows lstGerman and cannot be used itself
    CommonDialog CommonDialog1;

    // The selected rows of lstGerman, in list order.
    QList<int> selectedRows() const;

    void saveListAs();
    void showHelp();
    void saveSelected();

private:
    void buildControls();
    void fillLists(const TextColumn& answers, const TextColumn& questions);
    void loadCaptions();

    PairListModel* m_answers;
    PairListModel* m_questions;
    PairedView* m_pairs;

private:
    // Controls; each carries its name as its object name.
    QPushButton* btnSaveAs;
    QPushButton* btnHelp;
};
