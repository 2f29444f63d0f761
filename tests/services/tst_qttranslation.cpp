/*
 * Checks that Qt's own built-in texts change language together with the program's language file.
 * qtTexts() gathers three real Qt strings, and the tests compare them with a fixed English or
 * German list after a switch. The switch is made through LanguageFixture, by calling
 * followLanguageFile() on a handmade file, or through the running main window. The installed
 * translation is shared by the whole process, so a test that left German behind would upset the
 * English check at the start of another.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "appfixture.h"
#include "languagefixture.h"
#include "services/qttranslation.h"
#include "shell/mainwindow.h"
#include "testmain.h"

namespace {
// Qt's texts as a learner meets them: the Yes button of a message box, the first entry of a text field's
// context menu, and a file dialog's Open.
QStringList qtTexts()
{
    // Built anew on each call, so that the texts are looked up with the translation installed at
    // that moment.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    // A menu entry carries its shortcut after a tab, which section() cuts off: "&Undo\tCtrl+Z"
    // becomes "&Undo".
    return {box.button(QMessageBox::Yes)->text(), menu->actions().value(0)->text().section(u'\t', 0, 0),
            QCoreApplication::translate("QFileDialog", "Open")};
}

// Both lists keep the order of qtTexts(): button, menu entry, file dialog.
const QStringList english = {"&Yes", "&Undo", "Open"};
const QStringList german = {"&Ja", QString::fromUtf8("&Rückgängig"), QString::fromUtf8("Öffnen")};
} // namespace

class QtTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void localeOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::newRow("german") << "about=x\r\nqt_locale=de\r\n"
                                << "de";
        // The key matches in any case, while the value keeps its own case and its region.
        QTest::newRow("key_in_any_case_region") << "QT_Locale=pt_BR"
                                                << "pt_BR";
        // "none" gives the same empty locale as a file without the line.
        QTest::newRow("none") << "qt_locale=none"
                              << "";
        QTest::newRow("missing") << "about=x"
                                 << "";
        QTest::newRow("comment") << "'qt_locale=de"
                                 << "";
        QTest::newRow("first_line_wins") << "qt_locale=fr\r\nqt_locale=de"
                                         << "fr";
        // The value must look like a locale name: one with path parts, or the wildcard below,
        // gives an empty locale.
        QTest::newRow("no_path_through") << "qt_locale=../../../tmp/x"
                                         << "";
        QTest::newRow("no_wildcard") << "qt_locale=*"
                                     << "";
    }

    void localeOf()
    {
        QFETCH(QString, text);
        QTEST(qtTranslation::localeOf(text), "locale");
    }

    void followsTheLanguageFile()
    {
        QCOMPARE(qtTexts(), english);
        {
            LanguageFixture language(QStringLiteral("Deutsch"));
            QCOMPARE(qtTranslation::installedLocale(), QStringLiteral("de"));
            QCOMPARE(qtTexts(), german);
            language.setLanguage(QStringLiteral("English"));
            // English needs no translation, so the locale is empty here and not "en".
            QCOMPARE(qtTranslation::installedLocale(), QString());
            QCOMPARE(qtTexts(), english);
            language.setLanguage(QStringLiteral("Deutsch"));
            QCOMPARE(qtTexts(), german);
        }
        // The fixture put the language before it back: none.
        QCOMPARE(qtTexts(), english);
    }

    void languageFileWithoutTheLine()
    {
        // German comes first, so that the English texts at the end prove that the old translation
        // was taken out.
        LanguageFixture language(QStringLiteral("Deutsch"));
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("lang-Test.lng"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("about=About\r\n");
        file.close();
        qtTranslation::followLanguageFile(path);
        QCOMPARE(qtTexts(), english);
    }

    void changeAtRunTime()
    {
        AppFixture app;
        QVERIFY(app.start());
        QCOMPARE(qtTexts(), english);
        app.main()->setLanguageFile(QStringLiteral("Deutsch"));
        QCOMPARE(qtTexts(), german);
        app.main()->setLanguageFile(QStringLiteral("English"));
        QCOMPARE(qtTexts(), english);
    }
};

LEXOMAND_TEST(QtTranslationTest)
#include "tst_qttranslation.moc"
