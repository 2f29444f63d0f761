/*
 * Drives the modal correction window of the spelling drill, which shows the right word beside the
 * struck-out attempt and wants the word typed again. Each test builds a fresh DialogFixture and a
 * window owned by it, waits until that window is active, then sends key or mouse events and reads
 * the public widgets. Message boxes go through the fixture, so an expected answer has to be queued
 * before the key that raises the box. After each test a check makes sure that no modal was left
 * over.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogfixture.h"
#include "modalhelper.h"
#include "spelling/frmspellwrong.h"
#include "testmain.h"

namespace {
// The wait matters because the focus checks and the key events need an active window, and
// activation by the window system comes some time after the request. False after the timeout fails
// the caller's QVERIFY.
bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
} // namespace

class frmSpellWrongTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, also after a failed one, so a
    // leftover modal is reported against the test that left it.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsTheWordAndTheStruckOutAttempt()
    {
        DialogFixture fixture;
        // The attempt comes in with blanks around it and has to be shown trimmed, as "Hause".
        frmSpellWrong w(fixture.owner(), QStringLiteral("Haus"), QStringLiteral("  Hause "));
        QVERIFY(showAndActivate(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Wrong"));
        QCOMPARE(w.dispEng->text(), QStringLiteral("Haus"));
        QCOMPARE(w.dispGuess->text(), QStringLiteral("Hause"));
        QVERIFY(w.dispGuess->font().strikeOut());
        QVERIFY(!w.dispEng->font().strikeOut());
        QVERIFY(w.dispEng->isReadOnly() && w.dispGuess->isReadOnly() && !w.inputBox->isReadOnly());
        QCOMPARE(w.lblEnglish->text(), QStringLiteral("Question"));
        QCOMPARE(w.lblYourGuess->text(), QStringLiteral("Your Guess"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Please type the correct answer below"));
        QCOMPARE(w.OKbutton->text(), QStringLiteral("Ok"));
        QVERIFY(w.OKbutton->isDefault());
        QCOMPARE(QApplication::focusWidget(), w.inputBox);
        QVERIFY(w.isModal());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // 18 points always: the window never follows the large-text setting.
        for (QLineEdit* box : {w.dispEng, w.dispGuess, w.inputBox})
            QCOMPARE(box->font().pointSize(), 18);
    }

    // Qt Test calls this first and then runs the function of the same name once per row. The
    // comparison trims blanks but respects case: "  Haus " closes, "haus" does not.
    void anyTextMayBeTypedButOnlyTheWordCloses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("the_word") << "Haus" << true;
        QTest::newRow("blanks_around") << "  Haus " << true;
        QTest::newRow("small_letter") << "haus" << false;
        QTest::newRow("another_word") << "Maus" << false;
        QTest::newRow("more_than_the_word") << "Hausboot" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void anyTextMayBeTypedButOnlyTheWordCloses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        DialogFixture fixture;
        frmSpellWrong w(fixture.owner(), QStringLiteral("Haus"), QStringLiteral("Hause"));
        QVERIFY(showAndActivate(&w));
        // No typing rule: what does not continue the word stays as typed.
        QTest::keyClicks(w.inputBox, typed);
        QCOMPARE(w.inputBox->text(), typed);
        // The answer is queued ahead of Return, since the box comes up while that key is handled.
        if (!closes)
            fixture.boxes().expect(MsgResult::Ok);
        QTest::keyClick(w.inputBox, Qt::Key_Return);
        QCOMPARE(!w.isVisible(), closes);
        if (closes) {
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QVERIFY(fixture.boxes().calls().isEmpty());
            return;
        }
        const MsgBoxCall box = fixture.boxes().lastCall();
        QCOMPARE(box.text, QStringLiteral("Please type: Haus"));
        QCOMPARE(box.title, QStringLiteral("Lexomand"));
        QCOMPARE(box.icon, MsgIcon::None);
        QVERIFY(w.inputBox->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.inputBox);
        QCOMPARE(fixture.boxes().calls().size(), 1);
    }

    void altKeysTypeUmlauts()
    {
        DialogFixture fixture;
        frmSpellWrong w(fixture.owner(), QStringLiteral("Mädchen"), QStringLiteral("Madchen"));
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(w.inputBox, QStringLiteral("M"));
        // Alt+A has to put in "ä" at the cursor, so the three steps add up to "Mädchen".
        QTest::keyClick(w.inputBox, Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(w.inputBox, QStringLiteral("dchen"));
        QCOMPARE(w.inputBox->text(), QStringLiteral("Mädchen"));
        QTest::mouseClick(w.OKbutton, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void escapeDoesNotSkipTheCorrection()
    {
        DialogFixture fixture;
        frmSpellWrong w(fixture.owner(), QStringLiteral("Haus"), QString());
        QVERIFY(showAndActivate(&w));
        // A QDialog by default rejects itself on Escape; this one has to stay open.
        QTest::keyClick(w.inputBox, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // The close box closes it without a check.
        QVERIFY(w.close());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(frmSpellWrongTest)
#include "tst_frmspellwrong.moc"
