#pragma once

#include <QString>

#include "core/drillstate.h"

// What the Spelling Helper uses of the main window, which it keeps in step with the lists it opens. The
// start-up, where both windows are made, gives it one; the Spelling Helper never sees the main window itself.
class MainWindowLink
{
public:
    virtual ~MainWindowLink() = default;

    // Whether the main window has a list open, and its path.
    virtual bool hasList() const = 0;
    virtual QString listPath() const = 0;
    // The main window opens this two-column list too; false when it did not open there.
    virtual bool openList(const QString& path) = 0;
    // The main window drops its list: a single-column list is open in the Spelling Helper.
    virtual void unloadList() = 0;
    // A test running in the main window ends as End Test ends it, before its list changes under it.
    virtual void endRunningTest() = 0;
    // Opens the two-column list editor on this list; it returns to the main window when it closes.
    virtual void openListEditor(const QString& path) = 0;

    // The test options are the main window's; the Spelling Helper copies them.
    virtual TestOptions testOptions() const = 0;
    virtual void setTestOptions(const TestOptions& options) = 0;
    // Reads the stored test options into the main window, with "All" words.
    virtual void reloadTestOptions() = 0;

    virtual bool largeText() const = 0;
    virtual void sound(bool right) = 0;

    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
};
