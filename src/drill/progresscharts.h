#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "memory/memorystore.h"

class QChart;
class QChartView;
class QWidget;
class QFont;

// The Progress window's four pictures: each chart is made once with its series and axes, and shown again
// for every set of figures. Texts come from the interface language in force when a chart is shown.
namespace progressCharts {
// The upright axis of a count: 0 to top in whole steps, at most five of them, top at least 1.
struct CountScale
{
    qint64 top = 1;
    int tickCount = 2; // lines on the axis, 0 and top included
};
CountScale countScale(qint64 largest);

// A share from 0 to 1 in whole percent, rounded down as the high scores round: 100 only when every answer
// was right.
int wholePercent(double share);

// The day `offset` days from `today` (Julian day numbers) as the axis names it, in the language's short
// day form.
QString dayLabel(qint64 today, int offset);

// The days a day axis names: every fifth, with today among them.
inline constexpr int labelledDayStep = 5;

// The states of the items, as the states chart names and colours them.
enum class State { Fresh, Learning, Known };
struct StateCount
{
    State state;
    QString name; // with its count: "Known: 12"
    int count = 0;
    QColor color;
};
// New (only withFresh: a list's never-answered items), learning and known.
QList<StateCount> stateCounts(const memory::Progress& figures, bool withFresh);
QColor stateColor(State state);

// The fonts of a chart's texts, from the window's: the title bold and a little larger.
void setFonts(QChart* chart, const QFont& font);

QChart* makeReviewsChart();   // answers per day over the last 30 days, right and wrong stacked
QChart* makeDueChart();       // items due per day over the next 30 days
QChart* makeStatesChart();    // items by state: new, learning, known (a ring; the window names them)
QChart* makeRetentionChart(); // right answers among those a day or more after the last review (a ring)

// Lays the ring of a pie chart at the left of its plot, as large as leaves `block` (a widget over the chart
// view) blockWidth pixels on its right, and the block there, centred upright; without a ring the block
// takes the whole plot.
void placeBeside(QChartView* view, QWidget* block, int blockWidth, bool withRing);

// Puts the figures into a chart made above; withFresh shows the never-answered items (a list's).
void showReviews(QChart* chart, const memory::Progress& figures);
void showDue(QChart* chart, const memory::Progress& figures);
void showStates(QChart* chart, const memory::Progress& figures, bool withFresh);
void showRetention(QChart* chart, const memory::Progress& figures);

// What each picture shows, in words, for a screen reader.
QString describeReviews(const memory::Progress& figures);
QString describeDue(const memory::Progress& figures);
QString describeStates(const memory::Progress& figures, bool withFresh);
// The retention as the window shows it beside its picture: the figure ("87%"; empty without retention)
// and the words under it.
QString retentionFigure(const memory::Progress& figures);
QString retentionWords(const memory::Progress& figures);
} // namespace progressCharts
