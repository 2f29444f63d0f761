#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "benchapp.h"
#include "core/listimport.h"
#include "editor/pairlisteditor.h"
#include "services/msgbox.h"

namespace {
enum Format { Csv, Anki, Kvtml };

// An export of the given size, written once: a spreadsheet's CSV with a header row and a quoted field in
// every tenth row, Anki's notes in plain text with its "#" lines, id, type and deck columns and HTML, or a
// KWordQuiz vocabulary file.
QString exportFile(Format format, qint64 pairs)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, qint64>, QString> files;
    if (auto found = files.find({format, pairs}); found != files.end())
        return found->second;
    QByteArray bytes;
    bytes.reserve(pairs * 90);
    if (format == Csv) {
        bytes += "Deutsch,English\r\n";
        for (qint64 i = 0; i < pairs; ++i)
            bytes += i % 10 == 0
                         ? QStringLiteral("\"der Bär, braun %1\",the brown bear %1\r\n").arg(i).toUtf8()
                         : QStringLiteral("der Bär %1,the bear %1\r\n").arg(i).toUtf8();
    } else if (format == Anki) {
        bytes += "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n";
        for (qint64 i = 0; i < pairs; ++i)
            bytes +=
                QStringLiteral("x%1\tBasic\tTiere\tder&nbsp;Bär %1\t<b>the bear</b> %1\n").arg(i).toUtf8();
    } else {
        bytes += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<identifiers>\n"
                 "<identifier id=\"0\"><name>Deutsch</name></identifier>\n"
                 "<identifier id=\"1\"><name>English</name></identifier>\n</identifiers>\n<entries>\n";
        for (qint64 i = 0; i < pairs; ++i)
            bytes += QStringLiteral("<entry id=\"%1\">\n<translation id=\"0\">\n<text>der Bär %1</text>\n"
                                    "</translation>\n<translation id=\"1\">\n<text>the bear %1</text>\n"
                                    "</translation>\n</entry>\n")
                         .arg(i)
                         .toUtf8();
        bytes += "</entries>\n</kvtml>\n";
    }
    const QString path = dir.filePath(
        QStringLiteral("export-%1-%2.%3").arg(format).arg(pairs).arg(format == Kvtml ? "kvtml" : "csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return files.emplace(std::make_pair(int(format), pairs), path).first->second;
}

// Reading and checking the whole file: decoding, the separator, the rows and the pairs.
void readExport(benchmark::State& state)
{
    const QString path = exportFile(Format(state.range(0)), state.range(1));
    for (auto _ : state) {
        const listImport::ImportedList list = listImport::readFile(path);
        if (!list.ok() || list.pairs.size() != state.range(1))
            state.SkipWithError("wrong import");
        benchmark::DoNotOptimize(list.pairs.answer(0).data());
    }
}

// The resident memory of this process, in bytes.
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0;
    qint64 resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The most memory the import of a file takes beyond what the process held before, per byte of the file:
// the resident size is sampled every millisecond while the file is read.
void peakMemoryPerFileByte(benchmark::State& state)
{
    const Format format = Format(state.range(0));
    const qint64 megabytes = state.range(1);
    // Pairs that make a file of about that size (a CSV row is about 26 bytes, a .kvtml entry about 130).
    const qint64 pairs = megabytes * 1024 * 1024 / (format == Kvtml ? 130 : 26);
    const QString path = exportFile(format, pairs);
    const qint64 fileBytes = QFileInfo(path).size();
    double worst = 0;
    for (auto _ : state) {
        malloc_trim(0); // what earlier runs freed goes back to the system, so that it cannot hide this run's
        const qint64 before = residentBytes();
        std::atomic<qint64> peak{before};
        std::atomic<bool> done{false};
        std::thread sampler([&] {
            while (!done) {
                peak = std::max(peak.load(), residentBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        {
            const listImport::ImportedList list = listImport::readFile(path);
            peak = std::max(peak.load(), residentBytes());
            if (!list.ok() || list.pairs.size() != pairs)
                state.SkipWithError("wrong import");
        }
        done = true;
        sampler.join();
        worst = std::max(worst, double(peak - before) / double(fileBytes));
    }
    state.counters["file_MB"] = double(fileBytes) / (1024.0 * 1024.0);
    state.counters["peak_bytes_per_file_byte"] = worst;
}

// The import as the learner sees it: read, taken into the list editor's models and index, and shown.
void importIntoEditor(benchmark::State& state)
{
    const QString path = exportFile(Format(state.range(0)), state.range(1));
    setMsgBoxResponder([](const MsgBoxCall&) { return MsgResult::Yes; });
    auto editor = std::make_unique<PairListEditor>(nullptr, QString(), true);
    editor->show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!editor->importList(path) || editor->rowCount() != state.range(1))
            state.SkipWithError("wrong import");
        QApplication::processEvents();
    }
    editor->mnuSave->setEnabled(false); // nothing to ask on closing
    editor.reset();
    setMsgBoxResponder({});
}

void withFormatsAndSizes(benchmark::internal::Benchmark* bench)
{
    for (int format : {Csv, Anki, Kvtml})
        for (qint64 pairs : {1'000, 100'000})
            bench->Args({format, pairs});
    bench->ArgNames({"format", "pairs"})->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(readExport)->Apply(withFormatsAndSizes);
BENCHMARK(peakMemoryPerFileByte)
    ->ArgsProduct({{Csv, Kvtml}, {10, 100}})
    ->ArgNames({"format", "MB"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(importIntoEditor)->Apply(withFormatsAndSizes)->Iterations(3);

LEXOMAND_BENCH_MAIN()
