/*
 * Answers message boxes through a responder that captures the current instance, and records each
 * call. The constructor puts its instance in front of the one active before, and the destructor
 * hands the responder back, so nested instances must end innermost first.
 */
#include "scriptedmessageboxes.h"

#include "testfailure.h"

namespace {
ScriptedMessageBoxes*& active()
{
    static ScriptedMessageBoxes* instance = nullptr;
    return instance;
}

const char* buttonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return "Ok";
    case MsgButtons::YesNo:
        return "YesNo";
    case MsgButtons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

const char* iconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return "None";
    case MsgIcon::Question:
        return "Question";
    case MsgIcon::Warning:
        return "Warning";
    case MsgIcon::Error:
        return "Error";
    case MsgIcon::Information:
        return "Information";
    }
    return "?";
}
} // namespace

QString describe(const MsgBoxCall& call)
{
    // The texts go into one arg() call, which fills all places at once: a "%2" inside a title
    // stays as it is instead of being replaced by the box's text.
    return QStringLiteral("%1: %2 [%3, %4]")
        .arg(call.title, call.text, QLatin1String(buttonsName(call.buttons)),
             QLatin1String(iconName(call.icon)));
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(active())
{
    active() = this;
    install();
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    active() = m_previous;
    // The responder holds a pointer to this instance, so it must be replaced before the instance
    // is gone.
    if (m_previous)
        m_previous->install();
    else
        setMsgBoxResponder({});
}

void ScriptedMessageBoxes::install()
{
    setMsgBoxResponder([this](const MsgBoxCall& call) { return answer(call); });
}

void ScriptedMessageBoxes::expect(MsgResult answer)
{
    m_answers.enqueue(answer);
}

MsgResult ScriptedMessageBoxes::answer(const MsgBoxCall& call)
{
    m_calls.append(call);
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    ++m_unexpected;
    testsupport::failCurrentTest(QStringLiteral("Unexpected message box: ") + describe(call), __FILE__,
                                 __LINE__);
    // Failing the test does not leave this function, so the caller still needs a result. With one
    // expect() and two boxes, the first gets the queued answer, the second gets Ok and the
    // unexpected count becomes 1.
    return MsgResult::Ok;
}

bool ScriptedMessageBoxes::verifyNoUnexpected() const
{
    return m_unexpected == 0;
}
