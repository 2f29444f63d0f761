// The program as main.cpp starts it (keep the two alike), ending at its first painted window: the splash
// without a list, the main window with one. With FIRSTPAINT_UNTIL=question and a list, it ends when the first
// question has been painted instead.
#include "endatpaint.h"

#include <QApplication>

#include "services/programfolder.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "widgets/accesskeys.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As main.cpp does.
    accessKeys::assignEverywhere();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexomand.Lexomand"));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool untilQuestion = qgetenv("FIRSTPAINT_UNTIL") == "question";
    EndAtPaint end(!untilQuestion);
    Startup startup;
    if (!startup.run(commandLineText(QApplication::arguments())))
        return 1;
    // With a list, the black background window shows first; the main window is what counts.
    end.watchOnly(startup.mainWindow());
    if (untilQuestion) {
        if (!startup.mainWindow()->isReadingList())
            return 1;
        QObject::connect(startup.mainWindow(), &MainWindow::listReadFinished, [&end] { end.arm(); });
    }
    return QApplication::exec();
}
