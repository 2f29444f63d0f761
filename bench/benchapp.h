#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "services/programfolder.h"

// Pages of memory the process has touched for the first time so far. On a virtual machine each costs
// several microseconds, so this steadier figure tells whether a change saves memory work when times vary.
inline double pagesTouched()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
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
