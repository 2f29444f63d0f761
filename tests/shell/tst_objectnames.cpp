/*
 * Builds the program's windows, collects the object names in them and compares these with the
 * first column of the table in docs/names.md. The dialogs come from a list of makers, each run in
 * a fixture of its own; the main window, its parent and the Spelling Helper come from a running
 * AppFixture. Both ways lead through namedObjects, which gathers names with their classes and
 * windows, to allDocumented, which prints what has no row and gives the verdict. The names are
 * copied into plain records, so they can be judged after their windows are gone.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "appfixture.h"
#include "core/listfiles.h"
#include "dialogfixture.h"
#include "drill/articledrilldialog.h"
#include "drill/flashcardsdialog.h"
#include "drill/highscoresdialog.h"
#include "drill/memoryoptionsdialog.h"
#include "drill/playernamedialog.h"
#include "drill/progresswindow.h"
#include "drill/testoptionsdialog.h"
#include "drill/correctiondialog.h"
#include "drill/missedwordsdialog.h"
#include "drill/multiplechoicedialog.h"
#include "editor/articlechoicedialog.h"
#include "editor/extractiondialog.h"
#include "editor/extractionhelpdialog.h"
#include "editor/pairlisteditor.h"
#include "lookup/articlefinder.h"
#include "lookup/wordfinder.h"
#include "shell/aboutdialog.h"
#include "shell/displayoptionsdialog.h"
#include "shell/error742dialog.h"
#include "shell/mainwindow.h"
#include "shell/languagedialog.h"
#include "shell/splashscreen.h"
#include "shell/umlauthelpdialog.h"
#include "shell/updatesdialog.h"
#include "spelling/spellingwindow.h"
#include "spelling/wordlisteditor.h"
#include "spelling/spellingcorrectiondialog.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "testmain.h"

// docs/names.md maps every object name the program gives to the code that holds it, so that a name a test,
// a screen reader or a settings file knows can be looked up. Every window is built here and every named
// object in it must have its row; a new control without one fails.
namespace {
using WindowMaker = std::function<QWidget*(DialogFixture&, const QString& pairs, const QString& single)>;

// One name as found. The object's own class and the class of its window serve the message only;
// the lookup goes by name alone.
struct NamedObject
{
    QString name;
    QString objectClass;
    QString window;
};

// The names the program gives in the window and below it; Qt's own ("qt_...", "_layout") are not ours.
QList<NamedObject> namedObjects(QWidget* window)
{
    QList<NamedObject> found;
    // findChildren searches at every depth but leaves out the object it is called on, so the
    // window is put in front by hand.
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (const QObject* object : objects) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_')))
            continue;
        // The window the object belongs to: that of its nearest widget, where a menu's item belongs to
        // the window whose menu bar holds the menu.
        const QObject* holder = object;
        // Actions, layouts and the like are not widgets, so the climb goes up their parents to the
        // first one that is. If there is none, the window passed in takes its place.
        while (holder && !holder->isWidgetType())
            holder = holder->parent();
        const QWidget* home = holder ? static_cast<const QWidget*>(holder) : window;
        // A menu counts as a window in Qt, so isWindow alone would stop there. The cast lets the
        // climb go on: an item of mnuFile goes from the menu to the menu bar and on to the window
        // holding it. A dialog with an owner stops at itself, since it is a window and no menu.
        while (home->parentWidget() && (!home->isWindow() || qobject_cast<const QMenu*>(home)))
            home = home->parentWidget();
        found.append({name, QLatin1String(object->metaObject()->className()),
                      QLatin1String(home->metaObject()->className())});
    }
    return found;
}

// The names in the first column of the page's tables: "| `guess` | ...".
QSet<QString> documentedNames()
{
    // The source folder is a string literal from the build, joined to the path at compile time, so
    // the page is found whatever the working directory.
    QFile page(QStringLiteral(LEXOMAND_SOURCE_DIR "/docs/names.md"));
    // An unreadable page gives an empty set, the same as a page without rows.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption lets ^ match at the start of each line, not just of the page. Heading and
    // separator rows have no backquoted first cell and do not match.
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"),
                                        QRegularExpression::MultilineOption);
    QSet<QString> names;
    auto matches = row.globalMatch(QString::fromUtf8(page.readAll()));
    while (matches.hasNext())
        names.insert(matches.next().captured(1));
    return names;
}

// Writes one list of each kind into the folder. The path of the pair list is returned, that of the
// single list comes back through the reference.
QString writeLists(const QString& folder, QString& single)
{
    single = QDir(folder).filePath(QStringLiteral("Wörter.txt"));
    listFiles::writeSingleList(single, {QStringLiteral("Hund"), QStringLiteral("Katze")});
    const QString pairs = QDir(folder).filePath(QStringLiteral("Tiere.txt"));
    listFiles::writeDoubleList(pairs, {QStringLiteral("der Hund"), QStringLiteral("die Katze")},
                               {QStringLiteral("dog"), QStringLiteral("cat")});
    return pairs;
}

// Gives makers, not finished windows, so that the caller can build each window in a fresh fixture
// and destroy it before the next. All share one signature and ignore the paths they do not need.
std::vector<WindowMaker> dialogs()
{
    // Static for two reasons: lambdas without captures can name them, and they are still alive
    // when the makers run, which is after this function has returned.
    static QString newName;
    static TestOptions options;
    return {
        [](DialogFixture& f, const QString&, const QString&) {
            return new CorrectionDialog(f.owner(), "dog", "der Hund", "der Hun", false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new TestOptionsDialog(f.owner(), options, 2);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new HighScoresDialog(f.owner(), std::nullopt);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new PlayerNameDialog(f.owner(), newName);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new MissedWordsDialog(f.owner(), {"der Hund"}, {"dog"});
        },
        [](DialogFixture& f, const QString&, const QString&) {
            // Figures are filled in before the names are read, so that whatever showFigures adds
            // to the window is looked at too.
            auto* progress = new ProgressWindow(f.owner());
            progress->showFigures(memory::Progress{}, memory::Progress{});
            return progress;
        },
        [](DialogFixture& f, const QString&, const QString&) { return new LanguageDialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) {
            return new MemoryOptionsDialog(f.owner(), memoryOptions::Options{});
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new DisplayOptionsDialog(f.owner(), {true, true, true}, "English");
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new PairListEditor(f.owner(), pairs, false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new ExtractionDialog(f.owner(), {"der Hund", "die Katze"}, {"dog", "cat"});
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new WordFinder(f.owner(), pairs);
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new ArticleFinder(f.owner(), pairs);
        },
        [](DialogFixture& f, const QString&, const QString& single) {
            return new WordListEditor(f.owner(), single, QString(), false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new SpellingCorrectionDialog(f.owner(), "Hund", "Hun");
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new ArticleDrillDialog(f.owner(), pairs, false, [](bool) {});
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new FlashCardsDialog(f.owner(), pairs, options, false, [](bool) {});
        },
        [](DialogFixture& f, const QString&, const QString&) {
            // Writes a list of four pairs of its own, since the one handed to the makers has only
            // two.
            const QString four = QDir(f.workFolder()).filePath(QStringLiteral("Vier.txt"));
            listFiles::writeDoubleList(four, {"der Hund", "die Katze", "das Pferd", "die Kuh"},
                                       {"dog", "cat", "horse", "cow"});
            return new MultipleChoiceDialog(f.owner(), four, TestOptions{}, false, [](bool) {});
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new SpellingMissedWordsDialog(f.owner(), {"Hund"}, {"Hund"});
        },
        [](DialogFixture& f, const QString&, const QString&) { return new AboutDialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new Error742Dialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new UmlautHelpDialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new UpdatesDialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new ExtractionHelpDialog(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new ArticleChoiceDialog(f.owner()); },
        [](DialogFixture&, const QString&, const QString&) { return new SplashScreen(); },
    };
}

// Each name without a row is told on a line of its own ("no row: guess QLineEdit frmLexomand"), as many
// as there are: a message of the test itself would be cut after a few.
bool allDocumented(const QList<NamedObject>& objects, const QSet<QString>& documented)
{
    QSet<QString> told;
    for (const NamedObject& object : objects) {
        // The key holds the window as well as the name. A name used twice in one window is told
        // once, but in two windows once for each.
        const QString where = object.name + QLatin1Char(' ') + object.window;
        if (documented.contains(object.name) || told.contains(where))
            continue;
        told.insert(where);
        qInfo().noquote() << "no row:" << object.name << object.objectClass << object.window;
    }
    // Only names without a row get into the set, so empty means that all were found. An empty list
    // of objects passes as well.
    return told.isEmpty();
}
} // namespace

// The two tests share the check but not the set-up: dialogs can be built alone from their
// constructors, while the main window needs the program around it.
class ObjectNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDialogsNamesAreMapped()
    {
        const QSet<QString> documented = documentedNames();
        // Stops here when the page gave nothing; otherwise every name would be told as missing and
        // hide the real cause.
        QVERIFY2(!documented.isEmpty(), "docs/names.md is missing or has no rows");
        QList<NamedObject> objects;
        for (const WindowMaker& make : dialogs()) {
            // The fixture must be declared before the window. Locals go in reverse order, so the
            // window is deleted first; were its owner to go first, it would delete the window as
            // its child and the unique_ptr would delete it again.
            DialogFixture fixture;
            QString single;
            const QString pairs = writeLists(fixture.workFolder(), single);
            std::unique_ptr<QWidget> window(make(fixture, pairs, single));
            objects += namedObjects(window.get());
        }
        // Judged once, after the loop, so one run tells the missing names of all the dialogs and
        // does not end at the first.
        QVERIFY(allDocumented(objects, documented));
    }

    // The main window with a test running, the background window behind it and the Spelling Helper.
    void theProgramsWindowsAreMapped()
    {
        const QSet<QString> documented = documentedNames();
        AppFixture app;
        MainWindow* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        // The recent lists come into the File menu as it opens.
        auto* file = main->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        // Popping up the menu emits aboutToShow; it can be hidden at once, as only the signal is
        // needed.
        file->popup(main->mapToGlobal(QPoint()));
        file->hide();
        // Makes sure that the recent entry exists. Without it the names would be checked with the
        // entry left out, and a missing row would go unnoticed.
        QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuRecentList1")));
        // Starts at the main window's parent, so one call takes in the background window and the
        // main window below it.
        QList<NamedObject> objects = namedObjects(main->parentWidget());
        objects += namedObjects(app.spellingHelper());
        QVERIFY(allDocumented(objects, documented));
    }
};

LEXOMAND_TEST(ObjectNamesTest)
#include "tst_objectnames.moc"
