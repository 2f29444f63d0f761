#include "drill/progresswindow.h"

#include "widgets/layout.h"

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "drill/progresscharts.h"
#include "services/uitext.h"

using uiText::translate;

namespace {
using layout::named;

// A size that shows all four pictures at 96 dpi; the window may be made larger.
constexpr QSize defaultSize(900, 650);
// The least a picture needs to stay readable.
constexpr QSize chartMinimum(280, 220);
constexpr int gap = 8;            // pixels between the ring and the words beside it
constexpr double bigFigure = 2.4; // the retention figure, times the window's font size
constexpr int ringLeast = 100;    // pixels across
constexpr int plotLeast = 140;    // pixels high
constexpr int wordsLeast = 16;    // characters across the words beside the ring

QChartView* newChartView(QWidget* parent, const char* name, QChart* chart)
{
    auto* view = named(new QChartView(chart, parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(chartMinimum);
    // A screen reader reaches each picture with Tab and reads its description.
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}
} // namespace

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    loadCaptions();
    resize(defaultSize.expandedTo(minimumSizeHint()));
}

void ProgressWindow::buildControls()
{
    optThisList = named(new QRadioButton(this), "optThisList");
    optAllWords = named(new QRadioButton(this), "optAllWords");
    optThisList->setChecked(true);

    chartReviews = newChartView(this, "chartReviews", progressCharts::makeReviewsChart());
    chartDue = newChartView(this, "chartDue", progressCharts::makeDueChart());
    chartStates = newChartView(this, "chartStates", progressCharts::makeStatesChart());
    chartRetention = newChartView(this, "chartRetention", progressCharts::makeRetentionChart());
    for (QChartView* view : {chartReviews, chartDue, chartStates, chartRetention})
        progressCharts::setFonts(view->chart(), font());

    // Words over a chart take the colour of its title.
    QPalette onChart = palette();
    onChart.setColor(QPalette::WindowText, chartStates->chart()->titleBrush().color());

    // The states named with their counts and colours beside their ring.
    m_statesBlock = new QWidget(chartStates);
    auto* states = new QGridLayout(m_statesBlock);
    states->setContentsMargins(0, 0, 0, 0);
    states->setColumnStretch(1, 1); // the names stay beside their colours
    const int swatch = QFontMetrics(font()).ascent();
    using progressCharts::State;
    const std::tuple<State, const char*, QLabel**> rows[] = {{State::Fresh, "lblNew", &lblNew},
                                                             {State::Learning, "lblLearning", &lblLearning},
                                                             {State::Known, "lblKnown", &lblKnown}};
    for (int row = 0; row < 3; ++row) {
        const auto& [state, name, label] = rows[row];
        QPixmap colour(swatch, swatch);
        colour.fill(progressCharts::stateColor(state));
        auto* key = new QLabel(m_statesBlock);
        key->setPixmap(colour);
        m_stateKeys.append(key);
        *label = named(new QLabel(m_statesBlock), name);
        (*label)->setPalette(onChart);
        states->addWidget(key, row, 0);
        states->addWidget(*label, row, 1);
    }

    // The figure in words, over the retention picture beside its ring.
    m_retentionBlock = new QWidget(chartRetention);
    lblRetention = named(new QLabel(m_retentionBlock), "lblRetention");
    lblRetention->setAlignment(Qt::AlignCenter);
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(font().pointSizeF() * bigFigure);
    lblRetention->setFont(big);
    lblRetentionAnswers = named(new QLabel(m_retentionBlock), "lblRetentionAnswers");
    lblRetentionAnswers->setAlignment(Qt::AlignCenter);
    lblRetentionAnswers->setWordWrap(true);
    lblRetention->setPalette(onChart);
    lblRetentionAnswers->setPalette(onChart);
    auto* figure = new QVBoxLayout(m_retentionBlock);
    figure->setContentsMargins(0, 0, 0, 0);
    figure->addWidget(lblRetention);
    figure->addWidget(lblRetentionAnswers);

    btnClose = named(new QPushButton(this), "btnClose");
    btnClose->setDefault(true);

    auto* choice = new QHBoxLayout;
    choice->addWidget(optThisList);
    choice->addWidget(optAllWords);
    choice->addStretch();

    // The day charts on the left, wider: thirty bars each.
    auto* charts = new QGridLayout;
    charts->addWidget(chartReviews, 0, 0);
    charts->addWidget(chartDue, 1, 0);
    charts->addWidget(chartStates, 0, 1);
    charts->addWidget(chartRetention, 1, 1);
    charts->setColumnStretch(0, 3);
    charts->setColumnStretch(1, 2);

    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnClose);

    auto* all = new QVBoxLayout(this);
    all->addLayout(choice);
    all->addLayout(charts, 1);
    all->addLayout(close);

    // The figures follow the choice at once; toggled also runs for a choice made from code.
    connect(optThisList, &QRadioButton::toggled, this, &ProgressWindow::showChosen);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    for (QChartView* view : {chartStates, chartRetention})
        connect(view->chart(), &QChart::plotAreaChanged, this, &ProgressWindow::placeBesideRings);
}

void ProgressWindow::loadCaptions()
{
    setWindowTitle(translate(QStringLiteral("Progress")));
    optThisList->setText(translate(QStringLiteral("progress_this_list")));
    optAllWords->setText(translate(QStringLiteral("progress_all_words")));
    btnClose->setText(translate(QStringLiteral("Close")));
    showChosen();
}

void ProgressWindow::showFigures(const std::optional<memory::Progress>& list, const memory::Progress& all)
{
    m_list = list;
    m_all = all;
    optThisList->setEnabled(m_list.has_value());
    const bool wasList = optThisList->isChecked();
    if (!m_list)
        optAllWords->setChecked(true);
    // A change of choice has shown the figures through its rule already.
    if (optThisList->isChecked() == wasList)
        showChosen();
}

void ProgressWindow::showChosen()
{
    const bool ofList = optThisList->isChecked() && m_list;
    const memory::Progress& figures = ofList ? *m_list : m_all;
    // All words have no never-answered part: items enter the memory with their first answer.
    const bool withFresh = ofList;

    progressCharts::showReviews(chartReviews->chart(), figures);
    progressCharts::showDue(chartDue->chart(), figures);
    progressCharts::showStates(chartStates->chart(), figures, withFresh);
    progressCharts::showRetention(chartRetention->chart(), figures);
    const QString figure = progressCharts::retentionFigure(figures);
    lblRetention->setText(figure);
    lblRetention->setVisible(!figure.isEmpty());
    lblRetentionAnswers->setText(progressCharts::retentionWords(figures));
    showStateNames(figures, withFresh);

    // A screen reader cannot read a picture: each says its figures in words.
    chartReviews->setAccessibleName(chartReviews->chart()->title());
    chartReviews->setAccessibleDescription(progressCharts::describeReviews(figures));
    chartDue->setAccessibleName(chartDue->chart()->title());
    chartDue->setAccessibleDescription(progressCharts::describeDue(figures));
    chartStates->setAccessibleName(chartStates->chart()->title());
    chartStates->setAccessibleDescription(progressCharts::describeStates(figures, withFresh));
    chartRetention->setAccessibleName(chartRetention->chart()->title());
    chartRetention->setAccessibleDescription(
        QStringList{figure, lblRetentionAnswers->text()}.join(QLatin1Char(' ')).trimmed());
    fitCharts();
    placeBesideRings();
}

void ProgressWindow::showStateNames(const memory::Progress& figures, bool withFresh)
{
    QLabel* labels[] = {lblNew, lblLearning, lblKnown};
    for (int row = 0; row < 3; ++row) {
        labels[row]->hide();
        m_stateKeys.at(row)->hide();
    }
    for (const progressCharts::StateCount& state : progressCharts::stateCounts(figures, withFresh)) {
        const int row = int(state.state);
        labels[row]->setText(state.name);
        labels[row]->show();
        m_stateKeys.at(row)->show();
    }
    m_statesBlock->adjustSize();
}

void ProgressWindow::placeBesideRings()
{
    const bool anyState = !static_cast<QPieSeries*>(chartStates->chart()->series().constFirst())->isEmpty();
    progressCharts::placeBeside(chartStates, m_statesBlock, m_statesBlock->sizeHint().width(), anyState);
    const bool ring = !lblRetention->text().isEmpty();
    progressCharts::placeBeside(chartRetention, m_retentionBlock, retentionWordsWidth(), ring);
}

int ProgressWindow::retentionWordsWidth() const
{
    // The figure, and the longest word of the words under it: a word is never broken.
    int widest = lblRetention->isVisibleTo(m_retentionBlock) ? lblRetention->sizeHint().width() : 0;
    const QFontMetrics metrics(lblRetentionAnswers->font());
    const QStringList words = lblRetentionAnswers->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return std::max(widest, metrics.averageCharWidth() * wordsLeast);
}

void ProgressWindow::fitCharts()
{
    // Each named day needs the room of its name on the axis, or the chart cuts the names short. The
    // widest day in the language's form: any month, day 28.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const qint64 day = QDate(2024, month, 28).toJulianDay();
        widest = std::max(widest, metrics.horizontalAdvance(progressCharts::dayLabel(day, 0)));
    }
    const int names = 30 / progressCharts::labelledDayStep;
    // Room for a plot that still shows its bars beside the title, the day names and the legend.
    for (QChartView* view : {chartReviews, chartDue, chartStates, chartRetention})
        view->setMinimumHeight(std::max(chartMinimum.height(), plotLeast + 8 * metrics.height()));
    // The count axis and the chart's margins beside the plot.
    const int beside = metrics.horizontalAdvance(QStringLiteral("00000")) + 6 * gap;
    for (QChartView* view : {chartReviews, chartDue})
        view->setMinimumWidth(std::max(chartMinimum.width(), names * (widest + 2 * gap) + beside));
    // A ring keeps a size that reads as a ring beside its words.
    chartRetention->setMinimumWidth(
        std::max(chartMinimum.width(), retentionWordsWidth() + ringLeast + 3 * gap + beside));
    chartStates->setMinimumWidth(
        std::max(chartMinimum.width(), m_statesBlock->sizeHint().width() + ringLeast + 3 * gap + beside));
}
