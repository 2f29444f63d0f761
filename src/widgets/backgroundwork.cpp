#include "widgets/backgroundwork.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace {
// Half a second: shorter reads pass with the wait cursor alone, without a flash of the indicator.
constexpr int defaultIndicatorDelay = 500;
} // namespace

BackgroundWork::BackgroundWork(QWidget* owner, const QRect& place)
    : QObject(owner), m_indicatorTimer(new QTimer(this)), m_indicator(new QWidget(owner))
{
    m_indicator->setObjectName(QStringLiteral("readingIndicator"));
    m_indicator->setGeometry(place);
    auto* text = new QLabel(m_indicator);
    text->setObjectName(QStringLiteral("readingText"));
    auto* bar = new QProgressBar(m_indicator);
    bar->setObjectName(QStringLiteral("readingBar"));
    bar->setRange(0, 0); // busy: the readers cannot tell how far they are
    bar->setTextVisible(false);
    auto* row = new QHBoxLayout(m_indicator);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text);
    row->addWidget(bar, 1);
    m_indicator->hide();

    m_indicatorTimer->setSingleShot(true);
    m_indicatorTimer->setInterval(defaultIndicatorDelay);
    connect(m_indicatorTimer, &QTimer::timeout, this, [this] {
        m_indicator->raise();
        m_indicator->show();
    });
}

BackgroundWork::~BackgroundWork()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        stopWaiting();
    }
}

bool BackgroundWork::start(std::function<void()> work, std::function<void()> done)
{
    if (m_thread)
        return false;
    m_done = std::move(done);
    m_thread = QThread::create(std::move(work));
    // Emitted on the worker thread; queued to this object's thread.
    connect(m_thread, &QThread::finished, this, &BackgroundWork::workFinished);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorSet = true;
    m_indicatorTimer->start();
    m_thread->start();
    emit started();
    return true;
}

void BackgroundWork::setIndicatorText(const QString& text)
{
    m_indicator->findChild<QLabel*>(QStringLiteral("readingText"))->setText(text);
}

void BackgroundWork::setIndicatorDelay(int milliseconds)
{
    m_indicatorTimer->setInterval(milliseconds);
}

void BackgroundWork::workFinished()
{
    if (!m_thread)
        return;
    m_thread->wait(); // already finished: only joins
    m_thread->deleteLater();
    m_thread = nullptr;
    // The cursor and the indicator go first: the follow-up may show a message box or a modal window.
    stopWaiting();
    if (const std::function<void()> done = std::exchange(m_done, {}))
        done();
    emit finished();
}

void BackgroundWork::stopWaiting()
{
    m_indicatorTimer->stop();
    m_indicator->hide();
    if (m_cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}
