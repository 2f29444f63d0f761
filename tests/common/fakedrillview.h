#pragma once

// A drill window's stand-in for tests of the drill controller: it writes down what it is asked to show, in
// order, and a wrong answer's correction is over as soon as it is shown.

#include <QStringList>

#include <functional>
#include <optional>

#include "core/drillcontroller.h"

class FakeDrillView : public DrillView
{
public:
    QStringList shown; // one line for each call, e.g. "question dog", "wrong cat: die Katze", "end 330"
    drillSession::Stats stats;
    QString clock;
    std::optional<qint64> score;
    // Runs while a wrong answer's correction is on screen, as the learner's actions there.
    std::function<void()> duringCorrection;

    void showPhase(drillSession::Phase phase, drillSession::Phase) override
    {
        static const char* const names[] = {"NoList", "ListOpen", "Running", "Correcting", "Over"};
        shown << QStringLiteral("phase ") + QLatin1String(names[int(phase)]);
    }
    void showQuestion(const DrillState& state) override
    {
        shown << QStringLiteral("question ") + state.question;
    }
    void showRight() override { shown << QStringLiteral("right"); }
    void showWrong(const drillSession::Answer& answer, const QString&) override
    {
        shown << QStringLiteral("wrong %1: %2").arg(answer.question, answer.expected);
        if (duringCorrection)
            duringCorrection();
    }
    void hideMark() override { shown << QStringLiteral("hide mark"); }
    void showStats(const drillSession::Stats& figures) override { stats = figures; }
    void showClock(const QString& text) override { clock = text; }
    void showEnd(std::optional<qint64> earned) override
    {
        score = earned;
        shown << (earned ? QStringLiteral("end %1").arg(*earned) : QStringLiteral("end"));
    }
    void showReview(const QStringList& answers, const QStringList& questions) override
    {
        shown << QStringLiteral("review ") + answers.join(u',') + QLatin1Char('/') + questions.join(u',');
    }

    // What was shown since the last call, and a fresh start.
    QStringList take() { return std::exchange(shown, {}); }
};
