/*
 * Finds the texts that are cut off in a window by comparing the room a text needs with the size
 * its control has now. cutTexts walks the window and its descendants, hands a label, button or
 * group box to the check for its kind and gathers the lines they return. An empty string from a
 * check means that the text fits. Sizes are read as they stand, so the window needs its final
 * layout before the call.
 */
#include "textfit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
QString describe(const QWidget* control, const QString& text, QSize needed)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(control->width())
        .arg(control->height());
}

// A push button's own minimum width (80 px in most styles) is no cut; its text and frame are what count.
QSize buttonNeeds(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    QString shown = button->text();
    // The mnemonic marker takes no room of its own: "&Open" is measured as "Open".
    shown.remove(QLatin1Char('&'));
    const QFontMetrics metrics(button->font());
    // A text broken into lines (a long choice of a drill) needs its widest line, and a line's height more
    // for each further line.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // With a font height of 16 and a line spacing of 17, three lines need 16 + 2 * 17 = 50.
    const QSize textSize(widest, metrics.height() + int(lines.size() - 1) * metrics.lineSpacing());
    const int frame = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                      2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    // The style's button margin widens the need only; the height grows by the frame alone, above
    // and below.
    return textSize +
           QSize(frame, 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
}

QString cutLabel(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    if (label->wordWrap()) {
        // A wrapped text adapts to any width, so only the height can fall short, and the label's
        // own width is reported as the needed one.
        const int needed = label->heightForWidth(label->width());
        return needed > label->height() ? describe(label, label->text(), QSize(label->width(), needed))
                                        : QString();
    }
    const QSize needed = label->sizeHint();
    return needed.width() > label->width() || needed.height() > label->height()
               ? describe(label, label->text(), needed)
               : QString();
}

QString cutButton(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    const auto* push = qobject_cast<const QPushButton*>(button);
    // Other buttons, such as check boxes, have an indicator beside the text, which their size hint
    // includes.
    const QSize needed = push ? buttonNeeds(push) : button->sizeHint();
    return needed.width() > button->width() || needed.height() > button->height()
               ? describe(button, button->text(), needed)
               : QString();
}

QString cutTitle(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // right() is the last pixel inside the title: in a box 200 wide, 199 still fits, while 200 is
    // cut and reported as needing 201.
    return title.left() < 0 || title.right() >= box->width()
               ? describe(box, box->title(), QSize(title.right() + 1, title.height()))
               : QString();
}
} // namespace

QStringList textfit::cutTexts(QWidget* window)
{
    // Polishing applies the style's fonts and sizes, which the measurements depend on.
    window->ensurePolished();
    QStringList cut;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    // findChildren leaves out the object it is called on.
    controls.prepend(window);
    for (QWidget* control : std::as_const(controls)) {
        // isVisibleTo asks whether the control would show if the window did, so a window not yet
        // shown can be checked too.
        if (control != window && !control->isVisibleTo(window))
            continue;
        control->ensurePolished();
        QString found;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            found = cutLabel(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            found = cutButton(button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            found = cutTitle(box);
        if (!found.isEmpty())
            cut.append(found);
    }
    return cut;
}
