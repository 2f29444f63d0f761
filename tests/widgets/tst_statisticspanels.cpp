/*
 * Builds StatisticsPanels under a plain parent widget and checks its frames, names, geometry,
 * figures, captions and colours. Window holds the parent and the panels together, and the tests
 * reach labels by object name, so renaming a control breaks them. Captions come from loadCaptions,
 * which reads the language in force, while the show functions and resetTest change the figures.
 * Tests of size first set the application font, then load captions and let growToFit enlarge the
 * controls; that order matters because the controls grow to the texts they hold. The font is
 * shared by the whole application, so these tests put the earlier one back.
 */
#include "widgets/statisticspanels.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "core/drillsession.h"
#include "languagefixture.h"
#include "testmain.h"
#include "textfit.h"
#include "widgets/fitlayout.h"
#include "widgettesting.h"

namespace {
using Panel = StatisticsPanels::Panel;
using RunTitles = StatisticsPanels::RunTitles;
using widgetTesting::labelText;

// Panels are kept as int for the data tables, and Window::toPanels turns them back. The order here
// is that of frameNames in framesAndNames, while the drill's list has another order, which must
// not change which names appear.
const QList<int> allPanels = {int(Panel::ListInfo), int(Panel::BasicStats), int(Panel::Streak),
                              int(Panel::SecPerWord), int(Panel::ElapsedTime)};
// The article drill's: no seconds per word.
const QList<int> drillPanels = {int(Panel::BasicStats), int(Panel::Streak), int(Panel::ElapsedTime),
                                int(Panel::ListInfo)};

// The seven colours all differ, so a frame or figure painted with another one's colour shows up in
// the colours test.
const StatisticsPanels::Colours givenColours{.listFrames = QColor(0x7C, 0x90, 0xDF),
                                             .runFrames = QColor(0x5A, 0x72, 0xD1),
                                             .listFigures = QColor(0xE0, 0xE0, 0xE0),
                                             .runFigures = QColor(0xC0, 0xFF, 0xFF),
                                             .correct = QColor(0xC0, 0xFF, 0xC0),
                                             .wrong = QColor(0xFF, 0xC0, 0xC0),
                                             .percent = QColor(0xFF, 0xFF, 0xC0)};

// The panels of a window, under a parent that stands for its client area.
struct Window
{
    explicit Window(const QList<int>& panels, RunTitles titles = RunTitles::OnFrame,
                    const StatisticsPanels::Colours& colours = givenColours)
        : stats(&client, toPanels(panels), colours, titles)
    {
    }

    static QList<Panel> toPanels(const QList<int>& panels)
    {
        QList<Panel> asked;
        for (int panel : panels)
            asked.append(Panel(panel));
        return asked;
    }

    // Every named frame and label, as "frame" and "frame/label".
    QStringList names() const
    {
        // The search goes through all levels below the client. Unnamed widgets are skipped, and a
        // nested widget is given with its direct parent's name alone.
        QStringList found;
        for (const QWidget* widget : client.findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty())
                continue;
            const QWidget* parent = widget->parentWidget();
            found.append(parent == &client ? widget->objectName()
                                           : parent->objectName() + QLatin1Char('/') + widget->objectName());
        }
        // Sorted so that the comparison does not depend on the order in which the panels create
        // their controls. A control made twice would still show as a second entry.
        found.sort();
        return found;
    }

    // Must stay declared before stats: members are built in this order, and the constructor hands
    // the client's address to the panels as their parent.
    QWidget client;
    StatisticsPanels stats;
};

// The pixel a little inside the widget's lower left corner, clear of its border and of a centred text.
QColor backgroundOf(QWidget* widget)
{
    // grab() renders the widget without the window having to be shown. For a picture 40 pixels
    // high the pixel read is at x 4, y 35.
    const QImage picture = widget->grab().toImage();
    return picture.pixelColor(4, picture.height() - 5);
}
} // namespace

class StatisticsPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each panel asked for is a frame of the parent holding its captions and figures, under the names tests
    // and screen readers know; a panel not asked for leaves none of its names behind.
    void framesAndNames_data()
    {
        QTest::addColumn<QList<int>>("panels");
        QTest::addColumn<RunTitles>("titles");
        QTest::addColumn<QStringList>("names");
        const QStringList listAndAnswers = {"fraListInfo",
                                            "fraListInfo/lblTotalWordsD",
                                            "fraListInfo/numWordsd",
                                            "fraListInfo/lblRemainingD",
                                            "fraListInfo/lblRemaining",
                                            "fraBasicStats",
                                            "fraBasicStats/lblCorrect",
                                            "fraBasicStats/txtCorrect",
                                            "fraBasicStats/lblWrong",
                                            "fraBasicStats/txtWrong",
                                            "fraBasicStats/lblPercent",
                                            "fraBasicStats/txtPercent"};
        const QStringList run = {"fraStreak",
                                 "fraStreak/lblCurrent",
                                 "fraStreak/streakDisp",
                                 "fraStreak/lblLongest",
                                 "fraStreak/longestStreakDisp",
                                 "freElapsedTime",
                                 "freElapsedTime/lblTimer"};
        const QStringList seconds = {"fraSecPerWord", "fraSecPerWord/lblSecPerWord"};
        // The seconds caption stands last, so that mid(0, 2) below can leave it out for the drill,
        // which has no such panel.
        const QStringList captions = {"fraStreak/lblStreak", "freElapsedTime/lblElapsedTimeTxt",
                                      "fraSecPerWord/lblSecPerWordTxt"};
        // The pieces hold 12, 7 and 2 names, so 21 are expected here. Captions inside add 3 more
        // labels, and the drill without seconds comes to 19, or 21 with its two captions inside.
        QTest::newRow("main window") << allPanels << RunTitles::OnFrame << listAndAnswers + run + seconds;
        QTest::newRow("captions inside")
            << allPanels << RunTitles::Inside << listAndAnswers + run + seconds + captions;
        QTest::newRow("article drill") << drillPanels << RunTitles::OnFrame << listAndAnswers + run;
        QTest::newRow("captions inside, no seconds")
            << drillPanels << RunTitles::Inside << listAndAnswers + run + captions.mid(0, 2);
    }

    void framesAndNames()
    {
        QFETCH(QList<int>, panels);
        QFETCH(RunTitles, titles);
        QFETCH(QStringList, names);
        // Window::names returns its list sorted, so the expected names need the same order.
        names.sort();
        const Window window(panels, titles);
        QCOMPARE(window.names(), names);
        // The frame a window shows, hides or places, by its panel.
        const char* const frameNames[] = {"fraListInfo", "fraBasicStats", "fraStreak", "fraSecPerWord",
                                          "freElapsedTime"};
        // The panel's number indexes frameNames, so that table has to follow the order of the
        // enumerators. A panel that was not asked for must give a null frame, which is compared
        // here as an empty name.
        for (int panel : allPanels) {
            const QGroupBox* frame = window.stats.frame(Panel(panel));
            QCOMPARE(frame ? frame->objectName() : QString(),
                     panels.contains(panel) ? QString::fromLatin1(frameNames[panel]) : QString());
        }
    }

    // Every caption and figure lies inside its frame, clear of the others and of the frame's title, in both
    // languages at the desktop's font sizes, counts of a list of millions included, once the texts have
    // grown their controls where they must.
    void textsFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<RunTitles>("titles");
        // Two languages, two font sizes and two places for the captions give 8 cases, with names
        // such as "Deutsch 13pt captions inside".
        for (const char* language : {"English", "Deutsch"}) {
            for (int points : {9, 13}) {
                QTest::addRow("%s %dpt", language, points)
                    << QString::fromLatin1(language) << points << RunTitles::OnFrame;
                QTest::addRow("%s %dpt captions inside", language, points)
                    << QString::fromLatin1(language) << points << RunTitles::Inside;
            }
        }
    }

    void textsFitTheirPlaces()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(RunTitles, titles);
        // Kept so that the application font can be put back. The new font is set before the panels
        // are built, so they are laid out with it.
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        const LanguageFixture texts(language);
        Window window(allPanels, titles);
        // The captions must be in place before growToFit, or the controls would be measured
        // without them.
        window.stats.loadCaptions();
        fitLayout::growToFit(&window.client);
        // The seven digits are put in after the growing, so the boxes must already have room for
        // them. Filling them in earlier would let the boxes grow to the digits and prove nothing.
        for (const char* count :
             {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong", "streakDisp", "longestStreakDisp"}) {
            QLabel* label = widgetTesting::find<QLabel>(&window.client, count);
            QVERIFY(label);
            label->setText(QStringLiteral("9999999"));
        }
        // Measured while the test's font is still in force. The result is kept and checked after
        // the font is restored, because a failing QVERIFY2 leaves the test at once.
        const QStringList cut = textfit::cutTexts(&window.client);
        QApplication::setFont(before);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        for (int panel : allPanels) {
            const QGroupBox* frame = window.stats.frame(Panel(panel));
            const QList<QLabel*> labels = frame->findChildren<QLabel*>();
            QVERIFY(!labels.isEmpty());
            // The title takes the top line of the frame, so a label has to start at least one line
            // height down. A frame without a title is exempt from this check below.
            const int titleBottom = frame->fontMetrics().height();
            for (const QLabel* label : labels) {
                const QString where = frame->objectName() + QLatin1Char('/') + label->objectName();
                // A label's geometry is relative to its parent, the frame, so it can be held
                // directly against the frame's own rect.
                QVERIFY2(frame->rect().contains(label->geometry()), qPrintable(where));
                if (!frame->title().isEmpty())
                    QVERIFY2(label->y() >= titleBottom, qPrintable(where));
                // Compares every label with every other one. Each pair is thus met twice, which
                // costs little and names the culprits from either side.
                for (const QLabel* other : labels)
                    QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                             qPrintable(where + QStringLiteral(" covers ") + other->objectName()));
            }
        }
    }

    // The count boxes of the list's panel stand in a column of one width, whether a figure is known (the
    // pairs, "0") or not yet (the pairs due, empty until the memory answers): each grows to hold seven
    // digits.
    void countBoxesKeepOneWidth_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9pt") << 9;
        QTest::newRow("13pt") << 13;
        QTest::newRow("20pt") << 20;
    }

    void countBoxesKeepOneWidth()
    {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        const LanguageFixture texts(QStringLiteral("Deutsch"));
        QWidget client;
        // This panel alone is enough here, and the row of pairs due has to be asked for with
        // DueRow::Shown, or there would be no lblDue to measure.
        StatisticsPanels stats(&client, {Panel::ListInfo}, givenColours, RunTitles::OnFrame,
                               StatisticsPanels::DueRow::Shown);
        stats.loadCaptions();
        // Gives three boxes with unlike contents: "54" for the pairs, the initial "0" in
        // lblRemaining, which is not set here, and nothing in lblDue, since nullopt means the
        // figure is not known. Boxes sized by their contents would differ in width.
        stats.showPairCount(54);
        stats.showDue(std::nullopt);
        fitLayout::growToFit(&client);
        QApplication::setFont(before);
        const int width = widgetTesting::find<QLabel>(&client, "numWordsd")->width();
        QCOMPARE(widgetTesting::find<QLabel>(&client, "lblRemaining")->width(), width);
        QCOMPARE(widgetTesting::find<QLabel>(&client, "lblDue")->width(), width);
    }

    // The figures of a list with no test, of the answers as they come (an empty seconds per word keeps the
    // last one shown), of the clock, and of a new test, which keeps the list's counts. A window without a
    // panel shows the rest of the figures all the same.
    void figuresFollowTheDrill_data()
    {
        QTest::addColumn<QList<int>>("panels");
        QTest::newRow("all panels") << allPanels;
        QTest::newRow("no seconds per word") << drillPanels;
    }

    void figuresFollowTheDrill()
    {
        QFETCH(QList<int>, panels);
        // Decides whether the ninth figure is read and expected. Without the panel there is no
        // lblSecPerWord to look up.
        const bool seconds = panels.contains(int(Panel::SecPerWord));
        Window window(panels);
        const QWidget* w = &window.client;
        // Joins the figures in a fixed order, the seconds last, so one comparison covers them all
        // and a failure shows the whole state. An empty figure would leave a double space.
        auto figures = [w, seconds] {
            QStringList shown;
            for (const char* name : {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong", "txtPercent",
                                     "streakDisp", "longestStreakDisp", "lblTimer"})
                shown.append(labelText(w, name));
            if (seconds)
                shown.append(labelText(w, "lblSecPerWord"));
            return shown.join(QLatin1Char(' '));
        };
        // Builds the expected line to match: withSeconds("0 0", "2.2") gives "0 0 2.2" with the
        // seconds panel and "0 0" without it.
        const auto withSeconds = [seconds](const char* shown, const char* secondsShown) {
            QString expected = QString::fromLatin1(shown);
            if (seconds)
                expected += QLatin1Char(' ') + QString::fromLatin1(secondsShown);
            return expected;
        };
        // Taken before any show call: the panels start out with zeros and a clock at 00:00, not
        // with empty labels.
        QCOMPARE(figures(), withSeconds("0 0 0 0 0 0 0 00:00", "0"));

        window.stats.showPairCount(2500000);
        window.stats.showRemaining(12);
        // The percentage is handed over ready made as a whole number: 6 of 7 is 85.7 and given as
        // 85, and below 7 of 8 is 87.5 and given as 87.
        drillSession::Stats stats{.correct = 6,
                                  .wrong = 1,
                                  .percent = 85,
                                  .currentStreak = 2,
                                  .longestStreak = 4,
                                  .secondsPerWord = QStringLiteral("2.2")};
        window.stats.showStats(stats);
        window.stats.showClock(QStringLiteral("01:05"));
        QCOMPARE(figures(), withSeconds("2500000 12 6 1 85 2 4 01:05", "2.2"));

        // The seconds are empty this time, so "2.2" has to stay on show while the other answer
        // figures change. The pair counts and the clock have their own functions and must not be
        // touched by showStats.
        stats = {.correct = 7,
                 .wrong = 1,
                 .percent = 87,
                 .currentStreak = 3,
                 .longestStreak = 4,
                 .secondsPerWord = {}};
        window.stats.showStats(stats);
        QCOMPARE(figures(), withSeconds("2500000 12 7 1 87 3 4 01:05", "2.2"));

        // A new test clears the answers, the streaks, the clock and the seconds, where "0"
        // replaces "2.2". The 2500000 pairs and the 12 remaining belong to the list and stay.
        window.stats.resetTest();
        QCOMPARE(figures(), withSeconds("2500000 12 0 0 0 0 0 00:00", "0"));
    }

    // Titles and captions in the language in force when they are loaded, again after a change of
    // language; the streak, time and seconds panels carry theirs on the frame or in a caption inside.
    void captionsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<RunTitles>("titles");
        QTest::addColumn<QString>("basicTitle");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("streakTitle");
        QTest::addColumn<QString>("streakCaption");
        QTest::addColumn<QString>("correctTip");
        const QString englishTip = QStringLiteral("The number of words guessed correctly");
        const QString germanTip = QStringLiteral("Die Anzahl der richtig beantworteten Wörter");
        QTest::newRow("English on frames") << "English" << RunTitles::OnFrame << "Basic Statistics"
                                           << "Correct"
                                           << "Streak" << QString() << englishTip;
        QTest::newRow("German on frames") << "Deutsch" << RunTitles::OnFrame << "Statistik"
                                          << "Richtig"
                                          << "Serie" << QString() << germanTip;
        // With captions inside, the streak frame's title is expected empty and the word moves to
        // the caption column. In the cases on frames it is the caption that is empty.
        QTest::newRow("German inside") << "Deutsch" << RunTitles::Inside << "Statistik"
                                       << "Richtig" << QString() << "Serie" << germanTip;
    }

    void captionsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(RunTitles, titles);
        QFETCH(QString, basicTitle);
        QFETCH(QString, correct);
        QFETCH(QString, streakTitle);
        QFETCH(QString, streakCaption);
        QFETCH(QString, correctTip);
        // The captions are loaded in English first and again after the switch, so the German cases
        // fail if a second load leaves an old text standing. In the English case the second load
        // must change nothing.
        LanguageFixture texts(QStringLiteral("English"));
        Window window(allPanels, titles);
        window.stats.loadCaptions();
        texts.setLanguage(language);
        window.stats.loadCaptions();
        QCOMPARE(window.stats.frame(Panel::BasicStats)->title(), basicTitle);
        QCOMPARE(labelText(&window.client, "lblCorrect"), correct);
        // Compared in both styles, so a title left on the frame when the caption is inside would
        // be found.
        QCOMPARE(window.stats.frame(Panel::Streak)->title(), streakTitle);
        // An empty caption means that the titles are on the frames. lblStreak does not exist then,
        // as framesAndNames checks, so it is not looked up.
        if (!streakCaption.isEmpty())
            QCOMPARE(labelText(&window.client, "lblStreak"), streakCaption);
        const QLabel* right = widgetTesting::find<QLabel>(&window.client, "txtCorrect");
        QVERIFY(right);
        QCOMPARE(right->toolTip(), correctTip);
    }

    // The colours a window gives show on the frames and figures; where it gives none, its own do.
    void colours_data()
    {
        QTest::addColumn<bool>("given");
        QTest::newRow("given") << true;
        QTest::newRow("window's own") << false;
    }

    void colours()
    {
        QFETCH(bool, given);
        // The default Colours{} stands for a window that gives none.
        Window window(allPanels, RunTitles::OnFrame, given ? givenColours : StatisticsPanels::Colours{});
        // The reference for that case: panels without colours of their own must show the
        // background of their parent.
        const QColor own = window.client.palette().color(QPalette::Window);
        auto expected = [given, &own](const QColor& colour) { return given ? colour : own; };
        QCOMPARE(backgroundOf(window.stats.frame(Panel::BasicStats)), expected(givenColours.listFrames));
        QCOMPARE(backgroundOf(window.stats.frame(Panel::Streak)), expected(givenColours.runFrames));
        // Pairs a label with the colour it should take: the list's counts use listFigures, the
        // clock uses runFigures, and the three answer figures have one colour each.
        const std::pair<const char*, QColor> figures[] = {{"numWordsd", givenColours.listFigures},
                                                          {"txtCorrect", givenColours.correct},
                                                          {"txtWrong", givenColours.wrong},
                                                          {"txtPercent", givenColours.percent},
                                                          {"lblTimer", givenColours.runFigures}};
        for (const auto& [name, colour] : figures) {
            // The name comes from the table above, so the pointer is checked before it is painted
            // and sampled.
            QLabel* figure = widgetTesting::find<QLabel>(&window.client, name);
            QVERIFY(figure);
            QCOMPARE(backgroundOf(figure), expected(colour));
        }
    }
};

LEXOMAND_TEST(StatisticsPanelsTest)
#include "tst_statisticspanels.moc"
