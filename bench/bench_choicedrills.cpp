// Opening the Multiple Choice and Flash Cards drills on a list: built, the list read (and for Multiple
// Choice the index of look-alike answers made), the first question asked, shown and painted once.
#include <QStringList>

#include "benchapp.h"
#include "core/listfiles.h"
#include "drill/flashcardsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "services/uitext.h"

namespace {
// Nouns, verbs and adjectives of every length class, each pair distinct.
QString listFile(qint64 pairs)
{
    return benchApp::listFile(QStringLiteral("words"), pairs, [](qint64 i) {
        switch (i % 3) {
        case 0:
            return std::pair{QStringLiteral("der Bär %1").arg(i), QStringLiteral("the bear %1").arg(i)};
        case 1:
            return std::pair{QStringLiteral("laufen %1").arg(i), QStringLiteral("to run %1").arg(i)};
        default:
            return std::pair{QStringLiteral("schön%1").arg(i), QStringLiteral("beautiful%1").arg(i)};
        }
    });
}

TestOptions everyPair()
{
    TestOptions options;
    options.practice = true;
    options.allPairs = true;
    options.random = true;
    options.direction = Direction::Normal;
    return options;
}

void useLanguage()
{
    uiText::setLanguageFile(QCoreApplication::applicationDirPath() + QStringLiteral("/lang-English.lng"));
}

void openMultipleChoice(benchmark::State& state)
{
    useLanguage();
    const QString path = listFile(state.range(0));
    openWindows(
        state, true, [&] { return new MultipleChoiceDialog(nullptr, path, everyPair(), false, {}); },
        [](const MultipleChoiceDialog& drill) { return drill.isReady() ? nullptr : "not ready"; });
}

void openFlashCards(benchmark::State& state)
{
    useLanguage();
    const QString path = listFile(state.range(0));
    openWindows(
        state, true, [&] { return new FlashCardsDialog(nullptr, path, everyPair(), false, {}); },
        [](const FlashCardsDialog& drill) { return drill.canTurn() ? nullptr : "no card"; });
}

void withSizes(benchmark::internal::Benchmark* bench)
{
    for (const qint64 size : {1'000, 100'000, 1'000'000})
        bench->Arg(size);
    bench->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(openMultipleChoice)->Apply(withSizes);
BENCHMARK(openFlashCards)->Apply(withSizes);

LEXOMAND_BENCH_MAIN()
