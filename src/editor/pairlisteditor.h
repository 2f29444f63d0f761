#pragma once

#include "core/listediting.h"
#include "editor/listeditorwindow.h"

class PairListModel;
class PairedView;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SpeakControl;

// Creates and changes two-column lists: a question and its answer are typed into two fields and added as a
// pair, with help for German nouns and a refusal of duplicates. The list lives in the two list views
// (row i of both is pair i); the File menu and the list file are ListEditorWindow's.
class PairListEditor : public ListEditorWindow
{
    Q_OBJECT

public:
    // listPath: the list open in the main window, empty when none is; largeText chooses the large entry
    // fields. Show it with showCentred; it deletes itself when it has closed.
    PairListEditor(QWidget* owner, const QString& listPath, bool largeText);

    // The article last chosen in the Choose Article window; empty at start.
    QString article;

    QListView* lstEnglish; // questions
    QListView* lstGerman;  // answers
    // The old ".lst" lists, with a file name of their own.
    CommonDialog CommonDialogOld;
    // Lists of other trainers (delimited text, KDE vocabulary files).
    CommonDialog m_importDialog;

    int rowCount() const override;
    const TextColumn& answers() const;
    const TextColumn& questions() const;
    // The selected row of lstGerman, -1 when none.
    int selectedRow() const override;

    void loadCaptions();
    bool loadOldList(const QString& path);
    void updateWordCount();

    void addEntry();
    void removeEntry();
    bool keyInEnglish(int keyCode, int modifierMask);
    bool keyInGerman(int keyCode, int modifierMask);
    void entryChanged();
    void chooseOldList();
    void extractList();
    void chooseImport();
    // Writes the list for another program: tab-separated text or KDE vocabulary XML (.kvtml).
    void exportList();
    // Reads a list of another trainer in place of the list shown, as a new list without a file, and tells
    // the learner which columns became questions and answers. False, after saying why and on which line,
    // when the file cannot be imported; the list shown is then as it was.
    bool importList(const QString& path);
    // German | English, headed with the language names the editor shows.
    listPrinting::Printout printout() const override;

protected:
    ListFileContent readListFile(const QString& path) const override;
    void takeRows(QList<TextColumn> columns, bool replace) override;
    void clearRows() override;
    listFiles::WriteResult writeListFile(const QString& path) const override;
    void refuseWrongKind(bool replace) override;
    void listLoaded(const QString& path) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The rows of the history's steps: column 0 the answers, 1 the questions.
    QStringList rowTexts(int row) const override;
    void insertRow(int row, const QStringList& texts) override;
    void removeRow(int row) override;
    void replaceText(int row, int column, const QString& text) override;
    void appendRows(const QList<TextColumn>& columns) override;
    void truncateRows(int count) override;
    QList<TextColumn> allRows() const override;
    void setRows(const QList<TextColumn>& columns) override;
    void showStep(int row) override;

private:
    void buildControls();
    void buildMenu();
    void load(const QString& listPath);
    void sizeForText(bool largeText);
    void fitButtons();
    void nameFields();

    void capitalisationOffer();
    bool entryCheck();
    void offerChange(const listEditing::EntryCheck& check);
    void insertPair(int row, const QString& answer, const QString& question);
    void selectRow(int row);
    void showSelectedPair();

    PairListModel* m_questions;
    PairListModel* m_answers;
    PairedView* m_pairs;
    // The duplicate index of the rows, brought up to date first when the rows were replaced since.
    listEditing::PairIndex& index();

    listEditing::PairIndex m_index;
    // F9 and the Speak button: the entry field of the side the learner was last in (it shows the selected
    // pair's side), with that side's voice.
    SpeakControl* m_speak = nullptr;
    // While a step shows its row: the fields hold the learner's typing, which the selection must not replace.
    bool m_keepFields = false;
    bool m_indexStale = false; // the rows were replaced and m_index is not yet made of them

private:
    // Controls; each carries its name as its object name.
    QLabel* lblGerman;
    QLabel* Label1;
    QLabel* lblEnglish;
    QLabel* Label2;
    QLabel* lblNumWords;
    QLineEdit* txtEnglish;
    QLineEdit* txtGerman;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QLabel* lblInstructions;
    QAction* mnuOpenOldList;
    QAction* mnuImport;
    QAction* mnuExport;
    QAction* mnuExtract;
};
