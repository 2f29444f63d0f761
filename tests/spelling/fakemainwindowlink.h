#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/drillstate.h"
#include "spelling/mainwindowlink.h"

// The main window as the Spelling Helper sees it, played by a test: it answers with what the test sets and
// keeps, in order, what it was asked. Opening and dropping a list and showing and hiding change what it
// answers afterwards, as they change the main window.
class FakeMainWindowLink : public MainWindowLink
{
public:
    // The main window's list: open or not, and its path.
    bool listOpen = false;
    QString path;
    // Whether a two-column list handed to the main window opens there.
    bool opens = true;
    // The main window's test options, and what it reads from the stored settings when told to reload them.
    TestOptions options;
    TestOptions stored = allWords();
    bool large = true;
    // Shown or hidden by the Spelling Helper.
    bool visible = true;

    // Every request, in order: "openList <path>", "unloadList", "endRunningTest", "openListEditor <path>",
    // "setTestOptions", "reloadTestOptions", "sound right", "sound wrong", "showMainWindow",
    // "hideMainWindow".
    QStringList calls;
    // The options the Spelling Helper gave the main window, in order.
    QList<TestOptions> optionsSet;

    qsizetype count(const QString& call) const { return calls.count(call); }
    // The requests from this one on, to check what a step asked without what came before it.
    QStringList callsFrom(qsizetype first) const { return calls.mid(first); }

    bool hasList() const override { return listOpen; }
    QString listPath() const override { return listOpen ? path : QString(); }
    bool openList(const QString& listPath) override
    {
        calls << QStringLiteral("openList ") + listPath;
        if (opens) {
            listOpen = true;
            path = listPath;
        }
        return opens;
    }
    void unloadList() override
    {
        calls << QStringLiteral("unloadList");
        listOpen = false;
        path.clear();
    }
    void endRunningTest() override { calls << QStringLiteral("endRunningTest"); }
    void openListEditor(const QString& listPath) override
    {
        calls << QStringLiteral("openListEditor ") + listPath;
    }

    TestOptions testOptions() const override { return options; }
    void setTestOptions(const TestOptions& given) override
    {
        calls << QStringLiteral("setTestOptions");
        optionsSet.append(given);
        options = given;
    }
    void reloadTestOptions() override
    {
        calls << QStringLiteral("reloadTestOptions");
        options = stored;
    }

    bool largeText() const override { return large; }
    void sound(bool right) override
    {
        calls << (right ? QStringLiteral("sound right") : QStringLiteral("sound wrong"));
    }

    void showMainWindow() override
    {
        calls << QStringLiteral("showMainWindow");
        visible = true;
    }
    void hideMainWindow() override
    {
        calls << QStringLiteral("hideMainWindow");
        visible = false;
    }

private:
    static TestOptions allWords()
    {
        TestOptions all;
        all.allPairs = true;
        return all;
    }
};
