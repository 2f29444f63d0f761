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
#include "core/modfilefunctions.h"
#include "dialogfixture.h"
#include "drill/frmarticledrill.h"
#include "drill/frmscore.h"
#include "drill/frmscorename.h"
#include "drill/frmtestmode.h"
#include "drill/frmwrong.h"
#include "drill/frmwrongwords.h"
#include "editor/frmarticle.h"
#include "editor/frmextract.h"
#include "editor/frmextracthelp.h"
#include "editor/frmlisteditor.h"
#include "lookup/frmfindarticle.h"
#include "lookup/frmwordfinder.h"
#include "shell/frmabout.h"
#include "shell/frmdisplayoptions.h"
#include "shell/frmerror742.h"
#include "shell/frmlexomand.h"
#include "shell/frmselectlanguage.h"
#include "shell/frmsplash.h"
#include "shell/frmumlauthelp.h"
#include "shell/frmupdates.h"
#include "spelling/frmspelling.h"
#include "spelling/frmspelllisteditor.h"
#include "spelling/frmspellwrong.h"
#include "spelling/frmspellwrongwords.h"
#include "testmain.h"

// docs/names.md maps every object name the program gives to the code that holds it, so that a name a test,
// a screen reader or a settings file knows can be looked up. Every window is built here and every named
// object in it must have its row; a new control without one fails.
namespace {
using WindowMaker = std::function<QWidget*(DialogFixture&, const QString& pairs, const QString& single)>;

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
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (const QObject* object : objects) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_')))
            continue;
        // The window the object belongs to: that of its nearest widget, where a menu's item belongs to
        // the window whose menu bar holds the menu.
        const QObject* holder = object;
        while (holder && !holder->isWidgetType())
            holder = holder->parent();
        const QWidget* home = holder ? static_cast<const QWidget*>(holder) : window;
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
    QFile page(QStringLiteral(LEXOMAND_SOURCE_DIR "/docs/names.md"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"),
                                        QRegularExpression::MultilineOption);
    QSet<QString> names;
    auto matches = row.globalMatch(QString::fromUtf8(page.readAll()));
    while (matches.hasNext())
        names.insert(matches.next().captured(1));
    return names;
}

QString writeLists(const QString& folder, QString& single)
{
    single = QDir(folder).filePath(QStringLiteral("Wörter.txt"));
    modFileFunctions::writeSingleList(single, {QStringLiteral("Hund"), QStringLiteral("Katze")});
    const QString pairs = QDir(folder).filePath(QStringLiteral("Tiere.txt"));
    modFileFunctions::writeDoubleList(pairs, {QStringLiteral("der Hund"), QStringLiteral("die Katze")},
                                      {QStringLiteral("dog"), QStringLiteral("cat")});
    return pairs;
}

std::vector<WindowMaker> dialogs()
{
    static QString newName;
    static TestOptions options;
    return {
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmWrong(f.owner(), "dog", "der Hund", "der Hun", false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmTestMode(f.owner(), options, 2);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmScore(f.owner(), std::nullopt);
        },
        [](DialogFixture& f, const QString&, const QString&) { return new frmScoreName(f.owner(), newName); },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmWrongWords(f.owner(), {"der Hund"}, {"dog"});
        },
        [](DialogFixture& f, const QString&, const QString&) { return new frmSelectLanguage(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmDisplayOptions(f.owner(), {true, true, true}, "English");
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new frmListEditor(f.owner(), pairs, false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmExtract(f.owner(), {"der Hund", "die Katze"}, {"dog", "cat"});
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new frmWordFinder(f.owner(), pairs);
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new frmFindArticle(f.owner(), pairs);
        },
        [](DialogFixture& f, const QString&, const QString& single) {
            return new frmSpellListEditor(f.owner(), single, QString(), false);
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmSpellWrong(f.owner(), "Hund", "Hun");
        },
        [](DialogFixture& f, const QString& pairs, const QString&) {
            return new frmArticleDrill(f.owner(), pairs, false, [](bool) {});
        },
        [](DialogFixture& f, const QString&, const QString&) {
            return new frmSpellWrongWords(f.owner(), {"Hund"}, {"Hund"});
        },
        [](DialogFixture& f, const QString&, const QString&) { return new frmAbout(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new frmError742(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new frmUmlautHelp(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new frmUpdates(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new frmExtractHelp(f.owner()); },
        [](DialogFixture& f, const QString&, const QString&) { return new frmArticle(f.owner()); },
        [](DialogFixture&, const QString&, const QString&) { return new frmSplash(); },
    };
}

// Each name without a row is told on a line of its own ("no row: guess QLineEdit frmLexomand"), as many
// as there are: a message of the test itself would be cut after a few.
bool allDocumented(const QList<NamedObject>& objects, const QSet<QString>& documented)
{
    QSet<QString> told;
    for (const NamedObject& object : objects) {
        const QString where = object.name + QLatin1Char(' ') + object.window;
        if (documented.contains(object.name) || told.contains(where))
            continue;
        told.insert(where);
        qInfo().noquote() << "no row:" << object.name << object.objectClass << object.window;
    }
    return told.isEmpty();
}
} // namespace

class ObjectNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDialogsNamesAreMapped()
    {
        const QSet<QString> documented = documentedNames();
        QVERIFY2(!documented.isEmpty(), "docs/names.md is missing or has no rows");
        QList<NamedObject> objects;
        for (const WindowMaker& make : dialogs()) {
            DialogFixture fixture;
            QString single;
            const QString pairs = writeLists(fixture.workFolder(), single);
            std::unique_ptr<QWidget> window(make(fixture, pairs, single));
            objects += namedObjects(window.get());
        }
        QVERIFY(allDocumented(objects, documented));
    }

    // The main window with a test running, the background window behind it and the Spelling Helper.
    void theProgramsWindowsAreMapped()
    {
        const QSet<QString> documented = documentedNames();
        AppFixture app;
        frmLexomand* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        // The recent lists come into the File menu as it opens.
        auto* file = main->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        file->popup(main->mapToGlobal(QPoint()));
        file->hide();
        QVERIFY(main->findChild<QAction*>(QStringLiteral("mnuRecentList1")));
        QList<NamedObject> objects = namedObjects(main->parentWidget());
        objects += namedObjects(app.spellingHelper());
        QVERIFY(allDocumented(objects, documented));
    }
};

LEXOMAND_TEST(ObjectNamesTest)
#include "tst_objectnames.moc"
