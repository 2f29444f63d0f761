#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "benchapp.h"
#include "core/articledrill.h"
#include "core/listfiles.h"
#include "drill/articledrilldialog.h"
#include "services/uitext.h"

using articleDrill::Article;

namespace {
constexpr qint64 sizes[] = {1'000, 100'000, 1'000'000};

// A list of which seven pairs in ten are nouns under the three articles in turn ("der Bär 12"), the rest
// verbs; one noun in fifty is a "See" that stands in the list under two articles, with its own question.
QString listFile(qint64 pairs)
{
    static const QString articles[] = {QStringLiteral("der "), QStringLiteral("die "),
                                       QStringLiteral("das ")};
    return benchApp::listFile(QStringLiteral("nouns"), pairs, [](qint64 i) {
        if (i % 10 >= 7)
            return std::pair{QStringLiteral("laufen %1").arg(i), QStringLiteral("to run %1").arg(i)};
        if (i % 50 == 0)
            return std::pair{articles[i % 3] + QStringLiteral("See %1").arg(i / 100),
                             QStringLiteral("the lake or sea %1").arg(i)};
        return std::pair{articles[i % 3] + QStringLiteral("Bär %1").arg(i),
                         QStringLiteral("the bear %1").arg(i)};
    });
}

qint64 nounsIn(qint64 pairs)
{
    return pairs / 10 * 7 + std::min<qint64>(pairs % 10, 7);
}

void useLanguage()
{
    const QString folder = QCoreApplication::applicationDirPath();
    uiText::setLanguageFile(folder + QStringLiteral("/lang-English.lng"));
}

// Opening the drill from the menu: built, the list read, the nouns chosen, the first one asked, shown and
// painted once.
void openDrill(benchmark::State& state, bool freshMemory)
{
    useLanguage();
    const QString path = listFile(state.range(0));
    openWindows(
        state, freshMemory, [&] { return new ArticleDrillDialog(nullptr, path, false, {}); },
        [&](const ArticleDrillDialog& drill) {
            return drill.drill() && drill.drill()->nounCount() == nounsIn(state.range(0))
                       ? nullptr
                       : "wrong number of nouns";
        });
}

// One answer by key, up to the next noun on the window's labels (the pause after a right answer is
// skipped by firing its timer): a right article, or a wrong one followed by the right one.
void answer(benchmark::State& state, bool wrongFirst)
{
    useLanguage();
    ArticleDrillDialog drill(nullptr, listFile(state.range(0)), false, {});
    paintOnce(drill);
    if (!drill.drill()) {
        state.SkipWithError("no nouns to drill");
        return;
    }
    const DrillController& controller = drill.controller();
    const QLabel* noun = benchApp::find<QLabel>(&drill, "lblNoun");
    QTimer* pause = benchApp::find<QTimer>(&drill, "tmrDelay");
    for (auto _ : state) {
        if (controller.phase() == DrillController::Phase::Over) {
            state.SkipWithError("the drill ran out of nouns");
            break;
        }
        const Article right = *articleDrill::articleOf(controller.state().answer);
        if (wrongFirst) {
            drill.answer(right == Article::Der ? Article::Die : Article::Der);
            drill.answer(right);
        } else {
            drill.answer(right);
            if (!benchApp::fireTimer(pause)) {
                state.SkipWithError("the right article did not lead to the pause before the next noun");
                break;
            }
        }
        benchmark::DoNotOptimize(noun->text());
    }
    state.SetComplexityN(state.range(0));
}

void withSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const qint64 pairs : sizes)
        benchmark->Arg(pairs);
    benchmark->Unit(benchmark::kMillisecond);
}

void answerSizes(benchmark::internal::Benchmark* benchmark)
{
    // Enough answers for a steady figure, few enough that the smallest list never runs out of nouns.
    for (const qint64 pairs : sizes)
        benchmark->Arg(pairs)->Iterations(500);
    benchmark->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK_CAPTURE(openDrill, fresh, true)->Apply(withSizes);
BENCHMARK_CAPTURE(openDrill, reused, false)->Apply(withSizes);
BENCHMARK_CAPTURE(answer, right, false)->Apply(answerSizes);
BENCHMARK_CAPTURE(answer, wrong_then_right, true)->Apply(answerSizes);

LEXOMAND_BENCH_MAIN()
