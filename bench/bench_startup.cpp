#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>

#include "benchapp.h"
#include "core/listfiles.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

namespace {
QString smallList()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tiere.txt"));
    listFiles::writeDoubleList(path, {"der Hund", "die Katze", "das Pferd"}, {"dog", "cat", "horse"});
    return path;
}

void waitUntilShown(QWidget* window)
{
    while (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents();
    window->repaint();
}

// The list named on the command line is read on a worker thread once the main window has been painted; this
// waits for the read, after which the first question is on screen (or the learner told why there is none).
void waitForListRead(MainWindow* window)
{
    if (!window->isReadingList())
        return;
    QEventLoop loop;
    QObject::connect(window, &MainWindow::listReadFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program started on a list, as from the command line: main window shown, list open, test started.
void startupWithList(benchmark::State& state)
{
    const QString path = smallList();
    for (auto _ : state) {
        Startup startup;
        if (!startup.run(path)) {
            state.SkipWithError("the program did not start");
            break;
        }
        waitForListRead(startup.mainWindow());
        if (!startup.mainWindow()->isTestRunning()) {
            state.SkipWithError("the program did not start its test");
            break;
        }
        waitUntilShown(startup.mainWindow());
    }
}
BENCHMARK(startupWithList)->Unit(benchmark::kMillisecond)->MinTime(2);

// The floor: a bare main window with a menu bar, shown.
void bareQtWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        window.resize(652, 306);
        window.show();
        waitUntilShown(&window);
    }
}
BENCHMARK(bareQtWindow)->Unit(benchmark::kMillisecond)->MinTime(2);
} // namespace

LEXOMAND_BENCH_MAIN()
