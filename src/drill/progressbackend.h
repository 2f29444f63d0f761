#pragma once

#include <QString>
#include <QtPlugin>

#include <optional>

#include "memory/memorystore.h"

class QDialog;
class QWidget;

// What the Progress module does. The module holds the Progress window and Qt Charts (with the OpenGL
// libraries under it); the program loads it when the window is first opened, so that a start pays only for
// what it shows.
class ProgressBackend
{
public:
    virtual ~ProgressBackend() = default;
    // The interface texts, as the program looks them up.
    using Translate = QString (*)(const QString& key);

    // A new Progress window, modeless, deleting itself when closed; its texts come from translate.
    virtual QDialog* createWindow(QWidget* owner, Translate translate) = 0;
    // The figures of the open list (none without one) and of all items.
    virtual void showFigures(QDialog* window, const std::optional<memory::Progress>& list,
                             const memory::Progress& all) = 0;
    // The texts again, after the interface language changed.
    virtual void loadCaptions(QDialog* window) = 0;
};

#define LEXOMAND_PROGRESS_BACKEND_IID "org.lexomand.ProgressBackend/1"
Q_DECLARE_INTERFACE(ProgressBackend, LEXOMAND_PROGRESS_BACKEND_IID)
