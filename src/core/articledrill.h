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
// (modGerLanguage::isNoun).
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

// What an article key did.
enum class Outcome {
    Ignored,   // no question waits for an answer (the pause after a right one, or the end), or a wrong key
               // while a wrong answer is being corrected
    Right,     // booked right; the next noun follows after the pause
    Wrong,     // booked wrong; the whole entry stays until the right article is given
    Corrected, // the right article after a wrong one; the noun comes back later, the next one follows now
};

// The figures of one article: nouns of the list with it, those answered right at the first asking, and
// those answered wrongly at least once.
struct ArticleFigures
{
    int nouns = 0;
    int right = 0;
    int missed = 0;
};

// One article drill over the nouns of a list.
class Drill
{
public:
    explicit Drill(Nouns nouns);

    int nounCount() const { return int(m_nouns.entries.size()); }

    // Starts the drill over every noun, asked at random until each has been answered right once.
    void start(const drillSession::Draw& draw);
    // After the start and after each booked answer: ask now, ask after the pause, or the drill is over.
    drillSession::Next next();
    // Puts the next noun on screen; false when none is left.
    bool ask(const drillSession::Draw& draw);
    bool isOver() const { return m_phase == Phase::Over; }
    bool isCorrecting() const { return m_phase == Phase::Correcting; }
    bool isRunning() const { return m_phase != Phase::Idle && m_phase != Phase::Over; }

    // The noun on screen: the noun alone, its question, the whole entry, and whether the list holds this
    // noun under another article too (the question then tells which is meant).
    QString noun() const { return bareNoun(m_state.ger); }
    const QString& hint() const { return m_state.eng; }
    const QString& entry() const { return m_state.ger; }
    bool nounHasSeveralArticles() const;
    // Whether this article is right for the noun on screen: the article of its pair, or of another pair
    // with the same noun and the same question, which the learner could not tell from it.
    bool accepts(Article article) const;

    // Judges and books an article key.
    Outcome answer(Article article);

    // The figures as the main window shows them; raises the longest run.
    drillSession::Stats updateStats(const QLocale& locale = QLocale());
    void tick() { drillSession::tick(m_state); }
    QString clockText() const { return drillSession::clockText(m_state); }
    int remaining() const { return drillSession::remaining(m_state); }
    const DrillState& state() const { return m_state; }

    std::array<ArticleFigures, articleCount> figures() const;
    // The pairs answered wrongly, each once, in the order they were first missed: entries and questions.
    const QStringList& missedEntries() const { return m_state.wrongGer; }
    const QStringList& missedQuestions() const { return m_state.wrongEng; }

private:
    enum class Phase { Idle, Asking, Waiting, Correcting, Over };

    Nouns m_nouns;
    DrillState m_state;
    TestOptions m_options;
    Phase m_phase = Phase::Idle;
    QSet<QString> m_missed; // the pairs in the missed lists, by sharedKey of entry and question
    std::array<int, articleCount> m_firstRight{};
    std::array<int, articleCount> m_missedCount{};
};
} // namespace articleDrill
