/*
 * Stores only where each text begins; its end follows from the next start, so m_starts holds one
 * element more than there are texts and begins with 0. Adding a text puts its characters into the
 * block first, then endText closes it and records where the next one will begin.
 */
#include "core/textlist.h"

#include "core/largeblocks.h"

TextList::TextList() : m_starts{0} {}

TextList::TextList(const QStringList& texts) : TextList()
{
    qsizetype characters = 0;
    for (const QString& text : texts)
        characters += text.size();
    reserve(texts.size(), characters);
    for (const QString& text : texts)
        append(text);
}

QStringView TextList::view(qsizetype i) const
{
    const qsizetype start = m_starts.at(i);
    // The 1 taken off is the line feed: "ab" and "c" give the block "ab\nc\n" with starts 0, 3, 5,
    // so text 0 has 3 - 1 - 0 = 2 characters.
    return QStringView(m_block).sliced(start, m_starts.at(i + 1) - 1 - start);
}

QStringList TextList::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        texts.append(at(i));
    return texts;
}

void TextList::reserve(qsizetype texts, qsizetype characters)
{
    m_starts.reserve(m_starts.size() + texts);
    // The extra texts term is one line feed for each text.
    m_block.reserve(m_block.size() + characters + texts);
    // A list read from a file fills these in order, and a long one fills many megabytes.
    adviseLargePages(m_starts.data(), size_t(m_starts.capacity()) * sizeof(qsizetype));
    adviseLargePages(m_block.data(), size_t(m_block.capacity()) * sizeof(QChar));
}

void TextList::append(QStringView text)
{
    m_block.append(text);
    endText();
}

void TextList::endText()
{
    m_block.append(u'\n');
    m_starts.append(m_block.size());
}

void TextList::removeLast()
{
    if (isEmpty())
        return;
    // The start left last is where the removed text began, so cutting the block there takes its
    // line feed too.
    m_starts.removeLast();
    m_block.truncate(m_starts.constLast());
}

void TextList::squeeze()
{
    m_block.squeeze();
    m_starts.squeeze();
}

bool operator==(const TextList& list, const QStringList& texts)
{
    if (list.size() != texts.size())
        return false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (list.view(i) != texts.at(i))
            return false;
    }
    return true;
}
