#pragma once

#include "core/drillstate.h"

namespace modLoadTestModes {
// Puts the stored test options into options; "All" words is chosen at every start.
void loadTestModes(TestOptions& options);
} // namespace modLoadTestModes
