#include "core/drillcycle.h"
#include "core/drillsession.h"
#include "core/collections.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {
void fillPairs(QStringList& ger, QStringList& eng, qsizetype count)
{
    ger.clear();
    eng.clear();
    ger.reserve(count);
    eng.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        ger.append(QStringLiteral("der Hund ") + QString::number(i));
        eng.append(QStringLiteral("the dog ") + QString::number(i));
    }
}

drillCycle::Draw drawFrom(std::mt19937_64& generator)
{
    return [&generator] { return double(generator() >> 11) * 0x1.0p-53; };
}

// The practice-mode cut of a whole list to a few pairs. Freeing the dropped pairs is part of the cost
// and most of it: cutting to nothing measures that floor.
void cutTo(benchmark::State& state, int keep, bool random)
{
    std::mt19937_64 generator(1);
    const drillCycle::Draw draw = drawFrom(generator);
    QStringList ger;
    QStringList eng;
    for (auto _ : state) {
        fillPairs(ger, eng, state.range(0));
        const auto start = std::chrono::steady_clock::now();
        drillCycle::cutToCount(ger, eng, keep, random, draw);
        benchmark::DoNotOptimize(ger.size());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_cutOrdered(benchmark::State& state)
{
    cutTo(state, 10, false);
}

void BM_cutRandom(benchmark::State& state)
{
    cutTo(state, 10, true);
}

void BM_cutToNothing(benchmark::State& state)
{
    cutTo(state, 0, false);
}

void fillWorkingPairs(WorkingList& ger, WorkingList& eng, qsizetype count)
{
    QStringList gerTexts;
    QStringList engTexts;
    fillPairs(gerTexts, engTexts, count);
    ger = WorkingList(std::move(gerTexts));
    eng = WorkingList(std::move(engTexts));
}

// One booking on a list of about 10^6 pairs, at the front (list order) or anywhere (random order).
// The list is topped up, untimed, whenever it has shrunk by a tenth.
void booking(benchmark::State& state, bool atFront, bool requeue)
{
    constexpr qsizetype size = 1000000;
    std::mt19937_64 generator(2);
    const drillCycle::Draw draw = drawFrom(generator);
    WorkingList ger;
    WorkingList eng;
    fillWorkingPairs(ger, eng, size);
    for (auto _ : state) {
        if (ger.size() < size - size / 10) {
            state.PauseTiming();
            fillWorkingPairs(ger, eng, size);
            state.ResumeTiming();
        }
        const int recNum = atFront ? 1 : drillCycle::randomIndex(int(ger.size()), draw());
        if (requeue)
            drillCycle::requeueWrongPair(ger, eng, recNum, true);
        else
            drillCycle::removePair(ger, eng, recNum);
    }
}

void BM_removePairFirst(benchmark::State& state)
{
    booking(state, true, false);
}

void BM_removePairRandom(benchmark::State& state)
{
    booking(state, false, false);
}

void BM_requeueFirst(benchmark::State& state)
{
    booking(state, true, true);
}

void BM_requeueRandom(benchmark::State& state)
{
    booking(state, false, true);
}

// A whole practice drill of every pair of a list, in random order, every answer right: the start on
// lists already read, then for each answer what the main window does (ask, then submitAnswer: judge, book,
// count, figures, decide). The lists are built untimed. "per_answer" is the time divided by the answers.
void BM_practiceDrillAllRight(benchmark::State& state)
{
    const qsizetype pairs = state.range(0);
    std::mt19937_64 generator(3);
    const drillCycle::Draw draw = drawFrom(generator);
    TestOptions options;
    options.practice = true;
    options.random = true;
    options.allPairs = true;
    options.direction = Direction::Normal;
    const QLocale locale = QLocale::c();
    qint64 answers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList ger;
        QStringList eng;
        fillPairs(ger, eng, pairs);
        DrillState drill;
        drill.pairCount = int(pairs);
        state.ResumeTiming();
        drillSession::Next next = drillSession::startTest(drill, std::move(ger), std::move(eng), options,
                                                          drillSession::vocabularyDrill, draw);
        while (next != drillSession::Next::End) {
            drillSession::getwords(drill, options, draw);
            const QString typed = drill.answer;
            const drillSession::Answer answer = drillSession::submitAnswer(
                drill, options, drillSession::vocabularyDrill, typed, draw, locale);
            if (!answer.verdict.right)
                state.SkipWithError("a right answer was judged wrong");
            benchmark::DoNotOptimize(answer.stats);
            next = answer.next;
        }
        answers = drill.total;
        if (answers != pairs)
            state.SkipWithError("the drill did not ask every pair once");
    }
    state.counters["per_answer"] = benchmark::Counter(
        double(answers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A wrong answer recorded for the review when 10^6 other pairs are recorded already: the new pair is looked
// for among them, then added. Trimmed back, untimed, every 10^5 answers.
void BM_recordWrongPair(benchmark::State& state)
{
    constexpr qsizetype recorded = 1000000;
    QStringList wrongGer;
    QStringList wrongEng;
    fillPairs(wrongGer, wrongEng, recorded);
    collections::PairSet set;
    for (qsizetype i = 0; i < recorded; ++i)
        set.insert({wrongGer.at(i), wrongEng.at(i)});
    qint64 next = recorded;
    for (auto _ : state) {
        if (wrongGer.size() >= recorded + 100000) {
            state.PauseTiming();
            for (qsizetype i = recorded; i < wrongGer.size(); ++i)
                set.remove({wrongGer.at(i), wrongEng.at(i)});
            wrongGer.resize(recorded);
            wrongEng.resize(recorded);
            state.ResumeTiming();
        }
        const QString answer = QStringLiteral("die Katze ") + QString::number(next);
        const QString question = QStringLiteral("the cat ") + QString::number(next);
        ++next;
        collections::addUniquePair(wrongGer, wrongEng, set, answer, question);
    }
}
} // namespace

BENCHMARK(BM_cutOrdered)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cutRandom)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cutToNothing)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_removePairFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_removePairRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_requeueFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_requeueRandom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_practiceDrillAllRight)->Arg(400000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_recordWrongPair)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
