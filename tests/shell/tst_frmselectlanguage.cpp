/*
 * Tests the language selection window inside a started application. Each test makes and starts an
 * AppFixture, trims the language files in the program folder where the case needs it, and then
 * builds the window with the main window passed to it. The list is compared as it stands, or the
 * window is driven by mouse and keyboard. What a choice did is read from the main window, the
 * stored setting and the recorded message boxes. The folder has to be in its final state before
 * the window is constructed, since the list is read straight afterwards.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "shell/frmselectlanguage.h"
#include "services/modregistry.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// The fallback text lets a comparison tell a setting that was never written from one that holds a
// language file name.
QString storedLanguage()
{
    return modRegistry::getSetting(QStringLiteral("language"), QStringLiteral("<absent>"));
}

// Leaves exactly these files in the program folder: the real language files under their own names,
// any other name as a copy of the English file.
void keepProgramFiles(const AppFixture& app, const QStringList& names)
{
    const QDir folder(app.programFolder());
    // The English content is read before the deletions, because the English file may itself be
    // among the files removed. With {"Lang-Test.lng"} it is deleted below, and the copy is still
    // written from memory.
    const QByteArray english = [&folder] {
        QFile file(folder.filePath(QStringLiteral("lang-English.lng")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // QDir::Hidden is needed so that dot files are cleared as well. entryList() returns a finished
    // list, so deleting files does not disturb the loop.
    for (const QString& name : folder.entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden))
        if (!names.contains(name)) QFile::remove(folder.filePath(name));
    // The exists() test comes first because opening with WriteOnly would empty a real language
    // file that was kept.
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.exists() && file.open(QIODevice::WriteOnly)) file.write(english);
    }
}

// The texts come back in row order, so comparing the result also checks the sorting.
QStringList listed(const frmSelectLanguage& window)
{
    QStringList names;
    for (int row = 0; row < window.lstLanguages->count(); ++row)
        names.append(window.lstLanguages->item(row)->text());
    return names;
}
} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once per row
// of that table, and QFETCH must use the name and type given to addColumn.
class frmSelectLanguageTest : public QObject
{
    Q_OBJECT

  private slots:
    void listsLanguageFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("only_lang_prefix_counts")
            << QStringList{"lang-Deutsch.lng", "lang-English.lng", "Lang-Test.lng"}
            << QStringList{"Deutsch", "English"} << false;
        QTest::newRow("sorted_by_name")
            << QStringList{"lang-Nederlands.lng", "lang-Deutsch.lng", "lang-English.lng"}
            << QStringList{"Deutsch", "English", "Nederlands"} << false;
        // The error box depends on the folder holding no .lng file at all, not on an empty list:
        // the two rows after this one also give an empty list, but without a box.
        QTest::newRow("no_language_file_at_all") << QStringList{} << QStringList{} << true;
        QTest::newRow("no_file_named_lang")
            << QStringList{"Lang-Test.lng", "readme.lng"} << QStringList{} << false;
        QTest::newRow("hidden_file_counts_as_a_file") << QStringList{".hidden.lng"} << QStringList{} << false;
    }

    void listsLanguageFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, languages);
        QFETCH(bool, errorBox);
        AppFixture app;
        QVERIFY(app.start());
        keepProgramFiles(app, files);
        // The answer is queued before the window is made, because the box already comes up during
        // construction.
        if (errorBox) app.boxes().expect(MsgResult::Ok);
        frmSelectLanguage window(app.main(), app.main());
        QCOMPARE(listed(window), languages);
        // QListWidget reports row -1 when there is no current item. Otherwise the first language
        // is preselected.
        QCOMPARE(window.lstLanguages->currentRow(), languages.isEmpty() ? -1 : 0);
        QCOMPARE(app.boxes().calls().size(), errorBox ? 1 : 0);
        if (errorBox) {
            const MsgBoxCall box = app.boxes().calls().first();
            QCOMPARE(box.text, QStringLiteral("No language modules installed!"));
            QCOMPARE(box.title, QStringLiteral("ERROR"));
            QCOMPARE(box.buttons, MsgButtons::Ok);
            QCOMPARE(box.icon, MsgIcon::Error);
        }
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("ok_button") << "ok";
        QTest::newRow("enter_key") << "enter";
        QTest::newRow("double_click") << "doubleClick";
    }

    void choosing()
    {
        QFETCH(QString, how);
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        frmSelectLanguage window(main, main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Select Language"));
        QCOMPARE(window.btnOk->text(), QStringLiteral("Ok"));
        QVERIFY(window.btnOk->isDefault());
        // QIcon has no comparison operator, so equal cache keys stand for the same icon.
        QCOMPARE(window.windowIcon().cacheKey(), main->windowIcon().cacheKey());
        // The application starts in English, so taking the preselected Deutsch is a real change
        // that the checks below can see.
        QCOMPARE(window.lstLanguages->currentItem()->text(), QStringLiteral("Deutsch"));
        if (how == QLatin1String("ok")) {
            QTest::mouseClick(window.btnOk, Qt::LeftButton);
        } else if (how == QLatin1String("enter")) {
            QTest::keyClick(window.lstLanguages, Qt::Key_Return);
        } else {
            // visualItemRect() answers in viewport coordinates, so the mouse events go to the
            // viewport and not to the list widget.
            const QRect row = window.lstLanguages->visualItemRect(window.lstLanguages->item(0));
            // A real double click starts with a plain click; the widget overload sends only the second part.
            QTest::mouseClick(window.lstLanguages->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(window.lstLanguages->viewport(), Qt::LeftButton, {}, row.center());
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(main->currentLanguage, QStringLiteral("Deutsch"));
        QVERIFY(main->languageFile.endsWith(QStringLiteral("/lang-Deutsch.lng")));
        QCOMPARE(storedLanguage(), QStringLiteral("lang-Deutsch.lng"));
        // The translated menu title shows that the language was put in force, not just noted and
        // stored.
        QCOMPARE(main->mnuFile->title(), QStringLiteral("&Datei"));
    }

    void closingWithoutChange_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("how");
        QTest::newRow("ok_with_empty_list") << QStringList{"Lang-Test.lng"} << "ok";
        QTest::newRow("ok_with_nothing_selected")
            << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "okUnselected";
        QTest::newRow("close_box") << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "closeBox";
        QTest::newRow("escape") << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "escape";
    }

    void closingWithoutChange()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, how);
        AppFixture app;
        QVERIFY(app.start());
        frmLexomand* main = app.main();
        // The application has already loaded its language here, so the files can go without
        // affecting the main window.
        keepProgramFiles(app, files);
        frmSelectLanguage window(main, main);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (how == QLatin1String("ok")) {
            QTest::mouseClick(window.btnOk, Qt::LeftButton);
        } else if (how == QLatin1String("okUnselected")) {
            // clearSelection() leaves the current item in place, so Ok has to go by the selection
            // to change nothing here.
            window.lstLanguages->clearSelection();
            QTest::mouseClick(window.btnOk, Qt::LeftButton);
        } else if (how == QLatin1String("closeBox")) {
            window.close();
        } else {
            QTest::keyClick(window.lstLanguages, Qt::Key_Escape);
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(main->currentLanguage, QStringLiteral("English"));
        QCOMPARE(storedLanguage(), QStringLiteral("lang-English.lng"));
        QCOMPARE(main->mnuFile->title(), QStringLiteral("&File"));
        QVERIFY(app.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(frmSelectLanguageTest)
#include "tst_frmselectlanguage.moc"
