#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "core/textcolumn.h"

// The rules of the list editor's Add procedure, over the two sides of a list kept in step (row i of the
// answers and row i of the questions form pair i). Comparisons are exact (case-sensitive); "trimmed"
// removes spaces only.
namespace listEditing {

// The answer text to offer when the learner typed a noun with a small first letter: the text left-trimmed,
// with the letter after the article made a capital ("der hund" -> "der Hund"). nullopt when the text is no
// noun entry or its fifth character is already a capital (isUpperLetterAt: "die Übung" is capitalised).
std::optional<QString> capitalisationOffer(const QString& answerText);

// The texts of a list by a 32-bit hash, so that the checks of one Add need not scan the list. A hash says
// only "perhaps": every positive answer is confirmed against the rows themselves, which is one scan, and
// each such case ends in a question or a refusal to the learner. The rows stay with the caller.
// The hashes are kept sorted, one for each text (four bytes a text): a million pairs are indexed in a few
// tens of milliseconds, and an edit moves at most a few megabytes.
class PairIndex
{
public:
    void clear();
    void rebuild(const TextColumn& answers, const TextColumn& questions);
    void addPair(QStringView answer, QStringView question);
    // Every pair of the two columns, in one pass over the index (k pairs added one at a time would move the
    // index k times).
    void addPairs(const TextColumn& answers, const TextColumn& questions);
    void removePair(QStringView answer, QStringView question);
    void replaceAnswer(QStringView oldText, QStringView newText);
    void replaceQuestion(QStringView oldText, QStringView newText);

    // False only when no row can be equal; true means "look at the rows".
    bool mayHoldAnswer(QStringView text) const;
    bool mayHoldQuestion(QStringView text) const;
    // False only when no answer can hold this noun (under any article) or equal the text.
    bool mayHoldNoun(QStringView text) const;

private:
    using Keys = std::vector<quint32>; // sorted; a key appears once for each text that has it

    static quint32 key(QStringView text);
    static bool holds(const Keys& keys, quint32 key);
    static void insert(Keys& keys, quint32 key);
    static void remove(Keys& keys, quint32 key);
    // Adds the keys of every pair of the columns and sorts them in with the keys there.
    void addRows(const TextColumn& answers, const TextColumn& questions);

    Keys m_answers;
    Keys m_questions;
    Keys m_nouns; // the answers that are noun entries, by their noun without the article
};

// The first row equal to the text, -1 when none; the index is asked first, so a text not in the list costs
// no scan.
int answerRow(const PairIndex& index, const TextColumn& answers, const QString& text);
int questionRow(const PairIndex& index, const TextColumn& questions, const QString& text);
// As germanWords::nounInList over the answers, for a text that is a noun entry.
bool nounInList(const PairIndex& index, const TextColumn& answers, const QString& text);

// What the entry check makes of the two entry fields, before any question is asked.
enum class EntryCase {
    Empty,         // a field is the empty text (spaces count as text): refused without a word
    NewPair,       // neither side is in the list
    Duplicate,     // both sides are in the list, in the same row or not: refused
    AnswerKnown,   // only the answer is in the list: offer to change that pair's question
    QuestionKnown, // only the question is in the list: offer to change that pair's answer
};

struct EntryCheck
{
    EntryCase entryCase = EntryCase::Empty;
    QString question; // trimmed
    QString answer;   // trimmed
    // NewPair: the untrimmed answer begins with a capital, so the learner is asked whether it is a noun.
    bool askNoun = false;
    // AnswerKnown, QuestionKnown: the row of the pair to change.
    int row = -1;
};

EntryCheck checkEntry(const PairIndex& index, const TextColumn& answers, const TextColumn& questions,
                      const QString& questionText, const QString& answerText);

// The last step for a new pair, after the noun question: the trimmed answer text is accepted unless it is
// a noun entry whose noun the list already holds under any article (or the same text).
bool acceptsNewAnswer(const PairIndex& index, const TextColumn& answers, const QString& answerText);

// The answer field after the learner chose an article for a bare word: article, a space, the word as typed.
// With no article chosen this is " " and the word, which trimming then undoes.
QString withArticle(const QString& article, const QString& answerText);
} // namespace listEditing
