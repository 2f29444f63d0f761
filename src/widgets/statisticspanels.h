#pragma once

#include <QColor>
#include <QList>
#include <QObject>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QWidget;
namespace drillSession {
struct Stats;
} // namespace drillSession

// The statistics panels of a drill window: List Info (the pairs of the list and those still to ask), Basic
// Statistics (right, wrong, percent right), Streak, Seconds per word and Elapsed Time. Each panel is a
// frame made as a child of the given parent, with its captions and figures placed inside it in twips; the
// window puts the frames where it wants them. Frames and labels carry the object names tests and screen
// readers know them by.
class StatisticsPanels : public QObject
{
public:
    enum class Panel { ListInfo, BasicStats, Streak, SecPerWord, ElapsedTime };
    // What the panels show, each in a label of its own.
    enum class Figure {
        PairCount,
        Remaining,
        Correct,
        Wrong,
        Percent,
        CurrentStreak,
        LongestStreak,
        SecondsPerWord,
        Clock,
        Due,
    };

    // A window's colours. An invalid colour leaves that part in the window's own palette.
    struct Colours
    {
        QColor listFrames;  // List Info and Basic Statistics
        QColor runFrames;   // Streak, Seconds per word and Elapsed Time
        QColor listFigures; // the pairs of the list and those still to ask
        QColor runFigures;  // the streaks, the seconds per word and the clock
        QColor correct;
        QColor wrong;
        QColor percent;
    };

    // Where the Streak, Seconds per word and Elapsed Time panels say what they show: as their frame's title,
    // or in a caption inside the frame (lblStreak, lblSecPerWordTxt, lblElapsedTimeTxt).
    enum class RunTitles { OnFrame, Inside };
    // Whether List Info has a third row: the list's pairs due for review today.
    enum class DueRow { Hidden, Shown };

    // The frames of the panels asked for, under parent, each as large as its contents need, showing no list
    // and no test.
    StatisticsPanels(QWidget* parent, const QList<Panel>& panels, const Colours& colours,
                     RunTitles runTitles = RunTitles::OnFrame, DueRow dueRow = DueRow::Hidden);

    // nullptr for a panel the window did not ask for.
    QGroupBox* frame(Panel panel) const;

    // Every figure of the answers; an empty seconds per word keeps the one shown.
    void showStats(const drillSession::Stats& stats);
    void showClock(const QString& text);
    void showPairCount(int pairs);
    void showRemaining(int pairs);
    // The pairs due today; empty while the memory has not said (or cannot).
    void showDue(std::optional<int> pairs);
    // The figures a new test starts from: nothing answered, no streak, no seconds per word, the clock at 0.
    void resetTest();
    // The titles, captions and tool tips in the current language.
    void loadCaptions();

private:
    // Nothing for a figure whose panel the window did not ask for.
    void setFigure(Figure figure, const QString& text);

    std::array<QGroupBox*, size_t(Panel::ElapsedTime) + 1> m_frames{};
    std::array<QLabel*, size_t(Figure::Due) + 1> m_figures{};
    QList<std::pair<QLabel*, const char*>> m_captions; // with their language keys
    RunTitles m_runTitles;
};
