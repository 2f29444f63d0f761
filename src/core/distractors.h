#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

#include "core/textlist.h"

// The wrong choices of a multiple-choice question: other answers of the same list that look like the right
// one, so that only knowing the word tells them apart. For a noun entry ("der Hund") other noun entries, with
// their articles, so that the article gives nothing away; otherwise entries of about the same length whose
// first letter has the same case. Never two choices with the same text, never the right answer's text.
namespace distractors {

// Chance as the drill draws it: a number in [0, 1).
using Draw = std::function<double()>;

// An index of a list's answers, made once per drill (linear in the list's size), from which each question's
// wrong choices are drawn in well under a millisecond on a list of a million pairs.
class Index
{
public:
    Index() = default;
    explicit Index(const QStringList& answers);
    // The same over a list read a column a block: the index keeps the block, not a string a text.
    explicit Index(const TextList& answers);

    // Whether the text is one of the list's answers.
    bool holds(QStringView answer) const;

    // How many different answer texts the list holds.
    int distinctAnswers() const;

    // Up to count wrong choices for the answer `right` (a text of the list, or any text), each different
    // from it and from each other, the most alike first drawn; fewer only when the list has fewer other
    // distinct answers.
    QStringList draw(const QString& right, int count, const Draw& draw) const;

private:
    // Appends up to `need` members of two groups taken as one, drawn at random, none equal to `right`.
    void drawFromGroups(const std::vector<int>& first, const std::vector<int>& second, const QString& right,
                        int need, const Draw& draw, QStringList& choices) const;

    // The distinct text i: m_list's text m_rows[i].
    QStringView text(int i) const { return m_list.view(m_rows[size_t(i)]); }

    // Where each distinct text is found by its hash: open addressing, one slot a text and as many free.
    struct Slot
    {
        quint32 hash = 0;
        int text = -1;
    };

    TextList m_list;
    std::vector<Slot> m_table;
    std::vector<int> m_rows; // each distinct answer once, as its first row in m_list, in the list's order
    // Positions in m_rows by kind of entry (noun, first letter upper, lower, no letter) and length class:
    // a question draws from a few groups without looking at the rest of the list.
    std::vector<std::vector<int>> m_groups;
};
} // namespace distractors
