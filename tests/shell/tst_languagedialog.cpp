/*
 * Tests LanguageDialog by itself, with an owner supplied by DialogFixture instead of a started
 * program. The tests set up the program folder where needed, construct the dialog, and then
 * compare its list or operate it with mouse and keys. The outcome is read from the dialog: its
 * result code and chosenLanguage(), which stays empty unless a language was confirmed. Child
 * widgets are reached by object name through find(), so renaming a widget in the dialog breaks
 * these tests. Files and expected boxes have to be in place before the dialog is constructed.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "services/programfolder.h"
#include "shell/languagedialog.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Leaves exactly these files in the program folder: the real language files under their own names,
// any other name as a copy of the English file.
void keepProgramFiles(const QStringList& names)
{
    // The folder comes from the program's own programFolder(), so the fixture has to exist before
    // this helper is called; the tests construct it first.
    const QDir folder(programFolder());
    // Read up front, because the English file may be deleted by the loop that follows and its
    // bytes are still needed for the copies.
    const QByteArray english = [&folder] {
        QFile file(folder.filePath(QStringLiteral("lang-English.lng")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const QString& name : folder.entryList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden))
        if (!names.contains(name))
            QFile::remove(folder.filePath(name));
    // A kept file already exists and is skipped. Opening it with WriteOnly would wipe its real
    // content.
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(english);
    }
}

QStringList listed(const LanguageDialog& window)
{
    QStringList names;
    for (int row = 0; row < find<QListWidget>(&window, "lstLanguages")->count(); ++row)
        names.append(find<QListWidget>(&window, "lstLanguages")->item(row)->text());
    return names;
}

// Returns false if the window is not exposed before Qt's time limit, so callers wrap it in QVERIFY
// and stop before sending clicks to a window that is not there.
bool showAndWait(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
} // namespace

// The window on its own: it lists the language files and hands back the choice; the main window puts it
// in force (tst_displayoptionsdialog follows that through the whole program).
class LanguageDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void listsLanguageFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("errorBox");
        // "Lang-Test.lng" differs from the accepted names in its capital L, so the prefix is
        // matched by case.
        QTest::newRow("only_lang_prefix_counts")
            << QStringList{"lang-Deutsch.lng", "lang-English.lng", "Lang-Test.lng"}
            << QStringList{"Deutsch", "English"} << false;
        QTest::newRow("sorted_by_name")
            << QStringList{"lang-Nederlands.lng", "lang-Deutsch.lng", "lang-English.lng"}
            << QStringList{"Deutsch", "English", "Nederlands"} << false;
        QTest::newRow("no_language_file_at_all") << QStringList{} << QStringList{} << true;
        QTest::newRow("no_file_named_lang")
            << QStringList{"Lang-Test.lng", "readme.lng"} << QStringList{} << false;
        // The dot file is not listed, yet it keeps the error box away, so the check for an empty
        // folder takes in hidden files too.
        QTest::newRow("hidden_file_counts_as_a_file") << QStringList{".hidden.lng"} << QStringList{} << false;
    }

    void listsLanguageFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, languages);
        QFETCH(bool, errorBox);
        DialogFixture fixture;
        keepProgramFiles(files);
        // Queued before construction, which is when the box appears.
        if (errorBox)
            fixture.boxes().expect(MsgResult::Ok);
        LanguageDialog window(fixture.owner());
        QCOMPARE(listed(window), languages);
        QCOMPARE(find<QListWidget>(&window, "lstLanguages")->currentRow(), languages.isEmpty() ? -1 : 0);
        QCOMPARE(fixture.boxes().calls().size(), errorBox ? 1 : 0);
        if (errorBox) {
            const MsgBoxCall box = fixture.boxes().calls().first();
            QCOMPARE(box.text, QStringLiteral("No language modules installed!"));
            QCOMPARE(box.title, QStringLiteral("ERROR"));
            QCOMPARE(box.buttons, MsgButtons::Ok);
            QCOMPARE(box.icon, MsgIcon::Error);
        }
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("language");
        QTest::newRow("ok_button") << "ok" << 0 << "Deutsch";
        // Row 1 is not the preselected row, so this case fails if the dialog ignores the click and
        // returns the first entry.
        QTest::newRow("ok_on_second_entry") << "ok" << 1 << "English";
        QTest::newRow("enter_key") << "enter" << 0 << "Deutsch";
        QTest::newRow("double_click") << "doubleClick" << 1 << "English";
    }

    void choosing()
    {
        QFETCH(QString, how);
        QFETCH(int, row);
        QFETCH(QString, language);
        DialogFixture fixture;
        LanguageDialog window(fixture.owner());
        QVERIFY(showAndWait(window));
        QVERIFY(window.isModal());
        QCOMPARE(window.windowTitle(), QStringLiteral("Select Language"));
        QCOMPARE(find<QPushButton>(&window, "btnOk")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&window, "btnOk")->isDefault());
        // Equal limits mean a window of fixed size.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(find<QListWidget>(&window, "lstLanguages")->currentItem()->text(),
                 QStringLiteral("Deutsch"));
        // The first entry is already selected, yet nothing counts as chosen until the user
        // confirms.
        QVERIFY(window.chosenLanguage().isEmpty());
        // The rectangle is worked out after the window is shown, when the rows have their final
        // places, and it is in viewport coordinates.
        const QRect place = find<QListWidget>(&window, "lstLanguages")
                                ->visualItemRect(find<QListWidget>(&window, "lstLanguages")->item(row));
        if (how == QLatin1String("ok")) {
            // The click selects the row first; for row 0 it merely repeats the preselection. Ok
            // then confirms it.
            QTest::mouseClick(find<QListWidget>(&window, "lstLanguages")->viewport(), Qt::LeftButton, {},
                              place.center());
            QTest::mouseClick(find<QPushButton>(&window, "btnOk"), Qt::LeftButton);
        } else if (how == QLatin1String("enter")) {
            // Return acts on the preselected entry, which is why the table pairs this way of
            // choosing with row 0.
            QTest::keyClick(find<QListWidget>(&window, "lstLanguages"), Qt::Key_Return);
        } else {
            // A real double click starts with a plain click; the widget overload sends only the second part.
            QTest::mouseClick(find<QListWidget>(&window, "lstLanguages")->viewport(), Qt::LeftButton, {},
                              place.center());
            QTest::mouseDClick(find<QListWidget>(&window, "lstLanguages")->viewport(), Qt::LeftButton, {},
                               place.center());
        }
        QVERIFY(!window.isVisible());
        // Hiding alone would not tell a choice from a cancel, as both close the window. The result
        // code does.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.chosenLanguage(), language);
        // Choosing stores nothing: the language is stored when it is put in force.
        QCOMPARE(AppFixture::storedSetting(QStringLiteral("language"), QStringLiteral("<absent>")),
                 QStringLiteral("<absent>"));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    void closingWithoutChoice_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("how");
        QTest::newRow("ok_with_empty_list") << QStringList{"Lang-Test.lng"} << "ok";
        QTest::newRow("ok_with_nothing_selected")
            << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "okUnselected";
        QTest::newRow("close_box") << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "closeBox";
        QTest::newRow("escape") << QStringList{"lang-Deutsch.lng", "lang-English.lng"} << "escape";
    }

    void closingWithoutChoice()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, how);
        DialogFixture fixture;
        // The dialog fills its list when constructed, so the folder is trimmed first.
        keepProgramFiles(files);
        LanguageDialog window(fixture.owner());
        QVERIFY(showAndWait(window));
        if (how == QLatin1String("ok")) {
            QTest::mouseClick(find<QPushButton>(&window, "btnOk"), Qt::LeftButton);
        } else if (how == QLatin1String("okUnselected")) {
            // The current item survives clearSelection(), so an empty answer shows that Ok goes by
            // the selected item.
            find<QListWidget>(&window, "lstLanguages")->clearSelection();
            QTest::mouseClick(find<QPushButton>(&window, "btnOk"), Qt::LeftButton);
        } else if (how == QLatin1String("closeBox")) {
            window.close();
        } else {
            QTest::keyClick(find<QListWidget>(&window, "lstLanguages"), Qt::Key_Escape);
        }
        QVERIFY(!window.isVisible());
        // An empty string is how the dialog says that nothing was chosen, whichever way it was
        // closed.
        QVERIFY(window.chosenLanguage().isEmpty());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(LanguageDialogTest)
#include "tst_languagedialog.moc"
