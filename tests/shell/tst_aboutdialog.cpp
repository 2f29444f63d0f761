/*
 * Checks the windows that show addresses, AboutDialog in full and Error742Dialog for its box, by
 * opening them through a DialogFixture and reading their child widgets by object name. QTest runs
 * a test slot once per row that its _data twin adds, and a run builds its own fixture and window.
 * Language and memory figures are set before the window is constructed, because its texts are read
 * straight after. MemoryFigures puts global values in place of the machine's memory and takes them
 * back when the run ends, also when a failed check returns early.
 */
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "dialogfixture.h"
#include "services/sysmemory.h"
#include "widgets/addressbox.h"
#include "shell/aboutdialog.h"
#include "shell/error742dialog.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// A qint64, so that 10 * mb in a data row has the type of its qint64 column; QTest stops at a
// value of another type.
constexpr qint64 mb = 1024 * 1024;

// Fixed memory figures for one test; the real ones come back afterwards.
struct MemoryFigures
{
    // Declared before the dialog, so the figures are in place when the dialog first reads them and
    // outlast it.
    MemoryFigures(qint64 total, qint64 available) { set(total, available); }
    ~MemoryFigures() { setPhysicalMemoryOverride(std::nullopt); }
    // Replaces both figures at once. A test can call it while a window is open and then see from
    // the labels whether the window has read the figures again.
    void set(qint64 total, qint64 available) { setPhysicalMemoryOverride(PhysicalMemory{total, available}); }
};

bool isRed(const QLabel* label)
{
    // An exact match with opaque pure red: a darker or half-transparent red counts as not red.
    return label->palette().color(QPalette::WindowText) == QColor(0xFF, 0x00, 0x00);
}
} // namespace

// QTest finds the private slots through the meta-object, hence Q_OBJECT and the .moc include after
// the class. QVERIFY and QCOMPARE return from the slot they fail in, so later checks of that row
// do not run.
class AboutDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("programmer");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("updates");
        QTest::addColumn<QStringList>("memory"); // the frame's title, its two captions, a figure
        QTest::newRow("English")
            << "English"
            << "About Lexomand"
            << "Programmer: Bastel Quorrin"
            << "e-mail:"
            << "Ok"
            << "Refresh"
            << "If you would like to receive updated versions of this program free of charge, "
               "send an e-mail to:"
            << QStringList{"System Memory", "Total", "Available", "64mb"};
        // The unit follows the language too: the same 64 * 1024 * 1024 bytes read 64mb in English
        // and 64 MB, with a space, in German.
        QTest::newRow("Deutsch")
            << "Deutsch"
            << "Über Lexomand"
            << "Programmierer: Bastel Quorrin"
            << "E-Mail:"
            << "OK"
            << "Aktualisieren"
            << "Wenn Sie neue Versionen dieses Programms kostenlos erhalten möchten, schreiben "
               "Sie eine E-Mail an:"
            << QStringList{"Arbeitsspeicher", "Gesamt", "Verfügbar", "64 MB"};
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, programmer);
        QFETCH(QString, email);
        QFETCH(QString, ok);
        QFETCH(QString, refresh);
        QFETCH(QString, updates);
        QFETCH(QStringList, memory);
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        MemoryFigures figures(64 * mb, 50 * mb);
        AboutDialog about(fixture.owner());
        QCOMPARE(about.windowTitle(), caption);
        QCOMPARE(find<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Lexomand"));
        QCOMPARE(find<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 4.00"));
        QCOMPARE(find<QLabel>(&about, "lblProgrammer")->text(), programmer);
        QCOMPARE(find<QLabel>(&about, "lblEmail")->text(), email);
        QCOMPARE(find<QPushButton>(&about, "cmdOK")->text(), ok);
        QCOMPARE(find<QPushButton>(&about, "btnRefresh")->text(), refresh);
        QCOMPARE(find<QLabel>(&about, "lblUpdates")->text(), updates);
        QVERIFY(find<QLabel>(&about, "lblDescription")->text().contains(QStringLiteral("ä, ö, ü")));
        QCOMPARE(find<QGroupBox>(&about, "Frame1")->title(), memory.at(0));
        QCOMPARE(find<QLabel>(&about, "lblTotalTxt")->text(), memory.at(1));
        QCOMPARE(find<QLabel>(&about, "lblAvailableTxt")->text(), memory.at(2));
        QCOMPARE(find<QLabel>(&about, "lblTotalPhys")->text(), memory.at(3));
        QCOMPARE(about.txtUpdatesAddress->text(), QStringLiteral("updates@lexomand.org"));
        QCOMPARE(about.txtEmail->text(), QStringLiteral("bastel.quorrin@lexomand.org"));
        QCOMPARE(about.txtWeb->text(), QStringLiteral("https://www.lexomand.org"));
        QCOMPARE(find<QLabel>(&about, "lblTitle")->font().pointSize(), 18);
        QVERIFY(find<QLabel>(&about, "lblTitle")->font().bold());
        // The style hint is compared and not the family, as the family really used depends on the
        // fonts installed.
        QCOMPARE(find<QLabel>(&about, "lblTitle")->font().styleHint(), QFont::Serif);
        QVERIFY(find<QPushButton>(&about, "cmdOK")->isDefault());
    }

    // A screen reader tells the three addresses apart, finds them read-only, and the window opens on Ok.
    void addressesForScreenReaders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Deutsch") << "Deutsch";
    }

    void addressesForScreenReaders()
    {
        QFETCH(QString, language);
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        AboutDialog about(fixture.owner());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // focusWidget() is the child that has the focus within this window, whether or not the
        // window is the active one.
        QCOMPARE(about.focusWidget(), find<QPushButton>(&about, "cmdOK"));
        // Equal names fall together in a set: with two boxes named alike its size would be 2, not
        // 3.
        QSet<QString> names;
        for (AddressBox* box : {about.txtUpdatesAddress, about.txtEmail, about.txtWeb}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            // A name that just repeats the address does not say what the address is for, so it
            // counts as no name. The message tells which box failed.
            QVERIFY2(!name.isEmpty() && name != box->text(), qPrintable(box->objectName()));
            names.insert(name);
            QVERIFY(box->isReadOnly());
            QVERIFY(accessible->state().readOnly);
            QCOMPARE(accessible->text(QAccessible::Value), box->address());
        }
        QCOMPARE(names.size(), 3);
    }

    void memoryAndRefresh_data()
    {
        QTest::addColumn<qint64>("availableAtLoad");
        QTest::addColumn<qint64>("availableAtRefresh");
        QTest::addColumn<QString>("textAtLoad");
        QTest::addColumn<QString>("textAtRefresh");
        QTest::addColumn<bool>("redAtLoad");
        QTest::addColumn<bool>("redAtRefresh");
        // Available memory goes from 10 of 64 mb at load to 50 of 128 mb at the refresh, yet the
        // label must still be red: a refresh can turn it red but does not turn it back. 10 * 1024
        // gives the 10240kb.
        QTest::newRow("low_stays_red") << 10 * mb << 50 * mb << "10240kb"
                                       << "50mb" << true << true;
        QTest::newRow("turns_red_on_refresh") << 50 * mb << 10 * mb << "50mb"
                                              << "10240kb" << false << true;
        // 35 mb is shown as 35 * 1024 = 35840kb but is not red, so the unit and the colour do not
        // change at the same amount.
        QTest::newRow("never_low") << 50 * mb << 35 * mb << "50mb"
                                   << "35840kb" << false << false;
    }

    void memoryAndRefresh()
    {
        QFETCH(qint64, availableAtLoad);
        QFETCH(qint64, availableAtRefresh);
        QFETCH(QString, textAtLoad);
        QFETCH(QString, textAtRefresh);
        QFETCH(bool, redAtLoad);
        QFETCH(bool, redAtRefresh);
        DialogFixture fixture;
        MemoryFigures memory(64 * mb, availableAtLoad);
        AboutDialog about(fixture.owner());
        QCOMPARE(find<QLabel>(&about, "lblTotalPhys")->text(), QStringLiteral("64mb"));
        QCOMPARE(find<QLabel>(&about, "lblAvailPhys")->text(), textAtLoad);
        QCOMPARE(isRed(find<QLabel>(&about, "lblAvailPhys")), redAtLoad);
        // The total changes as well, from 64 to 128 mb, so the refresh has to read both figures
        // again and not just the available one.
        memory.set(128 * mb, availableAtRefresh);
        find<QPushButton>(&about, "btnRefresh")->click();
        QCOMPARE(find<QLabel>(&about, "lblTotalPhys")->text(), QStringLiteral("128mb"));
        QCOMPARE(find<QLabel>(&about, "lblAvailPhys")->text(), textAtRefresh);
        QCOMPARE(isRed(find<QLabel>(&about, "lblAvailPhys")), redAtRefresh);
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // The casts give the enum values the int type of their columns. Return and the keypad's
        // Enter are two different keys in Qt, so each has a row.
        QTest::newRow("enter_in_address") << "txtEmail" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad_enter_on_refresh")
            << "btnRefresh" << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("escape_in_address") << "txtWeb" << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("escape_on_ok") << "cmdOK" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void enterAndEscapeClose()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, result);
        DialogFixture fixture;
        MemoryFigures memory(64 * mb, 50 * mb);
        AboutDialog about(fixture.owner());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* target = about.findChild<QWidget*>(focus);
        QVERIFY(target);
        const QString before = find<QLabel>(&about, "lblAvailPhys")->text();
        // With 20 mb in place of 50 a refresh would change the label, so an unchanged text shows
        // that none took place.
        memory.set(64 * mb, 20 * mb);
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), result);
        // Enter on Refresh closes the window: it does not refresh.
        QCOMPARE(find<QLabel>(&about, "lblAvailPhys")->text(), before);
    }

    void addressBoxes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("address");
        QTest::newRow("about_updates") << "about"
                                       << "txtUpdatesAddress"
                                       << "updates@lexomand.org";
        QTest::newRow("about_email") << "about"
                                     << "txtEmail"
                                     << "bastel.quorrin@lexomand.org";
        QTest::newRow("about_web") << "about"
                                   << "txtWeb"
                                   << "https://www.lexomand.org";
        QTest::newRow("error742_web") << "error742"
                                      << "Text1"
                                      << "https://www.lexomand.org";
    }

    void addressBoxes()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, address);
        DialogFixture fixture;
        // Made after the fixture and so destroyed before it, while the owner it was given still
        // exists.
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("about"))
            dialog = std::make_unique<AboutDialog>(fixture.owner());
        else
            dialog = std::make_unique<Error742Dialog>(fixture.owner());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* field = dialog->findChild<QLineEdit*>(box);
        QVERIFY(field);
        QCOMPARE(field->text(), address);
        QVERIFY(field->palette().color(QPalette::Base) != QColor(Qt::white));

        field->setFocus();
        // Position 3 has text on both sides, so typing, Backspace and Delete would each change the
        // address if the box let them.
        field->setCursorPosition(3);
        QTest::keyClicks(field, QStringLiteral("xyz"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), address);
        // setText() and clear() are not virtual and are called through a QLineEdit pointer, so the
        // box has to keep its address by other means than functions of the same name.
        field->setText(QStringLiteral("changed from code"));
        QCOMPARE(field->text(), address);
        field->clear();
        QCOMPARE(field->text(), address);

        // Without this, text still selected from before could pass for the effect of the click.
        field->deselect();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
        QCOMPARE(field->selectedText(), address);
        field->deselect();
        // Near the left edge, 3 pixels in, where a plain line edit would just set the cursor.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
        QCOMPARE(field->selectedText(), address);
    }
};

LEXOMAND_TEST(AboutDialogTest)
#include "tst_aboutdialog.moc"
