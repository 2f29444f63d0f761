#pragma once

#include "services/commondialog.h"

#include <QList>
#include <QQueue>

#include <optional>

// What a file dialog was asked to show.
struct FileDialogCall
{
    CommonDialog::Mode mode = CommonDialog::Mode::Open;
    QString title;
    QString filter; // as the window set it: "Description (*.txt)|*.txt"
    QString defaultExt;
    QString initDir;
    QString fileName;    // the dialog's file name when it was shown
    QString startFolder; // the folder it opened in
    QString shownFilter; // the filter as the dialog shows it, in the interface language (Qt's form)
};

// Answers the file dialogs of a test from a queue and records each one. A dialog with no queued answer
// is recorded, cancelled and fails the running test. Instances may nest like ScriptedMessageBoxes.
class ScriptedFileDialogs
{
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs();
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // The next dialog returns this path, as if the learner had chosen it.
    void choose(const QString& path);
    // The next dialog is cancelled.
    void cancel();
    const QList<FileDialogCall>& calls() const { return m_calls; }
    FileDialogCall lastCall() const { return m_calls.isEmpty() ? FileDialogCall{} : m_calls.constLast(); }
    int pendingAnswers() const { return int(m_answers.size()); }
    int unexpectedCount() const { return m_unexpected; }
    bool verifyNoUnexpected() const { return m_unexpected == 0; }

private:
    std::optional<QString> answer(const CommonDialog& dialog, CommonDialog::Mode mode);
    void install();

    QQueue<std::optional<QString>> m_answers;
    QList<FileDialogCall> m_calls;
    int m_unexpected = 0;
    ScriptedFileDialogs* m_previous = nullptr;
};
