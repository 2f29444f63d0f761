#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Gives a test an empty settings store in a fresh temporary folder ($XDG_CONFIG_HOME), and puts the
// previous store back when it goes.
class TempSettings
{
public:
    TempSettings();
    ~TempSettings();
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    // The folder that stands for $XDG_CONFIG_HOME.
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};
