/*
 * Builds a window's statistics frames from two constant tables, then writes numbers into them. For
 * each panel asked for, the constructor makes the frame and walks places for its labels, keeping
 * figures in m_figures and captions with their language keys in m_captions. The show functions and
 * resetTest all write through setFigure, which passes over a figure that was not made. Titles,
 * captions and tool tips stay empty until loadCaptions is called; calling it again renews them in
 * the current language.
 */
#include "widgets/statisticspanels.h"

#include <QGroupBox>
#include <QLabel>

#include "core/drillsession.h"
#include "services/uitext.h"
#include "widgets/fitlayout.h"
#include "widgets/layout.h"

namespace {
using Panel = StatisticsPanels::Panel;
using Figure = StatisticsPanels::Figure;
using layout::named;

// What a control inside a frame shows: a caption, the caption that stands for the frame's title, or a
// figure.
struct Shows
{
    enum Kind { Caption, Title, Value } kind;
    Figure figure = Figure::PairCount; // of a Value
};

// caption and title leave figure at its default, PairCount. That value means nothing for them, so
// kind must be tested before figure is read.
constexpr Shows caption{Shows::Caption};
constexpr Shows title{Shows::Title};
constexpr Shows value(Figure figure)
{
    return {Shows::Value, figure};
}

// Every control of every panel, placed in twips within its frame.
struct Place
{
    Panel panel;
    const char* name;
    Shows shows;
    const char*
        key; // the language key of a caption's text or of a figure's tool tip; a title's is its frame's
    int left, top, width, height;
    bool due = false; // the row of pairs due today, only in a window that shows it
};

// Rows lie 420 twips apart, at 330, 750 and 1170. The caption Total starts at 120 and is 960 wide,
// so it ends at 1080, 60 short of its figure at 1140. A figure may stand here only once, since
// m_figures keeps one label for each; a second would take the first one's place and leave it
// without updates.
constexpr Place places[] = {
    {Panel::ListInfo, "lblTotalWordsD", caption, "Total", 120, 330, 960, 300},
    {Panel::ListInfo, "numWordsd", value(Figure::PairCount), nullptr, 1140, 330, 780, 300},
    {Panel::ListInfo, "lblRemainingD", caption, "Remaining", 120, 750, 1020, 300},
    {Panel::ListInfo, "lblRemaining", value(Figure::Remaining), nullptr, 1140, 750, 780, 300},
    {Panel::ListInfo, "lblDueD", caption, "Due today", 120, 1170, 1020, 300, true},
    {Panel::ListInfo, "lblDue", value(Figure::Due), "mem_due_tip", 1140, 1170, 780, 300, true},
    {Panel::BasicStats, "lblCorrect", caption, "Correct", 120, 330, 1200, 300},
    {Panel::BasicStats, "txtCorrect", value(Figure::Correct), "The number of words guessed correctly", 1440,
     330, 960, 300},
    {Panel::BasicStats, "lblWrong", caption, "Wrong", 120, 750, 1200, 300},
    {Panel::BasicStats, "txtWrong", value(Figure::Wrong), "The number of words guessed incorrectly", 1440,
     750, 960, 300},
    {Panel::BasicStats, "lblPercent", caption, "Percent", 120, 1170, 1200, 300},
    {Panel::BasicStats, "txtPercent", value(Figure::Percent),
     "The percentage of words asked that were guessed correctly", 1440, 1170, 960, 300},
    {Panel::Streak, "lblStreak", title, nullptr, 120, 45, 1800, 270},
    {Panel::Streak, "lblCurrent", caption, "Current", 120, 330, 960, 300},
    {Panel::Streak, "streakDisp", value(Figure::CurrentStreak),
     "The current number of words gotten right in a row", 1140, 330, 780, 300},
    {Panel::Streak, "lblLongest", caption, "Longest", 120, 750, 960, 300},
    {Panel::Streak, "longestStreakDisp", value(Figure::LongestStreak),
     "The most number of words gotten right in a row", 1140, 750, 780, 300},
    {Panel::SecPerWord, "lblSecPerWordTxt", title, nullptr, 120, 45, 1980, 270},
    {Panel::SecPerWord, "lblSecPerWord", value(Figure::SecondsPerWord), nullptr, 210, 360, 1800, 300},
    {Panel::ElapsedTime, "lblElapsedTimeTxt", title, nullptr, 120, 45, 1980, 270},
    {Panel::ElapsedTime, "lblTimer", value(Figure::Clock), nullptr, 210, 360, 1800, 300},
};

// The room below a frame's lowest row.
constexpr int frameBottomMargin = 210;

// A frame and its places are matched by panel, not by their position in the tables.
struct Frame
{
    Panel panel;
    const char* name;
    const char* title; // language key
    bool run;          // the Streak, Seconds per word and Elapsed Time panels, in the run colours
};

// The constructor makes the frames in this order, whatever the order of the panels it is given.
constexpr Frame frames[] = {
    {Panel::ListInfo, "fraListInfo", "List Info", false},
    {Panel::BasicStats, "fraBasicStats", "Basic Statistics", false},
    {Panel::Streak, "fraStreak", "Streak", true},
    {Panel::SecPerWord, "fraSecPerWord", "Seconds per word", true},
    {Panel::ElapsedTime, "freElapsedTime", "Elapsed Time", true},
};

// The run figures leave the switch by break and share the return at the end.
QColor figureColour(Figure figure, const StatisticsPanels::Colours& colours)
{
    switch (figure) {
    case Figure::PairCount:
    case Figure::Remaining:
    case Figure::Due:
        return colours.listFigures;
    case Figure::Correct:
        return colours.correct;
    case Figure::Wrong:
        return colours.wrong;
    case Figure::Percent:
        return colours.percent;
    case Figure::CurrentStreak:
    case Figure::LongestStreak:
    case Figure::SecondsPerWord:
    case Figure::Clock:
        break;
    }
    return colours.runFigures;
}

// Counts reach seven digits in a list of millions; a percentage, the seconds and the clock stay short.
bool isCount(Figure figure)
{
    // Written as exclusions, so a new figure counts as a count unless it is named here.
    return figure != Figure::Percent && figure != Figure::SecondsPerWord && figure != Figure::Clock;
}

// Where a colour is not given, the window's own shows through.
QString colourName(const QColor& colour)
{
    // The name has the form #rrggbb, so transparency is lost. The test is needed because an
    // invalid colour also has a name, that of black.
    return colour.isValid() ? colour.name() : QStringLiteral("palette(window)");
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QColor& colour)
{
    auto* box = named(new QGroupBox(parent), name);
    // The rule is bound to the object name, so it reaches this box and not the labels inside, and
    // the box must carry that name. The top margin makes room for the title, whose background
    // repeats the frame's colour to cover the border line behind it.
    box->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #303060;"
                                      " margin-top: 7px; font-weight: bold; }"
                                      "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px;"
                                      " padding: 0 2px; background-color: %2; }")
                           .arg(QString::fromLatin1(name), colourName(colour)));
    return box;
}

QLabel* makeCaption(QGroupBox* frame, const char* name)
{
    auto* label = named(new QLabel(frame), name);
    // Lets the frame's colour show behind the caption.
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLabel* makeFigure(QGroupBox* frame, const char* name, const QColor& colour)
{
    auto* label = named(new QLabel(frame), name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Without a colour the label keeps the palette's background, filled in by the setting above.
    // With one, the text is fixed to black as well, so that a palette with light text does not
    // alter it.
    if (colour.isValid())
        label->setStyleSheet(
            QStringLiteral("QLabel { background-color: %1; color: black; }").arg(colourName(colour)));
    return label;
}
} // namespace

StatisticsPanels::StatisticsPanels(QWidget* parent, const QList<Panel>& panels, const Colours& colours,
                                   RunTitles runTitles, DueRow dueRow)
    : QObject(parent), m_runTitles(runTitles)
{
    for (const Frame& made : frames) {
        // A panel left out gets no entry in m_frames and its figures none in m_figures, which
        // loadCaptions and setFigure test for.
        if (!panels.contains(made.panel))
            continue;
        QGroupBox* box = makeFrame(parent, made.name, made.run ? colours.runFrames : colours.listFrames);
        m_frames[size_t(made.panel)] = box;
        // Starts empty; uniting an empty rectangle with the first label's gives just that label's.
        QRect contents;
        for (const Place& place : places) {
            // A label skipped here does not count towards the frame's size either. The List Info
            // frame reaches down to 1170 + 300 + 210 = 1680 twips with the row of due pairs, and
            // to 750 + 300 + 210 = 1260 without it.
            if (place.panel != made.panel ||
                (place.shows.kind == Shows::Title && runTitles == RunTitles::OnFrame) ||
                (place.due && dueRow == DueRow::Hidden))
                continue;
            QLabel* label = nullptr;
            if (place.shows.kind == Shows::Value) {
                const Figure figure = place.shows.figure;
                label = makeFigure(box, place.name, figureColour(figure, colours));
                if (isCount(figure))
                    label->setProperty(fitLayout::widestTextProperty, QStringLiteral("9999999"));
                m_figures[size_t(figure)] = label;
            } else {
                label = makeCaption(box, place.name);
                // A title has no key of its own in places, so it takes its frame's. Only the key
                // is stored; the text is looked up in loadCaptions.
                m_captions.append({label, place.shows.kind == Shows::Title ? made.title : place.key});
            }
            const QRect rect = layout::twipsRect(place.left, place.top, place.width, place.height);
            label->setGeometry(rect);
            // QRect's right() and bottom() give the last pixel inside, hence the + 1 below.
            // Contents from pixel 8 that are 64 wide have right() at 71, and the frame becomes 71
            // + 1 + 8 = 80 wide.
            contents |= rect;
        }
        // As wide as its contents with the same margin on either side.
        box->resize(contents.right() + 1 + contents.left(),
                    contents.bottom() + 1 + layout::px(frameBottomMargin));
    }
    // The due figure is not set here and stays blank until showDue is called.
    showPairCount(0);
    showRemaining(0);
    resetTest();
}

QGroupBox* StatisticsPanels::frame(Panel panel) const
{
    // Null for a panel the window did not ask for.
    return m_frames[size_t(panel)];
}

void StatisticsPanels::setFigure(Figure figure, const QString& text)
{
    // Thanks to this test a window can pass on all its statistics whichever panels it has.
    if (QLabel* label = m_figures[size_t(figure)])
        label->setText(text);
}

void StatisticsPanels::showStats(const drillSession::Stats& stats)
{
    const std::pair<Figure, int> figures[] = {{Figure::Correct, stats.correct},
                                              {Figure::Wrong, stats.wrong},
                                              {Figure::Percent, stats.percent},
                                              {Figure::CurrentStreak, stats.currentStreak},
                                              {Figure::LongestStreak, stats.longestStreak}};
    for (const auto& [figure, number] : figures)
        setFigure(figure, QString::number(number));
    // An empty text leaves the former value standing, at first the 0 from resetTest.
    if (!stats.secondsPerWord.isEmpty())
        setFigure(Figure::SecondsPerWord, stats.secondsPerWord);
}

void StatisticsPanels::showClock(const QString& text)
{
    setFigure(Figure::Clock, text);
}

void StatisticsPanels::showPairCount(int pairs)
{
    setFigure(Figure::PairCount, QString::number(pairs));
}

void StatisticsPanels::showRemaining(int pairs)
{
    setFigure(Figure::Remaining, QString::number(pairs));
}

void StatisticsPanels::showDue(std::optional<int> pairs)
{
    // No value blanks the figure, while a count of zero is shown as 0.
    setFigure(Figure::Due, pairs ? QString::number(*pairs) : QString());
}

void StatisticsPanels::resetTest()
{
    // The pair count, the remaining pairs and the due pairs are left alone: they describe the
    // list, not the test.
    for (Figure figure : {Figure::Correct, Figure::Wrong, Figure::Percent, Figure::CurrentStreak,
                          Figure::LongestStreak, Figure::SecondsPerWord})
        setFigure(figure, QStringLiteral("0"));
    showClock(QStringLiteral("00:00"));
}

void StatisticsPanels::loadCaptions()
{
    using uiText::translate;
    for (const Frame& made : frames) {
        QGroupBox* box = m_frames[size_t(made.panel)];
        if (!box)
            continue;
        // A run panel's title appears in one place only. With RunTitles::Inside the box title is
        // blanked and the label made from the Title entry shows it; with OnFrame that label was
        // not made. The list panels keep their titles on the frame in both cases.
        const bool inside = made.run && m_runTitles == RunTitles::Inside;
        box->setTitle(inside ? QString() : translate(QString::fromLatin1(made.title)));
    }
    for (const auto& [label, key] : std::as_const(m_captions))
        label->setText(translate(QString::fromLatin1(key)));
    // Goes through the whole table, including panels that were not made, so the label is tested
    // before use. Figures without a key, such as the clock, get no tool tip.
    for (const Place& place : places) {
        if (place.shows.kind != Shows::Value || !place.key)
            continue;
        if (QLabel* figure = m_figures[size_t(place.shows.figure)])
            figure->setToolTip(translate(QString::fromLatin1(place.key)));
    }
}
