#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// An ordered list of texts kept in one block, each text followed by a line feed, with where each begins:
// a million entries cost two allocations, not a million. Read-only once filled, except at its end.
class TextList
{
public:
    TextList();
    explicit TextList(const QStringList& texts);

    qsizetype size() const { return m_starts.size() - 1; }
    bool isEmpty() const { return size() == 0; }
    // Text i, 0 <= i < size(): a view into the block, valid while the list is not changed; or a copy.
    QStringView view(qsizetype i) const;
    QString at(qsizetype i) const { return view(i).toString(); }
    QStringList toStringList() const;

    // Room for this many more texts holding this many characters in all, so that filling the list does
    // not move the block.
    void reserve(qsizetype texts, qsizetype characters);
    void append(QStringView text);
    // Filling in place: the block to append one text's characters to, then endText() to close that text.
    QString& openText() { return m_block; }
    void endText();
    // Takes the last text away; nothing when the list is empty.
    void removeLast();
    // Gives back the room reserved and not used.
    void squeeze();

    // Every text, each followed by a line feed (a text may hold line feeds of its own), and where text i
    // begins: starts()[i]; the last element is the end of the block.
    const QString& block() const { return m_block; }
    const QList<qsizetype>& starts() const { return m_starts; }

    friend bool operator==(const TextList& list, const QStringList& texts);
    friend bool operator==(const TextList& a, const TextList& b)
    {
        return a.m_starts == b.m_starts && a.m_block == b.m_block;
    }

private:
    QString m_block;
    QList<qsizetype> m_starts;
};
