#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the list editor's Add procedure, over the two sides of a list kept in step (row i of the
// answers and row i of the questions form pair i). Comparisons are exact (case-sensitive); "trimmed"
// removes spaces only.
namespace listEditing {

// The answer text to offer when the learner typed a noun with a small first letter: the text left-trimmed,
// with the letter after the article made a capital ("der hund" -> "der Hund"). nullopt when the text is no
// noun entry or its fifth character is already a capital (isUpperLetterAt: "die Übung" is capitalised).
std::optional<QString> capitalisationOffer(const QString& answerText);

// Counts of the texts of a list by their hash, so that the checks of one Add need not scan the list. A
// hash says only "perhaps": every positive answer is confirmed against the rows themselves, which is one
// scan, and each such case ends in a question or a refusal to the learner. The rows stay with the caller.
class PairIndex
{
public:
    void clear();
    void rebuild(const QStringList& answers, const QStringList& questions);
    void addPair(const QString& answer, const QString& question);
    void removePair(const QString& answer, const QString& question);
    void replaceAnswer(const QString& oldText, const QString& newText);
    void replaceQuestion(const QString& oldText, const QString& newText);

    // False only when no row can be equal; true means "look at the rows".
    bool mayHoldAnswer(const QString& text) const;
    bool mayHoldQuestion(const QString& text) const;
    // False only when no answer can hold this noun (under any article) or equal the text.
    bool mayHoldNoun(const QString& text) const;

private:
    static size_t key(QStringView text);
    static void count(QHash<size_t, int>& counts, size_t key, int step);
    void countAnswer(const QString& answer, int step);

    QHash<size_t, int> m_answers;
    QHash<size_t, int> m_questions;
    QHash<size_t, int> m_nouns; // the answers that are noun entries, by their noun without the article
};

// The first row equal to the text, -1 when none; the index is asked first, so a text not in the list costs
// no scan.
int answerRow(const PairIndex& index, const QStringList& answers, const QString& text);
int questionRow(const PairIndex& index, const QStringList& questions, const QString& text);
// As germanWords::nounInList over the answers, for a text that is a noun entry.
bool nounInList(const PairIndex& index, const QStringList& answers, const QString& text);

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

EntryCheck checkEntry(const PairIndex& index, const QStringList& answers, const QStringList& questions,
                      const QString& questionText, const QString& answerText);

// The last step for a new pair, after the noun question: the trimmed answer text is accepted unless it is
// a noun entry whose noun the list already holds under any article (or the same text).
bool acceptsNewAnswer(const PairIndex& index, const QStringList& answers, const QString& answerText);

// The answer field after the learner chose an article for a bare word: article, a space, the word as typed.
// With no article chosen this is " " and the word, which trimming then undoes.
QString withArticle(const QString& article, const QString& answerText);
} // namespace listEditing
