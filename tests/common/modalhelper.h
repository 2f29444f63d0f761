#pragma once

#include <functional>

class QWidget;

// Runs test code on a modal window that a blocking exec() is about to show.
class ModalHelper
{
public:
    // Polls every 10 ms and runs the action once on the first modal window that was not already the
    // active modal window when this was called (so it also finds a modal opened inside another modal's
    // exec()). Arm it before the click that opens the window. When none appears within timeoutMs, the
    // test that armed it fails; a wait armed by a test that has ended gives up without acting.
    static void onNextModal(std::function<void(QWidget* modal)> action, int timeoutMs = 5000);
    // Stops every wait not yet served and says how many there were; a test's cleanup() can
    // QCOMPARE(ModalHelper::cancelAll(), 0) to catch a modal window that never came.
    static int cancelAll();
    static int pendingCount();
};
