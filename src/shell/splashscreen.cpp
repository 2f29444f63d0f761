/*
 * Builds the splash dialog and brings a key, a mouse press and the timeout together in
 * closeSplash(), which ends the dialog as accepted. The constructor sets up the controls, the
 * event filter and the running timer. The first paint queues painted(), so a listener can work
 * while the splash is still open.
 */
#include "shell/splashscreen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/appearance.h"

// The prefix goes in unchanged, so the caller supplies the space after it.
QString versionText(const QString& prefix)
{
    return prefix + QString::number(LEXOMAND_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(LEXOMAND_VERSION_MINOR) + QString::number(LEXOMAND_VERSION_PATCH);
}

namespace {
QLabel* boldLabel(QWidget* parent, const char* name, const QString& text, qreal points)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(points > 9);
    label->setFont(font);
    return label;
}
} // namespace

SplashScreen::SplashScreen() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Lexomand"));
    setModal(true);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);

    Image1 = new QLabel(frame);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(appearance::splashPicture());
    lblCompanyProduct = boldLabel(frame, "lblCompanyProduct", QStringLiteral("Bastel Quorrin's"), 18);
    lblProductName = boldLabel(frame, "lblProductName", QStringLiteral("Lexomand"), 32.25);
    lblPlatform = boldLabel(frame, "lblPlatform", QStringLiteral("for Linux"), 14.25);
    lblVersion = boldLabel(frame, "lblVersion", versionText(QStringLiteral("Version ")), 12);
    lblWarning = boldLabel(frame, "lblWarning",
                           QStringLiteral("German words and their English meanings, one list at a time."), 9);

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {lblCompanyProduct, lblProductName, lblPlatform, lblVersion})
        texts->addWidget(label);
    texts->addStretch();
    texts->addWidget(lblWarning);
    auto* inside = new QHBoxLayout(frame);
    inside->addWidget(Image1, 0, Qt::AlignTop);
    inside->addSpacing(16);
    inside->addLayout(texts);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);

    // A press on the frame or a label goes to that widget first, so each one needs the filter.
    for (QWidget* clickable : {static_cast<QWidget*>(frame), static_cast<QWidget*>(Image1),
                               static_cast<QWidget*>(lblCompanyProduct),
                               static_cast<QWidget*>(lblProductName), static_cast<QWidget*>(lblPlatform),
                               static_cast<QWidget*>(lblVersion), static_cast<QWidget*>(lblWarning)})
        clickable->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds, counted from construction and not from the first paint.
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::closeSplash);
    Timer1->start();
}

// The base handler is not called, so Escape accepts the dialog here like other keys instead of
// rejecting it.
void SplashScreen::keyPressEvent(QKeyEvent*)
{
    closeSplash();
}

void SplashScreen::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_painted)
        return;
    // Set before queuing, so later repaints return early and painted() is sent once.
    m_painted = true;
    // Once the paint has gone to the screen.
    QTimer::singleShot(0, this, &SplashScreen::painted);
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        closeSplash();
        // The press is used up here; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SplashScreen::closeSplash()
{
    // The timer repeats, so it is stopped before a later timeout could close the dialog again.
    Timer1->stop();
    accept();
}
