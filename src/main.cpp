#include <QApplication>

#include "services/programfolder.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends when its main window closes, not when the splash does.
    QApplication::setQuitOnLastWindowClosed(false);
    Startup startup;
    if (!startup.run(commandLineText(QApplication::arguments())))
        return 1;
    return QApplication::exec();
}
