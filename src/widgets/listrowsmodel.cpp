/*
 * Maps view rows to entries in two steps: the row picks an index from m_rows, and that index picks
 * the text from m_entries. Both setRows overloads and setMessage end in one model reset, so the
 * two members change together and a view does not see one without the other.
 */
#include "widgets/listrowsmodel.h"

ListRowsModel::ListRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void ListRowsModel::setRows(const QStringList& entries, const QList<int>& rows)
{
    setRows(TextList(entries), rows);
}

void ListRowsModel::setRows(const TextList& entries, const QList<int>& rows)
{
    beginResetModel();
    m_entries = entries;
    m_rows = rows;
    endResetModel();
}

void ListRowsModel::setMessage(const QString& text)
{
    setRows({text}, {0});
}

QString ListRowsModel::text(int row) const
{
    // With entries a, b, c and rows {2, 0}, row 0 gives c and row 2 gives the empty text. Only row
    // is tested; the index it leads to is taken as valid, as setRows requires.
    return row >= 0 && row < m_rows.size() ? m_entries.at(m_rows.at(row)) : QString();
}

QStringList ListRowsModel::texts() const
{
    QStringList shown;
    shown.reserve(m_rows.size());
    for (const int row : m_rows)
        shown.append(m_entries.at(row));
    return shown;
}

int ListRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // The tool tip shows an entry too long for its list in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_entries.at(m_rows.at(index.row()));
    return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
