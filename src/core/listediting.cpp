#include "core/listediting.h"

#include "core/germanwords.h"
#include "core/textrules.h"

namespace listEditing {

std::optional<QString> capitalisationOffer(const QString& answerText)
{
    QString offer = textRules::leftTrimSpaces(answerText);
    if (!germanWords::isNoun(offer) || textRules::isUpperLetterAt(offer, 5))
        return std::nullopt;
    offer[4] = offer.at(4).toUpper();
    return offer;
}

size_t PairIndex::key(QStringView text)
{
    // A fixed seed: the keys are kept, and must be the same for the same text all the time.
    return qHash(text, size_t(0));
}

void PairIndex::count(QHash<size_t, int>& counts, size_t key, int step)
{
    auto found = counts.find(key);
    if (found == counts.end()) {
        if (step > 0)
            counts.insert(key, step);
        return;
    }
    *found += step;
    if (*found <= 0)
        counts.erase(found);
}

void PairIndex::countAnswer(const QString& answer, int step)
{
    count(m_answers, key(answer), step);
    // The noun as stripArticle gives it: the text after its first four characters.
    if (germanWords::isNoun(answer))
        count(m_nouns, key(QStringView(answer).mid(4)), step);
}

void PairIndex::clear()
{
    m_answers.clear();
    m_questions.clear();
    m_nouns.clear();
}

void PairIndex::rebuild(const QStringList& answers, const QStringList& questions)
{
    clear();
    m_answers.reserve(answers.size());
    m_questions.reserve(questions.size());
    for (const QString& answer : answers)
        countAnswer(answer, 1);
    for (const QString& question : questions)
        count(m_questions, key(question), 1);
}

void PairIndex::addPair(const QString& answer, const QString& question)
{
    countAnswer(answer, 1);
    count(m_questions, key(question), 1);
}

void PairIndex::removePair(const QString& answer, const QString& question)
{
    countAnswer(answer, -1);
    count(m_questions, key(question), -1);
}

void PairIndex::replaceAnswer(const QString& oldText, const QString& newText)
{
    countAnswer(oldText, -1);
    countAnswer(newText, 1);
}

void PairIndex::replaceQuestion(const QString& oldText, const QString& newText)
{
    count(m_questions, key(oldText), -1);
    count(m_questions, key(newText), 1);
}

bool PairIndex::mayHoldAnswer(const QString& text) const
{
    return m_answers.contains(key(text));
}

bool PairIndex::mayHoldQuestion(const QString& text) const
{
    return m_questions.contains(key(text));
}

bool PairIndex::mayHoldNoun(const QString& text) const
{
    if (mayHoldAnswer(text))
        return true;
    return germanWords::isNoun(text) && m_nouns.contains(key(QStringView(text).mid(4)));
}

int answerRow(const PairIndex& index, const QStringList& answers, const QString& text)
{
    return index.mayHoldAnswer(text) ? int(answers.indexOf(text)) : -1;
}

int questionRow(const PairIndex& index, const QStringList& questions, const QString& text)
{
    return index.mayHoldQuestion(text) ? int(questions.indexOf(text)) : -1;
}

bool nounInList(const PairIndex& index, const QStringList& answers, const QString& text)
{
    return index.mayHoldNoun(text) && germanWords::nounInList(answers, text);
}

EntryCheck checkEntry(const PairIndex& index, const QStringList& answers, const QStringList& questions,
                      const QString& questionText, const QString& answerText)
{
    EntryCheck check;
    if (questionText.isEmpty() || answerText.isEmpty())
        return check;
    check.question = textRules::trimSpaces(questionText);
    check.answer = textRules::trimSpaces(answerText);
    const int questionAt = questionRow(index, questions, check.question);
    const int answerAt = answerRow(index, answers, check.answer);
    if (questionAt < 0 && answerAt < 0) {
        check.entryCase = EntryCase::NewPair;
        check.askNoun = textRules::isUpperLetterAt(answerText, 1);
    } else if (questionAt >= 0 && answerAt >= 0) {
        check.entryCase = EntryCase::Duplicate;
    } else if (answerAt >= 0) {
        check.entryCase = EntryCase::AnswerKnown;
        check.row = answerAt;
    } else {
        check.entryCase = EntryCase::QuestionKnown;
        check.row = questionAt;
    }
    return check;
}

bool acceptsNewAnswer(const PairIndex& index, const QStringList& answers, const QString& answerText)
{
    const QString answer = textRules::trimSpaces(answerText);
    return !germanWords::isNoun(answer) || !nounInList(index, answers, answer);
}

QString withArticle(const QString& article, const QString& answerText)
{
    return article + QLatin1Char(' ') + answerText;
}
} // namespace listEditing
