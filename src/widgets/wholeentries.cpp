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
    explicit WholeEntryDelegate(QListView* list) : QStyledItemDelegate(list), m_list(list)
    {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::modelReset, this, &WholeEntryDelegate::findLongest);
        connect(model, &QAbstractItemModel::layoutChanged, this, &WholeEntryDelegate::findLongest);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    if (m_longestRow >= first)
                        m_longestRow += last - first + 1;
                    lookAt(first, last);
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
                findLongest();
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (m_longestRow >= topLeft.row() && m_longestRow <= bottomRight.row())
                        findLongest(); // the longest may have become shorter
                    else
                        lookAt(topLeft.row(), bottomRight.row());
                });
        findLongest();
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
    int length(int row) const
    {
        return m_list->model()->index(row, 0).data(Qt::DisplayRole).toString().size();
    }

    void lookAt(int first, int last)
    {
        const int before = m_longestRow;
        for (int row = first; row <= last; ++row) {
            const int characters = length(row);
            if (m_longestRow < 0 || characters > m_longestLength) {
                m_longestRow = row;
                m_longestLength = characters;
            }
        }
        if (m_longestRow != before)
            emit sizeHintChanged(m_list->model()->index(0, 0));
    }

    void findLongest()
    {
        m_longestRow = -1;
        m_longestLength = 0;
        const int rows = m_list->model()->rowCount();
        if (rows > 0)
            lookAt(0, rows - 1);
    }

    QListView* m_list;
    int m_longestRow = -1;
    int m_longestLength = 0;
};
} // namespace

void wholeEntries::show(QListView* list)
{
    list->setItemDelegate(new WholeEntryDelegate(list));
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTextElideMode(Qt::ElideNone);
}
