#pragma once

#include <QString>

namespace testsupport {
// Fails the test function that is running, even from deep inside a slot or a nested event loop. Outside
// a test function (between tests) it can only warn.
void failCurrentTest(const QString& message, const char* file, int line);

// "function" or "function(tag)" of the running test; empty between tests.
QString currentTestName();
} // namespace testsupport
