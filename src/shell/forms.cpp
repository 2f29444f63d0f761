/*
 * Keeps one guarded pointer to each long-lived window; both getters return null before
 * registration and again once the window is destroyed, so callers must check.
 */
#include "shell/forms.h"

#include <QPointer>

#include "shell/frmbkg.h"
#include "shell/frmlexomand.h"

namespace {
QPointer<frmBkg> g_background;
QPointer<frmLexomand> g_mainWindow;
} // namespace

frmLexomand* forms::mainWindow()
{
    return g_mainWindow;
}

frmBkg* forms::background()
{
    return g_background;
}

void forms::registerLongLived(frmBkg* background, frmLexomand* mainWindow)
{
    g_background = background;
    g_mainWindow = mainWindow;
}
