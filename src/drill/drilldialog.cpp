/*
 * Links a drill controller to its window: the controller calls back with figures, clock text, the
 * end and the missed pairs, which go on to the statistics panels, the derived window's summary or
 * a modal review. A derived constructor must call makePanelRow() before a test starts, since
 * m_stats is null until then.
 */
#include "drill/drilldialog.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include "core/random.h"
#include "drill/missedwordsdialog.h"
#include "widgets/layout.h"
#include "widgets/statisticspanels.h"

namespace {
using Panel = StatisticsPanels::Panel;
constexpr Panel panels[] = {Panel::BasicStats, Panel::Streak, Panel::ElapsedTime, Panel::ListInfo};
} // namespace

DrillDialog::DrillDialog(QWidget* owner, const char* objectName, const drillSession::Policy& policy)
    : QDialog(owner, layout::fixedDialogFlags), m_controller(new DrillController(*this, policy, rnd, this))
{
    setObjectName(QLatin1String(objectName));
    // The window must be created with new, and pointers to it dangle once it closes.
    setAttribute(Qt::WA_DeleteOnClose);
}

DrillDialog::~DrillDialog() = default;

void DrillDialog::makePanelRow()
{
    m_panelRow = new QWidget(this);
    m_stats = new StatisticsPanels(m_panelRow, QList<Panel>(std::begin(panels), std::end(panels)),
                                   StatisticsPanels::Colours{});
    // The panels stand in a row at the sizes their contents need; a window's captions may grow one whose
    // texts do not fit.
    auto* row = new QHBoxLayout(m_panelRow);
    row->setContentsMargins(0, 0, 0, 0);
    for (Panel panel : panels) {
        QGroupBox* frame = m_stats->frame(panel);
        // Pins the size the panel already has, so that the row cannot stretch or squeeze it.
        frame->setFixedSize(frame->size());
        row->addWidget(frame, 0, Qt::AlignTop);
    }
}

void DrillDialog::showStats(const drillSession::Stats& stats)
{
    m_stats->showStats(stats);
    m_stats->showRemaining(drillSession::remaining(m_controller->state()));
}

void DrillDialog::showClock(const QString& text)
{
    m_stats->showClock(text);
}

void DrillDialog::showEnd(std::optional<qint64> /*score*/)
{
    showSummary();
}

void DrillDialog::showReview(const QStringList& answers, const QStringList& questions)
{
    MissedWordsDialog review(this, answers, questions);
    review.exec();
}

void DrillDialog::showMissed()
{
    const DrillState& state = m_controller->state();
    if (!state.missedAnswers.isEmpty())
        showReview(state.missedAnswers, state.missedQuestions);
}

// Esc and the close box both come through here, as QDialog's close event calls reject(). The test
// ends first, while the window can still own a review.
void DrillDialog::reject()
{
    m_controller->endTest();
    m_controller->stopTimers();
    QDialog::reject();
}
