/*
 * Shows the progress window with known figures and reads them back from the charts, the labels and
 * the accessibility texts. Small helpers turn a chart into plain lists of numbers or strings,
 * which the tests compare with values worked out from the same figures. shownWindow() is the
 * common start: it builds the window, hands it the figures of the list and of all words, and lets
 * the layout settle before anything is read. Two data-driven tests call the scale and percent
 * functions directly, without a window.
 */
#include <QAbstractBarSeries>
#include <QAccessible>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QValueAxis>

#include "dialogfixture.h"
#include "drill/progresscharts.h"
#include "drill/progresswindow.h"
#include "services/uitext.h"
#include "testmain.h"
#include "textfit.h"
#include "widgets/accesskeys.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// A fixed day keeps the expected day names stable, such as "14.3." in German. It must stay above
// listFigures and allFigures: objects of one source file are initialised from top to bottom, and
// figures() reads it while those two are being set up.
const qint64 today = QDate(2025, 3, 14).toJulianDay();

// Figures with a different count on every day, so that a day shifted or dropped shows; seed tells two
// sets apart.
memory::Progress figures(int seed, std::optional<double> retention, int retentionReviews)
{
    memory::Progress progress;
    progress.today = today;
    for (int day = 0; day < 30; ++day) {
        // With seed 1, day 12 becomes {1, 1} with 4 due; with seed 3 it becomes {3, 3} with 6 due.
        progress.lastDays[day] = {(day * seed) % 11, (day + seed) % 4};
        progress.dueDays[day] = (day * 7 + seed) % 9;
    }
    progress.fresh = 5 * seed;
    progress.learning = 7 * seed;
    progress.known = 3 * seed;
    progress.retention = retention;
    progress.retentionReviews = retentionReviews;
    return progress;
}

// Both retentions exercise the rounding: 0.875 must show as 87%, not 88%, and 0.57 as 57%,
// although 0.57 * 100 is slightly below 57 in binary. The review counts 120 and 1 call for the
// plural and the singular sentence.
const memory::Progress listFigures = figures(1, 0.875, 120);
const memory::Progress allFigures = figures(3, 0.57, 1);

QChart* chartOf(const ProgressWindow* window, const char* name)
{
    return find<QChartView>(window, name)->chart();
}

// set is the position of the bar set in the chart's first series; on chartReviews 0 holds the
// right answers and 1 the wrong ones. The bar heights are doubles, cut to int for the comparison
// with the counts.
QList<int> barValues(const ProgressWindow* window, const char* chart, int set)
{
    const auto* series = qobject_cast<QAbstractBarSeries*>(chartOf(window, chart)->series().constFirst());
    QList<int> values;
    for (int i = 0; i < series->barSets().at(set)->count(); ++i)
        values.append(int(series->barSets().at(set)->at(i)));
    return values;
}

// The pie's slices as "label=value".
QStringList slices(const ProgressWindow* window, const char* chart)
{
    // A label that already holds its count gives it twice: a slice labelled "Learning: 7" with
    // value 7 reads "Learning: 7=7". constFirst() needs the chart to keep its series even when
    // there is nothing to show; an empty series gives an empty list.
    QStringList shown;
    for (const QPieSlice* slice :
         qobject_cast<QPieSeries*>(chartOf(window, chart)->series().constFirst())->slices())
        shown.append(QStringLiteral("%1=%2").arg(slice->label()).arg(slice->value()));
    return shown;
}

// The states named beside their ring, top to bottom.
QStringList stateNames(const ProgressWindow* window)
{
    QStringList names;
    for (const char* name : {"lblNew", "lblLearning", "lblKnown"}) {
        const auto* label = find<QLabel>(window, name);
        // A hidden label is left out, so the list also shows whether the window dropped the state
        // for new words.
        if (label->isVisible())
            names.append(label->text());
    }
    return names;
}

// The names under the day axis, left to right.
QStringList dayNames(const ProgressWindow* window, const char* chart)
{
    return qobject_cast<QCategoryAxis*>(chartOf(window, chart)->axes(Qt::Horizontal).constFirst())
        ->categoriesLabels();
}

QString dayName(int offset)
{
    return QDate::fromJulianDay(today + offset).toString(QStringLiteral("MMM d"));
}

// Every text a chart draws that it had to cut short ("Reviews per d..."), with the chart's name.
QStringList cutChartTexts(const ProgressWindow* window)
{
    QStringList cut;
    for (const QChartView* view : window->findChildren<QChartView*>()) {
        for (const QGraphicsItem* item : view->scene()->items()) {
            // Qt Charts ends a text it shortens with three dots. QGraphicsItem is not a QObject,
            // so the text items have to be picked out with dynamic_cast.
            const auto* drawn = dynamic_cast<const QGraphicsTextItem*>(item);
            if (drawn && drawn->isVisible() && drawn->toPlainText().endsWith(QLatin1String("...")))
                cut.append(view->objectName() + QLatin1String(": ") + drawn->toPlainText());
        }
    }
    return cut;
}

ProgressWindow* shownWindow(DialogFixture& fixture, const std::optional<memory::Progress>& list,
                            const memory::Progress& all)
{
    // On the heap, because the window is destroyed after Escape closes it, as
    // keyboardAndScreenReader() checks; on the stack it would be destroyed twice.
    auto* window = new ProgressWindow(fixture.owner());
    window->showFigures(list, all);
    window->show();
    // QVERIFY returns without a value on failure, so it does not fit here. A window that never
    // appears is reported as null, and each caller checks for that.
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    QApplication::processEvents(); // the charts lay out their plots
    return window;
}

QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}
} // namespace

class ProgressWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The pictures hold the chosen figures day by day; all words leave the never-answered part out.
    void chartsShowTheChosenFigures_data()
    {
        QTest::addColumn<bool>("withList");
        QTest::addColumn<bool>("chooseAll");
        // Three cases: the list's figures by default; the same window switched to all words; and
        // no list, where the list button is disabled and all words are shown from the start.
        QTest::newRow("list") << true << false;
        QTest::newRow("list_then_all") << true << true;
        QTest::newRow("no_list") << false << false;
    }

    void chartsShowTheChosenFigures()
    {
        QFETCH(bool, withList);
        QFETCH(bool, chooseAll);
        DialogFixture fixture;
        ProgressWindow* window =
            shownWindow(fixture, withList ? std::optional(listFigures) : std::nullopt, allFigures);
        QVERIFY(window);
        auto* thisList = find<QRadioButton>(window, "optThisList");
        auto* allWords = find<QRadioButton>(window, "optAllWords");
        QCOMPARE(thisList->isEnabled(), withList);
        if (chooseAll)
            QTest::mouseClick(allWords, Qt::LeftButton);
        const bool ofList = withList && !chooseAll;
        QCOMPARE(thisList->isChecked(), ofList);
        QCOMPARE(allWords->isChecked(), !ofList);
        const memory::Progress& expected = ofList ? listFigures : allFigures;

        QList<int> right;
        QList<int> wrong;
        for (const memory::DayReviews& day : expected.lastDays) {
            right.append(day.right);
            wrong.append(day.wrong);
        }
        QCOMPARE(barValues(window, "chartReviews", 0), right);
        QCOMPARE(barValues(window, "chartReviews", 1), wrong);
        QCOMPARE(barValues(window, "chartDue", 0),
                 QList<int>(expected.dueDays.begin(), expected.dueDays.end()));
        // Today last on the answers, first on what falls due.
        QCOMPARE(dayNames(window, "chartReviews"), (QStringList{dayName(-25), dayName(-20), dayName(-15),
                                                                dayName(-10), dayName(-5), dayName(0)}));
        QCOMPARE(dayNames(window, "chartDue").constFirst(), dayName(0));

        // Each state named beside its slice, with its count.
        QStringList states{QStringLiteral("Learning: %1").arg(expected.learning),
                           QStringLiteral("Known: %1").arg(expected.known)};
        // fresh is shown for a list only: listFigures gives New: 5, Learning: 7 and Known: 3,
        // allFigures just Learning: 21 and Known: 9.
        if (ofList)
            states.prepend(QStringLiteral("New: %1").arg(expected.fresh));
        QCOMPARE(stateNames(window), states);
        QStringList stateSlices;
        // section() takes what follows the last blank, the count, so the state "Known: 3" becomes
        // "Known: 3=3", the form slices() returns.
        for (const QString& state : states)
            stateSlices.append(state + QLatin1Char('=') + state.section(QLatin1Char(' '), -1));
        QCOMPARE(slices(window, "chartStates"), stateSlices);

        QCOMPARE(find<QLabel>(window, "lblRetention")->text(), ofList ? "87%" : "57%");
        QCOMPARE(find<QLabel>(window, "lblRetentionAnswers")->text(),
                 ofList ? "of 120 answers right (each a day or more after the last review)"
                        : "of 1 answer right (a day or more after the last review)");
        QCOMPARE(slices(window, "chartRetention").constFirst(),
                 ofList ? QStringLiteral("Correct=0.875") : QStringLiteral("Correct=0.57"));

        // A screen reader hears the same figures.
        int answers = 0;
        // Right and wrong answers both count: 138 and 45 make 183 for listFigures, 150 and 45 make
        // 195 for allFigures.
        for (const memory::DayReviews& day : expected.lastDays)
            answers += day.right + day.wrong;
        QVERIFY(find<QChartView>(window, "chartReviews")
                    ->accessibleDescription()
                    .startsWith(QString::number(answers) + QLatin1String(" answers")));
        QCOMPARE(find<QChartView>(window, "chartStates")->accessibleDescription(),
                 states.join(QStringLiteral(". ")) + QLatin1Char('.'));
    }

    // A learner who has never answered sees empty pictures and, in words, that there is no retention yet.
    void noAnswersYet()
    {
        DialogFixture fixture;
        memory::Progress empty;
        empty.today = today;
        ProgressWindow* window = shownWindow(fixture, empty, empty);
        QVERIFY(window);
        QVERIFY(!window->grab().isNull());
        QCOMPARE(barValues(window, "chartReviews", 0), QList<int>(30, 0));
        QCOMPARE(barValues(window, "chartDue", 0), QList<int>(30, 0));
        QCOMPARE(stateNames(window), (QStringList{"New: 0", "Learning: 0", "Known: 0"}));
        QVERIFY(slices(window, "chartStates").isEmpty());
        QVERIFY(slices(window, "chartRetention").isEmpty());
        QVERIFY(!find<QLabel>(window, "lblRetention")->isVisible());
        const QString none = uiText::translate(QStringLiteral("progress_no_retention"));
        QCOMPARE(find<QLabel>(window, "lblRetentionAnswers")->text(), none);
        QCOMPARE(find<QChartView>(window, "chartRetention")->accessibleDescription(), none);
        // An empty count axis still runs from 0 to 1, not from 0 to 0.
        QCOMPARE(qobject_cast<QValueAxis*>(chartOf(window, "chartReviews")->axes(Qt::Vertical).constFirst())
                     ->max(),
                 1.0);
    }

    void countScale_data()
    {
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<int>("tickCount");
        // The lambda's parameters turn the literals into qint64. Qt Test checks the type of each
        // value against its column, so a plain 0 would not fit.
        auto row = [](const char* name, qint64 largest, qint64 top, int tickCount) {
            QTest::newRow(name) << largest << top << tickCount;
        };
        // tickCount counts both ends of the axis: top divided by the step, plus one. For 7 the
        // step is 2, so 8 / 2 + 1 = 5 ticks; for 11 it is 5, so 15 / 5 + 1 = 4; for 999 it is 200,
        // so 1000 / 200 + 1 = 6.
        row("none", 0, 1, 2);
        row("one", 1, 1, 2);
        row("five_ones", 5, 5, 6);
        row("six_in_twos", 6, 6, 4);
        row("seven_up_to_eight", 7, 8, 5);
        row("eleven_in_fives", 11, 15, 4);
        row("hundreds", 999, 1000, 6);
        row("just_over", 1001, 1500, 4);
        // The largest count still fits 32 signed bits, which end at 2'147'483'647, but the rounded
        // top does not.
        row("past_32_bits", 2'100'000'000, 2'500'000'000, 6);
    }

    void countScale()
    {
        QFETCH(qint64, largest);
        QFETCH(qint64, top);
        QFETCH(int, tickCount);
        const progressCharts::CountScale scale = progressCharts::countScale(largest);
        QCOMPARE(scale.top, top);
        QCOMPARE(scale.tickCount, tickCount);
    }

    // Shares as a ratio of counts gives them, some a hair under their percent in binary.
    void wholePercent_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("percent");
        QTest::newRow("none_right") << 0.0 << 0;
        // This share times 100 comes out just under 29 in binary, so plain truncation would show
        // 28.
        QTest::newRow("binary_under_29") << 29.0 / 100.0 << 29;
        QTest::newRow("binary_under_57") << 57.0 / 100.0 << 57;
        // Rounding goes down: 87.5 gives 87, and 99.9 in the next row gives 99, so nearly all is
        // not shown as 100.
        QTest::newRow("rounded_down") << 0.875 << 87;
        QTest::newRow("nearly_all") << 999.0 / 1000.0 << 99;
        QTest::newRow("all") << 1.0 << 100;
    }

    void wholePercent()
    {
        QFETCH(double, share);
        QFETCH(int, percent);
        QCOMPARE(progressCharts::wholePercent(share), percent);
    }

    // Every text shows whole, the charts' own included, in both languages at the usual desktop sizes, with
    // the longest figures and with the longest words (no retention yet).
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("withRetention");
        for (const char* language : {"English", "Deutsch"})
            for (int points : {9, 13})
                for (bool withRetention : {true, false})
                    QTest::addRow("%s_%dpt_%s", language, points, withRetention ? "retention" : "none")
                        << QString::fromLatin1(language) << points << withRetention;
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(int, points);
        QFETCH(bool, withRetention);
        const QFont usual = QApplication::font();
        QFont font = usual;
        font.setPointSize(points);
        QApplication::setFont(font);
        // Restores the font on every way out, a failed check included, since the application's
        // font would otherwise reach the tests that follow. Declared before the fixture, it runs
        // after the fixture is gone.
        const auto restoreFont = qScopeGuard([&usual] { QApplication::setFont(usual); });
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        memory::Progress large = figures(1, withRetention ? std::optional(1.0) : std::nullopt, 99999);
        large.today = QDate(2025, 12, 28).toJulianDay(); // the widest day names
        large.lastDays.back() = {99999, 99999};
        large.fresh = large.learning = large.known = 99999;
        ProgressWindow* window = shownWindow(fixture, large, large);
        QVERIFY(window);
        QVERIFY(window->width() <= 1000); // still fits a small screen at the usual size
        const QStringList cut = textfit::cutTexts(window) + cutChartTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // The words stand beside their ring, inside its picture.
        for (const char* name : {"chartStates", "chartRetention"}) {
            auto* view = find<QChartView>(window, name);
            const QWidget* block = view->findChild<QLabel*>()->parentWidget();
            QVERIFY2(view->rect().contains(block->geometry()), name);
            const auto* ring = qobject_cast<QPieSeries*>(view->chart()->series().constFirst());
            // Without a retention this ring has no slices, so there is no edge to keep clear of.
            if (ring->isEmpty())
                continue;
            const QRectF plot = view->chart()->plotArea();
            // pieSize() is the ring's diameter as a share of the plot's shorter side, and
            // horizontalPosition() its centre as a share of the width. A plot of 200 by 100 at
            // left 0, with position 0.25 and size 0.9, gives 50 + 45 = 95, and the words must
            // start there or further right.
            const double ringRight = plot.left() + plot.width() * ring->horizontalPosition() +
                                     ring->pieSize() * std::min(plot.width(), plot.height()) / 2;
            QVERIFY2(block->x() >= ringRight, name);
        }
    }

    // The language chosen while the window is open takes over every text, the pictures' too.
    void aNewLanguageTakesOver()
    {
        DialogFixture fixture;
        ProgressWindow* window = shownWindow(fixture, listFigures, allFigures);
        QVERIFY(window);
        fixture.texts().setLanguage(QStringLiteral("Deutsch"));
        // The texts that contain figures have to be rebuilt as well: the same 0.875 now reads "87
        // %" with a blank, and the 5 new words read "Neu: 5".
        window->loadCaptions();
        QCOMPARE(window->windowTitle(), QStringLiteral("Fortschritt"));
        QCOMPARE(find<QRadioButton>(window, "optAllWords")->text(), QString::fromUtf8("Alle Wörter"));
        QCOMPARE(chartOf(window, "chartDue")->title(), QString::fromUtf8("Fällig in den nächsten 30 Tagen"));
        QCOMPARE(find<QChartView>(window, "chartDue")->accessibleName(),
                 QString::fromUtf8("Fällig in den nächsten 30 Tagen"));
        QCOMPARE(dayNames(window, "chartDue").constFirst(), QStringLiteral("14.3."));
        QCOMPARE(find<QLabel>(window, "lblRetention")->text(), QStringLiteral("87 %"));
        QCOMPARE(find<QLabel>(window, "lblNew")->text(), QStringLiteral("Neu: 5"));
    }

    // The keyboard reaches everything: access keys choose, every control has a spoken name, Escape
    // closes (and the window goes).
    void keyboardAndScreenReader()
    {
        DialogFixture fixture;
        // QPointer turns null when the window is destroyed, which is how the end of this test sees
        // it go.
        QPointer<ProgressWindow> window = shownWindow(fixture, listFigures, allFigures);
        QVERIFY(window);
        accessKeys::assign(window);
        auto* allWords = find<QRadioButton>(window, "optAllWords");
        const QChar key = accessKeys::keyOf(allWords->text());
        QVERIFY(!key.isNull());
        QTest::keyClick(window, key.toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(allWords->isChecked());
        QCOMPARE(find<QLabel>(window, "lblRetention")->text(), QStringLiteral("57%"));

        for (QWidget* control : window->findChildren<QWidget*>()) {
            // A widget with a focus proxy passes the focus on, so only the proxy needs a name;
            // hidden widgets and those that take no focus are out of the keyboard's reach.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() || control->focusProxy())
                continue;
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
            if (qobject_cast<QChartView*>(control))
                QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
        }

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
    }
};

LEXOMAND_TEST(ProgressWindowTest)
#include "tst_progresswindow.moc"
