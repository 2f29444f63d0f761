// Opening the Multiple Choice and Flash Cards drills on a list: built, the list read (and for Multiple
// Choice the index of look-alike answers made), the first question asked, shown and painted once.
#include <QStringList>
#include <QTemporaryDir>

#include <map>

#include "benchapp.h"
#include "core/listfiles.h"
#include "drill/flashcardsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "services/uitext.h"

namespace {
// Nouns, verbs and adjectives of every length class, each pair distinct.
QString listFile(qint64 pairs)
{
    static QTemporaryDir dir;
    static std::map<qint64, QString> files;
    if (auto found = files.find(pairs); found != files.end())
        return found->second;
    QStringList answers;
    QStringList questions;
    answers.reserve(pairs);
    questions.reserve(pairs);
    for (qint64 i = 0; i < pairs; ++i) {
        switch (i % 3) {
        case 0:
            answers << QStringLiteral("der Bär %1").arg(i);
            questions << QStringLiteral("the bear %1").arg(i);
            break;
        case 1:
            answers << QStringLiteral("laufen %1").arg(i);
            questions << QStringLiteral("to run %1").arg(i);
            break;
        default:
            answers << QStringLiteral("schön%1").arg(i);
            questions << QStringLiteral("beautiful%1").arg(i);
        }
    }
    const QString path = dir.filePath(QStringLiteral("words-%1.txt").arg(pairs));
    if (!listFiles::writeDoubleList(path, answers, questions).ok)
        return {};
    return files.emplace(pairs, path).first->second;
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
