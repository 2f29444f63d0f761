#pragma once

#include <QObject>

#include <functional>

// Each test program gathers the test classes of its folder; one main runs them all in turn.
namespace testsupport {
using TestFactory = std::function<QObject*()>;
int registerTest(const char* name, TestFactory factory);
} // namespace testsupport

#define LEXOMAND_TEST(Class)                                                                                 \
    static const int lexomandRegistered##Class = testsupport::registerTest(#Class, [] { return new Class; });
