/*
 * Holds one column of texts and tells the attached views of each change in the form that disturbs
 * them least. A whole new column is a reset, while appending, inserting and removing announce just
 * the rows concerned, and a replaced text raises dataChanged. The begin and end calls must enclose
 * the change of m_texts, or a view would work with a stale row count.
 */
#include "widgets/pairlistmodel.h"

PairListModel::PairListModel(QObject* parent) : QAbstractListModel(parent) {}

void PairListModel::setTexts(const QStringList& texts)
{
    setTexts(TextColumn(texts));
}

void PairListModel::setTexts(TextColumn texts)
{
    beginResetModel();
    // texts came by value, so a caller that passes a temporary hands its blocks over here.
    m_texts = std::move(texts);
    endResetModel();
}

QString PairListModel::text(int row) const
{
    return row >= 0 && row < m_texts.size() ? m_texts.at(row) : QString();
}

int PairListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children; a view asks with its rows as parents too. Row counts past int cannot occur:
    // the lists are read as pairs of at most INT_MAX pairs.
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant PairListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_texts.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_texts.at(index.row());
    return {};
}

Qt::ItemFlags PairListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void PairListModel::appendTexts(const QStringList& texts)
{
    appendTexts(TextColumn(texts));
}

void PairListModel::appendTexts(const TextColumn& texts)
{
    // An empty addition would give a last row before the first, a range beginInsertRows does not
    // accept.
    if (texts.isEmpty())
        return;
    // Taken before the append: with 3 rows and 2 new texts the range announced is 3 to 4.
    const int first = int(m_texts.size());
    beginInsertRows({}, first, first + int(texts.size()) - 1);
    m_texts.append(texts);
    endInsertRows();
}

void PairListModel::insertText(int row, const QString& text)
{
    // row equal to the size is allowed here and adds at the end; removeText and replaceText need
    // an existing row.
    if (row < 0 || row > m_texts.size())
        return;
    beginInsertRows({}, row, row);
    m_texts.insert(row, text);
    endInsertRows();
}

void PairListModel::removeText(int row)
{
    if (row < 0 || row >= m_texts.size())
        return;
    beginRemoveRows({}, row, row);
    m_texts.removeAt(row);
    endRemoveRows();
}

void PairListModel::replaceText(int row, const QString& text)
{
    if (row < 0 || row >= m_texts.size())
        return;
    m_texts.replace(row, text);
    const QModelIndex changed = index(row);
    // Both roles are named because data() answers both with this text.
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::ToolTipRole});
}
