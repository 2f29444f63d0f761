#include "widgets/pairedview.h"

#include "widgets/wholeentries.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QScrollBar>

namespace {
// The row the list counts as selected. A multi-selection list: its current row. A single-selection list:
// its selected row, -1 when none (a cleared selection keeps Qt's current row but selects nothing; and while
// Qt moves a selection, the new row is selected a moment before it becomes current).
int selectedIndex(const QListView* list)
{
    const int row = list->currentIndex().row();
    if (list->selectionMode() != QAbstractItemView::SingleSelection)
        return row;
    if (row >= 0 && list->selectionModel()->isRowSelected(row, QModelIndex()))
        return row;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void setSelectedIndex(QListView* list, int row)
{
    if (selectedIndex(list) == row)
        return;
    QItemSelectionModel* selection = list->selectionModel();
    const bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
    if (row < 0 || row >= list->model()->rowCount()) {
        if (single)
            selection->clear();
        else
            selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    // A multi-selection list keeps its own selection; only its current row moves.
    const QModelIndex index = list->model()->index(row, 0);
    selection->setCurrentIndex(index,
                               single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    list->scrollTo(index);
}

int topIndex(const QListView* list)
{
    return list->verticalScrollBar()->value();
}

void setTopIndex(QListView* list, int top)
{
    list->verticalScrollBar()->setValue(top);
}
} // namespace

PairedView::PairedView(QListView* left, QListView* right, bool followOnClick, QObject* parent)
    : QObject(parent), m_left(left), m_right(right)
{
    watch(left, followOnClick);
    watch(right, followOnClick);
}

void PairedView::watch(QListView* list, bool followOnClick)
{
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    wholeEntries::show(list);
    list->viewport()->installEventFilter(this);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, list] { followScroll(list); });
    if (followOnClick) {
        // A mouse press or release is followed once the list has handled it whole (below): half way
        // through, the partner would scroll this list under the mouse.
        const auto follow = [this, list] {
            if (!m_redelivering)
                followSelection(list);
        };
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, follow);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    }
}

QListView* PairedView::partnerOf(const QListView* list) const
{
    return list == m_left ? m_right : m_left;
}

QListView* PairedView::listOfViewport(const QObject* viewport) const
{
    if (m_left && viewport == m_left->viewport())
        return m_left;
    if (m_right && viewport == m_right->viewport())
        return m_right;
    return nullptr;
}

void PairedView::followSelection(QListView* source)
{
    // Moving the partner raises its own signals; the partner would only find the same row again.
    QListView* other = partnerOf(source);
    if (m_following || !other)
        return;
    m_following = true;
    setSelectedIndex(other, selectedIndex(source));
    setTopIndex(source, topIndex(other));
    m_following = false;
    emit followed(source);
}

void PairedView::followScroll(QListView* source)
{
    QListView* other = partnerOf(source);
    if (m_following || !other)
        return;
    m_following = true;
    setTopIndex(other, topIndex(source));
    m_following = false;
}

bool PairedView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) || watched == m_redelivering)
        return QObject::eventFilter(watched, event);
    QPointer<QListView> list = listOfViewport(watched);
    if (!list)
        return QObject::eventFilter(watched, event);

    // The list must handle the press first, so that the row it selects is the one that follows.
    m_redelivering = watched;
    QCoreApplication::sendEvent(watched, event);
    m_redelivering = nullptr;
    event->accept(); // delivered already; the parents must not get it a second time
    if (list)        // a handler of the press may have closed the window
        followSelection(list);
    return true;
}
