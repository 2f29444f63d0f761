#pragma once

class frmBkg;
class frmLexomand;

// The windows that live for the whole run, reachable from every other window.
namespace forms {
frmLexomand* mainWindow();
frmBkg* background();
void registerLongLived(frmBkg* background, frmLexomand* mainWindow);
} // namespace forms
