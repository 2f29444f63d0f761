#pragma once

class frmLexomand;

namespace modLoadTestModes {
// Puts the stored test options into the main window's state; "All" words is chosen at every start.
void loadTestModes(frmLexomand& main);
} // namespace modLoadTestModes
