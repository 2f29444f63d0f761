#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include "core/listfiles.h"
#include "services/commondialog.h"

class QAction;
class QLineEdit;
class QMenu;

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
// A subclass holds the rows and knows its file kind.
class ListEditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Its file name is the current file name: the file the edited list belongs to, empty for a new list.
    CommonDialog CommonDialog1;
    // The current file name while an Open or Add dialog has emptied it.
    QString savedFileName;
    // The last file read whole, and after New List the file name it cleared: handed back on closing when
    // there is no current file name.
    QString lastListPath;

    QAction* mnuSave; // enabled while the list has changes that are not saved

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

    // Shows the window in the middle of its owner (of the screen without one).
    void showCentred();

signals:
    // The window is closing: the file that the window that opened it should open now (may be empty).
    void listHandedBack(const QString& path);

protected:
    explicit ListEditorWindow(QWidget* owner);

    // The File menu with the common commands; a subclass inserts its own with fileCommand.
    void buildFileMenu();
    QAction* fileCommand(const char* name, const QString& caption, const QKeySequence& shortcut = {},
                         QAction* before = nullptr);
    void loadFileCaptions();

    void closeEvent(QCloseEvent* event) override;

    // Why the list is about to go: another list takes its place, or the editor closes.
    enum class SaveMoment { BeforeReplacing, BeforeLeaving };
    // The question about unsaved changes, when the list has rows and Save is enabled, worded for the
    // moment. True when the caller may go on: answered No, or Yes and the list is saved.
    bool offerToSave(SaveMoment moment = SaveMoment::BeforeReplacing);
    // New List without the question; also the reset after a file that could not be read.
    void newList();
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
    // and the field's whole text is selected when it gets the focus.
    void watchEntryField(QLineEdit* field);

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
    bool writeTo(const QString& path);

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
    QAction* mnuLine2;
    QAction* mnuExit;
};
