#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

#include "benchapp.h"
#include "core/modfilefunctions.h"
#include "shell/frmlexomand.h"

namespace {
QString listFile(qint64 pairs)
{
    static QTemporaryDir dir;
    static std::map<qint64, QString> files;
    if (auto found = files.find(pairs); found != files.end())
        return found->second;
    QStringList answers;
    QStringList questions;
    for (qint64 i = 0; i < pairs; ++i) {
        answers << QStringLiteral("der Bär %1").arg(i);
        questions << QStringLiteral("the bear %1").arg(i);
    }
    const QString path = dir.filePath(QStringLiteral("list-%1.txt").arg(pairs));
    modFileFunctions::writeDoubleList(path, answers, questions);
    return files.emplace(pairs, path).first->second;
}

// One main window with the list open, kept for the whole run.
frmLexomand& mainWindowWith(qint64 pairs)
{
    static frmLexomand* window = nullptr;
    static qint64 open = -1;
    if (!window) {
        window = new frmLexomand();
        window->Form_Load();
        // Gone with the application, not after it: a window outliving it crashes at exit.
        qAddPostRoutine([] {
            delete window;
            window = nullptr;
        });
    }
    if (open != pairs) {
        window->CommonDialogList.FileName = listFile(pairs);
        window->doOpen();
        open = pairs;
    }
    return *window;
}

enum Mode { PracticeAll, PracticeCutRandom, PracticeCutOrdered, TestAllRandom, TestTenOrdered };

void configure(frmLexomand& w, Mode mode)
{
    TestOptions options = w.testOptions();
    options.ModeIsPractice = mode == PracticeAll || mode == PracticeCutRandom || mode == PracticeCutOrdered;
    options.doRandom = mode == PracticeCutRandom || mode == TestAllRandom;
    options.optAll = mode == PracticeAll || mode == TestAllRandom;
    options.selectedNumWords = options.optAll ? 0 : 10;
    w.setTestOptions(options);
}

// Start Test up to the first question on screen: reading the list, the cut, the limit and the clock.
void startTest(benchmark::State& state, Mode mode)
{
    frmLexomand& w = mainWindowWith(state.range(0));
    for (auto _ : state) {
        configure(w, mode);
        w.mnuStart_Click();
        if (!w.isTestRunning())
            state.SkipWithError("no test started");
        state.PauseTiming();
        w.mnuEnd_Click();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// One right answer and the next question, during a random test of all words.
void rightAnswer(benchmark::State& state)
{
    frmLexomand& w = mainWindowWith(state.range(0));
    configure(w, TestAllRandom);
    w.mnuStart_Click();
    for (auto _ : state) {
        // A fresh test before the last pair, since a finished test would open the score window.
        if (w.drillState().gerList.size() < 2) {
            state.PauseTiming();
            w.mnuEnd_Click();
            w.mnuStart_Click();
            state.ResumeTiming();
        }
        w.guess->setText(w.drillState().ger);
        w.btnGuess_Click();
        w.tmrDelay_Timer();
    }
    w.mnuEnd_Click();
    state.SetComplexityN(state.range(0));
}
} // namespace

#define SIZES Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(startTest, practice_all, PracticeAll)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_cut_to_10_random, PracticeCutRandom)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_cut_to_10_ordered, PracticeCutOrdered)->SIZES;
BENCHMARK_CAPTURE(startTest, test_all_random, TestAllRandom)->SIZES;
BENCHMARK_CAPTURE(startTest, test_10_ordered, TestTenOrdered)->SIZES;
BENCHMARK(rightAnswer)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

LEXOMAND_BENCH_MAIN()
