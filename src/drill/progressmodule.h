#pragma once

#include <QString>

class ProgressBackend;

// The Progress module (progressbackend.h), loaded once when first asked for and kept for the whole run.
namespace progressModule {
// None when it cannot be loaded; problem() says why.
ProgressBackend* backend();
QString problem();
} // namespace progressModule
