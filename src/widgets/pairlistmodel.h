#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include "core/textcolumn.h"
#include "widgets/wholeentries.h"

// One side of a two-column list for a list view: row i shows text i, and the model of the other side
// shows the other half of pair i at the same row. Read-only for the view (nothing to edit, drag or drop).
// A whole side is replaced in one call, so that a million rows show without a pause when the view has
// uniform item sizes (as a PairedView gives it). The texts are kept in blocks (core/textcolumn.h), not a
// string each.
class PairListModel : public QAbstractListModel, public wholeEntries::Lengths
{
    Q_OBJECT

public:
    explicit PairListModel(QObject* parent = nullptr);

    // Replaces every row: a model reset, so a view's selection and current row are cleared.
    void setTexts(const QStringList& texts);
    void setTexts(TextColumn texts);
    // Every row's text, as a plain list made now (O(n)).
    QStringList texts() const { return m_texts.toStringList(); }
    const TextColumn& column() const { return m_texts; }
    // The text of a row; the empty text for a row outside the model.
    QString text(int row) const;

    // Changes of single rows, for a list being edited; the views keep their place and selection. A row
    // outside the model (for insertText: past rowCount()) changes nothing.
    void appendTexts(const QStringList& texts);
    void appendTexts(const TextColumn& texts);
    void insertText(int row, const QString& text); // the rows from there on move down by one
    void removeText(int row);
    void replaceText(int row, const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    qsizetype entryLength(int row) const override { return m_texts.view(row).size(); }

private:
    TextColumn m_texts;
};
