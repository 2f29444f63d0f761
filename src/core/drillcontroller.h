#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "core/drillsession.h"
#include "core/drillstate.h"
#include "core/textlist.h"

class QTimer;

// What a drill window shows of the drill its controller runs. The controller calls these in the order of the
// test cycle; a view shows, plays and asks, and never changes the drill itself.
class DrillView
{
public:
    virtual ~DrillView() = default;

    // The phase changed: the menus and buttons follow from it.
    virtual void showPhase(drillSession::Phase phase, drillSession::Phase before) = 0;
    // The state holds the next question and its answer.
    virtual void showQuestion(const DrillState& state) = 0;
    // A right answer was booked: the tick and the sound.
    virtual void showRight() = 0;
    // A wrong answer was booked. A typed drill shows its reminders and the correction here, in windows that
    // wait for the learner; a choice drill shows the right answer, which then waits for submitChoice.
    virtual void showWrong(const drillSession::Answer& answer, const QString& given) = 0;
    // The mark of the last answer has been in sight long enough (or a corrected choice needs it no more).
    virtual void hideMark() = 0;
    virtual void showStats(const drillSession::Stats& stats) = 0;
    virtual void showClock(const QString& text) = 0;
    // The limit is reached or no question is left: the score it earned (none for a drill without scores or a
    // test without answers) and the figures, before the review.
    virtual void showEnd(std::optional<qint64> score) = 0;
    // The pairs missed in this test, before they are dropped.
    virtual void showReview(const QStringList& answers, const QStringList& questions) = 0;
};

// One answer as the drill booked it: what the memory of the learner's answers is told.
struct BookedAnswer
{
    QString question; // the text shown
    QString expected; // the text due
    bool right = false;
    // Wrong only in the capital after the noun's article: the capital reminder explained it.
    bool capitalSlip = false;
    qint64 milliseconds = 0; // from the question on screen to the answer
};

// Runs one drill's test cycle for a view: owns the state, the options, the policy, the draw and the three
// timers (the clock, the pause before the next question, the time a mark stays), and says through the view
// what to show. Every drill window is a view of one of these; a whole test runs without a window.
class DrillController : public QObject
{
    Q_OBJECT

public:
    using Phase = drillSession::Phase;

    // The view must outlive the controller; parent is usually the view's window, so that its timers are found
    // under their object names there.
    DrillController(DrillView& view, const drillSession::Policy& policy, drillSession::Draw draw,
                    QObject* parent = nullptr);

    const DrillState& state() const { return m_state; }
    const TestOptions& options() const { return m_options; }
    void setOptions(const TestOptions& options) { m_options = options; }
    Phase phase() const { return m_phase; }
    bool isListOpen() const { return m_phase != Phase::NoList; }
    bool isTestRunning() const { return m_phase == Phase::Running || m_phase == Phase::Correcting; }
    // A question is on screen and waits for its answer.
    bool isAsking() const { return m_asking; }

    // A list of this many pairs is open and no test runs.
    void openList(int pairs);
    // No list any more: no pairs, no figures.
    void unloadList();
    // Gives back the pairs a test left unasked, which the next start reads from the list again anyway, so
    // that a window that holds the list meanwhile (the list editor) does not hold it beside them. Nothing
    // while a test runs.
    void releaseLeftPairs();

    // Starts a test over these pairs (answers in the first column): the figures of a new test, the clock, and
    // the first question, or the end at once when none is left.
    void startTest(QStringList answers, QStringList questions);
    // The same for pairs some of which the caller has turned already (a review in the order the learner's
    // memory gives, each pair the way it is due), marked by their place: the options then ask every pair,
    // in list order and the Normal direction.
    void startTest(QStringList answers, QStringList questions, std::vector<bool> turned);
    void startTest(TextList answers, TextList questions);

    // A typed answer to the question on screen: judged, booked, shown, and the next question follows. Ignored
    // when no question waits for one.
    void submitAnswer(const QString& typed);

    enum class Choice {
        Ignored,   // no question waits (the pause, the end), or a wrong choice while a wrong one is corrected
        Right,     // booked right; the next question follows after the pause
        Wrong,     // booked wrong; the right answer stays until it is chosen
        Corrected, // the right choice after a wrong one; the question comes back later, the next follows now
    };
    // A choice judged by the drill that offers the choices (given is its text, as the learner chose it).
    Choice submitChoice(bool right, const QString& given);

    // The learner ends the test: the review of the missed pairs, and the list stays open. The same after the
    // end of a drill that stays over until its window closes.
    void endTest();

    // Every timer stops, as when the window closes: the clock, a question waiting for its pause, a mark.
    void stopTimers();

    // Chance from now on comes from this draw (tests fix it).
    void setDraw(drillSession::Draw draw) { m_draw = std::move(draw); }
    // For tests: the seconds the clock shows.
    void setElapsedSeconds(qint64 seconds) { m_state.elapsedSeconds = seconds; }

signals:
    // An answer was booked (the first answer to a question, not the retyping of a correction or the choice
    // that corrects a wrong one).
    void answerBooked(const BookedAnswer& answer);

private:
    void setPhase(Phase phase);
    void beginTest(drillSession::Next first);
    void proceed(drillSession::Next next);
    void askNext();
    void finish();
    void closeTest();
    void stopClock();
    void showStats();
    void showRightMark();
    void book(const QString& question, const QString& expected, bool right, bool capitalSlip);

    DrillView& m_view;
    drillSession::Policy m_policy;
    drillSession::Draw m_draw;
    DrillState m_state;
    TestOptions m_options;
    Phase m_phase = Phase::NoList;
    bool m_asking = false;
    QElapsedTimer m_asked; // since the question on screen was shown
    QTimer* m_clock;
    QTimer* m_delay;
    QTimer* m_mark;
};
