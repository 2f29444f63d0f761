#include "core/drillcycle.h"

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

// One booking on a list of about 10^6 pairs, at the front (list order) or anywhere (random order).
// The list is topped up, untimed, whenever it has shrunk by a tenth.
void booking(benchmark::State& state, bool atFront, bool requeue)
{
    constexpr qsizetype size = 1000000;
    std::mt19937_64 generator(2);
    const drillCycle::Draw draw = drawFrom(generator);
    QStringList ger;
    QStringList eng;
    fillPairs(ger, eng, size);
    for (auto _ : state) {
        if (ger.size() < size - size / 10) {
            state.PauseTiming();
            fillPairs(ger, eng, size);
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

BENCHMARK_MAIN();
