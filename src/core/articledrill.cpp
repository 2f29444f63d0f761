#include "core/articledrill.h"

#include <bit>
#include <vector>

#include "core/keycodes.h"
#include "core/largeblocks.h"
#include "core/germanwords.h"
#include "core/textrules.h"

namespace articleDrill {
TestOptions drillOptions()
{
    TestOptions options;
    options.practice = true;
    options.random = true;
    options.allPairs = true;
    options.direction = Direction::Normal; // the entries are the answers, the questions the hints
    return options;
}

namespace {
quint8 bit(Article article)
{
    return quint8(1u << int(article));
}

QStringView trimmedSpaces(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// The noun of a text known to be a noun entry.
QStringView nounOfEntry(QStringView entry)
{
    while (!entry.isEmpty() && entry.front() == u' ')
        entry = entry.mid(1);
    return trimmedSpaces(entry.mid(4));
}

// The article of a text known to be a noun entry without leading spaces: its third letter tells "der",
// "die" and "das" apart.
Article articleOfEntry(QStringView entry)
{
    switch (entry[2].unicode()) {
    case u'r':
        return Article::Der;
    case u'e':
        return Article::Die;
    default:
        return Article::Das;
    }
}
} // namespace

QString articleText(Article article)
{
    switch (article) {
    case Article::Der:
        return QStringLiteral("der");
    case Article::Die:
        return QStringLiteral("die");
    case Article::Das:
        break;
    }
    return QStringLiteral("das");
}

std::optional<Article> articleOf(const QString& entry)
{
    if (!germanWords::isNoun(entry))
        return std::nullopt;
    return articleOfEntry(trimmedSpaces(entry));
}

QString bareNoun(const QString& entry)
{
    if (!germanWords::isNoun(entry))
        return {};
    return nounOfEntry(entry).toString();
}

std::optional<Article> articleForKey(int keyCode, int modifierMask)
{
    if (modifierMask & (keycodes::ctrlMask | keycodes::altMask))
        return std::nullopt;
    switch (keyCode) {
    case 'D':
    case '1':
        return Article::Der;
    case 'I':
    case '2':
        return Article::Die;
    case 'A':
    case '3':
        return Article::Das;
    default:
        return std::nullopt;
    }
}

QString sharedKey(const QString& noun, const QString& question)
{
    // A unit separator never stands in a list's field, so no two pairs share a key by accident.
    return noun + QChar(0x1F) + question;
}

Nouns selectNouns(const QStringList& answers, const QStringList& questions)
{
    return selectNouns(TextList(answers), TextList(questions));
}

Nouns selectNouns(const TextList& answers, const TextList& questions)
{
    Nouns nouns;
    const qsizetype pairs = std::min(answers.size(), questions.size());
    const auto padded = [](QStringView entry) { return entry.front() == u' ' || entry.back() == u' '; };
    // A list read for its nouns holds nothing else: its columns are shared, not copied.
    bool nounsOnly = answers.size() == questions.size();
    for (qsizetype i = 0; i < pairs && nounsOnly; ++i) {
        const QStringView answer = answers.view(i);
        nounsOnly = germanWords::isNoun(answer) && !padded(answer);
    }
    if (nounsOnly) {
        nouns.entries = answers;
        nouns.questions = questions;
    } else {
        for (qsizetype i = 0; i < pairs; ++i) {
            const QStringView answer = answers.view(i);
            if (!germanWords::isNoun(answer))
                continue;
            nouns.entries.append(trimmedSpaces(answer));
            nouns.questions.append(questions.view(i));
        }
        nouns.entries.squeeze();
        nouns.questions.squeeze();
    }

    // The articles seen with each noun, by its hash, in a flat table with open addressing: it is touched
    // twice for every noun of a long list. Only nouns whose hash came with several articles can stand
    // under several, and only their texts are compared (two nouns share a 56-bit hash next to never).
    const qsizetype count = nouns.entries.size();
    const size_t slotCount = std::bit_ceil(size_t(count) * 2 + 1);
    const size_t mask = slotCount - 1;
    std::vector<quint64> articleSlots; // (hash tag << 8) | article bits; 0 when empty
    std::vector<quint32> slotOf;       // each noun's slot, so that it is hashed once
    articleSlots.reserve(slotCount);
    slotOf.reserve(size_t(count));
    adviseLargePages(articleSlots.data(), slotCount * sizeof(quint64));
    adviseLargePages(slotOf.data(), size_t(count) * sizeof(quint32));
    articleSlots.resize(slotCount);
    slotOf.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView entry = nouns.entries.view(i);
        const Article article = articleOfEntry(entry);
        ++nouns.perArticle[int(article)];
        const size_t hash = qHash(nounOfEntry(entry));
        const quint64 tag = (quint64(hash) >> 8) | 1;
        size_t slot = hash & mask;
        while (articleSlots[slot] != 0 && articleSlots[slot] >> 8 != tag)
            slot = (slot + 1) & mask;
        articleSlots[slot] |= (tag << 8) | bit(article);
        slotOf[size_t(i)] = quint32(slot);
    }
    QList<qsizetype> candidates;
    QHash<QString, quint8> articlesByNoun;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::popcount(quint8(articleSlots[slotOf[size_t(i)]])) > 1) {
            const QStringView entry = nouns.entries.view(i);
            candidates.append(i);
            articlesByNoun[nounOfEntry(entry).toString()] |= bit(articleOfEntry(entry));
        }
    }
    for (auto it = articlesByNoun.cbegin(); it != articlesByNoun.cend(); ++it) {
        if (std::popcount(it.value()) > 1)
            nouns.sharedNouns.insert(it.key());
    }
    for (const qsizetype i : std::as_const(candidates)) {
        const QStringView entry = nouns.entries.view(i);
        const QString noun = nounOfEntry(entry).toString();
        if (nouns.sharedNouns.contains(noun))
            nouns.sharedArticles[sharedKey(noun, nouns.questions.at(i))] |= bit(articleOfEntry(entry));
    }
    return nouns;
}

Drill::Drill(Nouns nouns) : m_nouns(std::move(nouns)) {}

bool Drill::nounHasSeveralArticles(const DrillState& state) const
{
    return !m_nouns.sharedNouns.isEmpty() && m_nouns.sharedNouns.contains(bareNoun(state.answer));
}

bool Drill::accepts(const DrillState& state, Article article) const
{
    const std::optional<Article> asked = articleOf(state.answer);
    if (!asked)
        return false;
    if (*asked == article)
        return true;
    if (!nounHasSeveralArticles(state))
        return false;
    return m_nouns.sharedArticles.value(sharedKey(bareNoun(state.answer), state.question)) & bit(article);
}

void Drill::book(const QString& entry, const QString& question, bool right)
{
    const std::optional<Article> asked = articleOf(entry);
    if (!asked)
        return;
    const QString key = sharedKey(entry, question);
    if (right) {
        if (!m_missed.contains(key))
            ++m_firstRight[int(*asked)];
    } else if (!m_missed.contains(key)) {
        m_missed.insert(key);
        ++m_missedCount[int(*asked)];
    }
}

std::array<ArticleFigures, articleCount> Drill::figures() const
{
    std::array<ArticleFigures, articleCount> figures;
    for (int i = 0; i < articleCount; ++i)
        figures[i] = {m_nouns.perArticle[i], m_firstRight[i], m_missedCount[i]};
    return figures;
}
} // namespace articleDrill
