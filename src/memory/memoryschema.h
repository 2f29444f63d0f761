#pragma once

#include <QStringList>

// The memory file's schema as a list of steps, each taking a file from one version (PRAGMA user_version) to
// the next, so that a later version adds a step and every older file is brought forward through the same
// statements a new file was made with.
namespace memorySchema {

// The statements that take a file from version `from` to `from + 1`; empty for a version without a step.
QStringList step(int from);
} // namespace memorySchema
