/*
 * Builds windows from one table, shows each in English and German at 9 to 13 points, and fails
 * with the list of texts that don't fit their controls. The data function turns the table into
 * rows holding an index, a language and a size. For each row the test sets the application font
 * and the language, calls the maker at that index and hands the shown window to the text check.
 * Makers fill in long figures, stored scores or small list files first, so the controls are
 * measured with wide content. The font is shared by the whole application, so it is saved before
 * each row and put back afterwards.
 */
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

#include "dialogfixture.h"
#include "core/listfiles.h"
#include "drill/articledrilldialog.h"
#include "drill/highscoresdialog.h"
#include "drill/playernamedialog.h"
#include "drill/correctiondialog.h"
#include "drill/testoptionsdialog.h"
#include "drill/missedwordsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "editor/extractiondialog.h"
#include "editor/pairlisteditor.h"
#include "lookup/articlefinder.h"
#include "lookup/wordfinder.h"
#include "services/settingsstore.h"
#include "shell/displayoptionsdialog.h"
#include "shell/mainwindow.h"
#include "shell/languagedialog.h"
#include "spelling/spellingwindow.h"
#include "spelling/wordlisteditor.h"
#include "spelling/spellingcorrectiondialog.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "spelling/mainwindowlink.h"
#include "testmain.h"
#include "textfit.h"
#include "widgettesting.h"

#include <QDir>

namespace {
using WindowMaker = std::function<std::unique_ptr<QWidget>(DialogFixture&, const QString& language)>;

// Takes the language as an argument and leaves the fixture unused. A failed load gives back null,
// which the test reports through its check on the built window.
std::unique_ptr<QWidget> mainWindow(DialogFixture&, const QString& language)
{
    auto window = std::make_unique<MainWindow>();
    if (!window->load())
        return {};
    window->setLanguageFile(language);
    return window;
}

// Counts of a list of millions in these count boxes.
void showCounts(QWidget* window, std::initializer_list<const char*> boxes)
{
    // A name for which the search gives null is passed over, so a box that is absent from a window
    // doesn't stop the others from being filled.
    for (const char* name : boxes) {
        if (auto* count = widgetTesting::find<QLabel>(window, name))
            count->setText(QStringLiteral("9999999"));
    }
}

// Counts of a list of millions, as the count boxes show them.
std::unique_ptr<QWidget> mainWindowCounting(DialogFixture& fixture, const QString& language)
{
    std::unique_ptr<QWidget> window = mainWindow(fixture, language);
    // The figures go in once the language is set and before the test shows the window, so they
    // replace what is in the boxes and count when the layouts work out their sizes.
    showCounts(window.get(),
               {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong", "streakDisp", "longestStreakDisp"});
    return window;
}

// The Spelling Helper beside a main window with no list.
class NoMainWindow : public MainWindowLink
{
public:
    bool hasList() const override { return false; }
    QString listPath() const override { return {}; }
    // False tells the caller that the list was not opened, in keeping with hasList, which stays
    // false.
    bool openList(const QString&) override { return false; }
    void unloadList() override {}
    void endRunningTest() override {}
    void openListEditor(const QString&) override {}
    TestOptions testOptions() const override { return {}; }
    void setTestOptions(const TestOptions&) override {}
    void reloadTestOptions() override {}
    // The one answer here that is not false, empty or a default: with large text on, the words
    // need more room.
    bool largeText() const override { return true; }
    void sound(bool) override {}
    void showMainWindow() override {}
    void hideMainWindow() override {}
};

std::unique_ptr<QWidget> spellingHelper(DialogFixture& fixture, const QString&)
{
    // Static because the window is returned and still works with the link after this function has
    // ended. The rows can share it, as it holds no state.
    static NoMainWindow link;
    auto window = std::make_unique<SpellingWindow>(fixture.owner(), link);
    window->showFromMainWindow();
    // Written after the window has been shown, so whatever showing it puts into these boxes is
    // replaced.
    showCounts(window.get(), {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong"});
    return window;
}

std::unique_ptr<QWidget> highScores(DialogFixture&, const QString&)
{
    // A full table as a learner keeps it: dates as the system writes them, the longest figures.
    for (int row = 1; row <= 8; ++row) {
        // The row number is the tail of each key: row 3 is kept under name3, date3, listsize3,
        // listname3 and score3.
        const QString number = QString::number(row);
        settingsStore::saveSetting(QStringLiteral("name") + number, QStringLiteral("Anna"));
        settingsStore::saveSetting(QStringLiteral("date") + number, QStringLiteral("28.12.2026"));
        settingsStore::saveSetting(QStringLiteral("listsize") + number, QStringLiteral("99999"));
        settingsStore::saveSetting(QStringLiteral("listname") + number, QStringLiteral("Tiere"));
        settingsStore::saveSetting(QStringLiteral("score") + number, QStringLiteral("999999"));
    }
    // The table reaches the dialog through the settings store, not as an argument, so the rows are
    // saved before it is built. With no parent, the dialog belongs to the returned pointer alone.
    return std::make_unique<HighScoresDialog>(nullptr,
                                              TestResult{20, 10, 50, QStringLiteral("/tmp/Tiere.txt")});
}

// A two-column list in the fixture's work folder, for the windows that read the open list.
QString pairList(DialogFixture& fixture)
{
    const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Tiere.txt"));
    // The two lists run in parallel: "der Hund" goes with "dog", "die Katze" with "cat". The
    // German words keep their articles, which the article windows work on.
    listFiles::writeDoubleList(path, {QStringLiteral("der Hund"), QStringLiteral("die Katze")},
                               {QStringLiteral("dog"), QStringLiteral("cat")});
    return path;
}

QString wordList(DialogFixture& fixture)
{
    const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Wörter.txt"));
    listFiles::writeSingleList(path, {QStringLiteral("Hund"), QStringLiteral("Katze")});
    return path;
}

// The table is built on the first call and stays unchanged, so an index stored in a data row still
// means the same window when the test runs. Each entry adds ten rows: two languages times five
// sizes.
const QList<std::pair<const char*, WindowMaker>>& windows()
{
    static const QList<std::pair<const char*, WindowMaker>> makers = {
        {"main", mainWindow},
        {"main_counting", mainWindowCounting},
        {"spelling_counting", spellingHelper},
        {"wrong_large",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<CorrectionDialog>(fixture.owner(), QStringLiteral("one"),
                                                       QStringLiteral("eins"), QStringLiteral("ains"), true);
         }},
        {"wrong_small",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             // Differs from the entry before it in the last argument alone, so both forms of the
             // window are checked with the same words.
             return std::make_unique<CorrectionDialog>(fixture.owner(), QStringLiteral("one"),
                                                       QStringLiteral("eins"), QStringLiteral("ains"), false);
         }},
        {"score_name",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             // Static so that it is still there for as long as the dialog may refer to it, which
             // is after this maker has returned.
             static QString name;
             return std::make_unique<PlayerNameDialog>(fixture.owner(), name);
         }},
        {"high_scores", highScores},
        {"wrong_words",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<MissedWordsDialog>(fixture.owner(), QStringList{"eins"},
                                                        QStringList{"one"});
         }},
        {"spell_wrong_words",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<SpellingMissedWordsDialog>(fixture.owner(), QStringList{"eins"},
                                                                QStringList{"one"});
         }},
        {"test_options",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             // Outlives the maker for the same reason as the player name. The seven-digit count
             // matches the figures used in the count boxes.
             static TestOptions options;
             return std::make_unique<TestOptionsDialog>(fixture.owner(), options, 9999999);
         }},
        {"display_options",
         [](DialogFixture& fixture, const QString& language) -> std::unique_ptr<QWidget> {
             // This dialog is given the language itself; the other lambdas here ignore that
             // argument and rely on the language the test set in the fixture.
             return std::make_unique<DisplayOptionsDialog>(
                 fixture.owner(), DisplayOptionsDialog::Panels{true, true, true}, language);
         }},
        {"select_language",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<LanguageDialog>(fixture.owner());
         }},
        {"list_editor",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<PairListEditor>(fixture.owner(), pairList(fixture), false);
         }},
        {"extract",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<ExtractionDialog>(fixture.owner(), QStringList{"der Hund"},
                                                       QStringList{"dog"});
         }},
        {"word_finder",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<WordFinder>(fixture.owner(), pairList(fixture));
         }},
        {"find_article",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<ArticleFinder>(fixture.owner(), pairList(fixture));
         }},
        {"article_drill_counting",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             auto window =
                 std::make_unique<ArticleDrillDialog>(fixture.owner(), pairList(fixture), false, [](bool) {});
             showCounts(window.get(), {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong", "streakDisp",
                                       "longestStreakDisp"});
             return window;
         }},
        {"multiple_choice_long",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             // Long answers and one long word wrap within their buttons.
             const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Lang.txt"));
             // Both lists need four entries in the same order, since they are paired by position.
             // The first German text has many places to break, the second is a single word with
             // none, and the last is short.
             listFiles::writeDoubleList(
                 path,
                 {"die Bescheinigung über die erfolgreiche Teilnahme an einer Fortbildungsveranstaltung zur "
                  "Arbeitssicherheit und zum Gesundheitsschutz am Arbeitsplatz",
                  "die Donaudampfschifffahrtselektrizitätenhauptbetriebswerkbauunterbeamtengesellschaft",
                  "die Aufforderung zur Teilnahme an einer Abstimmung unter Fraktionszwang", "der Hund"},
                 {"certificate of attendance", "association", "call to vote", "dog"});
             TestOptions normal; // the long German side is the one chosen from
             normal.direction = Direction::Normal;
             auto window =
                 std::make_unique<MultipleChoiceDialog>(fixture.owner(), path, normal, false, [](bool) {});
             showCounts(window.get(), {"numWordsd", "lblRemaining", "txtCorrect", "txtWrong", "streakDisp",
                                       "longestStreakDisp"});
             return window;
         }},
        {"spell_list_editor",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<WordListEditor>(fixture.owner(), wordList(fixture), QString(), false);
         }},
        {"spell_wrong",
         [](DialogFixture& fixture, const QString&) -> std::unique_ptr<QWidget> {
             return std::make_unique<SpellingCorrectionDialog>(fixture.owner(), QStringLiteral("Hund"),
                                                               QStringLiteral("Hun"));
         }},
    };
    return makers;
}
} // namespace

class TextsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_font = QApplication::font(); }
    // Qt Test runs this after every row, also when a check has failed and left the test early, so
    // no row passes its font size on.
    void cleanup() { QApplication::setFont(m_font); }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        // The names identify a failing row: the first window in German at 11 points is
        // main_Deutsch_11pt.
        for (int w = 0; w < windows().size(); ++w)
            for (const char* language : {"English", "Deutsch"})
                for (int points = 9; points <= 13; ++points)
                    QTest::addRow("%s_%s_%dpt", windows().at(w).first, language, points)
                        << w << QString::fromLatin1(language) << points;
    }

    void everyTextFitsItsControl()
    {
        QFETCH(int, window);
        QFETCH(QString, language);
        QFETCH(int, points);
        QFont font = m_font;
        font.setPointSize(points);
        // Only the size differs from the saved font. It is set before the fixture and the window
        // exist, so their widgets start out with it.
        QApplication::setFont(font);
        DialogFixture fixture;
        // Must come before the maker runs, so that texts a window reads while being built are
        // already in this language.
        fixture.texts().setLanguage(language);
        // Declared after the fixture and so destroyed before it: the window leaves its owner first
        // and is not deleted a second time, and its list files last as long as it does.
        const std::unique_ptr<QWidget> shown = windows().at(window).second(fixture, language);
        QVERIFY(shown);
        // Laid out as the learner sees it: windows with layouts take their sizes when shown.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // An empty result is a pass. Otherwise every reported text goes into the failure message
        // on a line of its own, so one run shows all of them for this row.
        const QStringList cut = textfit::cutTexts(shown.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

private:
    QFont m_font;
};

// The test class is declared in a .cpp file, so the generated .moc file has to be included after
// it; without that its Q_OBJECT code would be undefined at link time.
LEXOMAND_TEST(TextsFitTest)
#include "tst_textsfit.moc"
