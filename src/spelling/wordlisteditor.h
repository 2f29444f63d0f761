#pragma once

#include "core/spelllistediting.h"
#include "editor/listeditorwindow.h"

class PairListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class SpeakControl;

// Creates and changes single-column lists for the Spelling Helper: one list, one entry field and a check
// against duplicates. The File menu, the current file and the question about unsaved changes are the list
// editors' shared part (ListEditorWindow); closing hands the file to the Spelling Helper.
class WordListEditor : public ListEditorWindow
{
    Q_OBJECT

public:
    // listPath: the Spelling Helper's single-column list, empty when it has none; lastList: the list this
    // editor last had, from its previous opening; largeText chooses the large entry field.
    WordListEditor(QWidget* owner, const QString& listPath, const QString& lastList, bool largeText);

    int rowCount() const override;
    QStringList entries() const;
    // The selected row, -1 when none.
    int selectedRow() const override;

    // Reads a single-column list into the list box: in place of the rows, or after them. False, after the
    // learner is told why, for a missing file or one that is no single-column list.
    bool loadSingleList(const QString& path, bool replace);
    void loadCaptions();
    void updateWordCount();

    void addEntry();
    void removeEntry();
    bool keyInEnglish(int keyCode, int modifierMask);
    void entryChanged();
    void entrySelected();
    // Writes the list for another program: plain text, one entry a line, or KDE vocabulary XML (.kvtml).
    void exportList();
    // One column of words.
    listPrinting::Printout printout() const override;

protected:
    ListFileContent readListFile(const QString& path) const override;
    void takeRows(QList<TextColumn> columns, bool replace) override;
    void clearRows() override;
    listFiles::WriteResult writeListFile(const QString& path) const override;
    void refuseWrongKind(bool replace) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The rows of the history's steps: one column.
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
    void load(const QString& listPath);
    void sizeForText(bool largeText);
    // The entry field and the Speak button beside it, as wide as the list together.
    void placeEntryRow();
    void selectRow(int row);

    PairListModel* m_entries;
    spellListEditing::EntryIndex m_index;
    // F9 and the Speak button: the entry field's word (else the selected entry's), with a German voice.
    SpeakControl* m_speak = nullptr;

private:
    // Controls; each carries its name as its object name.
    QListView* lstEnglish;
    QLineEdit* txtEnglish;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QLabel* lblNumWords;
    QAction* mnuExport;
};
