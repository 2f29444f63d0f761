#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>

#include "core/listfiles.h"
#include "services/commondialog.h"
#include "widgets/listprinting.h"

class QAbstractItemModel;
class QAction;
class QPrinter;
class QLineEdit;
class QMenu;
class QUndoStack;

// What a list editor made of a list file: its columns in the editor's order, or why it refused the file.
struct ListFileContent
{
    enum class Outcome { Read, WrongKind, NotAList };
    Outcome outcome = Outcome::NotAList;
    QList<TextColumn> columns;
    // The first line with characters that could not be read exactly (a damaged UTF-16 file); 0: none.
    qint64 inexactLine = 0;
};

// The file side that the list editors share: the File menu's common commands, the current file (the file
// name of CommonDialog1), the caption, the question about unsaved changes, loading a whole file before the
// list is touched, saving through the atomic writer, and handing the file back when the window closes.
// Also the history of the list's changes behind Edit -> Undo and Redo: every change is one step, and the
// list counts as changed (Save enabled) exactly while the history stands away from the state last saved
// or read. A subclass holds the rows and knows its file kind.
class ListEditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    ~ListEditorWindow() override;

    // Its file name is the current file name: the file the edited list belongs to, empty for a new list.
    CommonDialog CommonDialog1;
    // The current file name while an Open or Add dialog has emptied it.
    QString savedFileName;
    // The last file read whole, and after New List the file name it cleared: handed back on closing when
    // there is no current file name.
    QString lastListPath;

    QAction* mnuSave; // enabled while the list has changes that are not saved
    QAction* mnuUndo; // enabled while there is a change to undo
    QAction* mnuRedo; // enabled while there is an undone change to redo

    virtual int rowCount() const = 0;

    // Reads the file whole, then replaces the rows or appends to them. False, after telling the learner
    // why, when the path is empty, the file is missing or no list of this editor's kind. A refused file
    // leaves an appended-to list as it was.
    bool loadList(const QString& path, bool replace);

    void startNewList();
    void chooseList();
    void addList();
    // True when the list is now in its file.
    bool saveListAs();
    bool saveList();
    void exitEditor();
    // File -> Print: the print dialog, then the list on the printer chosen; Print Preview shows the pages.
    void printList();
    void previewList();
    // The list on a printer set up already, as Print does after its dialog.
    listPrinting::Outcome printTo(QPrinter& printer);
    // The list as it goes on paper: the list's file name (or a new list's) and today's date above it.
    virtual listPrinting::Printout printout() const = 0;

    // Shows the window in the middle of its owner (of the screen without one).
    void showCentred();

signals:
    // The window is closing: the file that the window that opened it should open now (may be empty).
    void listHandedBack(const QString& path);

protected:
    explicit ListEditorWindow(QWidget* owner);

    // The File menu with the common commands, and the Edit menu; a subclass inserts its own File commands
    // with fileCommand.
    void buildFileMenu();
    QAction* fileCommand(const char* name, const QString& caption, const QKeySequence& shortcut = {},
                         QAction* before = nullptr);
    void loadFileCaptions();
    // Print and Print Preview are enabled while the model has rows.
    void watchRows(QAbstractItemModel* model);
    // The heading of a printout: the list's file name, or a new list's, and today's date.
    listPrinting::Printout printoutHeading() const;

    void closeEvent(QCloseEvent* event) override;

    // Why the list is about to go: another list takes its place, or the editor closes.
    enum class SaveMoment { BeforeReplacing, BeforeLeaving };
    // The question about unsaved changes, when the list has rows and Save is enabled, worded for the
    // moment. True when the caller may go on: answered No, or Yes and the list is saved.
    bool offerToSave(SaveMoment moment = SaveMoment::BeforeReplacing);
    // New List without the question; also the reset after a file that could not be read.
    void newList();
    // Empties the rows and starts a fresh history with nothing to save: for a list read in place of them.
    void emptyRows();
    // The reset as by New List after a file was refused in place of the list.
    void resetAfterRefusedFile(const QString& path);
    void setFileCaption(const QString& path);
    void setPlainCaption();
    // Whether the rows shown came from the current file name (or were saved there): only then may Save
    // List write there without asking for a name.
    void setRowsFromCurrentFile(bool fromFile) { m_rowsFromCurrentFile = fromFile; }
    void reportMissingFile(const QString& path);
    void reportNotAList();
    // Tells the learner, once for the file, that some of its characters could not be read and stand
    // replaced in the rows (and so in the list when it is saved). Nothing when line is 0.
    void reportInexactText(const QString& path, qint64 line);
    // An entry field of the editor: Ctrl+X leaves the editor through the File menu instead of cutting text,
    // and the field's whole text is selected when it gets the focus. Ctrl+Z (Ctrl+Shift+Z, Ctrl+Y) undoes
    // (redoes) the typing in the field while the field has some of its own to undo (redo), and the list's
    // last change otherwise.
    void watchEntryField(QLineEdit* field);
    // Empties an entry field with its own undo history, so that Ctrl+Z there goes to the list next.
    static void emptyField(QLineEdit* field);

    // Export List: asks for a file through the dialog (its filter, ending and proposed name set), then
    // writes what bytesFor gives, for a KDE vocabulary file when the name ends in .kvtml. Says why when the
    // list is empty or the file cannot be written.
    void exportRows(CommonDialog& dialog, const std::function<QByteArray(bool kvtml)>& bytesFor);
    // The title of an exported list: the list's file name without its ending, "Lexomand" for a new list.
    QString exportTitle() const;

    // Changes of the list, each done at once as one step of the history (Undo takes it back).
    void insertStep(int row, const QStringList& texts);
    void removeStep(int row);
    void replaceStep(int row, int column, const QString& text);
    // Nothing for no rows.
    void appendStep(const QList<TextColumn>& columns);
    // The rows replaced by a new list without a file, its caption naming captionPath: as New List and the
    // rows then read, but a step, so that Undo brings back the list and the file it replaced.
    void newListStep(const QList<TextColumn>& columns, const QString& captionPath);

    // The rows as the steps change them, one list a column in the editor's order. Each keeps the
    // duplicate index in step with the rows, and touches neither the selection, the word count nor the
    // entry fields: showStep follows each step.
    virtual int selectedRow() const = 0; // -1 when none
    virtual QStringList rowTexts(int row) const = 0;
    virtual void insertRow(int row, const QStringList& texts) = 0;
    virtual void removeRow(int row) = 0;
    virtual void replaceText(int row, int column, const QString& text) = 0;
    virtual void appendRows(const QList<TextColumn>& columns) = 0;
    virtual void truncateRows(int count) = 0; // keeps the first count rows
    virtual QList<TextColumn> allRows() const = 0;
    virtual void setRows(const QList<TextColumn>& columns) = 0;
    // After a step was done, undone or redone: the word count, and the row then selected (-1: none).
    virtual void showStep(int row) = 0;

    // The list's own part.
    virtual ListFileContent readListFile(const QString& path) const = 0;
    virtual void takeRows(QList<TextColumn> columns, bool replace) = 0;
    // Empties the rows and the entry fields and updates the word count.
    virtual void clearRows() = 0;
    virtual listFiles::WriteResult writeListFile(const QString& path) const = 0;
    // A list file of the other kind was chosen.
    virtual void refuseWrongKind(bool replace) = 0;
    // After a file was read into the rows (by loadList or a reader of the subclass).
    virtual void listLoaded(const QString& path);
    virtual void listSaved(const QString& path);

private:
    class Step;
    class InsertStep;
    class RemoveStep;
    class ReplaceStep;
    class AppendStep;
    class NewListStep;
    void updatePrintCommands();

    // What a new list without a file changes besides the rows, for its step to give back.
    struct FileState
    {
        QString fileName;
        QString lastList;
        QString captionPath;
        bool rowsFromFile = false;
        bool canAdd = false;
    };
    FileState fileState() const;
    void restoreFileState(const FileState& state);

    void buildEditMenu();
    bool writeTo(const QString& path);
    // The history now stands at the state of the file: nothing to save.
    void markSaved();

    QUndoStack* m_history;
    bool m_rowsFromCurrentFile = false;
    // The file the caption names (empty for a new list): the save question names the list by it.
    QString m_captionPath;

protected:
    // Controls; each carries its name as its object name. The editors add their own controls to these.
    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuAdd;
    QAction* mnuLine1;
    QAction* mnuSaveAs;
    QAction* mnuLinePrint;
    QAction* mnuPrint;
    QAction* mnuPrintPreview;
    QAction* mnuLine2;
    QAction* mnuExit;
    QMenu* mnuEdit;
};
