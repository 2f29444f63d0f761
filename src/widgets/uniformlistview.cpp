/*
 * Works out where rows lie by multiplication, keeping no geometry per row. doItemsLayout measures
 * the first row into m_rowSize, and the base class then has updateGeometries size the scroll bars
 * from it. Painting, hit testing and selection turn viewport heights into rows with rowAtY and
 * back into rectangles with rowRect. The vertical scroll bar counts rows or pixels depending on
 * the scroll mode, so code that needs pixels goes through verticalOffset.
 */
#include "widgets/uniformlistview.h"

#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

UniformListView::UniformListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
}

int UniformListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformListView::rowHeight() const
{
    // At least 1, because topRow, rowsInView and rowAtY divide by it.
    return std::max(1, m_rowSize.height());
}

int UniformListView::rowWidth() const
{
    // A row reaches the right edge of the viewport even when its text is narrower, so the
    // highlight and clicks cover the full width.
    return std::max(m_rowSize.width(), viewport()->width());
}

bool UniformListView::scrollsByRow() const
{
    return verticalScrollMode() == ScrollPerItem;
}

int UniformListView::topRow() const
{
    // By pixels, a partly hidden row still counts as the top one: value 45 with rows of 20 gives
    // row 2.
    return scrollsByRow() ? verticalScrollBar()->value() : verticalScrollBar()->value() / rowHeight();
}

int UniformListView::rowsInView() const
{
    // Only whole rows count: a viewport of 110 with rows of 20 holds 5. The minimum of 1 keeps
    // paging moving when the viewport is lower than a row.
    return std::max(1, viewport()->height() / rowHeight());
}

int UniformListView::rowAtY(int y) const
{
    // Summed in 64 bits, as the offset alone may be near INT_MAX. With y 25, offset 40 and rows of
    // 20, the point is at 65, in row 3.
    const qint64 contentY = qint64(y) + verticalOffset();
    // Rounded down also above the first row, so that a point there is no row.
    const qint64 row = contentY >= 0 ? contentY / rowHeight() : -1;
    return int(std::clamp<qint64>(row, -1, INT_MAX));
}

QRect UniformListView::rowRect(int row) const
{
    const qint64 y = qint64(row) * rowHeight() - verticalOffset();
    // Rows far out of view are held at half the int range, which leaves QRect room to add the
    // height without overflow.
    return {-horizontalOffset(), int(std::clamp<qint64>(y, INT_MIN / 2, INT_MAX / 2)), rowWidth(),
            rowHeight()};
}

QModelIndex UniformListView::indexOfRow(int row) const
{
    if (!model() || row < 0 || row >= rowCount())
        return {};
    return model()->index(row, modelColumn(), rootIndex());
}

QRect UniformListView::visualRect(const QModelIndex& index) const
{
    // An index of another model, parent or column gets an empty rectangle; scrollTo and moveCursor
    // take that to mean it is no row of this list. A row scrolled out of view still gets its real
    // rectangle.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn())
        return {};
    return rowRect(index.row());
}

QModelIndex UniformListView::indexAt(const QPoint& point) const
{
    const int row = rowAtY(point.y());
    // This turns away points beside the rows; indexOfRow turns away those above the first or below
    // the last.
    if (!rowRect(row).contains(point))
        return {};
    return indexOfRow(row);
}

void UniformListView::doItemsLayout()
{
    // The size of the first row stands for all; QListView's own layout of every row is skipped.
    QSize size;
    // In an empty list the size stays invalid, and the height of a text line is used below
    // instead.
    if (const QModelIndex first = indexOfRow(0); first.isValid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        size = itemDelegateForIndex(first)->sizeHint(option, first);
    }
    m_rowSize = size.height() > 0 ? size : QSize(0, fontMetrics().height());
    // Called last, since it updates the scroll bars from the new m_rowSize.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::updateGeometries()
{
    const int rows = rowCount();
    const int height = viewport()->height();
    QScrollBar* vertical = verticalScrollBar();
    if (scrollsByRow()) {
        vertical->setSingleStep(1);
        vertical->setPageStep(rowsInView());
        // The maximum is the top row that puts the last row at the bottom: 100 rows with 8 in view
        // give 92.
        vertical->setRange(0, std::max(0, rows - rowsInView()));
    } else {
        const qint64 contentHeight = qint64(rows) * rowHeight();
        vertical->setSingleStep(rowHeight());
        vertical->setPageStep(height);
        // The product is taken in 64 bits and cut to what a scroll bar can hold; a list shorter
        // than the viewport gets 0.
        vertical->setRange(0, int(std::clamp<qint64>(contentHeight - height, 0, INT_MAX)));
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    horizontal->setSingleStep(rowHeight());
    horizontal->setPageStep(width);
    horizontal->setRange(0, rows > 0 ? std::max(0, m_rowSize.width() - width) : 0);
    QAbstractItemView::updateGeometries();
}

QSize UniformListView::viewportSizeHint() const
{
    const qint64 height = qint64(rowCount()) * rowHeight();
    return {m_rowSize.width(), int(std::min<qint64>(height, INT_MAX))};
}

int UniformListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int UniformListView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    // Pixels in either mode: by rows, value 7 with rows of 20 gives 140.
    return scrollsByRow() ? int(std::min<qint64>(qint64(value) * rowHeight(), INT_MAX)) : value;
}

// The arguments are differences in scroll bar values, so three rows down arrive as dy -3 and move
// the picture by -60 pixels when rows are 20 high.
void UniformListView::scrollContentsBy(int dx, int dy)
{
    // By rows, the scroll bar counts rows.
    viewport()->scroll(dx, scrollsByRow() ? dy * rowHeight() : dy);
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!visualRect(index).isValid())
        return;
    // Rows added a moment ago are not yet in the scroll bar's range.
    doItemsLayout();
    // In the scroll bar's units (rows, or pixels): where the row begins, its size and the view's.
    const bool byRow = scrollsByRow();
    const qint64 first = byRow ? index.row() : qint64(index.row()) * rowHeight();
    const qint64 size = byRow ? 1 : rowHeight();
    const qint64 view = byRow ? rowsInView() : viewport()->height();
    const qint64 value = verticalScrollBar()->value();
    qint64 target = value;
    switch (hint) {
    // Scrolls no further than needed. By rows, with value 10 and 5 in view, row 12 changes
    // nothing, row 8 becomes the top, and row 17 gives 17 + 1 - 5 = 13.
    case EnsureVisible:
        if (first < value)
            target = first;
        else if (first + size > value + view)
            target = first + size - view;
        break;
    case PositionAtTop:
        target = first;
        break;
    case PositionAtBottom:
        target = first + size - view;
        break;
    // With 5 rows in view, row 20 gives 20 - 5 / 2 = 18 in whole numbers, so rows 18 to 22 show.
    case PositionAtCenter:
        target = first - (view - size + 1) / 2;
        break;
    }
    if (target != value)
        verticalScrollBar()->setValue(int(std::clamp<qint64>(target, 0, INT_MAX)));
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    const QModelIndex current = currentIndex();
    if (rows == 0)
        return {};
    // Without a current row in this list, any key starts at the first row.
    if (!visualRect(current).isValid())
        return indexOfRow(0);
    const int row = current.row();
    // A page leaves the row at the edge in view, as Qt's lists do.
    const int page = std::max(1, rowsInView() - 1);
    int target = row;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        target = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        target = row + 1;
        break;
    case MovePageUp:
        target = row - page;
        break;
    case MovePageDown:
        target = row + page;
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Held at both ends, so moving up from the first row stays there rather than wrapping round.
    return indexOfRow(std::clamp(target, 0, rows - 1));
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    // Only the vertical extent matters. An area wholly above or below the rows leaves first
    // greater than last.
    const int first = std::max(0, rowAtY(area.top()));
    const int last = std::min(rowCount() - 1, rowAtY(area.bottom()));
    QItemSelection rows;
    if (first <= last)
        rows.select(indexOfRow(first), indexOfRow(last));
    // An empty selection is passed on too, so that a command that clears still takes effect.
    selectionModel()->select(rows, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only the rows in view: a selection of a million rows is one rectangle, not a million.
    const int firstInView = std::max(0, topRow());
    const int lastInView = std::min(rowCount() - 1, rowAtY(viewport()->height()));
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        // Ranges that leave out the shown column have nothing to draw here.
        if (range.parent() != rootIndex() || modelColumn() < range.left() || modelColumn() > range.right())
            continue;
        const int top = std::max(range.top(), firstInView);
        const int bottom = std::min(range.bottom(), lastInView);
        if (top <= bottom)
            region += rowRect(top).united(rowRect(bottom));
    }
    return region;
}

bool UniformListView::viewportEvent(QEvent* event)
{
    // The hovered row is noted before the base class handles the event, for paintEvent to compare
    // with. The index is persistent, so it follows its row when others are inserted or removed.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void UniformListView::paintEvent(QPaintEvent* event)
{
    // Only rows touching the area to repaint are drawn, so the cost does not grow with the list.
    const int first = std::max(0, rowAtY(event->rect().top()));
    const int last = std::min(rowCount() - 1, rowAtY(event->rect().bottom()));
    if (first > last)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The loop reuses one option for all rows; each row starts again from this state so that no
    // flag carries over from the row before.
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selection = selectionModel();
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = rowRect(row);
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selection && selection->isSelected(index));
        // In a disabled view every row keeps the disabled look; otherwise the model's flags
        // decide, and the palette group must follow the state.
        if (state & QStyle::State_Enabled) {
            const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, enabled);
            option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
        }
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        // Drawn before the delegate paints, so that the row's background lies beneath its text.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
