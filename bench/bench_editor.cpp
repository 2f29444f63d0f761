#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <memory>

#include "benchapp.h"
#include "core/listexport.h"
#include "core/listfiles.h"
#include "editor/extractiondialog.h"
#include "editor/pairlisteditor.h"
#include "services/msgbox.h"

namespace {
// A two-column list of nouns with umlauts (so Windows-1252, as most lists made on Windows), written once.
QString listFile(qint64 pairs)
{
    return benchApp::listFile(QStringLiteral("list"), pairs, [](qint64 i) {
        return std::pair{QStringLiteral("der Bär %1").arg(i), QStringLiteral("the bear %1").arg(i)};
    });
}

// Opening the editor on a list as the main window does: reading it whole, the duplicate index, the
// models, and the window laid out and shown.
void openEditor(benchmark::State& state)
{
    const QString path = listFile(state.range(0));
    for (auto _ : state) {
        auto editor = std::make_unique<PairListEditor>(nullptr, path, true);
        editor->show();
        QApplication::processEvents();
        if (editor->rowCount() != state.range(0))
            state.SkipWithError("wrong number of pairs");
        state.PauseTiming();
        editor.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// One Add with every check (capitalisation, duplicates by both sides, the noun under any article), the
// pair inserted after a selected row in the middle of the list, shown and counted.
void addPair(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    PairListEditor editor(nullptr, listFile(pairs), true);
    editor.show();
    editor.lstGerman->setCurrentIndex(editor.lstGerman->model()->index(int(pairs / 2), 0));
    QApplication::processEvents();
    auto* question = benchApp::find<QLineEdit>(&editor, "txtEnglish");
    auto* answer = benchApp::find<QLineEdit>(&editor, "txtGerman");
    qint64 added = 0;
    for (auto _ : state) {
        question->setText(QStringLiteral("the new word %1").arg(added));
        answer->setText(QStringLiteral("das Wort %1").arg(added));
        editor.addEntry();
        QApplication::processEvents();
        ++added;
    }
    if (editor.rowCount() != pairs + added)
        state.SkipWithError("a pair was not added");
    state.SetComplexityN(pairs);
}

// Edit -> Undo then Redo of an Add in the middle of the list: the pair removed and inserted again, with
// the duplicate index, the selection, the entry fields and the word count following, shown.
void undoRedoAdd(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    PairListEditor editor(nullptr, listFile(pairs), true);
    editor.show();
    editor.lstGerman->setCurrentIndex(editor.lstGerman->model()->index(int(pairs / 2), 0));
    QApplication::processEvents();
    benchApp::find<QLineEdit>(&editor, "txtEnglish")->setText(QStringLiteral("the new word"));
    benchApp::find<QLineEdit>(&editor, "txtGerman")->setText(QStringLiteral("das Wort"));
    editor.addEntry();
    QApplication::processEvents();
    auto* undo = benchApp::find<QAction>(&editor, "mnuUndo");
    auto* redo = benchApp::find<QAction>(&editor, "mnuRedo");
    for (auto _ : state) {
        undo->trigger();
        QApplication::processEvents();
        redo->trigger();
        QApplication::processEvents();
    }
    if (editor.rowCount() != pairs + 1 || !undo->isEnabled())
        state.SkipWithError("the Add was not redone");
    state.SetComplexityN(pairs);
}

// A refused Add: the noun is in the list under another article, found and reported.
void refuseKnownNoun(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    PairListEditor editor(nullptr, listFile(pairs), true);
    editor.show();
    QApplication::processEvents();
    setMsgBoxResponder([](const MsgBoxCall&) { return MsgResult::Ok; });
    auto* question = benchApp::find<QLineEdit>(&editor, "txtEnglish");
    auto* answer = benchApp::find<QLineEdit>(&editor, "txtGerman");
    for (auto _ : state) {
        question->setText(QStringLiteral("a bear"));
        answer->setText(QStringLiteral("das Bär %1").arg(pairs - 1));
        editor.addEntry();
        QApplication::processEvents();
    }
    setMsgBoxResponder({});
    if (editor.rowCount() != pairs)
        state.SkipWithError("the known noun was added");
    state.SetComplexityN(pairs);
}

// Save List: the whole list written through the atomic writer.
void saveList(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    PairListEditor editor(nullptr, listFile(pairs), true);
    for (auto _ : state) {
        if (!editor.saveList())
            state.SkipWithError("not saved");
    }
    state.SetComplexityN(pairs);
}

// Export List after its file dialog: the editor's columns as plain lists, the file's bytes made and
// written atomically; range(1) chooses .kvtml over tab-separated text.
void exportList(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    const bool kvtml = state.range(1) != 0;
    PairListEditor editor(nullptr, listFile(pairs), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(kvtml ? QStringLiteral("out.kvtml") : QStringLiteral("out.tsv"));
    for (auto _ : state) {
        const QStringList answers = editor.answers().toStringList();
        const QStringList questions = editor.questions().toStringList();
        const QByteArray bytes = kvtml ? listExport::kvtml(answers, questions, QStringLiteral("bench"))
                                       : listExport::tabSeparated(answers, questions);
        if (!listFiles::writeFileBytes(path, bytes).ok)
            state.SkipWithError("not written");
    }
    state.SetComplexityN(pairs);
}

// The extraction window on a copy of the editor's list, shown.
void openExtract(benchmark::State& state)
{
    const qint64 pairs = state.range(0);
    const listFiles::PairList list = listFiles::readDoubleList(listFile(pairs), listFiles::FieldMode::Text);
    for (auto _ : state) {
        auto extract = std::make_unique<ExtractionDialog>(nullptr, list.answers, list.questions);
        extract->show();
        QApplication::processEvents();
        state.PauseTiming();
        extract.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetComplexityN(pairs);
}

void withSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(openEditor)->Apply(withSizes)->Iterations(3);
BENCHMARK(addPair)->Apply(withSizes);
BENCHMARK(undoRedoAdd)->Apply(withSizes);
BENCHMARK(refuseKnownNoun)->Apply(withSizes);
BENCHMARK(saveList)->Apply(withSizes)->Iterations(3);
BENCHMARK(exportList)->ArgsProduct({{1000000}, {0, 1}})->Iterations(3);
BENCHMARK(openExtract)->Apply(withSizes)->Iterations(3);

LEXOMAND_BENCH_MAIN()
