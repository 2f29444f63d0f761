#pragma once

#include <QApplication>
#include <QTest>

namespace testsupport {
// What every test program needs before its QApplication: the offscreen platform unless another is asked
// for, a private runtime folder when the environment gives none (Qt warns, and sounds need one), and a data
// folder of its own for the memory of answers.
void prepareEnvironment();
// Every test program starts with an engine that has no voices and never reads, so that no test loads the
// real speech module or starts speech-dispatcher (fakespeech.h).
void installSilentSpeech();
} // namespace testsupport

// The main of a test program: one test class a program, run with the command line's test functions.
#define LEXOMAND_TEST(Class)                                                                                 \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        testsupport::prepareEnvironment();                                                                   \
        QApplication app(argc, argv);                                                                        \
        testsupport::installSilentSpeech();                                                                  \
        Class test;                                                                                          \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
