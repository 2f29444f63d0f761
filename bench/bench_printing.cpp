/*
 * Measures list printing on made-up two-column lists of 1,000 and 100,000 pairs: finding the page
 * breaks alone, writing a whole PDF, and filling a print preview. Each benchmark builds its list
 * before the timed loop, so making the strings is not counted. The two PDF benchmarks share one
 * printer setup, while the preview keeps the printer's default page, so its page count need not
 * match theirs.
 */
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "benchapp.h"
#include "widgets/listprinting.h"

namespace {
// Pairs as lists hold them, every tenth answer a sentence that wraps over two or three lines.
listPrinting::Printout printout(qint64 pairs)
{
    listPrinting::Printout printed;
    printed.title = QStringLiteral("Tiere.txt");
    printed.date = QStringLiteral("24.12.2024");
    printed.heads = {QStringLiteral("Deutsch"), QStringLiteral("English")};
    QStringList answers;
    QStringList questions;
    answers.reserve(pairs);
    questions.reserve(pairs);
    for (qint64 i = 0; i < pairs; ++i) {
        // The long answers fall on i = 9, 19, 29 and so on, which makes 100 of them in 1,000
        // pairs.
        answers << (i % 10 == 9 ? QStringLiteral("die Bescheinigung über die erfolgreiche Teilnahme an einer "
                                                 "Fortbildung zur Arbeitssicherheit %1")
                                      .arg(i)
                                : QStringLiteral("der Bär %1").arg(i));
        questions << QStringLiteral("the bear %1").arg(i);
    }
    printed.columns = {answers, questions};
    return printed;
}

// PDF output on A4 keeps the layout independent of the printers installed. The folder is the
// caller's and must outlive the printing, as its removal deletes the file.
void setUpPdf(QPrinter& printer, const QTemporaryDir& dir)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("list.pdf")));
}

// The pages found: every row measured once, the page breaks chosen.
void layOutPages(benchmark::State& state)
{
    const listPrinting::Printout list = printout(state.range(0));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, dir);
    for (auto _ : state) {
        const listPrinting::Pages pages(list, printer);
        state.counters["pages"] = pages.count();
    }
    state.SetComplexityN(state.range(0));
}

// The whole list printed to a PDF file.
void printPdf(benchmark::State& state)
{
    const listPrinting::Printout list = printout(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new printer for each pass, its setup timed too; every pass writes to the same file
        // name.
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer, dir);
        if (listPrinting::print(list, printer, nullptr) != listPrinting::Outcome::Printed)
            state.SkipWithError("not printed");
    }
    state.SetComplexityN(state.range(0));
}

// The preview made: every page recorded for the preview (which is how Qt's preview works) and laid out.
void preview(benchmark::State& state)
{
    const listPrinting::Printout list = printout(state.range(0));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget widget(&printer);
        // Connected before updatePreview(), which emits paintRequested to get its pages; without
        // the slot nothing would be drawn.
        QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, &widget,
                         [&list](QPrinter* on) { listPrinting::print(list, *on, nullptr); });
        widget.updatePreview();
        state.counters["pages"] = widget.pageCount();
    }
    state.SetComplexityN(state.range(0));
}

void withSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}
} // namespace

// Fixed counts keep the library from repeating the slow runs to fill its minimum time.
BENCHMARK(layOutPages)->Apply(withSizes)->Iterations(3);
BENCHMARK(printPdf)->Apply(withSizes)->Iterations(1);
BENCHMARK(preview)->Apply(withSizes)->Iterations(1);

LEXOMAND_BENCH_MAIN()
