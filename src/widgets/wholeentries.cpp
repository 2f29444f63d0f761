#include "widgets/wholeentries.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QListView>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
// The delegate of such a view: widens every row to the longest entry and gives every entry its text as
// a tool tip where the model has none.
class WholeEntryDelegate : public QStyledItemDelegate
{
public:
    explicit WholeEntryDelegate(QListView* list)
        : QStyledItemDelegate(list), m_model(list->model()),
          m_lengths(dynamic_cast<const wholeEntries::Lengths*>(list->model()))
    {
        QAbstractItemModel* model = m_model;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { findLongest(false); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { findLongest(false); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    if (m_longestRow >= first)
                        m_longestRow += last - first + 1;
                    lookAtChanged(first, last);
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    if (m_longestRow > last)
                        m_longestRow -= last - first + 1;
                    else if (m_longestRow >= first)
                        m_longestRow = -1; // found again once the rows are gone
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (m_longestRow < 0)
                findLongest(true);
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (m_longestRow >= topLeft.row() && m_longestRow <= bottomRight.row())
                        findLongest(true); // the longest may have become shorter
                    else
                        lookAtChanged(topLeft.row(), bottomRight.row());
                });
        findLongest(true);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_longestRow >= 0 && index.row() != m_longestRow) {
            const QModelIndex longest = index.model()->index(m_longestRow, 0);
            size.setWidth(qMax(size.width(), QStyledItemDelegate::sizeHint(option, longest).width()));
        }
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid() && index.data(Qt::ToolTipRole).isNull()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty()) {
                QToolTip::showText(event->globalPos(), text, view, view->visualRect(index));
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    qsizetype length(int row) const
    {
        if (m_lengths)
            return m_lengths->entryLength(row);
        return m_model->index(row, 0).data(Qt::DisplayRole).toString().size();
    }

    // Whether rows [first, last] hold a longer entry than the longest so far.
    bool lookAt(int first, int last)
    {
        const int before = m_longestRow;
        for (int row = first; row <= last; ++row) {
            const qsizetype characters = length(row);
            if (m_longestRow < 0 || characters > m_longestLength) {
                m_longestRow = row;
                m_longestLength = characters;
            }
        }
        return m_longestRow != before;
    }

    // Rows changed in place: a longer entry changes every row's size, which the view must hear of.
    void lookAtChanged(int first, int last)
    {
        if (lookAt(first, last))
            emit sizeHintChanged(m_model->index(0, 0));
    }

    // After a reset, which lays out all rows again anyway (a second layout of a million rows would cost as
    // much again), and after the longest went, whose size the view must hear of.
    void findLongest(bool tellView)
    {
        m_longestRow = -1;
        m_longestLength = 0;
        const int rows = m_model->rowCount();
        if (rows > 0)
            lookAt(0, rows - 1);
        if (tellView)
            emit sizeHintChanged(m_model->index(0, 0));
    }

    // The model, never the view: a view's own model (QListWidget's) empties itself while the view is
    // destroyed, and the view is no view any more by then.
    QAbstractItemModel* m_model;
    const wholeEntries::Lengths* m_lengths; // null: the lengths are taken from the texts
    int m_longestRow = -1;
    qsizetype m_longestLength = 0;
};
} // namespace

void wholeEntries::show(QListView* list)
{
    list->setItemDelegate(new WholeEntryDelegate(list));
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTextElideMode(Qt::ElideNone);
}
