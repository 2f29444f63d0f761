// The floor for a start: a bare Qt main window with a menu bar, of the main window's size, ending at its
// first paint.
#include "endatpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EndAtPaint end(true);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.resize(652, 306);
    window.show();
    return QApplication::exec();
}
