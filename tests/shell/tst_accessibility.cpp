/*
 * Checks what a screen reader and a keyboard user get from the program's windows: spoken names,
 * access keys, shown controls that lie within the window, and results carried as a description.
 * The helpers walk a window's child widgets and return a list of complaints, so an empty list is a
 * pass and a filled one becomes the failure message. The first test gets from its row a function
 * that builds the window, and calls it once the language is set and a word list is written.
 * Windows are shown before the helpers look at them.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "appfixture.h"
#include "core/listfiles.h"
#include "dialogfixture.h"
#include "drill/articledrilldialog.h"
#include "drill/multiplechoicedialog.h"
#include "drill/highscoresdialog.h"
#include "drill/playernamedialog.h"
#include "drill/testoptionsdialog.h"
#include "drill/correctiondialog.h"
#include "drill/missedwordsdialog.h"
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
#include "testmain.h"
#include "widgets/accesskeys.h"
#include "widgettesting.h"

using widgetTesting::find;

// A screen reader speaks a control's accessible name when the control takes the focus; a control without
// one is announced as "edit" or "table", and the learner cannot tell the boxes apart.
namespace {
using WindowMaker = std::function<QWidget*(DialogFixture&, const QString& listPath)>;

// Names a control in failure messages, for example "cmdOK (QPushButton)".
QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

// Empty when the widget has no accessible interface and also when its name is blanks alone, so
// callers have a single case to test.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// Every control of the window that Tab or a click can focus and that is shown, without a spoken name.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // isVisibleTo() also leaves out controls on a hidden panel that were not hidden
        // themselves. A control with a focus proxy hands the focus on, so it is the proxy's name
        // that gets spoken.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window) || widget->focusProxy())
            continue;
        if (spokenName(widget).isEmpty())
            unnamed << describe(widget);
    }
    return unnamed;
}

// Every control that is shown, and so reported to screen readers, though it lies wholly outside its
// window where nobody sees it.
QStringList controlsOutside(QWidget* window)
{
    QStringList outside;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Child windows, such as menus, have a place of their own on the screen and are not bound
        // to this window's area.
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        // Mapped to the window, because a widget's own position counts from its parent, which may
        // be a nested panel.
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        // One shared pixel is enough to pass. In a window 400 pixels wide, whose last column is
        // 399, a control starting at x = 390 passes and one starting at x = 400 is reported. A
        // shown control of size 0 x 0 is reported too, as a null rectangle intersects nothing.
        if (!window->rect().intersects(place))
            outside << describe(widget);
    }
    return outside;
}

// What is wrong with the access keys of the window's shown buttons (with its menu bar's titles) and of the
// items of each of its menus: a text without a key, or a key given twice.
QStringList accessKeyFaults(QWidget* window)
{
    QStringList faults;
    // The set of keys is new on each call, so a menu item may have the key of a button or of an
    // item in another menu. Keys must differ just among the texts passed in together.
    auto check = [&faults](const QString& where, const QStringList& texts) {
        QSet<QChar> keys;
        for (const QString& text : texts) {
            const QChar key = accessKeys::keyOf(text);
            // Tested before the search for doubles, so two texts without a key are reported for
            // the missing key and not as having the same one.
            if (key.isNull())
                faults << QStringLiteral("%1: no key in \"%2\"").arg(where, text);
            else if (keys.contains(key))
                faults << QStringLiteral("%1: key %2 twice (\"%3\")").arg(where, QString(key), text);
            keys.insert(key);
        }
    };
    QStringList windowTexts;
    // Null in a window without a menu bar; the loop over the menus below then skips none of them.
    QMenuBar* bar = window->findChild<QMenuBar*>();
    if (bar) {
        for (const QAction* title : bar->actions())
            windowTexts << title->text();
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A button with a picture and no text has nowhere to show a key, so it is passed over.
        if (button->isVisibleTo(window) && !button->text().isEmpty())
            windowTexts << button->text();
    }
    check(window->objectName(), windowTexts);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // The bar holds a menu as its menuAction(), so with a bar the test keeps the menus that
        // hang directly from it.
        if (bar && !bar->actions().contains(menu->menuAction()))
            continue; // a context menu of a text box: Qt's own
        // popup() emits aboutToShow, on which a menu may still change its items, and returns
        // without waiting for a choice as exec() would. The texts are read before hide().
        menu->popup(window->mapToGlobal(QPoint()));
        QStringList items;
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator() && !item->text().isEmpty() && item->isVisible())
                items << item->text();
        }
        menu->hide();
        check(menu->objectName(), items);
    }
    return faults;
}

QString writeDoubleList(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Tiere.txt"));
    // The two lists belong together by index: der Hund with dog, die Katze with cat.
    listFiles::writeDoubleList(path, {QStringLiteral("der Hund"), QStringLiteral("die Katze")},
                               {QStringLiteral("dog"), QStringLiteral("cat")});
    return path;
}

QString writeSingleList(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Wörter.txt"));
    listFiles::writeSingleList(path, {QStringLiteral("Hund"), QStringLiteral("Katze")});
    return path;
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlOfEveryWindowIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("singleList");
        QTest::addColumn<WindowMaker>("make");

        // Static because the lambdas below use both variables without a capture and run later,
        // from the test, when this function has returned. The rows share them.
        static QString newName;
        static TestOptions options;
        struct Row
        {
            const char* name;
            // Says which kind of list file the test writes before it calls make: single words if
            // true, pairs if false.
            bool single;
            WindowMaker make;
        };
        // The makers return a new window that is not shown yet and that the caller has to delete.
        const std::vector<Row> windows{
            {"frmWrong", false,
             [](DialogFixture& f, const QString&) {
                 return new CorrectionDialog(f.owner(), "dog", "der Hund", "der Hun", false);
             }},
            {"frmTestMode", false,
             [](DialogFixture& f, const QString&) { return new TestOptionsDialog(f.owner(), options, 2); }},
            {"frmScore", false,
             [](DialogFixture& f, const QString&) { return new HighScoresDialog(f.owner(), std::nullopt); }},
            {"frmScoreName", false,
             [](DialogFixture& f, const QString&) { return new PlayerNameDialog(f.owner(), newName); }},
            {"frmWrongWords", false,
             [](DialogFixture& f, const QString&) {
                 return new MissedWordsDialog(f.owner(), {"der Hund"}, {"dog"});
             }},
            {"frmSelectLanguage", false,
             [](DialogFixture& f, const QString&) { return new LanguageDialog(f.owner()); }},
            {"frmDisplayOptions", false,
             [](DialogFixture& f, const QString&) {
                 return new DisplayOptionsDialog(f.owner(), {true, true, true}, "English");
             }},
            {"frmListEditor", false,
             [](DialogFixture& f, const QString& list) {
                 return new PairListEditor(f.owner(), list, false);
             }},
            {"frmExtract", false,
             [](DialogFixture& f, const QString&) {
                 return new ExtractionDialog(f.owner(), {"der Hund", "die Katze"}, {"dog", "cat"});
             }},
            {"frmWordFinder", false,
             [](DialogFixture& f, const QString& list) { return new WordFinder(f.owner(), list); }},
            {"frmFindArticle", false,
             [](DialogFixture& f, const QString& list) { return new ArticleFinder(f.owner(), list); }},
            {"frmSpellListEditor", true,
             [](DialogFixture& f, const QString& list) {
                 return new WordListEditor(f.owner(), list, QString(), false);
             }},
            {"frmSpellWrong", false,
             [](DialogFixture& f, const QString&) {
                 return new SpellingCorrectionDialog(f.owner(), "Hund", "Hun");
             }},
            {"frmArticleDrill", false,
             [](DialogFixture& f, const QString& list) {
                 return new ArticleDrillDialog(f.owner(), list, false, [](bool) {});
             }},
            {"frmMultipleChoice", false,
             [](DialogFixture& f, const QString&) {
                 // This window gets a list of four pairs of its own, in the same work folder; the
                 // one handed in has two.
                 const QString four = QDir(f.workFolder()).filePath(QStringLiteral("Vier.txt"));
                 listFiles::writeDoubleList(four, {"der Hund", "die Katze", "das Pferd", "die Kuh"},
                                            {"dog", "cat", "horse", "cow"});
                 return new MultipleChoiceDialog(f.owner(), four, TestOptions{}, false, [](bool) {});
             }},
            {"frmSpellWrongWords", false,
             [](DialogFixture& f, const QString&) {
                 return new SpellingMissedWordsDialog(f.owner(), {"Hund"}, {"Hund"});
             }},
        };
        for (const QString& language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
            // Rows are named after window and language, such as "frmWrong Deutsch"; 16 windows in
            // two languages make 32 rows.
            for (const Row& row : windows)
                QTest::addRow("%s %s", row.name, qPrintable(language)) << language << row.single << row.make;
        }
    }

    void everyControlOfEveryWindowIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(bool, singleList);
        QFETCH(WindowMaker, make);
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        const QString list =
            singleList ? writeSingleList(fixture.workFolder()) : writeDoubleList(fixture.workFolder());
        // Called before the window is made and shown, as the key check further down reads the
        // texts the window has by then.
        accessKeys::assignEverywhere();
        // Destroyed before the fixture, which was made first and provides the owner and the work
        // folder.
        std::unique_ptr<QWidget> window(make(fixture, list));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList unnamed = unnamedControls(window.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        const QStringList keyFaults = accessKeyFaults(window.get());
        QVERIFY2(keyFaults.isEmpty(), qPrintable(keyFaults.join(QStringLiteral("; "))));
        // Works on places that are settled when a window is shown, so it could not be asked before
        // show().
        const QStringList outside = controlsOutside(window.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    }

    // A result or a correction shown in a label is said by the field that has the focus: it carries the
    // text as its description, which screen readers read out when it changes. (Offscreen Qt has no
    // accessibility back end, so the change event itself cannot be seen here.)
    void resultsAndCorrectionsAreAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        for (const QString& language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
            // Kept in a variable for the whole loop body, since addRow() is given a plain char
            // pointer into it.
            const QByteArray in = language.toLatin1();
            // The noun is typed without its article; the answer has to bring the article from the
            // pair in the list.
            QTest::addRow("find_article_found %s", in.data()) << language << "frmFindArticle"
                                                              << "Katze"
                                                              << "die Katze";
            QTest::addRow("find_article_not_found %s", in.data())
                << language << "frmFindArticle"
                << "Maus" << (language == QLatin1String("English") ? "Not found" : "Nicht gefunden");
            // Nothing is typed in these two windows: the correction must be in the description as
            // soon as they open.
            QTest::addRow("wrong %s", in.data()) << language << "frmWrong" << QString() << "der Hund";
            QTest::addRow("spell_wrong %s", in.data()) << language << "frmSpellWrong" << QString() << "Hund";
        }
    }

    void resultsAndCorrectionsAreAnnounced()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        const QString list = writeDoubleList(fixture.workFolder());
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("frmFindArticle"))
            dialog = std::make_unique<ArticleFinder>(fixture.owner(), list);
        else if (window == QLatin1String("frmWrong"))
            dialog = std::make_unique<CorrectionDialog>(fixture.owner(), "dog", "der Hund", "der Hun", false);
        else
            dialog = std::make_unique<SpellingCorrectionDialog>(fixture.owner(), "Hund", "Hun");
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // The field is taken from the focus and not by name, because a reader speaks for the
        // focused control. The cast gives null if something other than a line edit has the focus.
        auto* field = qobject_cast<QLineEdit*>(dialog->focusWidget());
        QVERIFY(field);
        if (!typed.isEmpty()) {
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            // If Return moved the focus, the reader would be on another control and this field's
            // new description would go unheard.
            QCOMPARE(dialog->focusWidget(), field);
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        const QString description = accessible->text(QAccessible::Description);
        // The end is compared and not the whole, so other words may stand before the result.
        QVERIFY2(description.endsWith(said), qPrintable(description));
    }

    // The main window and the Spelling Helper, as the program builds them, during a test.
    void mainWindowsAreNamed_data()
    {
        // This column holds the name of a language file, as it goes into the settings, not the
        // language name that setLanguage() takes in the other tests.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "lang-English.lng";
        QTest::newRow("Deutsch") << "lang-Deutsch.lng";
    }

    void mainWindowsAreNamed()
    {
        QFETCH(QString, language);
        accessKeys::assignEverywhere();
        AppFixture app;
        // Saved before openList() brings up the main window, so that the setting is there when the
        // window needs it.
        settingsStore::saveSetting(QStringLiteral("language"), language);
        MainWindow* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        QStringList unnamed = unnamedControls(main);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QStringList keyFaults = accessKeyFaults(main);
        QVERIFY2(keyFaults.isEmpty(), qPrintable(keyFaults.join(QStringLiteral("; "))));
        // The pictures that say right or wrong are not focusable, but a reader must be able to name them.
        for (QLabel* picture : main->findChildren<QLabel*>()) {
            // A label that shows text has a null pixmap and is skipped.
            if (!picture->pixmap().isNull())
                QVERIFY2(!spokenName(picture).isEmpty(), qPrintable(describe(picture)));
        }
        find<QAction>(main, "mnuSpellHelp")->trigger();
        // The search starts at the main window's parent, so it also finds the helper beside the
        // main window, where a search from main would miss it.
        auto* spelling = main->parentWidget()->findChild<SpellingWindow*>();
        QVERIFY(spelling);
        QVERIFY(QTest::qWaitForWindowExposed(spelling));
        unnamed = unnamedControls(spelling);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        keyFaults = accessKeyFaults(spelling);
        QVERIFY2(keyFaults.isEmpty(), qPrintable(keyFaults.join(QStringLiteral("; "))));
        // Panels below the window's edge are hidden, not merely out of sight.
        for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(spelling)}) {
            // The casts in the loop head give the two window classes one common type, which the
            // list in braces needs.
            const QStringList outside = controlsOutside(window);
            QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
        }
    }
};

LEXOMAND_TEST(AccessibilityTest)
#include "tst_accessibility.moc"
