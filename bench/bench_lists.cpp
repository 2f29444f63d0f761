#include "benchapp.h"
#include "core/listfiles.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {
constexpr qint64 sizes[] = {1'000, 100'000, 500'000, 1'000'000, 2'000'000};

// A two-column list of the given number of pairs, written once per run. The answers hold umlauts, so the
// file is Windows-1252 and every read tries UTF-8 first, as for most lists made on Windows.
QString listFile(qint64 pairs)
{
    return benchApp::listFile(QStringLiteral("list"), pairs, [](qint64 i) {
        return std::pair{QStringLiteral("der Bär, braun %1").arg(i),
                         i % 10 == 0 ? QString::number(i) : QStringLiteral("the brown bear %1").arg(i)};
    });
}

// Opening a list is done once, on memory the program has never touched. Between measurements the freed
// memory goes back to the system, so that every list pays for its own fresh pages, as on a first opening;
// otherwise lists below the allocator's trim threshold would reuse the pages of the measurement before.
void releaseFreedMemory(benchmark::State& state, bool freshMemory)
{
    if (!freshMemory)
        return;
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
}

void readDoubleList(benchmark::State& state, bool freshMemory)
{
    const QString path = listFile(state.range(0));
    for (auto _ : state) {
        {
            const listFiles::PairList list =
                listFiles::readDoubleList(path, listFiles::FieldMode::GeneralValue);
            if (list.answers.size() != state.range(0))
                state.SkipWithError("wrong number of pairs");
            benchmark::DoNotOptimize(list.answers.constData());
        }
        releaseFreedMemory(state, freshMemory);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void summarizeList(benchmark::State& state, bool freshMemory)
{
    const QString path = listFile(state.range(0));
    for (auto _ : state) {
        const listFiles::ListSummary summary = listFiles::summarizeList(path);
        if (summary.pairCount != state.range(0) || !summary.pairsValid)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(summary.pairCount);
        releaseFreedMemory(state, freshMemory);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void withSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const qint64 pairs : sizes)
        benchmark->Arg(pairs);
    benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->MinTime(1.0);
}
} // namespace

BENCHMARK_CAPTURE(readDoubleList, fresh, true)->Apply(withSizes);
BENCHMARK_CAPTURE(summarizeList, fresh, true)->Apply(withSizes);
BENCHMARK_CAPTURE(readDoubleList, reused, false)->Apply(withSizes);
BENCHMARK_CAPTURE(summarizeList, reused, false)->Apply(withSizes);

int main(int argc, char** argv)
{
    // Every file is written before the first measurement, so that no measurement pays for writing one.
    for (const qint64 pairs : sizes) {
        if (listFile(pairs).isEmpty())
            return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
