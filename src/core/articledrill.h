#pragma once

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "core/drillsession.h"
#include "core/drillstate.h"
#include "core/textlist.h"

// The article drill: every noun entry of a two-column list ("der Hund", "die Katze") is shown without its
// article, and the learner answers with the article alone. It runs the test cycle of core/drillsession.h
// in practice mode at random, so a noun answered wrongly comes back after the others; this file adds the
// choice of the nouns, the judging of an article and the figures per article.
namespace articleDrill {
enum class Article { Der = 0, Die = 1, Das = 2 };
inline constexpr int articleCount = 3;

// "der", "die" or "das".
QString articleText(Article article);
// The article a noun entry begins with (after leading spaces); nullopt for a text that is no noun entry
// (germanWords::isNoun).
std::optional<Article> articleOf(const QString& entry);
// The noun of a noun entry without its article and without the spaces around it ("der  Hund " -> "Hund");
// the empty text for a text that is no noun entry.
QString bareNoun(const QString& entry);
// The article a key stands for: D or 1 der, I or 2 die, A or 3 das (virtual-key codes, core/keycodes.h),
// with or without Shift; nullopt for any other key, and whenever Ctrl or Alt is held.
std::optional<Article> articleForKey(int keyCode, int modifierMask);

// The nouns of a list, ready for a drill.
struct Nouns
{
    TextList entries;   // the answers that are noun entries, without spaces at their ends, in list order
    TextList questions; // the question of each, the hint shown below the noun
    std::array<int, articleCount> perArticle{};
    // Nouns that stand in the list under more than one article ("der See", "die See").
    QSet<QString> sharedNouns;
    // For those only: the articles (a bit per Article) whose pairs have this noun and this question, by
    // sharedKey. One bit, unless the list gives one meaning of a noun two articles.
    QHash<QString, quint8> sharedArticles;
};

// The key of a shared noun with one of its questions in Nouns::sharedArticles.
QString sharedKey(const QString& noun, const QString& question);

// Picks the noun entries among the answers of a list (answers[i] belongs to questions[i]); the pairs
// whose answer is no noun entry are left out. Linear in the list: the nouns under several articles are
// found by hash first, and only those are compared as texts.
Nouns selectNouns(const QStringList& answers, const QStringList& questions);
Nouns selectNouns(const TextList& answers, const TextList& questions);

// The figures of one article: nouns of the list with it, those answered right at the first asking, and
// those answered wrongly at least once.
struct ArticleFigures
{
    int nouns = 0;
    int right = 0;
    int missed = 0;
};

// Every noun is asked until it has been answered right once, at random; the drill earns no score, and its
// end stays on screen with the figures until the window closes.
inline constexpr drillSession::Policy policy{false, false, false, false, true};
// The options of every article drill: practice mode, at random, all nouns, the entries as the answers.
TestOptions drillOptions();

// The article rules of a drill over the nouns of a list: which articles are right for the noun on screen, and
// the figures per article. The test cycle runs in a drill controller with the policy and options above, over
// the nouns' entries and questions.
class Drill
{
public:
    explicit Drill(Nouns nouns);

    int nounCount() const { return int(m_nouns.entries.size()); }
    const Nouns& nouns() const { return m_nouns; }

    // Whether the list holds the noun on screen (state.answer is its entry, state.question its question)
    // under another article too: the question then tells which is meant.
    bool nounHasSeveralArticles(const DrillState& state) const;
    // Whether this article is right for the noun on screen: the article of its pair, or of another pair with
    // the same noun and the same question, which the learner could not tell from it.
    bool accepts(const DrillState& state, Article article) const;

    // Counts a booked answer (not the correction of a wrong one) in the figures of its article.
    void book(const QString& entry, const QString& question, bool right);
    std::array<ArticleFigures, articleCount> figures() const;

private:
    Nouns m_nouns;
    QSet<QString> m_missed; // the pairs missed so far, by sharedKey of entry and question
    std::array<int, articleCount> m_firstRight{};
    std::array<int, articleCount> m_missedCount{};
};
} // namespace articleDrill
