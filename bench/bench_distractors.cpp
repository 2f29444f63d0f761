#include "core/distractors.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {
constexpr qint64 sizes[] = {1'000, 100'000, 1'000'000};

// The answers of a list as learners make them: half nouns under the three articles, the rest lower-case
// words, capitalised words and entries that start with a digit, of lengths from 5 to about 30; one answer
// in twenty repeats an earlier one.
const QStringList& answers(qint64 pairs)
{
    static std::map<qint64, QStringList> made;
    if (auto found = made.find(pairs); found != made.end())
        return found->second;
    static const QString articles[] = {QStringLiteral("der "), QStringLiteral("die "),
                                       QStringLiteral("das ")};
    static const QString stems[] = {QStringLiteral("Bär"),
                                    QStringLiteral("Haus"),
                                    QStringLiteral("Fahrrad"),
                                    QStringLiteral("Straßenbahn"),
                                    QStringLiteral("Eisenbahnbrücke"),
                                    QStringLiteral("Tür")};
    QStringList list;
    list.reserve(pairs);
    for (qint64 i = 0; i < pairs; ++i) {
        const QString stem = stems[i % 6];
        if (i % 20 == 19) {
            list << list[i / 2];
            continue;
        }
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            list << articles[i % 3] + stem + QString::number(i);
            break;
        case 5:
        case 6:
        case 7:
            list << stem.toLower() + QStringLiteral("en ") + QString::number(i);
            break;
        case 8:
            list << stem + QString::number(i);
            break;
        default:
            list << QString::number(i) + QChar(u' ') + stem;
        }
    }
    return made.emplace(pairs, std::move(list)).first->second;
}

distractors::Draw seededDraw()
{
    return [engine = std::mt19937_64(20240601)]() mutable { return double(engine() >> 11) * 0x1.0p-53; };
}

void buildIndex(benchmark::State& state)
{
    const QStringList& list = answers(state.range(0));
    for (auto _ : state) {
        const distractors::Index index(list);
        benchmark::DoNotOptimize(index.distinctAnswers());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

// Three wrong choices for the answers of the list in a random order, as a drill asks them.
void drawThree(benchmark::State& state)
{
    const QStringList& list = answers(state.range(0));
    const distractors::Index index(list);
    const distractors::Draw draw = seededDraw();
    std::mt19937_64 asked(7);
    for (auto _ : state) {
        const QString& right = list[qsizetype(asked() % quint64(list.size()))];
        const QStringList choices = index.draw(right, 3, draw);
        if (choices.size() != 3)
            state.SkipWithError("fewer than three choices");
        benchmark::DoNotOptimize(choices.constData());
    }
    state.SetItemsProcessed(state.iterations());
}

// An answer of a kind the list lacks (a noun in a list without nouns): the draw walks every group.
void drawThreeFromOtherKinds(benchmark::State& state)
{
    QStringList list = answers(state.range(0));
    list.removeIf([](const QString& text) { return text.startsWith(QStringLiteral("d")); });
    const distractors::Index index(list);
    const distractors::Draw draw = seededDraw();
    const QString right = QStringLiteral("die Eisenbahnbrückenbaustellenabsperrung");
    for (auto _ : state) {
        const QStringList choices = index.draw(right, 3, draw);
        if (choices.size() != 3)
            state.SkipWithError("fewer than three choices");
        benchmark::DoNotOptimize(choices.constData());
    }
    state.SetItemsProcessed(state.iterations());
}

void withSizes(benchmark::internal::Benchmark* benchmark, benchmark::TimeUnit unit)
{
    for (const qint64 pairs : sizes)
        benchmark->Arg(pairs);
    benchmark->Unit(unit);
}
} // namespace

BENCHMARK(buildIndex)
    ->Apply([](auto* b) { withSizes(b, benchmark::kMillisecond); }) -> Complexity(benchmark::oN);
BENCHMARK(drawThree)->Apply([](auto* b) { withSizes(b, benchmark::kMicrosecond); });
BENCHMARK(drawThreeFromOtherKinds)->Apply([](auto* b) { withSizes(b, benchmark::kMicrosecond); });

int main(int argc, char** argv)
{
    // Every list is made before the first measurement, so that no measurement pays for making one.
    for (const qint64 pairs : sizes)
        answers(pairs);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
