#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// The program's modules: shared libraries loaded when first needed, so that the start does not pay for the
// Qt libraries under them (sounds, speech, printing, the Progress window's charts).
namespace moduleLoader {

// The root object of the module fileName that fits: beside the executable (a build, or a program folder
// copied as a whole), else where `cmake --install` puts it, fromBin relative to the installed executable's
// folder. The module stays loaded for the run: its threads or sounds may outlive any window. Null, with
// why in problem, when no place has a module that loads and fits.
QObject* load(const QString& fileName, const QString& fromBin, const std::function<bool(QObject*)>& fits,
              QString& problem);

template <typename Interface>
Interface* load(const QString& fileName, const QString& fromBin, QString& problem)
{
    return qobject_cast<Interface*>(load(
        fileName, fromBin, [](QObject* root) { return qobject_cast<Interface*>(root) != nullptr; }, problem));
}

// A module loaded at the first ask and kept for the run: every later ask gives what the first one found, the
// root object or none with the reason.
template <typename Interface> class Once
{
public:
    Once(QString fileName, QString fromBin) : m_fileName(std::move(fileName)), m_fromBin(std::move(fromBin))
    {
    }

    Interface* backend()
    {
        if (!std::exchange(m_tried, true))
            m_backend = load<Interface>(m_fileName, m_fromBin, m_problem);
        return m_backend;
    }
    // Without loading: what the first ask found, none before it.
    Interface* loaded() const { return m_backend; }
    bool tried() const { return m_tried; }
    const QString& problem() const { return m_problem; }

private:
    QString m_fileName;
    QString m_fromBin;
    bool m_tried = false;
    Interface* m_backend = nullptr; // owned by the plugin loader, which keeps the module for the run
    QString m_problem;
};
} // namespace moduleLoader
