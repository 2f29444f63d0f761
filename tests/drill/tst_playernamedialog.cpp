/*
 * Drives the name prompt through its real widgets and checks what comes back in the caller's
 * string. Each test builds a fixture, then the dialog with its owner and a QString, and shows and
 * activates it before sending input. The outcome is read in three places: the dialog's own state,
 * newName, and the message boxes the fixture recorded.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "dialogfixture.h"
#include "drill/playernamedialog.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Waits for activation, not just for showing, because QApplication::focusWidget() is null while no
// window of the application is active. The result is returned so that the caller's QVERIFY can end
// the test.
bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
} // namespace

class PlayerNameDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheName()
    {
        DialogFixture fixture;
        fixture.owner()->setGeometry(40, 40, 200, 100); // far from the middle of the screen
        fixture.owner()->show();
        QString newName;
        PlayerNameDialog w(fixture.owner(), newName);
        QVERIFY(showAndActivate(&w));
        // The title is the same in every language; the rest goes through the lookup.
        QCOMPARE(w.windowTitle(), QStringLiteral("High Score!"));
        QCOMPARE(find<QLabel>(&w, "lblCaption")->text(), QStringLiteral("Please enter your name"));
        QCOMPARE(find<QPushButton>(&w, "btnOk")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&w, "btnOk")->isDefault());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "txtName"));
        QVERIFY(w.isModal());
        // The design in pixels: 3660 by 1560 twips, the controls as placed there.
        QCOMPARE(w.size(), QSize(244, 104));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // Each control is centred across the 244 pixels: 8 + 228 + 8, 24 + 196 + 24 and 82 + 80 +
        // 82.
        QCOMPARE(find<QLabel>(&w, "lblCaption")->geometry(), QRect(8, 10, 228, 20));
        QCOMPARE(find<QLineEdit>(&w, "txtName")->geometry(), QRect(24, 36, 196, 24));
        QCOMPARE(find<QPushButton>(&w, "btnOk")->geometry(), QRect(82, 68, 80, 28));
        // In the middle of the screen, wherever its owner stands; offscreen, Qt guesses a frame of 10 by
        // 40 pixels around it.
        const QPoint middle = w.screen()->availableGeometry().center();
        QVERIFY((w.geometry().center() - middle).manhattanLength() <= 60);
    }

    void nameOfBlanksIsRefusedAndBlanksAroundAreKept_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("ok_button") << false;
        QTest::newRow("enter_in_the_field") << true;
    }

    void nameOfBlanksIsRefusedAndBlanksAroundAreKept()
    {
        QFETCH(bool, byEnter);
        DialogFixture fixture;
        QString newName = QStringLiteral("Voriger");
        PlayerNameDialog w(fixture.owner(), newName);
        QVERIFY(showAndActivate(&w));
        // Return goes to the field, not to the button, so that row also covers the way from the
        // key to the same check.
        const auto pressOk = [&] {
            if (byEnter)
                QTest::keyClick(find<QLineEdit>(&w, "txtName"), Qt::Key_Return);
            else
                QTest::mouseClick(find<QPushButton>(&w, "btnOk"), Qt::LeftButton);
        };

        // The answer has to be queued before pressOk(), since the box is raised and answered
        // inside that call.
        fixture.boxes().expect(MsgResult::Ok);
        QTest::keyClicks(find<QLineEdit>(&w, "txtName"), QStringLiteral("   "));
        pressOk();
        QCOMPARE(fixture.boxes().calls().size(), 1);
        const MsgBoxCall box = fixture.boxes().calls().first();
        QCOMPARE(box.text, QStringLiteral("Please enter your name"));
        QCOMPARE(box.title, QStringLiteral("No name"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::Warning);
        QVERIFY(w.isVisible());
        QVERIFY(!w.nameGiven());
        QCOMPARE(newName, QStringLiteral("Voriger"));

        // Without this the three blanks could stay in front of the new text, and the exact
        // comparison with two blanks on each side would fail.
        find<QLineEdit>(&w, "txtName")->clear();
        QTest::keyClicks(find<QLineEdit>(&w, "txtName"), QStringLiteral("  Bea  "));
        pressOk();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.nameGiven());
        QCOMPARE(newName, QStringLiteral("  Bea  "));
        // Still 1: the accepted name raised no second box.
        QCOMPARE(fixture.boxes().calls().size(), 1);
    }

    void closeBoxHandsOverNoName()
    {
        DialogFixture fixture;
        QString newName = QStringLiteral("Voriger");
        PlayerNameDialog w(fixture.owner(), newName);
        QVERIFY(showAndActivate(&w));
        // A usable name is typed first, so what keeps newName at its old value is the way of
        // closing, not an empty field.
        QTest::keyClicks(find<QLineEdit>(&w, "txtName"), QStringLiteral("Carla"));
        QVERIFY(w.close());
        QVERIFY(!w.nameGiven());
        QCOMPARE(newName, QStringLiteral("Voriger"));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(PlayerNameDialogTest)
#include "tst_playernamedialog.moc"
