/*
 * Keeps an editable list of texts without ever changing a stored text: an edit appends the new
 * text to the second block and otherwise changes only the row numbers. Reading goes through view,
 * which takes row i straight from the first block until the first edit and looks its number up
 * afterwards. Each edit calls numberRows before it touches m_rows, and the edits that leave a text
 * unnamed end with dropUnusedTexts, which may rebuild the column as one block read directly again.
 */
#include "core/textcolumn.h"

#include <algorithm>

TextColumn::TextColumn(TextList texts) : m_base(std::move(texts)) {}

TextColumn::TextColumn(const QStringList& texts) : m_base(texts) {}

QStringView TextColumn::textOf(quint32 text) const
{
    const qsizetype base = m_base.size();
    // With 3 texts in m_base, number 2 is its last text and number 4 is text 1 of m_added.
    return qsizetype(text) < base ? m_base.view(text) : m_added.view(qsizetype(text) - base);
}

QStringView TextColumn::view(qsizetype row) const
{
    return m_direct ? m_base.view(row) : textOf(m_rows[size_t(row)]);
}

qsizetype TextColumn::indexOf(QStringView text) const
{
    const qsizetype rows = size();
    for (qsizetype row = 0; row < rows; ++row) {
        if (view(row) == text)
            return row;
    }
    return -1;
}

QStringList TextColumn::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        texts.append(at(row));
    return texts;
}

void TextColumn::numberRows()
{
    if (!m_direct)
        return;
    m_rows.resize(size_t(m_base.size()));
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] = quint32(row);
    m_direct = false;
}

quint32 TextColumn::addText(QStringView text)
{
    // A text of this column is copied first: the block it lies in may move as it grows.
    const QStringView block = m_added.block();
    if (!text.isEmpty() && text.data() >= block.data() && text.data() < block.data() + block.size())
        m_added.append(text.toString());
    else
        m_added.append(text);
    return quint32(m_base.size() + m_added.size() - 1);
}

void TextColumn::insert(qsizetype row, QStringView text)
{
    if (row < 0 || row > size())
        return;
    numberRows();
    m_rows.insert(m_rows.begin() + row, addText(text));
}

void TextColumn::append(const TextColumn& texts)
{
    // The loop below asks for texts.size() at each step, so a column appended to itself would grow
    // ahead of the loop and never finish; a copy stands still.
    if (&texts == this) {
        append(TextColumn(texts));
        return;
    }
    numberRows();
    m_rows.reserve(m_rows.size() + size_t(texts.size()));
    for (qsizetype row = 0; row < texts.size(); ++row)
        m_rows.push_back(addText(texts.view(row)));
}

void TextColumn::removeAt(qsizetype row)
{
    if (row < 0 || row >= size())
        return;
    numberRows();
    m_rows.erase(m_rows.begin() + row);
    dropUnusedTexts();
}

void TextColumn::truncate(qsizetype count)
{
    if (count < 0 || count >= size())
        return;
    numberRows();
    m_rows.resize(size_t(count));
    dropUnusedTexts();
}

void TextColumn::replace(qsizetype row, QStringView text)
{
    if (row < 0 || row >= size())
        return;
    numberRows();
    // The text is stored before dropUnusedTexts runs, because text may be a view into a block
    // which that call replaces.
    m_rows[size_t(row)] = addText(text);
    dropUnusedTexts();
}

void TextColumn::dropUnusedTexts()
{
    // addText gives every added row a new number, so no two rows share a text and held - rows is
    // exactly the number of unnamed texts. 100 rows tolerate 4096 of them, 10000 rows tolerate
    // 10000.
    const qsizetype held = m_base.size() + m_added.size();
    const qsizetype rows = size();
    // A few thousand spare texts are kept, so that a short list is not copied at every edit.
    if (held - rows <= std::max<qsizetype>(rows, 4096))
        return;
    qsizetype characters = 0;
    for (qsizetype row = 0; row < rows; ++row)
        characters += view(row).size();
    TextList kept;
    kept.reserve(rows, characters);
    for (qsizetype row = 0; row < rows; ++row)
        kept.append(view(row));
    // Only now may the old blocks go: the views copied above point into them, found through
    // m_rows.
    m_base = std::move(kept);
    m_added = TextList();
    m_rows = {};
    m_direct = true;
}

bool operator==(const TextColumn& column, const QStringList& texts)
{
    if (column.size() != texts.size())
        return false;
    for (qsizetype row = 0; row < texts.size(); ++row) {
        if (column.view(row) != texts.at(row))
            return false;
    }
    return true;
}
