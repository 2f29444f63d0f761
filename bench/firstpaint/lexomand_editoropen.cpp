// The program as main.cpp starts it on a list (keep the two alike), then the list editor opened on that list
// as Ctrl+E opens it. Prints one line, sizes in MiB:
//   peak_question  the most the process was resident up to the first question's paint (VmHWM)
//   rss_ended      resident once the test is ended and the memory of answers has done its work
//   peak_ended     the most the process was resident up to then (the memory of answers reads the list on
//                  its own thread after the first question)
//   open_ms, open_cpu_ms  Open List Editor to the editor's first paint: wall and CPU time (all threads)
//   rss_open       resident with the editor painted
//   rss_closed     resident once the editor is closed and gone, and the main window has its list back
// Compare with floor_loader (bench/firstpaint/floor_loader.cpp) in the same run.
#include "paintwatch.h"
#include "procstatus.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

#include "memory/memoryservice.h"
#include "services/programfolder.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "widgets/accesskeys.h"

namespace {
double mib(long kib)
{
    return double(kib) / 1024.0;
}

// The memory of answers reads the list on its own thread after each opening: its figures are settled first.
void settle()
{
    if (MemoryService* memory = MemoryService::instance())
        memory->waitUntilIdle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget* editorWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmListEditor"))
            return window;
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As main.cpp does.
    accessKeys::assignEverywhere();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexomand.Lexomand"));
    QApplication::setQuitOnLastWindowClosed(false);
    Startup startup;
    if (!startup.run(commandLineText(QApplication::arguments())))
        return 1;
    MainWindow* mainWindow = startup.mainWindow();
    if (!mainWindow->isReadingList()) {
        std::fputs("give the path of a two-column list\n", stderr);
        return 1;
    }
    auto* endTest = mainWindow->findChild<QAction*>(QStringLiteral("mnuEnd"));
    auto* editList = mainWindow->findChild<QAction*>(QStringLiteral("mnuListEdit"));
    if (!endTest || !editList)
        return 1;

    long peakQuestion = 0;
    long ended = 0;
    long peakEnded = 0;
    QElapsedTimer clock;
    double cpuBefore = 0;
    auto editorPainted = [&] {
        const double openMs = double(clock.nsecsElapsed()) / 1e6;
        const double openCpuMs = cpuMilliseconds() - cpuBefore;
        const long open = residentKib();
        QWidget* editor = editorWindow();
        if (!editor || !editor->close())
            std::_Exit(1);
        settle();
        std::printf("program peak_question=%.0f rss_ended=%.0f peak_ended=%.0f open_ms=%.0f open_cpu_ms=%.0f "
                    "rss_open=%.0f rss_closed=%.0f\n",
                    mib(peakQuestion), mib(ended), mib(peakEnded), openMs, openCpuMs, mib(open),
                    mib(residentKib()));
        std::fflush(nullptr);
        std::_Exit(0);
    };
    auto openEditor = [&] {
        new PaintWatch(
            [](const QWidget* window) { return window->objectName() == QLatin1String("frmListEditor"); },
            editorPainted);
        cpuBefore = cpuMilliseconds();
        clock.start();
        editList->trigger();
    };
    auto atQuestion = [&] {
        peakQuestion = peakResidentKib();
        endTest->trigger();
        settle();
        ended = residentKib();
        peakEnded = peakResidentKib();
        if (!editList->isEnabled())
            std::_Exit(1);
        QTimer::singleShot(0, openEditor);
    };
    QObject::connect(mainWindow, &MainWindow::listReadFinished, mainWindow, [&] {
        new PaintWatch([mainWindow](const QWidget* window) { return window == mainWindow; }, atQuestion);
    });
    return QApplication::exec();
}
