/*
 * Times the lookup of 200 interface texts, with the text cache reset before each pass in one
 * benchmark and after an untimed first pass in the other. Both share one language file, written to
 * a temporary folder and set on first use, before the timed loop starts. A text beginning with
 * "error" counts as a miss and is reported.
 */
#include "services/uitext.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int keysAsked = 200;

// A language file of 260 keys between comments, and the 200 keys a window set would ask for.
struct LanguageFile
{
    LanguageFile()
    {
        QByteArray text = "' Interface texts for the benchmark\r\n";
        for (int i = 0; i < 260; ++i) {
            if (i % 20 == 0)
                text += "' section " + QByteArray::number(i / 20) + "\r\n";
            text += "Caption Number " + QByteArray::number(i) + "=Beschriftung Nummer " +
                    QByteArray::number(i) + "~ mit Komma\r\n";
        }
        path = dir.filePath("lang-Bench.lng");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        // 13 divides 260, so the index takes 20 values (0, 13, up to 247) and repeats from i = 20:
        // each key is asked ten times, in lower case unlike the file's "Caption Number".
        for (int i = 0; i < keysAsked; ++i)
            keys << QStringLiteral("caption number %1").arg(i * 13 % 260);
        uiText::setLanguageFile(path);
    }

    // Deletes the folder and the language file when destroyed, so it must outlive the lookups.
    QTemporaryDir dir;
    QString path;
    QStringList keys;
};

LanguageFile& languageFile()
{
    static LanguageFile file;
    return file;
}

bool translateAll(const QStringList& keys)
{
    bool found = true;
    // After a first miss, && skips the remaining lookups.
    for (const QString& key : keys)
        found = found && !uiText::translate(key).startsWith(QLatin1String("error"));
    return found;
}

void translateCold(benchmark::State& state)
{
    const QStringList& keys = languageFile().keys;
    for (auto _ : state) {
        uiText::resetTextCache();
        if (!translateAll(keys))
            state.SkipWithError("a key was not found");
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}

void translateWarm(benchmark::State& state)
{
    const QStringList& keys = languageFile().keys;
    uiText::resetTextCache();
    translateAll(keys);
    for (auto _ : state) {
        if (!translateAll(keys))
            state.SkipWithError("a key was not found");
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}
} // namespace

BENCHMARK(translateCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(translateWarm)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
