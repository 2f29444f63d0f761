#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "core/textlist.h"

// A list of texts that can be edited anywhere (insert, remove, replace) while its texts stay in blocks: a
// million rows read from a file cost a few allocations, not a million, and an edit moves four bytes a row
// at most. The texts as read stay in their block; texts added later go to a second block, and row i names
// its text by number once the rows have been edited. Texts no row names any more are dropped when they
// outnumber the rows, so the blocks never hold much more than twice the rows' texts.
class TextColumn
{
public:
    TextColumn() = default;
    explicit TextColumn(TextList texts);
    explicit TextColumn(const QStringList& texts);

    qsizetype size() const { return m_direct ? m_base.size() : qsizetype(m_rows.size()); }
    bool isEmpty() const { return size() == 0; }
    // Row i, 0 <= i < size(): a view valid until the column is next changed; or a copy.
    QStringView view(qsizetype row) const;
    QString at(qsizetype row) const { return view(row).toString(); }
    // The first row equal to text, -1 when none.
    qsizetype indexOf(QStringView text) const;
    QStringList toStringList() const;

    // A row outside the column (for insert: past size()) changes nothing.
    void insert(qsizetype row, QStringView text);
    void append(QStringView text) { insert(size(), text); }
    void append(const TextColumn& texts);
    void removeAt(qsizetype row);
    void replace(qsizetype row, QStringView text);
    // Keeps the first count rows (all when count >= size()).
    void truncate(qsizetype count);

    friend bool operator==(const TextColumn& column, const QStringList& texts);

private:
    QStringView textOf(quint32 text) const;
    // Gives every row its text's number, before the first edit.
    void numberRows();
    quint32 addText(QStringView text);
    // Copies the rows' texts into one new block when the texts no row names are too many.
    void dropUnusedTexts();

    TextList m_base;  // the texts the column was made with
    TextList m_added; // texts added by edits; text m_base.size() + k is m_added's text k
    // Until the first edit row i is text i of m_base, and m_rows is empty.
    bool m_direct = true;
    std::vector<quint32> m_rows;
};
