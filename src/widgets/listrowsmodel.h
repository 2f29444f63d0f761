#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include "core/textlist.h"

#include "widgets/wholeentries.h"

// Chosen rows of a list for a list view: row i shows the entry at the i-th chosen index, in the order
// given. Two such models given the same indexes over the two sides of a list show the chosen pairs side
// by side. The list and the indexes are shared, never copied, so that a million found rows take no more
// than their indexes. Read-only for the view.
class ListRowsModel : public QAbstractListModel, public wholeEntries::Lengths
{
    Q_OBJECT

public:
    explicit ListRowsModel(QObject* parent = nullptr);

    // Shows entries.at(i) for each i of rows; every index must lie within entries. A model reset, so a
    // view's selection and current row are cleared.
    void setRows(const TextList& entries, const QList<int>& rows);
    void setRows(const QStringList& entries, const QList<int>& rows);
    // Shows the one row text (a message in place of rows), also as a reset.
    void setMessage(const QString& text);

    // The text of a row; the empty text for a row outside the model.
    QString text(int row) const;
    // Every row's text, in order.
    QStringList texts() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    qsizetype entryLength(int row) const override { return m_entries.view(m_rows.at(row)).size(); }

private:
    TextList m_entries;
    QList<int> m_rows;
};
