#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "benchapp.h"
#include "core/listfiles.h"
#include "shell/mainwindow.h"

namespace {
QString listFile(qint64 pairs)
{
    return benchApp::listFile(QStringLiteral("list"), pairs, [](qint64 i) {
        return std::pair{QStringLiteral("der Bär %1").arg(i), QStringLiteral("the bear %1").arg(i)};
    });
}

// One main window with the list open, kept for the whole run; nullptr, after marking the benchmark failed,
// when the list does not open.
MainWindow* mainWindowWith(benchmark::State& state, qint64 pairs)
{
    static MainWindow* window = nullptr;
    static qint64 open = -1;
    if (!window) {
        window = new MainWindow();
        window->load();
        // Gone with the application, not after it: a window outliving it crashes at exit.
        qAddPostRoutine([] {
            delete window;
            window = nullptr;
        });
    }
    if (open != pairs) {
        if (!window->openList(listFile(pairs))) {
            state.SkipWithError("the list did not open");
            return nullptr;
        }
        open = pairs;
    }
    return window;
}

// Start Test and End Test of the Test menu, which the learner chooses.
struct TestMenu
{
    explicit TestMenu(MainWindow& w)
        : start(benchApp::find<QAction>(&w, "mnuStart")), end(benchApp::find<QAction>(&w, "mnuEnd"))
    {
    }

    QAction* start;
    QAction* end;
};

enum Mode {
    PracticeAll,
    PracticeCutRandom,
    PracticeCutOrdered,
    TestAllRandom,
    TestTenOrdered,
    PracticeAllMixed
};

void configure(MainWindow& w, Mode mode)
{
    TestOptions options = w.testOptions();
    options.practice = mode == PracticeAll || mode == PracticeCutRandom || mode == PracticeCutOrdered ||
                       mode == PracticeAllMixed;
    options.random = mode == PracticeCutRandom || mode == TestAllRandom;
    options.allPairs = mode == PracticeAll || mode == TestAllRandom || mode == PracticeAllMixed;
    // Every pair turned by its own draw costs one pass over the list.
    options.direction = mode == PracticeAllMixed ? Direction::Mixed : Direction::Normal;
    options.chosenCount = options.allPairs ? 0 : 10;
    w.setTestOptions(options);
}

// Start Test up to the first question on screen: reading the list, the cut, the limit and the clock.
void startTest(benchmark::State& state, Mode mode)
{
    MainWindow* window = mainWindowWith(state, state.range(0));
    if (!window)
        return;
    MainWindow& w = *window;
    const TestMenu menu(w);
    for (auto _ : state) {
        configure(w, mode);
        menu.start->trigger();
        if (!w.isTestRunning())
            state.SkipWithError("no test started");
        state.PauseTiming();
        menu.end->trigger();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// One right answer and the next question, during a random test of all words: the answer typed into the box
// and the Guess button clicked, then the pause after a right answer cut short by firing its timer.
void rightAnswer(benchmark::State& state)
{
    MainWindow* window = mainWindowWith(state, state.range(0));
    if (!window)
        return;
    MainWindow& w = *window;
    auto* guess = benchApp::find<QLineEdit>(&w, "guess");
    auto* guessButton = benchApp::find<QPushButton>(&w, "btnGuess");
    auto* pause = benchApp::find<QTimer>(&w, "tmrDelay");
    const TestMenu menu(w);
    configure(w, TestAllRandom);
    menu.start->trigger();
    for (auto _ : state) {
        // A fresh test before the last pair, since a finished test would open the score window.
        if (w.drillState().answers.size() < 2) {
            state.PauseTiming();
            menu.end->trigger();
            menu.start->trigger();
            state.ResumeTiming();
        }
        guess->setText(w.drillState().answer);
        guessButton->click();
        if (!benchApp::fireTimer(pause)) {
            state.SkipWithError("the answer did not lead to the pause before the next question");
            break;
        }
    }
    menu.end->trigger();
    state.SetComplexityN(state.range(0));
}
} // namespace

#define SIZES Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(startTest, practice_all, PracticeAll)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_all_mixed, PracticeAllMixed)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_cut_to_10_random, PracticeCutRandom)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_cut_to_10_ordered, PracticeCutOrdered)->SIZES;
BENCHMARK_CAPTURE(startTest, test_all_random, TestAllRandom)->SIZES;
BENCHMARK_CAPTURE(startTest, test_10_ordered, TestTenOrdered)->SIZES;
BENCHMARK(rightAnswer)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

LEXOMAND_BENCH_MAIN()
