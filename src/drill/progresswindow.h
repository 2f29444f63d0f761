#pragma once

#include <QDialog>
#include <QList>

#include <optional>

#include "memory/memorystore.h"

class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The learner's progress in pictures: answers per day over the last 30 days, what falls due over the next
// 30, the words by state and how many answers were still right a day or more later. It shows the figures
// of the open list or of all words, as the learner chooses; both sets are handed in, so that a change of
// choice shows at once. Modeless; it deletes itself when closed.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* owner);

    // list: the open list's figures, none without an open list (then only all words can be chosen).
    void showFigures(const std::optional<memory::Progress>& list, const memory::Progress& all);
    // The texts of the interface language in force; again after the language changes while it is open.
    void loadCaptions();

private:
    void buildControls();
    void showChosen();
    void showStateNames(const memory::Progress& figures, bool withFresh);
    void placeBesideRings();
    void fitCharts();
    int retentionWordsWidth() const;

    std::optional<memory::Progress> m_list;
    memory::Progress m_all;

private:
    // Controls; each carries its name as its object name.
    QRadioButton* optThisList;
    QRadioButton* optAllWords;
    QChartView* chartReviews;
    QChartView* chartDue;
    QChartView* chartStates;
    QChartView* chartRetention;
    QWidget* m_statesBlock; // over the states chart, right of its ring
    QLabel* lblNew;
    QLabel* lblLearning;
    QLabel* lblKnown;
    QList<QLabel*> m_stateKeys; // the colour of each state before its name
    QWidget* m_retentionBlock;  // over the retention chart, right of its ring
    QLabel* lblRetention;
    QLabel* lblRetentionAnswers;
    QPushButton* btnClose;
};
