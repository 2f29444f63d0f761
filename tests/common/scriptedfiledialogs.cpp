/*
 * Answers file dialogs through a responder that takes queued answers in the order they were given.
 * Instances form a chain: active() holds the innermost and each remembers the one it displaced, so
 * they must go in the reverse order of their making.
 */
#include "scriptedfiledialogs.h"

#include "testfailure.h"

namespace {
ScriptedFileDialogs*& active()
{
    static ScriptedFileDialogs* instance = nullptr;
    return instance;
}
} // namespace

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(active())
{
    active() = this;
    install();
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    active() = m_previous;
    if (m_previous)
        m_previous->install();
    else
        CommonDialog::setResponder({});
}

void ScriptedFileDialogs::install()
{
    CommonDialog::setResponder(
        [this](const CommonDialog& dialog, CommonDialog::Mode mode) { return answer(dialog, mode); });
}

void ScriptedFileDialogs::choose(const QString& path)
{
    m_answers.enqueue(path);
}

void ScriptedFileDialogs::cancel()
{
    // An empty optional is a real answer, a cancel the test expects; an empty queue is what fails
    // the test.
    m_answers.enqueue(std::nullopt);
}

std::optional<QString> ScriptedFileDialogs::answer(const CommonDialog& dialog, CommonDialog::Mode mode)
{
    // Recorded before the queue is looked at, so an unexpected dialog is in calls() as well.
    m_calls.append({mode, dialog.DialogTitle, dialog.Filter, dialog.DefaultExt, dialog.InitDir,
                    dialog.FileName, dialog.startFolder(), dialog.qtFilter()});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    ++m_unexpected;
    const QString kind = mode == CommonDialog::Mode::Open ? QStringLiteral("open") : QStringLiteral("save");
    testsupport::failCurrentTest(
        QStringLiteral("Unexpected %1 dialog: \"%2\" %3").arg(kind, dialog.DialogTitle, dialog.Filter),
        __FILE__, __LINE__);
    return std::nullopt;
}
