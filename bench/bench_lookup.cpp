#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringList>

#include "benchapp.h"
#include "core/listfiles.h"
#include "lookup/articlefinder.h"
#include "lookup/wordfinder.h"
#include "services/uitext.h"
#include "widgets/listrowsmodel.h"

namespace {
constexpr qint64 sizes[] = {1'000, 100'000, 1'000'000};

// A list of nouns, pair i being "der Bär <i>" / "the bear <i>"; the umlaut makes it Windows-1252, as most
// lists made on Windows are.
QString listFile(qint64 pairs)
{
    return benchApp::listFile(QStringLiteral("list"), pairs, [](qint64 i) {
        return std::pair{QStringLiteral("der Bär %1").arg(i), QStringLiteral("the bear %1").arg(i)};
    });
}

void useLanguage()
{
    const QString folder = QCoreApplication::applicationDirPath();
    uiText::setLanguageFile(folder + QStringLiteral("/lang-English.lng"));
}

qsizetype pairsRead(const WordFinder& finder)
{
    return finder.gerItems().size();
}

qsizetype pairsRead(const ArticleFinder& finder)
{
    return finder.nouns().size(); // every pair holds a noun
}

// Opening a finder: built, the list read, shown and painted once.
template <typename Window> void openFinder(benchmark::State& state, bool freshMemory)
{
    useLanguage();
    const QString path = listFile(state.range(0));
    openWindows(
        state, freshMemory, [&] { return new Window(nullptr, path); },
        [&](const Window& finder) {
            return pairsRead(finder) == state.range(0) ? nullptr : "wrong number of pairs read";
        });
}

void openWordFinder(benchmark::State& state, bool freshMemory)
{
    openFinder<WordFinder>(state, freshMemory);
}

void openArticleFinder(benchmark::State& state, bool freshMemory)
{
    openFinder<ArticleFinder>(state, freshMemory);
}

// One search, as Enter or the button runs it, up to its results painted in both lists.
void search(benchmark::State& state, bool answers, const QString& typed, qint64 rowsFound)
{
    useLanguage();
    const qint64 pairs = state.range(0);
    const QString path = listFile(pairs);
    WordFinder finder(nullptr, path);
    paintOnce(finder);
    QLineEdit* box = benchApp::find<QLineEdit>(&finder, answers ? "txtGermanIn" : "txtEnglishIn");
    QListView* answerList = benchApp::find<QListView>(&finder, "lstGerman");
    QListView* questionList = benchApp::find<QListView>(&finder, "lstEnglish");
    const qint64 expected = rowsFound < 0 ? pairs : rowsFound;
    for (auto _ : state) {
        box->setText(typed);
        if (answers)
            finder.findGerman();
        else
            finder.findEnglish();
        answerList->doItemsLayout();
        questionList->doItemsLayout();
        benchmark::DoNotOptimize(finder.grab());
        if (finder.germanRows().rowCount() != expected)
            state.SkipWithError("wrong number of rows found");
    }
    state.SetComplexityN(pairs);
}

// The last noun of the list, so that the whole list is walked.
void findArticle(benchmark::State& state)
{
    useLanguage();
    const qint64 pairs = state.range(0);
    ArticleFinder finder(nullptr, listFile(pairs));
    paintOnce(finder);
    const QString typed = QStringLiteral("BÄR %1").arg(pairs - 1);
    const QString expected = QStringLiteral("der Bär %1").arg(pairs - 1);
    auto* noun = benchApp::find<QLineEdit>(&finder, "txtNounIn");
    auto* wholeWord = benchApp::find<QLabel>(&finder, "lblWholeWord");
    for (auto _ : state) {
        noun->setText(typed);
        finder.findArticle();
        benchmark::DoNotOptimize(wholeWord->grab());
        if (wholeWord->text() != expected)
            state.SkipWithError("not found");
    }
    state.SetComplexityN(pairs);
}

void withSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const qint64 pairs : sizes)
        benchmark->Arg(pairs);
    benchmark->Unit(benchmark::kMillisecond);
}
} // namespace

// The fresh openings first: the reused ones leave the allocator keeping freed memory.
BENCHMARK_CAPTURE(openWordFinder, fresh, true)->Apply(withSizes);
BENCHMARK_CAPTURE(openArticleFinder, fresh, true)->Apply(withSizes);
BENCHMARK_CAPTURE(openWordFinder, reused, false)->Apply(withSizes);
BENCHMARK_CAPTURE(openArticleFinder, reused, false)->Apply(withSizes);
// "bär 99999" is in "der Bär 99999" and, at 10^6, in the ten pairs "der Bär 99999x"; the same for the
// questions.
BENCHMARK_CAPTURE(search, few_answers, true, QStringLiteral("bär 99999"), 1)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, few_answers, true, QStringLiteral("bär 99999"), 11)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, few_questions, false, QStringLiteral("BEAR 12345"), 1)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, few_questions, false, QStringLiteral("BEAR 12345"), 11)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
// Two letters found nowhere (the one row then says "No items found"): the slowest scan.
BENCHMARK_CAPTURE(search, none_two_letters, true, QStringLiteral("qz"), 1)->Apply(withSizes);
// One space finds every noun: every pair is shown.
BENCHMARK_CAPTURE(search, every_pair, true, QStringLiteral(" "), -1)->Apply(withSizes);
BENCHMARK(findArticle)->Apply(withSizes);

LEXOMAND_BENCH_MAIN()
