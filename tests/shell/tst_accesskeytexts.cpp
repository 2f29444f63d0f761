/*
 * Checks the access keys of the dialogs, the main window, the Spelling Helper and their menus in
 * English and German. groupsOf() opens a window's menus in turn and sorts the texts into groups,
 * one for the window and one per menu, within which keys must differ. faultsOf() judges a group:
 * it finds the words that tell its texts apart, then asks whether a text's key begins one of them
 * or whether those letters were out of reach. accessKeys::assignEverywhere() runs before the
 * windows are made, and they are shown before their texts are read.
 */
#include <QAbstractButton>
#include <QDir>
#include <QAbstractSpinBox>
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
#include "drill/highscoresdialog.h"
#include "drill/memoryoptionsdialog.h"
#include "drill/playernamedialog.h"
#include "drill/testoptionsdialog.h"
#include "drill/correctiondialog.h"
#include "drill/missedwordsdialog.h"
#include "editor/articlechoicedialog.h"
#include "editor/extractiondialog.h"
#include "editor/extractionhelpdialog.h"
#include "editor/pairlisteditor.h"
#include "lookup/articlefinder.h"
#include "lookup/wordfinder.h"
#include "services/settingsstore.h"
#include "shell/aboutdialog.h"
#include "shell/displayoptionsdialog.h"
#include "shell/error742dialog.h"
#include "shell/mainwindow.h"
#include "shell/languagedialog.h"
#include "shell/umlauthelpdialog.h"
#include "shell/updatesdialog.h"
#include "spelling/spellingwindow.h"
#include "spelling/wordlisteditor.h"
#include "spelling/spellingcorrectiondialog.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "testmain.h"
#include "widgets/accesskeys.h"
#include "widgettesting.h"

using widgetTesting::find;

// The access keys of every window and menu in every interface language, as the learner meets them: every
// button and menu item has one, an ASCII letter (or the digit of a recent list) no other text of its window
// or menu has, and a key that can be guessed: the first letter of a word that names the thing, unless every
// such letter is taken.
namespace {
using WindowMaker = std::function<QWidget*(DialogFixture&, const QString& listPath)>;

// Texts whose keys are on offer at the same time and so must differ. The same key in two groups is
// no fault.
struct Group
{
    // Begins the group's fault messages: the window's object name, followed for a menu by a slash
    // and the menu's name.
    QString where;
    QStringList texts;
    bool typesUmlauts = false; // a text box takes Alt+A/O/U/S for ä, ö, ü, ß
};

// Returns, in lower case, the words found in two or more of the texts. For "Open &List" and "Open
// &WordFinder" that is "open", which does not tell one item from the other and so gives no good
// key.
QSet<QString> sharedWords(const QStringList& texts)
{
    QSet<QString> seen;
    QSet<QString> shared;
    for (const QString& text : texts) {
        // The key's mark is taken out first, as it can stand inside a word: "L&istEditor" would
        // otherwise break into "l" and "isteditor". Digits separate words too.
        const QStringList words = accessKeys::withoutKey(text).toLower().split(
            QRegularExpression(QStringLiteral("[^\\w]+|\\d+")), Qt::SkipEmptyParts);
        // A set, so that a word used twice in one text is not taken for a shared one.
        const QSet<QString> own(words.begin(), words.end());
        for (const QString& word : own) {
            // Asked before the insert below; the other way round every word would count as shared.
            if (seen.contains(word))
                shared.insert(word);
            seen.insert(word);
        }
    }
    return shared;
}

// The first letters of the text's words that no other text of the group has.
QList<QChar> namingInitials(const QString& text, const QSet<QString>& shared)
{
    // Kept in the order of the words and in lower case, like the keys they are compared with. The
    // list is empty when all words of the text are shared, and then faultsOf() accepts any unused
    // ASCII letter.
    QList<QChar> initials;
    const QStringList words = accessKeys::withoutKey(text).split(
        QRegularExpression(QStringLiteral("[^\\w]+|\\d+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (!shared.contains(word.toLower()))
            initials << word.at(0).toLower();
    }
    return initials;
}

QStringList faultsOf(const Group& group)
{
    QStringList faults;
    const QSet<QString> shared = sharedWords(group.texts);
    // Filled for the whole group before the first text is judged, so that a letter used further
    // down also counts as taken. keys.at(i) belongs to texts.at(i).
    QList<QChar> keys;
    for (const QString& text : group.texts)
        keys << accessKeys::keyOf(text);
    for (qsizetype i = 0; i < group.texts.size(); ++i) {
        const QString& text = group.texts.at(i);
        const QChar key = keys.at(i);
        const QString where = QStringLiteral("%1: \"%2\"").arg(group.where, text);
        if (key.isNull()) {
            faults << where + QStringLiteral(" has no key");
            continue;
        }
        // indexOf() finds the first text with this key, so the fault falls on the later ones: with
        // the keys l, i, l the third text is reported. It still goes through the checks below.
        if (keys.indexOf(key) != i)
            faults << where + QStringLiteral(" has the key of \"%1\"").arg(group.texts.at(keys.indexOf(key)));
        // The lists opened last are numbered: their keys are digits.
        if (key.isDigit() && key.unicode() < 128)
            continue;
        // The range is lower case alone, so a key with an umlaut is reported and keyOf() has to
        // give lower-case letters.
        if (key.unicode() < u'a' || key.unicode() > u'z')
            faults << where + QStringLiteral(" has a key that is no ASCII letter");
        const QList<QChar> initials = namingInitials(text, shared);
        if (initials.contains(key))
            continue;
        // A key that begins no naming word passes if those initials are out of reach. "Open
        // L&istEditor" has the initial l, since "open" is shared, but "Open &List" already has
        // that key, so i is no fault. Were l free, it would be one.
        for (QChar initial : initials) {
            const bool isLetter = initial.unicode() >= u'a' && initial.unicode() <= u'z';
            // Where a text box types umlauts with these letters, a text is not blamed for leaving
            // such an initial unused. Having one of them as its key is no fault here either.
            const bool reserved = group.typesUmlauts && QStringLiteral("aous").contains(initial);
            if (isLetter && !reserved && !keys.contains(initial)) {
                faults << where + QStringLiteral(" could have had the free key %1").arg(initial);
                // One free letter is enough to blame the text; further ones would repeat the
                // fault.
                break;
            }
        }
    }
    return faults;
}

// The window's shown buttons with its menu bar's titles (a button without words by the label whose buddy
// it is), and the items of each of its menus, as they are once shown.
QList<Group> groupsOf(QWidget* window)
{
    QList<Group> groups;
    // One line edit anywhere in the window sets typesUmlauts, also the one inside a spin box.
    Group buttons{window->objectName(), {}, window->findChild<QLineEdit*>() != nullptr};
    QMenuBar* bar = window->findChild<QMenuBar*>();
    if (bar) {
        for (const QAction* title : bar->actions())
            buttons.texts << title->text();
    }
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // A child window has access keys of its own, so its buttons do not belong to this group.
        if (!button->isVisibleTo(window) || button->window() != window)
            continue;
        QString text = button->text();
        // The key in a label moves the focus to the label's buddy, so for a button without words
        // the label's text gives the key.
        if (text.isEmpty()) {
            for (const QLabel* label : labels) {
                if (label->buddy() == button)
                    text = label->text();
            }
        }
        // Without such a label the object name stands in. It carries no key mark, so faultsOf()
        // reports the button by that name instead of passing it over.
        buttons.texts << (text.isEmpty() ? button->objectName() + QStringLiteral(" (no text)") : text);
    }
    for (const QLabel* label : labels) {
        // A spin box is no button, but the key in its label works throughout the window and can
        // clash with a button's.
        if (qobject_cast<const QAbstractSpinBox*>(label->buddy()) && label->isVisibleTo(window))
            buttons.texts << label->text();
    }
    groups << buttons;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (!bar || !bar->actions().contains(menu->menuAction()))
            continue; // a context menu of a text box: Qt's own
        // A menu may change its items when it is about to show, so they are read between popup()
        // and hide().
        menu->popup(window->mapToGlobal(QPoint()));
        // The flag is false even if the window has a text box, because an open menu takes the keys
        // itself.
        Group items{window->objectName() + QLatin1Char('/') + menu->objectName(), {}, false};
        for (const QAction* item : menu->actions()) {
            // An item without text is kept, and so gets reported as having no key.
            if (!item->isSeparator() && item->isVisible())
                items.texts << item->text();
        }
        menu->hide();
        groups << items;
    }
    return groups;
}

// Joins the faults of the window and of its menus in one list, so that a single failure message
// shows them together.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    for (const Group& group : groupsOf(window))
        faults << faultsOf(group);
    return faults;
}

QString writeDoubleList(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Tiere.txt"));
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

class AccessKeyTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("singleList");
        QTest::addColumn<WindowMaker>("make");

        // Shared by the rows and still alive when dialogs() calls the makers, after this function
        // has returned.
        static QString newName;
        static TestOptions options;
        struct Row
        {
            const char* name;
            // True where the window is to get a file of single words instead of pairs.
            bool single;
            WindowMaker make;
        };
        const std::vector<Row> windows{
            {"frmAbout", false, [](DialogFixture& f, const QString&) { return new AboutDialog(f.owner()); }},
            {"frmUpdates", false,
             [](DialogFixture& f, const QString&) { return new UpdatesDialog(f.owner()); }},
            {"frmError742", false,
             [](DialogFixture& f, const QString&) { return new Error742Dialog(f.owner()); }},
            {"frmUmlautHelp", false,
             [](DialogFixture& f, const QString&) { return new UmlautHelpDialog(f.owner()); }},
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
            {"frmArticle", false,
             [](DialogFixture& f, const QString&) { return new ArticleChoiceDialog(f.owner()); }},
            {"frmExtract", false,
             [](DialogFixture& f, const QString&) {
                 return new ExtractionDialog(f.owner(), {"der Hund", "die Katze"}, {"dog", "cat"});
             }},
            {"frmExtractHelp", false,
             [](DialogFixture& f, const QString&) { return new ExtractionHelpDialog(f.owner()); }},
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
            {"frmMemoryOptions", false,
             [](DialogFixture& f, const QString&) {
                 return new MemoryOptionsDialog(f.owner(), memoryOptions::Options{});
             }},
            {"frmSpellWrongWords", false,
             [](DialogFixture& f, const QString&) {
                 return new SpellingMissedWordsDialog(f.owner(), {"Hund"}, {"Hund"});
             }},
        };
        // 22 windows in two languages give 44 rows, named like "frmAbout English".
        for (const QString& language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
            for (const Row& row : windows)
                QTest::addRow("%s %s", row.name, qPrintable(language)) << language << row.single << row.make;
        }
    }

    void dialogs()
    {
        QFETCH(QString, language);
        QFETCH(bool, singleList);
        QFETCH(WindowMaker, make);
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        const QString list =
            singleList ? writeSingleList(fixture.workFolder()) : writeDoubleList(fixture.workFolder());
        accessKeys::assignEverywhere();
        // Destroyed before the fixture, so the owner and the list file outlast the window.
        std::unique_ptr<QWidget> window(make(fixture, list));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList faults = faultsOf(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The main window and the Spelling Helper as the program builds them, with their menus.
    void mainWindows_data()
    {
        // A file name for the settings, unlike the language names in dialogs_data().
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("English") << "lang-English.lng";
        QTest::newRow("Deutsch") << "lang-Deutsch.lng";
    }

    void mainWindows()
    {
        QFETCH(QString, languageFile);
        accessKeys::assignEverywhere();
        AppFixture app;
        settingsStore::saveSetting(QStringLiteral("language"), languageFile);
        MainWindow* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        QStringList faults = faultsOf(main);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        find<QAction>(main, "mnuSpellHelp")->trigger();
        // Judged apart from the main window: the helper has groups of its own and may use the main
        // window's keys again.
        SpellingWindow* spelling = app.spellingHelper();
        QVERIFY(QTest::qWaitForWindowExposed(spelling));
        faults = faultsOf(spelling);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The keys the File menu's items are known by.
    void fileMenu()
    {
        accessKeys::assignEverywhere();
        AppFixture app;
        QVERIFY(app.start());
        MainWindow* main = app.main();
        // The texts are compared while the menu is open, as groupsOf() reads them too, so changes
        // made on showing are included.
        find<QMenu>(main, "mnuFile")->popup(main->mapToGlobal(QPoint()));
        // The four items share the word Open, so its o names none of them. List has its l,
        // ListEditor goes on to its second letter i because l is taken, and WordFinder and
        // ArticleFinder have their first letters w and a.
        QCOMPARE(find<QAction>(main, "mnuOpenList")->text(), "Open &List");
        QCOMPARE(find<QAction>(main, "mnuListEdit")->text(), "Open L&istEditor");
        QCOMPARE(find<QAction>(main, "mnuOpenWordFinder")->text(), "Open &WordFinder");
        QCOMPARE(find<QAction>(main, "mnuArticle")->text(), "Open &ArticleFinder");
        find<QMenu>(main, "mnuFile")->hide();
    }
};

LEXOMAND_TEST(AccessKeyTextsTest)
#include "tst_accesskeytexts.moc"
