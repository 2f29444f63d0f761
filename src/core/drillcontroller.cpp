/*
 * Carries a drill from phase to phase on one shared m_state: drillSession judges and counts, and
 * the view is told after each step what to show. A start runs through beginTest into proceed,
 * which asks at once, waits on m_delay or finishes. An answer leads back to proceed by way of book
 * and the view. m_asking is true only while a question waits for its first answer, so input during
 * a pause, a correction or after the end is dropped. View calls may come back into the controller,
 * so m_asking and m_phase are set before the view is called.
 */
#include "core/drillcontroller.h"

#include <QTimer>

#include <utility>

namespace {
// The timer belongs to parent and comes back idle; each later start() gives it a full interval
// again.
QTimer* drillTimer(QObject* parent, const char* name, int milliseconds)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(milliseconds);
    // A coarse timer may fire 5% early or late: the pause would wander by tens of ms and the clock drift.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}
} // namespace

DrillController::DrillController(DrillView& view, const drillSession::Policy& policy, drillSession::Draw draw,
                                 QObject* parent)
    : QObject(parent), m_view(view), m_policy(policy), m_draw(std::move(draw)),
      m_clock(drillTimer(this, "tmrTimer", 1000)), m_delay(drillTimer(this, "tmrDelay", 600)),
      m_mark(drillTimer(this, "tmrRightWrong", 600))
{
    connect(m_clock, &QTimer::timeout, this, [this] {
        drillSession::tick(m_state);
        m_view.showClock(drillSession::clockText(m_state));
    });
    connect(m_delay, &QTimer::timeout, this, [this] {
        // A QTimer repeats unless told otherwise: without this stop the next question would be
        // replaced by another after 600 ms.
        m_delay->stop();
        askNext();
    });
    connect(m_mark, &QTimer::timeout, this, [this] {
        m_mark->stop();
        m_view.hideMark();
    });
}

void DrillController::setPhase(Phase phase)
{
    // m_phase is already the new one when the view hears of it, so a view that asks phase() or
    // isTestRunning() inside showPhase gets the answer that fits.
    const Phase before = std::exchange(m_phase, phase);
    m_view.showPhase(phase, before);
}

void DrillController::openList(int pairs)
{
    // Only the number of pairs is noted here; the texts themselves arrive with startTest.
    m_state.pairCount = pairs;
    m_state.total = 0;
    m_state.score = 0;
    showStats();
    setPhase(Phase::ListOpen);
}

void DrillController::unloadList()
{
    // Stopped first, so that a pause still pending cannot ask for a question from the list that is
    // going away.
    stopClock();
    m_asking = false;
    drillSession::unloadList(m_state);
    showStats();
    setPhase(Phase::NoList);
}

void DrillController::releaseLeftPairs()
{
    // A correction counts as running: its pair may still have to be requeued.
    if (isTestRunning())
        return;
    m_state.answers.clear();
    m_state.questions.clear();
}

void DrillController::startTest(QStringList answers, QStringList questions)
{
    // The session is prepared while this argument is evaluated, so beginTest already shows the new
    // test's clock and figures.
    beginTest(drillSession::startTest(m_state, std::move(answers), std::move(questions), m_options, m_policy,
                                      m_draw));
}

void DrillController::startTest(QStringList answers, QStringList questions, std::vector<bool> turned)
{
    drillSession::startTestPrep(m_state, std::move(answers), std::move(questions), m_options, m_policy,
                                m_draw);
    // Set after the preparation, so that the caller's marks replace whatever m_state.turned held,
    // and before doTest decides the first step.
    m_state.turned = std::move(turned);
    drillSession::resetClock(m_state);
    beginTest(drillSession::doTest(m_state, m_options));
}

void DrillController::startTest(TextList answers, TextList questions)
{
    drillSession::startTestPrep(m_state, std::move(answers), std::move(questions), m_options, m_policy,
                                m_draw);
    drillSession::resetClock(m_state);
    beginTest(drillSession::doTest(m_state, m_options));
}

// The clock has to start before proceed: a test with nothing to ask finishes right there, and
// finish stops the clock. The other way round it would tick on after the end.
void DrillController::beginTest(drillSession::Next first)
{
    setPhase(Phase::Running);
    m_view.showClock(drillSession::clockText(m_state));
    drillSession::Stats figures = drillSession::updateStats(m_state);
    // A new test has taken no time per word yet.
    if (figures.secondsPerWord.isEmpty())
        figures.secondsPerWord = QStringLiteral("0");
    m_view.showStats(figures);
    m_clock->start();
    proceed(first);
}

void DrillController::proceed(drillSession::Next next)
{
    switch (next) {
    case drillSession::Next::Ask:
        askNext();
        return;
    case drillSession::Next::AskAfterDelay:
        // m_asking stays false during the pause, so a key pressed too early answers nothing.
        m_delay->start();
        return;
    case drillSession::Next::End:
        finish();
        return;
    }
}

void DrillController::askNext()
{
    // No pair could be put into m_state, so the test ends here, even after a pause that was meant
    // to lead to a question.
    if (!drillSession::getwords(m_state, m_options, m_draw)) {
        finish();
        return;
    }
    m_asking = true;
    m_view.showQuestion(m_state);
    // Started after the view has shown the question, so the time it took to show is not charged to
    // the learner.
    m_asked.start();
}

void DrillController::submitAnswer(const QString& typed)
{
    if (!m_asking)
        return;
    // Cleared before anything is shown: showWrong may wait in a window, and a second Enter
    // meanwhile must not be judged as another answer.
    m_asking = false;
    const drillSession::Answer answer =
        drillSession::submitAnswer(m_state, m_options, m_policy, typed, m_draw);
    // A noun typed without its capital, and otherwise right, is a slip the learner will not repeat.
    const bool capitalSlip =
        answer.verdict.capitalReminder && typed.trimmed().compare(answer.expected, Qt::CaseInsensitive) == 0;
    // Booked before the view reacts, so the answer is recorded even if the learner ends the test
    // from the correction. With the reminder due, "der hund" for "der Hund" is a capital slip,
    // "der hunt" is not.
    book(answer.question, answer.expected, answer.verdict.right, capitalSlip);
    if (answer.verdict.right) {
        showRightMark();
        m_view.showStats(answer.stats);
    } else {
        setPhase(Phase::Correcting);
        m_view.showWrong(answer, typed);
        // The learner may have ended the test from the correction.
        if (m_phase != Phase::Correcting)
            return;
        setPhase(Phase::Running);
        m_mark->start();
        // The seconds per word count the time the correction took.
        showStats();
    }
    // This step was settled when the answer was judged; the correction in between does not alter
    // it.
    proceed(answer.next);
}

// A wrong choice takes two calls: the first books it and leaves the phase at Correcting, the
// second, with the right choice, requeues the pair and goes on without a pause of its own. Further
// wrong choices in between are neither booked nor counted.
DrillController::Choice DrillController::submitChoice(bool right, const QString& given)
{
    if (m_phase == Phase::Correcting) {
        if (!right)
            return Choice::Ignored;
        drillSession::requeueWrong(m_state, m_options);
        setPhase(Phase::Running);
        m_view.hideMark();
        showStats();
        proceed(drillSession::doTest(m_state, m_options));
        return Choice::Corrected;
    }
    if (!m_asking)
        return Choice::Ignored;
    m_asking = false;
    // Question and expected answer are copied before correct or wrong works on m_state. The other
    // fields keep their defaults, as the figures reach the view through showStats.
    drillSession::Answer answer;
    answer.question = m_state.question;
    answer.expected = drillSession::expectedAnswer(m_state, m_policy);
    answer.verdict.right = right;
    book(answer.question, answer.expected, right, false);
    if (right) {
        drillSession::correct(m_state);
        drillSession::countAnswer(m_state);
        showRightMark();
        showStats();
        proceed(drillSession::doTest(m_state, m_options));
        return Choice::Right;
    }
    // A choice is never empty, so the tease draws nothing.
    drillSession::wrong(m_state, m_policy, given, m_draw);
    // Counted at once: the figures are in sight while the answer is corrected.
    drillSession::countAnswer(m_state);
    setPhase(Phase::Correcting);
    m_mark->stop(); // the cross stays while the right answer is shown
    m_view.showWrong(answer, given);
    showStats();
    return Choice::Wrong;
}

void DrillController::book(const QString& question, const QString& expected, bool right, bool capitalSlip)
{
    // elapsed() has no defined value before the timer's first start(), hence the 0.
    emit answerBooked({.question = question,
                       .expected = expected,
                       .right = right,
                       .capitalSlip = capitalSlip,
                       .milliseconds = m_asked.isValid() ? m_asked.elapsed() : 0});
}

void DrillController::finish()
{
    stopClock();
    m_asking = false;
    setPhase(Phase::Over);
    m_view.showEnd(drillSession::finalScore(m_state, m_policy));
    // With overUntilClosed the phase stays Over until endTest is called; otherwise the review and
    // the return to the open list follow at once.
    if (!m_policy.overUntilClosed)
        closeTest();
}

void DrillController::endTest()
{
    if (!isTestRunning() && m_phase != Phase::Over)
        return;
    stopClock();
    m_asking = false;
    // A test broken off while running gets its review through closeTest. One that stayed over
    // after its end skips the review and only returns to the open list.
    if (isTestRunning() || !m_policy.overUntilClosed) {
        closeTest();
        return;
    }
    drillSession::endTest(m_state, m_options);
    setPhase(Phase::ListOpen);
}

void DrillController::closeTest()
{
    // The view receives references to the lists inside m_state, so the review has to come before
    // the session is ended.
    if (!m_state.missedAnswers.isEmpty())
        m_view.showReview(m_state.missedAnswers, m_state.missedQuestions);
    drillSession::endTest(m_state, m_options);
    setPhase(Phase::ListOpen);
}

// m_mark is left running on purpose of its handler: the last tick or cross still disappears by
// itself after the test. stopTimers ends that one too.
void DrillController::stopClock()
{
    m_clock->stop();
    m_delay->stop();
}

void DrillController::stopTimers()
{
    stopClock();
    m_mark->stop();
}

void DrillController::showStats()
{
    m_view.showStats(drillSession::updateStats(m_state));
}

void DrillController::showRightMark()
{
    m_view.showRight();
    m_mark->start();
}
