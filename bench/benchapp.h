#pragma once

#include <QApplication>
#include <QList>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <utility>

#include <malloc.h>
#include <sys/resource.h>

#include "core/listfiles.h"
#include "services/programfolder.h"

// Pages of memory the process has touched for the first time so far. On a virtual machine each costs
// several microseconds, so this steadier figure tells whether a change saves memory work when times vary.
inline double pagesTouched()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

namespace benchApp {
namespace detail {
// The window an object belongs to: the first window among it and its parents, a menu's popup passed over.
inline const QObject* owningWindow(const QObject* object)
{
    for (const QObject* at = object; at; at = at->parent()) {
        const auto* widget = qobject_cast<const QWidget*>(at);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget))
            return widget;
    }
    return nullptr;
}
} // namespace detail

// A window's control (or action, timer) by its object name, as a screen reader or a script finds it; the
// controls of other windows it owns are not looked at. Ends the program with a clear message when there is
// none or more than one, since a benchmark without its control would measure nothing.
template <class T> T* find(const QObject* window, const char* name)
{
    T* match = nullptr;
    const QList<T*> named = window->findChildren<T*>(QLatin1String(name));
    for (T* candidate : named) {
        if (detail::owningWindow(candidate) != detail::owningWindow(window))
            continue;
        if (match)
            qFatal("two controls named %s", name);
        match = candidate;
    }
    if (!match)
        qFatal("no control named %s", name);
    return match;
}

// A two-column list file of the given number of pairs, pair i being pairAt(i) (answer, question); written
// once for each name and size into a folder that lasts the run. Ends the program when it cannot be written,
// since a benchmark on a missing list would measure nothing.
inline QString listFile(const QString& name, qint64 pairs,
                        const std::function<std::pair<QString, QString>(qint64)>& pairAt)
{
    static QTemporaryDir dir;
    static std::map<QString, QString> files;
    const QString path = dir.filePath(QStringLiteral("%1-%2.txt").arg(name).arg(pairs));
    if (files.count(path))
        return path;
    QStringList answers;
    QStringList questions;
    answers.reserve(pairs);
    questions.reserve(pairs);
    for (qint64 i = 0; i < pairs; ++i) {
        auto [answer, question] = pairAt(i);
        answers << std::move(answer);
        questions << std::move(question);
    }
    if (!listFiles::writeDoubleList(path, answers, questions).ok)
        qFatal("cannot write %s", qPrintable(path));
    files.emplace(path, path);
    return path;
}

// A running timer fires now, as if its interval had passed; false, and nothing fires, when it is not running.
inline bool fireTimer(QTimer* timer)
{
    if (!timer->isActive())
        return false;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    return true;
}
} // namespace benchApp

// Until the window is on screen: shown and painted once.
inline void paintOnce(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

// Opening a window over and over: made by open(), shown and painted once, then judged by wrong() (an error
// text, or nullptr when it holds what it should). Fresh: on memory the process has never touched, as at
// the first opening after start-up (freed memory goes back to the system between openings). Reused: on
// memory the process holds already, as after an opening before (the allocator is told to keep what is
// freed); this is the work of opening alone. Counts the pages each opening touched first.
template <typename Open, typename Wrong>
void openWindows(benchmark::State& state, bool freshMemory, Open open, Wrong wrong)
{
    if (!freshMemory) {
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        delete open();
    }
    double pages = 0;
    for (auto _ : state) {
        const double pagesBefore = pagesTouched();
        auto* window = open();
        paintOnce(*window);
        pages += pagesTouched() - pagesBefore;
        if (const char* error = wrong(*window))
            state.SkipWithError(error);
        state.PauseTiming();
        delete window;
        if (freshMemory)
            malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["new_pages"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

// Runs Google Benchmark inside a headless Qt application whose settings live in a temporary folder and
// whose program folder is the build folder (the data files are copied beside the binaries).
#define LEXOMAND_BENCH_MAIN()                                                                                \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QTemporaryDir settings;                                                                              \
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());                                                \
        QApplication app(argc, argv);                                                                        \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        setProgramFolder(QCoreApplication::applicationDirPath());                                            \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
