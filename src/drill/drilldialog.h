#pragma once

#include <QDialog>

#include <optional>

#include "core/drillcontroller.h"

class StatisticsPanels;

// A drill window answered by choosing or grading rather than typing (Multiple Choice, the Article Drill,
// Flash Cards): a view of its own drill controller, with the statistics panels in a row, and at the end a
// summary in place of the question and the review of the pairs missed. Modeless; deleted when it closes.
class DrillDialog : public QDialog, protected DrillView
{
    Q_OBJECT

public:
    ~DrillDialog() override;

    DrillController& controller() { return *m_controller; }
    const DrillController& controller() const { return *m_controller; }
    const DrillState& drillState() const { return m_controller->state(); }
    // The review of the pairs missed in this test, from which they can be saved as a list.
    void showMissed();

public slots:
    // Closing during a drill first shows the pairs missed so far, as ending a test does.
    void reject() override;

protected:
    DrillDialog(QWidget* owner, const char* objectName, const drillSession::Policy& policy);

    // Makes the panels of the answers, the clock and the pairs, side by side in a row for the drill's layout;
    // once, where the window's controls are made, since their order is the order a screen reader reads.
    void makePanelRow();
    QWidget* panelRow() const { return m_panelRow; }
    StatisticsPanels& stats() { return *m_stats; }
    // The figures at the end, in place of the question.
    virtual void showSummary() = 0;

    void showStats(const drillSession::Stats& stats) override;
    void showClock(const QString& text) override;
    void showEnd(std::optional<qint64> score) override;
    void showReview(const QStringList& answers, const QStringList& questions) override;

private:
    DrillController* m_controller;
    QWidget* m_panelRow = nullptr;
    StatisticsPanels* m_stats = nullptr;
};
