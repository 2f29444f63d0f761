#pragma once

#include "services/msgbox.h"

#include <QList>
#include <QQueue>

// Answers the message boxes of a test from a queue instead of showing them, and records each one.
// A box with no queued answer is recorded, answered Ok and fails the running test. Instances may nest;
// the innermost one answers, and destruction restores the one before (or real boxes).
class ScriptedMessageBoxes
{
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Queues the answer for the next box.
    void expect(MsgResult answer);
    // Every box shown so far, expected or not, in order.
    const QList<MsgBoxCall>& calls() const { return m_calls; }
    // The last box; an empty call when there was none.
    MsgBoxCall lastCall() const { return m_calls.isEmpty() ? MsgBoxCall{} : m_calls.constLast(); }
    // Answers queued but not yet asked for: a box that should have come and did not.
    int pendingAnswers() const { return int(m_answers.size()); }
    int unexpectedCount() const { return m_unexpected; }
    // True when every box so far had a queued answer (the test has failed already otherwise).
    bool verifyNoUnexpected() const;

private:
    MsgResult answer(const MsgBoxCall& call);
    void install();

    QQueue<MsgResult> m_answers;
    QList<MsgBoxCall> m_calls;
    int m_unexpected = 0;
    ScriptedMessageBoxes* m_previous = nullptr;
};

// For failure messages: "Title: text [YesNo, Warning]".
QString describe(const MsgBoxCall& call);
