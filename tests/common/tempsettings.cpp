#include "tempsettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
// QSettings reads $XDG_CONFIG_HOME once per process; setPath makes a later change count as well.
void pointSettingsAt(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
} // namespace

TempSettings::TempSettings()
    : m_previous(qgetenv("XDG_CONFIG_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    pointSettingsAt(m_dir.path());
}

TempSettings::~TempSettings()
{
    if (m_hadPrevious)
        qputenv("XDG_CONFIG_HOME", m_previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
    pointSettingsAt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
