#pragma once

#include <QObject>
#include <QString>

#include <functional>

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
} // namespace moduleLoader
