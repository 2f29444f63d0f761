#include "core/wordsearch.h"

#include "core/germanwords.h"
#include "core/textrules.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wordSearch {
namespace {
// Appends text folded to out. Plain ASCII, nearly every character of a list, is folded inline; any other
// character by its code point, as QString::toCaseFolded does. False when the folded text is not as long as
// text (see below).
bool appendFolded(QString& out, QStringView text)
{
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    out.resize(start + n);
    QChar* dst = out.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            dst[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
            continue;
        }
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate();
        const char32_t folded =
            QChar::toCaseFolded(pair ? QChar::surrogateToUcs4(c, text[i + 1].unicode()) : char32_t(c));
        if (QChar::requiresSurrogates(folded) != pair) {
            // Simple foldings stay within their plane, so this is not expected; should one ever leave it,
            // the text is folded whole, and out is still right.
            out.truncate(start);
            out += text.toString().toCaseFolded();
            return out.size() - start == n;
        }
        if (pair) {
            dst[i] = QChar(QChar::highSurrogate(folded));
            dst[++i] = QChar(QChar::lowSurrogate(folded));
        } else {
            dst[i] = QChar(char16_t(folded));
        }
    }
    return true;
}

// The simple case folding of each UTF-16 unit, made once: a surrogate stands for itself. Two units are
// the same but for case when they fold alike.
const std::array<char16_t, 0x10000>& unitFolding()
{
    static const std::array<char16_t, 0x10000> table = [] {
        std::array<char16_t, 0x10000> folded{};
        for (char32_t c = 0; c < 0x10000; ++c) {
            const char32_t f = QChar::isSurrogate(c) ? c : QChar::toCaseFolded(c);
            folded[c] = QChar::requiresSurrogates(f) ? char16_t(c) : char16_t(f);
        }
        return folded;
    }();
    return table;
}

// Finds a folded needle without surrogates in a text that is not folded: a unit matches a needle's unit
// when it folds to it. The places where the first and last units may match are found eight at a time,
// by comparing with every unit that folds to them (as a rule two or three: "k", "K" and the Kelvin sign);
// only there are the others compared, so the list need not be kept folded beside itself.
class FoldingFinder
{
public:
    explicit FoldingFinder(QStringView needle) : m_needle(needle), m_fold(unitFolding())
    {
        m_firstForms = formsOf(needle.front().unicode());
        m_lastForms = formsOf(needle.back().unicode());
    }

    qsizetype indexIn(QStringView haystack, qsizetype from) const
    {
        const qsizetype m = m_needle.size();
        const char16_t* hay = haystack.utf16();
        const qsizetype n = haystack.size();
        qsizetype pos = from;
        if (m == 1 && m_firstForms.size() == 1)
            return haystack.indexOf(QChar(m_firstForms.front()), from);
#if defined(__SSE2__)
        if (m_firstForms.size() <= maxForms && m_lastForms.size() <= maxForms) {
            const Forms first(m_firstForms);
            const Forms last(m_lastForms);
            for (; pos + 8 + m - 1 <= n; pos += 8) {
                const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos));
                const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos + m - 1));
                const __m128i both = _mm_and_si128(first.matches(starts), last.matches(ends));
                // Two bits for each of the eight places; one of them is enough.
                for (unsigned mask = unsigned(_mm_movemask_epi8(both)) & 0x5555u; mask != 0;
                     mask &= mask - 1) {
                    const qsizetype at = pos + std::countr_zero(mask) / 2;
                    if (matchesAt(hay, at))
                        return at;
                }
            }
        }
#endif
        for (; pos + m <= n; ++pos) {
            if (matchesAt(hay, pos))
                return pos;
        }
        return -1;
    }

private:
    static constexpr qsizetype maxForms = 4;

    // Every unit that folds to the folded unit c, c among them.
    QList<char16_t> formsOf(char16_t c) const
    {
        QList<char16_t> forms{c};
        for (char32_t u = 0; u < 0x10000; ++u) {
            if (m_fold[u] == c && u != c)
                forms.append(char16_t(u));
        }
        return forms;
    }

#if defined(__SSE2__)
    // Up to four units, compared with eight units at once.
    struct Forms
    {
        explicit Forms(const QList<char16_t>& forms)
        {
            for (qsizetype i = 0; i < maxForms; ++i)
                units[i] = _mm_set1_epi16(short(forms.at(std::min(i, forms.size() - 1))));
        }
        __m128i matches(__m128i text) const
        {
            return _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(text, units[0]), _mm_cmpeq_epi16(text, units[1])),
                _mm_or_si128(_mm_cmpeq_epi16(text, units[2]), _mm_cmpeq_epi16(text, units[3])));
        }
        __m128i units[maxForms];
    };
#endif

    bool matchesAt(const char16_t* hay, qsizetype at) const
    {
        for (qsizetype i = 0; i < m_needle.size(); ++i) {
            if (m_fold[hay[at + i]] != m_needle[i].unicode())
                return false;
        }
        return true;
    }

    QStringView m_needle;
    const std::array<char16_t, 0x10000>& m_fold;
    QList<char16_t> m_firstForms;
    QList<char16_t> m_lastForms;
};

// The rows (in order, each once) whose text holds a match of the needle that finder finds in block,
// where text i begins at starts[i], ends with a line feed, and the last start is the end of block.
template <typename TextFinder>
QList<int> rowsHolding(const TextFinder& finder, qsizetype needleSize, QStringView block,
                       const QList<qsizetype>& starts)
{
    QList<int> rows;
    auto first = starts.cbegin(); // the start of the text the search goes on in
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = finder.indexIn(block, from);
        if (hit < 0)
            break;
        // The text the hit begins in, ended by its own line feed. Most often it is the text the search went
        // on in; only a hit further on needs a search of the starts.
        auto next = first + 1;
        if (*next <= hit)
            next = std::upper_bound(next + 1, starts.cend(), hit);
        const auto text = next - 1;
        if (hit + needleSize < *next) {
            rows.append(int(text - starts.cbegin()));
            from = *next; // each row once
            first = next;
        } else {
            from = hit + 1; // the match runs into the next text (a part with a line feed)
            first = text;
        }
    }
    return rows;
}
} // namespace

QString foldCase(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    appendFolded(folded, text);
    return folded;
}

bool containsIgnoringCase(const QString& text, const QString& part)
{
    return foldCase(text).contains(foldCase(part));
}

SideIndex::SideIndex() : m_starts{0} {}

SideIndex::SideIndex(const QStringList& texts) : SideIndex(TextList(texts)) {}

SideIndex::SideIndex(const TextList& texts) : m_block(texts.block()), m_starts(texts.starts()) {}

QList<int> SideIndex::rowsContaining(const QString& part) const
{
    if (part.isEmpty())
        return {};
    const QString needle = foldCase(part);
    const bool surrogates =
        std::any_of(needle.cbegin(), needle.cend(), [](QChar c) { return c.isSurrogate(); });
    if (!surrogates)
        return rowsHolding(FoldingFinder(needle), needle.size(), m_block, m_starts);
    // A character outside the basic plane folds as a whole, not unit by unit: the texts are folded for
    // this rare search alone.
    QString folded;
    QList<qsizetype> starts;
    folded.reserve(m_block.size());
    starts.reserve(m_starts.size());
    for (qsizetype i = 0; i + 1 < m_starts.size(); ++i) {
        starts.append(folded.size());
        appendFolded(folded, QStringView(m_block).sliced(m_starts[i], m_starts[i + 1] - m_starts[i]));
    }
    starts.append(folded.size());
    // Folded texts fold to themselves, so the same finder serves.
    return rowsHolding(FoldingFinder(needle), needle.size(), folded, starts);
}

QStringList nounsOf(const QStringList& entries)
{
    QStringList nouns;
    for (const QString& entry : entries) {
        if (germanWords::isNoun(entry))
            nouns.append(entry);
    }
    return nouns;
}

NounIndex::NounIndex() = default;

NounIndex::NounIndex(const QStringList& nouns) : NounIndex(TextList(nouns)) {}

NounIndex::NounIndex(const TextList& nouns) : m_nouns(nouns)
{
    for (qsizetype i = 0; i < nouns.size() && !m_blankInFront; ++i)
        m_blankInFront = nouns.view(i).startsWith(u' ');
}

qsizetype NounIndex::find(const QString& typed) const
{
    const QString wanted = foldCase(textRules::trimSpaces(typed));
    const bool surrogates =
        std::any_of(wanted.cbegin(), wanted.cend(), [](QChar c) { return c.isSurrogate(); });
    const std::array<char16_t, 0x10000>& fold = unitFolding();
    const QList<qsizetype>& starts = m_nouns.starts();
    // The article, a space and the line feed after each noun.
    const qsizetype wantedLength = wanted.size() + 5;
    for (qsizetype i = 0; i < m_nouns.size(); ++i) {
        // Without blanks in front the starts alone tell which nouns have the length wanted, and only
        // those are read.
        if (!m_blankInFront && starts[i + 1] - starts[i] != wantedLength)
            continue;
        // After blanks in front, if any, and the article: what the learner types for this noun.
        const QStringView noun = m_nouns.view(i);
        qsizetype begin = 0;
        while (begin < noun.size() && noun[begin] == u' ')
            ++begin;
        const QStringView remainder = noun.mid(std::min(begin + 4, noun.size()));
        if (remainder.size() != wanted.size())
            continue;
        // A letter outside the basic plane folds as a whole, not unit by unit.
        const bool same =
            surrogates ? foldCase(remainder.toString()) == wanted
                       : std::equal(remainder.cbegin(), remainder.cend(), wanted.cbegin(),
                                    [&fold](QChar t, QChar w) { return fold[t.unicode()] == w.unicode(); });
        if (same)
            return i;
    }
    return -1;
}
} // namespace wordSearch
