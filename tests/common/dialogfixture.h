#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include "languagefixture.h"
#include "scriptedfiledialogs.h"
#include "scriptedmessageboxes.h"
#include "tempsettings.h"

// One window tested on its own, without the program: English interface texts, an empty settings
// store, scripted message boxes and file dialogs, a work folder for files, and a window to own it.
class DialogFixture
{
public:
    ScriptedMessageBoxes& boxes() { return m_boxes; }
    ScriptedFileDialogs& dialogs() { return m_dialogs; }
    QWidget* owner() { return &m_owner; }
    // The interface texts in force, to switch the language as the main window would.
    LanguageFixture& texts() { return m_texts; }
    QString workFolder() const { return m_workFolder.path(); }

private:
    TempSettings m_settings;
    LanguageFixture m_texts;
    QTemporaryDir m_workFolder;
    ScriptedMessageBoxes m_boxes;
    ScriptedFileDialogs m_dialogs;
    QWidget m_owner; // last, so that it goes first, with any window it still owns
};
