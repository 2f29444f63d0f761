#include "core/distractors.h"

#include "core/germanwords.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_set>

namespace distractors {
namespace {

enum Kind { Noun, Upper, Lower, NoLetter, kindCount };

// Upper bounds of the length classes, wider as texts grow longer: two letters more or less tell a short
// word apart, not a long phrase.
constexpr std::array<int, 10> classBounds = {2, 4, 6, 8, 10, 13, 17, 22, 30, 45};
constexpr int classCount = int(classBounds.size()) + 1;
constexpr int groupCount = kindCount * classCount;

Kind kindOf(QStringView text)
{
    if (germanWords::isNoun(text))
        return Noun;
    // The first character after leading spaces, as the learner sees the entry begin.
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (c.isUpper())
            return Upper;
        if (c.isLower())
            return Lower;
        return NoLetter;
    }
    return NoLetter;
}

int lengthClass(QStringView text)
{
    int c = 0;
    while (c < int(classBounds.size()) && text.size() > classBounds[c])
        ++c;
    return c;
}

int groupOf(QStringView text)
{
    return kindOf(text) * classCount + lengthClass(text);
}

// Which kinds look most alike once the right answer's own kind is used up (the rank of each other kind): a
// capitalised word is most often a noun written without its article, and an entry that starts with a digit
// or sign reads like a lower-case one.
constexpr std::array<std::array<int, kindCount>, kindCount> kindNearness = {{
    {0, 1, 2, 3}, // Noun: Noun, Upper, Lower, NoLetter
    {1, 0, 2, 3}, // Upper: Upper, Noun, Lower, NoLetter
    {2, 3, 0, 1}, // Lower: Lower, NoLetter, Noun, Upper
    {3, 2, 1, 0}, // NoLetter: NoLetter, Lower, Upper, Noun
}};

// Groups equally alike (the same kind, as much longer as the other is shorter) are drawn from as one.
struct Tier
{
    int first = 0;
    int second = -1; // none
};

// For each group, every group in the order its members are drawn from: the same kind by nearness of
// length first, then the other kinds by nearness of length, then of kind. Made once: a draw only walks it.
using TierOrder = std::array<std::vector<Tier>, groupCount>;
const TierOrder& tierOrders()
{
    static const TierOrder orders = [] {
        TierOrder made;
        for (int from = 0; from < groupCount; ++from) {
            const int kind = from / classCount;
            const int lengthFrom = from % classCount;
            const auto key = [&](int g) {
                const int otherKind = g / classCount;
                return std::array<int, 3>{otherKind == kind ? 0 : 1, std::abs(g % classCount - lengthFrom),
                                          kindNearness[kind][otherKind]};
            };
            std::array<int, groupCount> order{};
            for (int g = 0; g < groupCount; ++g)
                order[g] = g;
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
            for (const int g : order) {
                if (!made[from].empty() && key(made[from].back().first) == key(g))
                    made[from].back().second = g;
                else
                    made[from].push_back({g});
            }
        }
        return made;
    }();
    return orders;
}

// A position in [0, size) from one draw; a draw outside [0, 1) still gives a valid position.
qsizetype pick(const Draw& draw, qsizetype size)
{
    const auto at = qsizetype(draw() * double(size));
    return std::clamp<qsizetype>(at, 0, size - 1);
}
} // namespace

Index::Index(const QStringList& answers) : Index(TextList(answers)) {}

Index::Index(const TextList& answers) : m_list(answers), m_groups(groupCount)
{
    // Repeated answers are found with a flat table of positions in m_rows, each beside its text's hash:
    // one block of memory, one cache line a look-up, and a text compared only when its hash matches.
    const qsizetype size = answers.size();
    size_t slotCount = 16;
    while (slotCount < 2 * size_t(size))
        slotCount *= 2;
    const size_t mask = slotCount - 1;
    m_table.assign(slotCount, Slot{});
    std::vector<Slot>& table = m_table;
    // On a long list nearly every look-up misses the cache: the hashes are made first, so that the slot
    // of an answer further on is fetched while this one is looked up.
    std::vector<quint32> hashes(size);
    for (qsizetype i = 0; i < size; ++i)
        hashes[i] = quint32(qHash(answers.view(i)));
    constexpr qsizetype ahead = 16;
    m_rows.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        if (i + ahead < size)
            __builtin_prefetch(&table[hashes[i + ahead] & mask]);
        const QStringView answer = answers.view(i);
        const quint32 hash = hashes[i];
        size_t at = hash & mask;
        while (table[at].text >= 0 && (table[at].hash != hash || text(table[at].text) != answer))
            at = (at + 1) & mask;
        if (table[at].text >= 0)
            continue; // a repeated answer
        table[at] = {hash, int(m_rows.size())};
        m_groups[groupOf(answer)].push_back(int(m_rows.size()));
        m_rows.push_back(int(i));
    }
}

bool Index::holds(QStringView answer) const
{
    if (m_table.empty())
        return false;
    const size_t mask = m_table.size() - 1;
    const quint32 hash = quint32(qHash(answer));
    for (size_t at = hash & mask; m_table[at].text >= 0; at = (at + 1) & mask) {
        if (m_table[at].hash == hash && text(m_table[at].text) == answer)
            return true;
    }
    return false;
}

int Index::distinctAnswers() const
{
    return int(m_rows.size());
}

QStringList Index::draw(const QString& right, int count, const Draw& draw) const
{
    QStringList choices;
    if (count <= 0 || m_rows.empty())
        return choices;
    choices.reserve(count);
    static const std::vector<int> none;
    for (const Tier& tier : tierOrders()[groupOf(right)]) {
        const int need = count - int(choices.size());
        if (need == 0)
            break;
        const std::vector<int>& second = tier.second < 0 ? none : m_groups[tier.second];
        if (!m_groups[tier.first].empty() || !second.empty())
            drawFromGroups(m_groups[tier.first], second, right, need, draw, choices);
    }
    return choices;
}

void Index::drawFromGroups(const std::vector<int>& first, const std::vector<int>& second,
                           const QString& right, int need, const Draw& draw, QStringList& choices) const
{
    // The texts of the index are distinct and each is in one group, so within these groups only the right
    // answer and the members already taken from them can repeat a choice.
    const qsizetype firstSize = qsizetype(first.size());
    const qsizetype size = firstSize + qsizetype(second.size());
    const auto group = [&](qsizetype at) { return at < firstSize ? first[at] : second[at - firstSize]; };
    int taken = 0;
    if (size <= 4 * qsizetype(need + 1)) {
        // Few members: a partial shuffle of a copy, stopped as soon as enough are taken.
        std::vector<int> pool(first);
        pool.insert(pool.end(), second.begin(), second.end());
        for (qsizetype i = 0; i < size && taken < need; ++i) {
            std::swap(pool[i], pool[i + pick(draw, size - i)]);
            if (text(pool[i]) != right) {
                choices << text(pool[i]).toString();
                ++taken;
            }
        }
        return;
    }
    // Many members: at most a quarter of them is excluded, so random picks with rejection need about
    // 4/3 draws per choice. The retries are bounded; a walk from a random start ends it in any case.
    std::unordered_set<int> chosen;
    const auto excluded = [&](int i) { return chosen.contains(i) || text(i) == right; };
    const auto take = [&](int i) {
        chosen.insert(i);
        choices << text(i).toString();
        ++taken;
    };
    for (int tries = 32 * need; taken < need && tries > 0; --tries) {
        const int i = group(pick(draw, size));
        if (!excluded(i))
            take(i);
    }
    const qsizetype start = taken < need ? pick(draw, size) : 0;
    for (qsizetype step = 0; taken < need && step < size; ++step) {
        const int i = group((start + step) % size);
        if (!excluded(i))
            take(i);
    }
}
} // namespace distractors
