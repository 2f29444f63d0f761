// The steps of a list editor's history: each holds what it changed (a row and its texts, the rows it
// appended, the list it replaced), never a copy of the whole list, and changes the rows only through the
// editor's row operations, which keep the duplicate index in step.
#include "editor/listeditorwindow.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

#include "core/spelllistediting.h"

class ListEditorWindow::Step : public QUndoCommand
{
protected:
    explicit Step(ListEditorWindow* editor) : m_editor(editor), m_selectedBefore(editor->selectedRow()) {}

    ListEditorWindow* const m_editor;
    // The selection the step found, which Undo brings back.
    const int m_selectedBefore;
};

class ListEditorWindow::InsertStep : public Step
{
public:
    InsertStep(ListEditorWindow* editor, int row, const QStringList& texts)
        : Step(editor), m_row(row), m_texts(texts)
    {
    }
    void redo() override
    {
        m_editor->insertRow(m_row, m_texts);
        m_editor->showStep(m_row);
    }
    void undo() override
    {
        m_editor->removeRow(m_row);
        m_editor->showStep(m_selectedBefore);
    }

private:
    const int m_row;
    const QStringList m_texts;
};

class ListEditorWindow::RemoveStep : public Step
{
public:
    RemoveStep(ListEditorWindow* editor, int row) : Step(editor), m_row(row), m_texts(editor->rowTexts(row))
    {
    }
    void redo() override
    {
        m_editor->removeRow(m_row);
        // The row that moved into its place, the new last row when the last was removed, none when empty: the
        // same in both editors.
        m_editor->showStep(spellListEditing::rowAfterRemoval(m_row, m_editor->rowCount()));
    }
    void undo() override
    {
        m_editor->insertRow(m_row, m_texts);
        m_editor->showStep(m_selectedBefore);
    }

private:
    const int m_row;
    const QStringList m_texts;
};

class ListEditorWindow::ReplaceStep : public Step
{
public:
    ReplaceStep(ListEditorWindow* editor, int row, int column, const QString& text)
        : Step(editor), m_row(row), m_column(column), m_old(editor->rowTexts(row).value(column)), m_new(text)
    {
    }
    void redo() override { put(m_new); }
    void undo() override { put(m_old); }

private:
    // Either way the changed pair is the one selected, where the learner sees the change.
    void put(const QString& text)
    {
        m_editor->replaceText(m_row, m_column, text);
        m_editor->showStep(m_row);
    }

    const int m_row;
    const int m_column;
    const QString m_old;
    const QString m_new;
};

class ListEditorWindow::AppendStep : public Step
{
public:
    AppendStep(ListEditorWindow* editor, const QList<TextColumn>& columns)
        : Step(editor), m_firstRow(editor->rowCount()), m_columns(columns)
    {
    }
    void redo() override
    {
        m_editor->appendRows(m_columns);
        m_editor->showStep(m_selectedBefore);
    }
    void undo() override
    {
        m_editor->truncateRows(m_firstRow);
        m_editor->showStep(m_selectedBefore < m_firstRow ? m_selectedBefore : -1);
    }

private:
    const int m_firstRow;
    const QList<TextColumn> m_columns; // the rows appended; their blocks shared with the file's reading
};

class ListEditorWindow::NewListStep : public Step
{
public:
    NewListStep(ListEditorWindow* editor, const QList<TextColumn>& columns, const QString& captionPath)
        : Step(editor), m_otherRows(columns)
    {
        // As New List leaves it: no file, the old file name handed back on leaving, rows to add to.
        const FileState now = editor->fileState();
        m_otherFile = {QString(), now.fileName, captionPath, false, true};
    }
    void redo() override { swap(-1); }
    void undo() override { swap(m_selectedBefore); }

private:
    // The rows shown and the ones held change places, and so do the file states. The texts' blocks are
    // shared as they pass, so each list's texts are held once.
    void swap(int selectRow)
    {
        QList<TextColumn> shown = m_editor->allRows();
        m_editor->setRows(m_otherRows);
        m_otherRows = std::move(shown);
        FileState file = m_editor->fileState();
        m_editor->restoreFileState(m_otherFile);
        m_otherFile = std::move(file);
        m_editor->showStep(selectRow);
    }

    QList<TextColumn> m_otherRows; // the list not shown
    FileState m_otherFile;
};

ListEditorWindow::FileState ListEditorWindow::fileState() const
{
    return {CommonDialog1.FileName, lastListPath, m_captionPath, m_rowsFromCurrentFile, mnuAdd->isEnabled()};
}

void ListEditorWindow::restoreFileState(const FileState& state)
{
    CommonDialog1.FileName = state.fileName;
    lastListPath = state.lastList;
    m_rowsFromCurrentFile = state.rowsFromFile;
    mnuAdd->setEnabled(state.canAdd);
    if (state.captionPath.isEmpty())
        setPlainCaption();
    else
        setFileCaption(state.captionPath);
}

void ListEditorWindow::insertStep(int row, const QStringList& texts)
{
    m_history->push(new InsertStep(this, row, texts));
}

void ListEditorWindow::removeStep(int row)
{
    m_history->push(new RemoveStep(this, row));
}

void ListEditorWindow::replaceStep(int row, int column, const QString& text)
{
    m_history->push(new ReplaceStep(this, row, column, text));
}

void ListEditorWindow::appendStep(const QList<TextColumn>& columns)
{
    if (columns.isEmpty() || columns.constFirst().isEmpty())
        return;
    m_history->push(new AppendStep(this, columns));
}

void ListEditorWindow::newListStep(const QList<TextColumn>& columns, const QString& captionPath)
{
    m_history->push(new NewListStep(this, columns, captionPath));
}
