#include "widgets/fitlayout.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <climits>

namespace {
constexpr int parentMargin = 4; // kept between a grown control and the edge of its frame or window

QString shownText(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The width a label needs for its widest text, measured as a label measures its text (which can be a pixel
// wider than its advance), with what the label puts round its text. That is what its hint adds to its own
// text; an empty label's hint has a floor of its own, so there it is the frame and the margins.
int widestWidth(const QLabel* label)
{
    const QString widest = label->property(fitLayout::widestTextProperty).toString();
    if (widest.isEmpty())
        return 0;
    const QFontMetrics metrics(label->font());
    const auto measured = [&metrics](const QString& text) {
        return metrics.boundingRect(QRect(), Qt::AlignLeft, text).width();
    };
    const QMargins margins = label->contentsMargins();
    const int around = label->text().isEmpty() ? margins.left() + margins.right() + 2 * label->margin()
                                               : label->sizeHint().width() - measured(label->text());
    return around + measured(widest);
}

QSize labelNeeds(const QLabel* label)
{
    if (!label->pixmap().isNull() ||
        (label->text().isEmpty() && !label->property(fitLayout::widestTextProperty).isValid()))
        return {};
    if (label->wordWrap())
        return {label->width(), label->heightForWidth(label->width())};
    const QSize hint = label->sizeHint();
    return {qMax(hint.width(), widestWidth(label)), hint.height()};
}

QSize pushButtonNeeds(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const QFontMetrics metrics(button->font());
    return {metrics.horizontalAdvance(shownText(button->text())) +
                style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) + 2 * frame,
            metrics.height() + 2 * frame};
}

QSize groupBoxNeeds(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // As much room after the title as before it.
    return {title.right() + 1 + qMax(0, title.left()), 0};
}

// Moves or resizes a control, a fixed size included.
void setRect(QWidget* control, const QRect& rect)
{
    if (control->minimumSize() == control->maximumSize())
        control->setFixedSize(rect.size());
    else
        control->setMaximumSize(control->maximumSize().expandedTo(rect.size()));
    control->setGeometry(rect);
}

void settle(QWidget* control, const QRect& before, QWidget* root);

// Makes a parent big enough for its children, keeping a small margin, and settles it in its own parent.
void holdChildren(QWidget* parent, QWidget* root)
{
    QSize needed = parent->size();
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        const QRect place = child->geometry();
        // Only a child that now reaches into the margin makes its parent grow.
        if (place.right() + parentMargin >= parent->width())
            needed.setWidth(qMax(needed.width(), place.right() + 1 + parentMargin));
        if (place.bottom() + parentMargin >= parent->height())
            needed.setHeight(qMax(needed.height(), place.bottom() + 1 + parentMargin));
    }
    if (needed == parent->size())
        return;
    if (parent->isWindow() || parent == root) {
        if (parent->minimumSize() == parent->maximumSize())
            parent->setFixedSize(needed);
        else
            parent->resize(needed);
        return;
    }
    const QRect before = parent->geometry();
    setRect(parent, QRect(parent->pos(), needed));
    settle(parent, before, root);
}

// After a control has grown or moved from where it was before: the siblings it now covers move out of
// its way, keeping the gap they had to it. One that stood wholly to its right moves right, one wholly
// below it moves down, any other the shorter of those ways. Its parent then grows to hold them all.
void settle(QWidget* control, const QRect& before, QWidget* root)
{
    if (control == root || control->isWindow())
        return;
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    const QRect place = control->geometry();
    for (QObject* object : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(object);
        if (!sibling || sibling == control || sibling->isWindow() || sibling->isHidden())
            continue;
        const QRect other = sibling->geometry();
        if (!other.intersects(place))
            continue;
        const bool besideRight = other.left() > before.right();
        const bool besideBelow = other.top() > before.bottom();
        bool right = besideRight || (!besideBelow && other.left() > place.left());
        bool below = besideBelow || (!besideRight && other.top() > place.top());
        if (!right && !below)
            continue;
        const int dx =
            right ? place.right() + 1 - other.left() + qMax(0, other.left() - before.right() - 1) : INT_MAX;
        const int dy =
            below ? place.bottom() + 1 - other.top() + qMax(0, other.top() - before.bottom() - 1) : INT_MAX;
        const QPoint shift = dx <= dy ? QPoint(dx, 0) : QPoint(0, dy);
        // The controls lined up with it (a column of boxes, a row of frames) move with it and stay lined up.
        QList<std::pair<QWidget*, QRect>> moved{{sibling, other}};
        for (QObject* mateObject : parent->children()) {
            auto* mate = qobject_cast<QWidget*>(mateObject);
            if (!mate || mate == sibling || mate == control || mate->isWindow() || mate->isHidden())
                continue;
            const QRect mateRect = mate->geometry();
            const bool lined = shift.x() ? mateRect.left() == other.left() && mateRect.left() > before.right()
                                         : mateRect.top() == other.top() && mateRect.top() > before.bottom();
            if (lined)
                moved.append({mate, mateRect});
        }
        for (const auto& [widget, was] : moved)
            widget->move(was.topLeft() + shift);
        for (const auto& [widget, was] : moved)
            settle(widget, was, root);
    }
    holdChildren(parent, root);
}
} // namespace

QSize fitLayout::textNeeds(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelNeeds(label);
    if (const auto* push = qobject_cast<const QPushButton*>(control))
        return push->text().isEmpty() ? QSize() : pushButtonNeeds(push);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title().isEmpty() ? QSize() : groupBoxNeeds(box);
    return {};
}

void fitLayout::growToFit(QWidget* root)
{
    root->ensurePolished();
    const QList<QWidget*> controls = root->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (control->isWindow() || !control->isVisibleTo(root))
            continue;
        control->ensurePolished();
        QSize needs = textNeeds(control);
        if (!needs.isValid())
            continue;
        if (control->property(keepWidthProperty).toBool())
            needs.setWidth(0);
        const QRect place = control->geometry();
        const QSize grown = place.size().expandedTo(needs);
        if (grown == place.size())
            continue;
        setRect(control, QRect(place.topLeft(), grown));
        settle(control, place, root);
    }
}
