#include "core/wordsearch.h"

#include "core/modgerlanguage.h"
#include "core/modstringfunctions.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// Finds needle in haystack from a position on. A needle of one character is found by Qt's vectorised scan;
// a longer one by testing its first and its last character at eight places at once, and comparing the
// rest only where both are right, so that a search of a million texts takes a few milliseconds.
class Finder
{
public:
    explicit Finder(QStringView needle) : m_needle(needle) {}

    qsizetype indexIn(QStringView haystack, qsizetype from) const
    {
        const qsizetype m = m_needle.size();
        if (m == 1)
            return haystack.indexOf(m_needle.front(), from);
        const char16_t* hay = haystack.utf16();
        const char16_t* needle = m_needle.utf16();
        const qsizetype n = haystack.size();
        qsizetype pos = from;
#if defined(__SSE2__)
        const __m128i first = _mm_set1_epi16(short(needle[0]));
        const __m128i last = _mm_set1_epi16(short(needle[m - 1]));
        for (; pos + 8 + m - 1 <= n; pos += 8) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos + m - 1));
            const __m128i both = _mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, last));
            // Two bits for each of the eight places; one of them is enough.
            for (unsigned mask = unsigned(_mm_movemask_epi8(both)) & 0x5555u; mask != 0; mask &= mask - 1) {
                const qsizetype at = pos + std::countr_zero(mask) / 2;
                if (matchesAt(hay, at))
                    return at;
            }
        }
#endif
        for (; pos + m <= n; ++pos) {
            if (hay[pos] == needle[0] && hay[pos + m - 1] == needle[m - 1] && matchesAt(hay, pos))
                return pos;
        }
        return -1;
    }

private:
    // Whether the needle's inner characters stand at a place whose first and last are known to match.
    bool matchesAt(const char16_t* hay, qsizetype at) const
    {
        const qsizetype inner = m_needle.size() - 2;
        return inner <= 0 ||
               std::memcmp(hay + at + 1, m_needle.utf16() + 1, size_t(inner) * sizeof(char16_t)) == 0;
    }

    QStringView m_needle;
};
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

SideIndex::SideIndex(const TextList& texts)
{
    const QString& block = texts.block();
    m_folded.reserve(block.size());
    if (appendFolded(m_folded, block)) {
        m_starts = texts.starts();
        return;
    }
    // A folding changed a length after all: each text on its own, with starts of its own.
    m_folded.clear();
    m_starts.clear();
    m_starts.reserve(texts.size() + 1);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        m_starts.append(m_folded.size());
        appendFolded(m_folded, texts.view(i));
        m_folded.append(u'\n');
    }
    m_starts.append(m_folded.size());
}

QList<int> SideIndex::rowsContaining(const QString& part) const
{
    QList<int> rows;
    if (part.isEmpty())
        return rows;
    const QString needle = foldCase(part);
    const Finder finder(needle);
    const QStringView block(m_folded);
    auto first = m_starts.cbegin(); // the start of the text the search goes on in
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = finder.indexIn(block, from);
        if (hit < 0)
            break;
        // The text the hit begins in, ended by its own line feed. Most often it is the text the search went
        // on in; only a hit further on needs a search of the starts.
        auto next = first + 1;
        if (*next <= hit)
            next = std::upper_bound(next + 1, m_starts.cend(), hit);
        const auto text = next - 1;
        if (hit + needle.size() < *next) {
            rows.append(int(text - m_starts.cbegin()));
            from = *next; // each row once
            first = next;
        } else {
            from = hit + 1; // the match runs into the next text (a part with a line feed)
            first = text;
        }
    }
    return rows;
}

QStringList nounsOf(const QStringList& entries)
{
    QStringList nouns;
    for (const QString& entry : entries) {
        if (modGerLanguage::isNoun(entry))
            nouns.append(entry);
    }
    return nouns;
}

NounIndex::NounIndex() : m_starts{0} {}

NounIndex::NounIndex(const QStringList& nouns) : NounIndex(TextList(nouns)) {}

NounIndex::NounIndex(const TextList& nouns)
{
    m_remainders.reserve(nouns.block().size());
    m_starts.reserve(nouns.size() + 1);
    for (qsizetype i = 0; i < nouns.size(); ++i)
        append(nouns.view(i));
    m_starts.append(m_remainders.size());
}

void NounIndex::append(QStringView noun)
{
    // After blanks in front, if any, and the article: what the learner types for this noun.
    qsizetype begin = 0;
    while (begin < noun.size() && noun[begin] == u' ')
        ++begin;
    m_starts.append(m_remainders.size());
    appendFolded(m_remainders, noun.mid(std::min(begin + 4, noun.size())));
}

qsizetype NounIndex::find(const QString& typed) const
{
    const QString wanted = foldCase(modStringFunctions::trimSpaces(typed));
    const qsizetype length = wanted.size();
    const QChar* remainders = m_remainders.constData();
    for (qsizetype i = 0; i + 1 < m_starts.size(); ++i) {
        const qsizetype start = m_starts.at(i);
        if (m_starts.at(i + 1) - start == length &&
            std::memcmp(remainders + start, wanted.constData(), size_t(length) * sizeof(QChar)) == 0)
            return i;
    }
    return -1;
}
} // namespace wordSearch
