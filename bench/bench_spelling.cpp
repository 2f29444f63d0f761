#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

#include "benchapp.h"
#include "core/listfiles.h"
#include "spelling/spellingwindow.h"
#include "spelling/mainwindowlink.h"

namespace {
QString singleList(qint64 entries)
{
    static QTemporaryDir dir;
    static std::map<qint64, QString> files;
    if (auto found = files.find(entries); found != files.end())
        return found->second;
    QStringList words;
    words.reserve(entries);
    for (qint64 i = 0; i < entries; ++i)
        words << QStringLiteral("Straße%1").arg(i);
    const QString path = dir.filePath(QStringLiteral("single-%1.txt").arg(entries));
    listFiles::writeSingleList(path, words);
    return files.emplace(entries, path).first->second;
}

// The Spelling Helper on its own: a main window with no list, whose options are "All" words.
class NoMainWindow : public MainWindowLink
{
public:
    bool hasList() const override { return false; }
    QString listPath() const override { return {}; }
    bool openList(const QString&) override { return false; }
    void unloadList() override {}
    void endRunningTest() override {}
    void openListEditor(const QString&) override {}
    TestOptions testOptions() const override { return m_options; }
    void setTestOptions(const TestOptions& options) override { m_options = options; }
    void reloadTestOptions() override {}
    bool largeText() const override { return true; }
    void sound(bool) override {}
    void showMainWindow() override {}
    void hideMainWindow() override {}

    TestOptions m_options;
};

// The window takes the options when it is loaded, as when the learner opens it from the main window.
SpellingWindow& spellingHelper(bool practice)
{
    static NoMainWindow link;
    static SpellingWindow* window = nullptr;
    link.m_options.practice = practice;
    link.m_options.allPairs = true;
    link.m_options.random = true;
    if (!window) {
        window = new SpellingWindow(nullptr, link);
        // Gone with the application, not after it: a window outliving it crashes at exit.
        qAddPostRoutine([] {
            delete window;
            window = nullptr;
        });
    }
    window->close();
    window->showFromMainWindow();
    return *window;
}

// Open List up to the count on screen: the list is read once and counted, its words not kept.
void openList(benchmark::State& state)
{
    SpellingWindow& w = spellingHelper(false);
    const QString path = singleList(state.range(0));
    for (auto _ : state) {
        if (!w.openList(path))
            state.SkipWithError("the list did not open");
    }
    state.SetComplexityN(state.range(0));
}

// Start Test of all the words up to the first word on screen: reading them, the limit and the clock.
void startTest(benchmark::State& state, bool practice)
{
    SpellingWindow& w = spellingHelper(practice);
    if (!w.openList(singleList(state.range(0)))) {
        state.SkipWithError("the list did not open");
        return;
    }
    // Start Test and End Test of the Test menu, which the learner chooses.
    QAction* start = benchApp::find<QAction>(&w, "mnuStart");
    QAction* end = benchApp::find<QAction>(&w, "mnuEnd");
    for (auto _ : state) {
        start->trigger();
        if (!w.isTestRunning())
            state.SkipWithError("no test started");
        state.PauseTiming();
        end->trigger();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

#define SIZES Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)
BENCHMARK(openList)->SIZES;
BENCHMARK_CAPTURE(startTest, test_all_random, false)->SIZES;
BENCHMARK_CAPTURE(startTest, practice_all_random, true)->SIZES;

LEXOMAND_BENCH_MAIN()
