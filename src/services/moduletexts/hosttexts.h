#pragma once

#include <QString>

// The texts of a module (printing, the Progress window): the module has no language files of its own and
// cannot see the program's uiText::translate, so the program hands over its lookup with each call, and the
// module's uiText::translate asks it. Compiled into each module, never into the program.
namespace hostTexts {
using Lookup = QString (*)(const QString& key);
void use(Lookup lookup);
} // namespace hostTexts
