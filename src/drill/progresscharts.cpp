#include "drill/progresscharts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QFont>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "services/uitext.h"

using uiText::translate;

namespace {
constexpr int days = 30;           // both day charts
constexpr double ringSize = 0.85;  // of the smaller side of the plot, where the room allows
constexpr int gap = 8;             // pixels between the ring and what stands beside it
constexpr double holeShare = 0.55; // of a ring's width

const QColor rightColor(0x2e, 0x9d, 0x4f);
const QColor wrongColor(0xd6, 0x45, 0x45);
const QColor dueColor(0x3a, 0x7b, 0xd5);
const QColor freshColor(0x9a, 0xa8, 0xb8);
const QColor learningColor(0xf0, 0xa2, 0x2e);
const QColor knownColor = rightColor;

QString text(const char* key)
{
    return translate(QString::fromUtf8(key));
}

QChart* newChart()
{
    auto* chart = new QChart;
    // Drawn at once: the figures are there when the window opens.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    return chart;
}

// The bar series of a day chart with its two axes: the days along the bottom, named by the labels shown,
// and the counts upright.
void addDayAxes(QChart* chart, QAbstractBarSeries* series)
{
    chart->addSeries(series);
    // Value positions rather than categories: only every fifth day carries a name, and a bar stands at its
    // day's index.
    auto* dayAxis = new QCategoryAxis;
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dayAxis->setStartValue(-0.5);
    dayAxis->setRange(-0.5, days - 0.5);
    dayAxis->setGridLineVisible(false);
    auto* countAxis = new QValueAxis;
    countAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(dayAxis, Qt::AlignBottom);
    chart->addAxis(countAxis, Qt::AlignLeft);
    series->attachAxis(dayAxis);
    series->attachAxis(countAxis);
}

QAbstractBarSeries* barSeriesOf(QChart* chart)
{
    return static_cast<QAbstractBarSeries*>(chart->series().constFirst());
}

QPieSeries* pieSeriesOf(QChart* chart)
{
    return static_cast<QPieSeries*>(chart->series().constFirst());
}

void setValues(QBarSet* set, const QList<qreal>& values)
{
    set->remove(0, set->count());
    set->append(values);
}

// Names every fifth day from the bar at firstIndex on, the bar at index i standing for the day firstOffset +
// i days from today; the count axis fits largest.
void showDayAxes(QChart* chart, qint64 today, int firstOffset, int firstIndex, qint64 largest)
{
    auto* dayAxis = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).constFirst());
    const QStringList old = dayAxis->categoriesLabels();
    for (const QString& label : old)
        dayAxis->remove(label);
    for (int index = firstIndex; index < days; index += progressCharts::labelledDayStep)
        dayAxis->append(progressCharts::dayLabel(today, firstOffset + index), index);
    const progressCharts::CountScale scale = progressCharts::countScale(largest);
    auto* countAxis = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    countAxis->setRange(0, scale.top);
    countAxis->setTickCount(scale.tickCount);
}

} // namespace

namespace progressCharts {
CountScale countScale(qint64 largest)
{
    if (largest <= 0)
        return {};
    // Steps of 1, 2 or 5 times a power of ten, the smallest that needs at most five of them.
    qint64 step = 1;
    for (qint64 power = 1;; power *= 10) {
        const qint64 steps[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(steps), std::end(steps),
                                       [largest](qint64 s) { return (largest + s - 1) / s <= 5; });
        if (fits != std::end(steps)) {
            step = *fits;
            break;
        }
    }
    const qint64 count = (largest + step - 1) / step;
    return {count * step, int(count + 1)};
}

QColor stateColor(State state)
{
    switch (state) {
    case State::Fresh:
        return freshColor;
    case State::Learning:
        return learningColor;
    case State::Known:
        break;
    }
    return knownColor;
}

QList<StateCount> stateCounts(const memory::Progress& figures, bool withFresh)
{
    auto counted = [](State state, const char* key, int count) {
        return StateCount{state, QStringLiteral("%1: %2").arg(text(key)).arg(count), count,
                          stateColor(state)};
    };
    QList<StateCount> states;
    if (withFresh)
        states.append(counted(State::Fresh, "progress_new", figures.fresh));
    states.append(counted(State::Learning, "progress_learning", figures.learning));
    states.append(counted(State::Known, "progress_known", figures.known));
    return states;
}

int wholePercent(double share)
{
    // A share read from a ratio may lie a hair under its percent (0.29 * 100 is 28.999...).
    const double percent = std::floor(std::clamp(share, 0.0, 1.0) * 100.0 + 1e-9);
    return int(percent);
}

QString dayLabel(qint64 today, int offset)
{
    return QDate::fromJulianDay(today + offset).toString(text("progress_day"));
}

void setFonts(QChart* chart, const QFont& font)
{
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(font.pointSizeF() * 1.15);
    chart->setTitleFont(title);
    chart->legend()->setFont(font);
    for (QAbstractAxis* axis : chart->axes())
        axis->setLabelsFont(font);
}

QChart* makeReviewsChart()
{
    QChart* chart = newChart();
    auto* series = new QStackedBarSeries;
    auto* right = new QBarSet(QString());
    right->setColor(rightColor);
    right->setBorderColor(rightColor);
    auto* wrong = new QBarSet(QString());
    wrong->setColor(wrongColor);
    wrong->setBorderColor(wrongColor);
    series->append(right);
    series->append(wrong);
    series->setBarWidth(0.75);
    addDayAxes(chart, series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* makeDueChart()
{
    QChart* chart = newChart();
    auto* series = new QBarSeries;
    auto* due = new QBarSet(QString());
    due->setColor(dueColor);
    due->setBorderColor(dueColor);
    series->append(due);
    series->setBarWidth(0.75);
    addDayAxes(chart, series);
    // One series: its colour needs no key.
    chart->legend()->hide();
    return chart;
}

QChart* makeStatesChart()
{
    QChart* chart = newChart();
    auto* series = new QPieSeries;
    chart->addSeries(series);
    // Qt's legend cuts long names short, or runs out of the chart when made wider: the window names the
    // states beside the ring.
    chart->legend()->hide();
    return chart;
}

QChart* makeRetentionChart()
{
    QChart* chart = newChart();
    auto* series = new QPieSeries;
    chart->addSeries(series);
    chart->legend()->hide();
    return chart;
}

void placeBeside(QChartView* view, QWidget* block, int blockWidth, bool withRing)
{
    QChart* chart = view->chart();
    // In the chart's own place, which the view shows at its top left: the view may not have followed a
    // new size of the chart yet.
    const QRect plot =
        chart->mapRectToScene(chart->plotArea()).toAlignedRect().translated(view->viewport()->pos());
    if (plot.isEmpty())
        return;
    QRect place = plot.adjusted(gap, 0, -gap, 0);
    if (withRing) {
        // The ring takes at most half the width, and less where the words need more.
        auto* ring = static_cast<QPieSeries*>(chart->series().constFirst());
        const int side = std::min(plot.width(), plot.height());
        const int diameter = std::clamp(std::min(plot.width() - blockWidth - 3 * gap, plot.width() / 2), 0,
                                        int(ringSize * side));
        ring->setPieSize(double(diameter) / side);
        ring->setHoleSize(ring->pieSize() * holeShare);
        ring->setHorizontalPosition((gap + diameter / 2.0) / plot.width());
        place.setLeft(plot.left() + diameter + 2 * gap);
    } else if (!block->hasHeightForWidth() && blockWidth < place.width()) {
        // Alone, a block of lines stands in the middle; words that wrap take the width.
        place = QRect(plot.center().x() - blockWidth / 2, place.y(), blockWidth, place.height());
    }
    const int needed = block->hasHeightForWidth() ? block->heightForWidth(place.width()) : -1;
    const int height = needed > 0 ? needed : block->sizeHint().height();
    // Centred on the ring; words taller than the plot may use the chart's margins too.
    place.setTop(std::clamp(plot.center().y() - height / 2, 0, std::max(0, view->height() - height)));
    place.setHeight(height);
    block->setGeometry(place);
}

void showReviews(QChart* chart, const memory::Progress& figures)
{
    chart->setTitle(text("progress_reviews_title"));
    const QList<QBarSet*> sets = barSeriesOf(chart)->barSets();
    QList<qreal> right;
    QList<qreal> wrong;
    qint64 largest = 0;
    for (const memory::DayReviews& day : figures.lastDays) {
        right.append(day.right);
        wrong.append(day.wrong);
        largest = std::max(largest, qint64(day.right) + day.wrong);
    }
    sets.at(0)->setLabel(text("Correct"));
    setValues(sets.at(0), right);
    sets.at(1)->setLabel(text("Wrong"));
    setValues(sets.at(1), wrong);
    // Today last, named with every fifth day before it.
    showDayAxes(chart, figures.today, -(days - 1), (days - 1) % labelledDayStep, largest);
}

void showDue(QChart* chart, const memory::Progress& figures)
{
    chart->setTitle(text("progress_due_title"));
    QList<qreal> due;
    for (int count : figures.dueDays)
        due.append(count);
    QBarSet* set = barSeriesOf(chart)->barSets().constFirst();
    set->setLabel(text("progress_due_title"));
    setValues(set, due);
    showDayAxes(chart, figures.today, 0, 0,
                *std::max_element(figures.dueDays.begin(), figures.dueDays.end()));
}

void showStates(QChart* chart, const memory::Progress& figures, bool withFresh)
{
    chart->setTitle(text("progress_states_title"));
    QPieSeries* series = pieSeriesOf(chart);
    series->clear();
    for (const StateCount& state : stateCounts(figures, withFresh)) {
        // A slice of nothing still draws its edge as a line.
        if (state.count <= 0)
            continue;
        QPieSlice* slice = series->append(state.name, state.count);
        slice->setColor(state.color);
        slice->setBorderColor(state.color);
    }
}

void showRetention(QChart* chart, const memory::Progress& figures)
{
    chart->setTitle(text("progress_retention_title"));
    QPieSeries* series = pieSeriesOf(chart);
    series->clear();
    // Without such answers there is no ring: the words say why.
    if (!figures.retention || figures.retentionReviews <= 0)
        return;
    const double share = std::clamp(*figures.retention, 0.0, 1.0);
    QPieSlice* right = series->append(text("Correct"), share);
    right->setColor(rightColor);
    right->setBorderColor(rightColor);
    QPieSlice* wrong = series->append(text("Wrong"), 1.0 - share);
    wrong->setColor(wrongColor);
    wrong->setBorderColor(wrongColor);
}

QString describeReviews(const memory::Progress& figures)
{
    qint64 right = 0;
    qint64 wrong = 0;
    for (const memory::DayReviews& day : figures.lastDays) {
        right += day.right;
        wrong += day.wrong;
    }
    const memory::DayReviews& today = figures.lastDays.back();
    return text("progress_reviews")
        .arg(right + wrong)
        .arg(right)
        .arg(wrong)
        .arg(today.right)
        .arg(today.wrong);
}

QString describeDue(const memory::Progress& figures)
{
    qint64 due = 0;
    for (int count : figures.dueDays)
        due += count;
    return text("progress_due").arg(due).arg(figures.dueDays[0]).arg(figures.dueDays[1]);
}

QString describeStates(const memory::Progress& figures, bool withFresh)
{
    QStringList counts;
    for (const StateCount& state : stateCounts(figures, withFresh))
        counts.append(state.name);
    return counts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString retentionFigure(const memory::Progress& figures)
{
    if (!figures.retention || figures.retentionReviews <= 0)
        return {};
    return text("progress_percent").arg(wholePercent(*figures.retention));
}

QString retentionWords(const memory::Progress& figures)
{
    if (!figures.retention || figures.retentionReviews <= 0)
        return text("progress_no_retention");
    return figures.retentionReviews == 1 ? text("progress_of_one_answer")
                                         : text("progress_of_answers").arg(figures.retentionReviews);
}
} // namespace progressCharts
