/*
 * Decides what becomes of a typed pair, and keeps the sorted hash keys that make this cheap on a
 * long list. checkEntry() trims both texts and looks them up through answerRow() and
 * questionRow(), which ask the PairIndex first and scan a column only on a hit. The index does not
 * see the rows change, so the caller must report changes with the exact old and new texts. For a
 * new pair, acceptsNewAnswer() then looks for the noun under other articles.
 */
#include "core/listediting.h"

#include "core/germanwords.h"
#include "core/textrules.h"

#include <algorithm>

namespace listEditing {

std::optional<QString> capitalisationOffer(const QString& answerText)
{
    QString offer = textRules::leftTrimSpaces(answerText);
    // isUpperLetterAt() counts from 1 and QString from 0, so 5 here and offer[4] below are the
    // same letter. The indexing relies on isNoun() accepting only a text that has one.
    if (!germanWords::isNoun(offer) || textRules::isUpperLetterAt(offer, 5))
        return std::nullopt;
    offer[4] = offer.at(4).toUpper();
    return offer;
}

namespace {
// Sorts the keys from `from` on by their digits of 11 bits, lowest first (a million keys in a few
// milliseconds, where a comparison sort takes tens; a digit's counts fit the first-level cache), then merges
// them with the sorted keys before.
void sortInTail(std::vector<quint32>& keys, size_t from)
{
    const auto tail = keys.begin() + qsizetype(from);
    const size_t count = keys.size() - from;
    if (count < 1024) {
        std::sort(tail, keys.end());
    } else {
        constexpr int digitBits = 11;
        constexpr quint32 digitMask = (1u << digitBits) - 1;
        std::vector<quint32> spare(count);
        // Three passes, at shifts 0, 11 and 22, cover the 32 bits, the last with 10 of them. Keys
        // with equal digits must keep their order, hence the forward scan when placing them;
        // otherwise the work of the lower digits would be lost.
        for (int shift = 0; shift < 32; shift += digitBits) {
            // Counts go one slot up, so that the running sum leaves in starts[d] the number of
            // keys with a smaller digit. For the digits 5, 2, 5, starts[2] is 0 and starts[5] is
            // 1: the 2 goes to slot 0, the fives to 1 and 2.
            std::vector<quint32> starts(digitMask + 2, 0);
            for (auto k = tail; k != keys.end(); ++k)
                ++starts[((*k >> shift) & digitMask) + 1];
            for (size_t digit = 1; digit < starts.size(); ++digit)
                starts[digit] += starts[digit - 1];
            for (auto k = tail; k != keys.end(); ++k)
                spare[starts[(*k >> shift) & digitMask]++] = *k;
            std::copy(spare.begin(), spare.end(), tail);
        }
    }
    std::inplace_merge(keys.begin(), tail, keys.end());
}
} // namespace

quint32 PairIndex::key(QStringView text)
{
    // A fixed seed: the keys are kept, and must be the same for the same text all the time.
    const size_t hash = qHash(text, size_t(0));
    // Folds the upper half into the lower, so that both count: 0x200000005 gives 5 ^ 2 = 7. The
    // cast keeps the shift by 32 defined where size_t has only 32 bits.
    return quint32(hash ^ (quint64(hash) >> 32));
}

bool PairIndex::holds(const Keys& keys, quint32 key)
{
    return std::binary_search(keys.begin(), keys.end(), key);
}

void PairIndex::insert(Keys& keys, quint32 key)
{
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
}

void PairIndex::remove(Keys& keys, quint32 key)
{
    const auto found = std::lower_bound(keys.begin(), keys.end(), key);
    // Takes out one key only: two rows with the same text have two equal keys, and the row that
    // stays must still be found. An absent key changes nothing.
    if (found != keys.end() && *found == key)
        keys.erase(found);
}

void PairIndex::clear()
{
    m_answers = {};
    m_questions = {};
    m_nouns = {};
}

void PairIndex::rebuild(const TextColumn& answers, const TextColumn& questions)
{
    clear();
    addPairs(answers, questions);
}

void PairIndex::addPairs(const TextColumn& answers, const TextColumn& questions)
{
    // The old sizes mark where each sorted part ends, so they are taken before anything is
    // appended. Until the sorts below have run, a binary search could miss keys.
    const size_t answersBefore = m_answers.size();
    const size_t questionsBefore = m_questions.size();
    const size_t nounsBefore = m_nouns.size();
    m_answers.reserve(answersBefore + size_t(answers.size()));
    m_questions.reserve(questionsBefore + size_t(questions.size()));
    for (qsizetype row = 0; row < answers.size(); ++row) {
        const QStringView answer = answers.view(row);
        m_answers.push_back(key(answer));
        // The noun as stripArticle gives it: the text after its first four characters.
        if (germanWords::isNoun(answer))
            m_nouns.push_back(key(answer.mid(4)));
    }
    for (qsizetype row = 0; row < questions.size(); ++row)
        m_questions.push_back(key(questions.view(row)));
    sortInTail(m_answers, answersBefore);
    sortInTail(m_questions, questionsBefore);
    sortInTail(m_nouns, nounsBefore);
}

void PairIndex::addPair(QStringView answer, QStringView question)
{
    insert(m_answers, key(answer));
    if (germanWords::isNoun(answer))
        insert(m_nouns, key(answer.mid(4)));
    insert(m_questions, key(question));
}

void PairIndex::removePair(QStringView answer, QStringView question)
{
    remove(m_answers, key(answer));
    if (germanWords::isNoun(answer))
        remove(m_nouns, key(answer.mid(4)));
    remove(m_questions, key(question));
}

void PairIndex::replaceAnswer(QStringView oldText, QStringView newText)
{
    // The noun key is handled apart for the old and the new text, since an edit can make a bare
    // word a noun entry: "Hund" to "der Hund" removes no noun key and adds one.
    remove(m_answers, key(oldText));
    if (germanWords::isNoun(oldText))
        remove(m_nouns, key(oldText.mid(4)));
    insert(m_answers, key(newText));
    if (germanWords::isNoun(newText))
        insert(m_nouns, key(newText.mid(4)));
}

void PairIndex::replaceQuestion(QStringView oldText, QStringView newText)
{
    remove(m_questions, key(oldText));
    insert(m_questions, key(newText));
}

bool PairIndex::mayHoldAnswer(QStringView text) const
{
    return holds(m_answers, key(text));
}

bool PairIndex::mayHoldQuestion(QStringView text) const
{
    return holds(m_questions, key(text));
}

bool PairIndex::mayHoldNoun(QStringView text) const
{
    if (mayHoldAnswer(text))
        return true;
    return germanWords::isNoun(text) && holds(m_nouns, key(text.mid(4)));
}

int answerRow(const PairIndex& index, const TextColumn& answers, const QString& text)
{
    // A hash shared with another text costs a scan and still gives -1, as the rows themselves are
    // compared.
    return index.mayHoldAnswer(text) ? int(answers.indexOf(text)) : -1;
}

int questionRow(const PairIndex& index, const TextColumn& questions, const QString& text)
{
    return index.mayHoldQuestion(text) ? int(questions.indexOf(text)) : -1;
}

bool nounInList(const PairIndex& index, const TextColumn& answers, const QString& text)
{
    if (!index.mayHoldNoun(text))
        return false;
    // As germanWords::nounInList, on the rows in place.
    const QString noun = germanWords::stripArticle(text);
    for (qsizetype row = 0; row < answers.size(); ++row) {
        const QStringView entry = answers.view(row);
        // For the text "das Band", a row "der Band" matches by its noun. An empty noun is kept out
        // of that comparison, which leaves only exact equality.
        if (entry == text || (!noun.isEmpty() && germanWords::isNoun(entry) && entry.mid(4) == noun))
            return true;
    }
    return false;
}

EntryCheck checkEntry(const PairIndex& index, const TextColumn& answers, const TextColumn& questions,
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
        // Takes the text as typed, so a space before the capital means the noun question is not
        // asked.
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

bool acceptsNewAnswer(const PairIndex& index, const TextColumn& answers, const QString& answerText)
{
    const QString answer = textRules::trimSpaces(answerText);
    // A text that is no noun entry is accepted without a look at the list; checkEntry() is where a
    // repeat of it shows.
    return !germanWords::isNoun(answer) || !nounInList(index, answers, answer);
}

QString withArticle(const QString& article, const QString& answerText)
{
    return article + QLatin1Char(' ') + answerText;
}
} // namespace listEditing
