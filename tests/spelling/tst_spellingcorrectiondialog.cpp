/*
 * Checks the correction dialog from the outside, reaching its widgets by object name instead of
 * through members. The tests open it on a fixture's owner, wait for activation, type into the
 * answer field and look at what is shown, whether the dialog closed and which message boxes were
 * raised. Only the word itself, with blanks around it allowed, is accepted; a different answer
 * brings a message and an emptied field. Box answers are queued in the fixture before the event
 * that needs them, and a cleanup check guards against modals left open.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogfixture.h"
#include "modalhelper.h"
#include "spelling/spellingcorrectiondialog.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
// Returns only once the window is active or the wait has timed out. Without it
// QApplication::focusWidget() could still be null or belong to another window when the focus is
// compared.
bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
} // namespace

// Q_OBJECT in a .cpp file needs the generated .moc included at the end, and its name has to follow
// the source file's name. The private slots are what Qt Test finds and runs.
class SpellingCorrectionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsTheWordAndTheStruckOutAttempt()
    {
        DialogFixture fixture;
        SpellingCorrectionDialog w(fixture.owner(), QStringLiteral("Haus"), QStringLiteral("  Hause "));
        QVERIFY(showAndActivate(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Wrong"));
        // The names passed to find are part of what is tested: renaming a widget in the dialog
        // breaks these lookups even if nothing changes on screen.
        QCOMPARE(find<QLineEdit>(&w, "dispEng")->text(), QStringLiteral("Haus"));
        QCOMPARE(find<QLineEdit>(&w, "dispGuess")->text(), QStringLiteral("Hause"));
        QVERIFY(find<QLineEdit>(&w, "dispGuess")->font().strikeOut());
        QVERIFY(!find<QLineEdit>(&w, "dispEng")->font().strikeOut());
        QVERIFY(find<QLineEdit>(&w, "dispEng")->isReadOnly() &&
                find<QLineEdit>(&w, "dispGuess")->isReadOnly() &&
                !find<QLineEdit>(&w, "inputBox")->isReadOnly());
        QCOMPARE(find<QLabel>(&w, "lblEnglish")->text(), QStringLiteral("Question"));
        QCOMPARE(find<QLabel>(&w, "lblYourGuess")->text(), QStringLiteral("Your Guess"));
        QCOMPARE(find<QLabel>(&w, "Label1")->text(), QStringLiteral("Please type the correct answer below"));
        QCOMPARE(find<QPushButton>(&w, "OKbutton")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&w, "OKbutton")->isDefault());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "inputBox"));
        QVERIFY(w.isModal());
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // 18 points always: the window never follows the large-text setting.
        for (QLineEdit* box : {find<QLineEdit>(&w, "dispEng"), find<QLineEdit>(&w, "dispGuess"),
                               find<QLineEdit>(&w, "inputBox")})
            QCOMPARE(box->font().pointSize(), 18);
    }

    void anyTextMayBeTypedButOnlyTheWordCloses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("the_word") << "Haus" << true;
        QTest::newRow("blanks_around") << "  Haus " << true;
        QTest::newRow("small_letter") << "haus" << false;
        QTest::newRow("another_word") << "Maus" << false;
        // A longer text that starts with the word is refused too, so a check for the beginning
        // alone would fail this row.
        QTest::newRow("more_than_the_word") << "Hausboot" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void anyTextMayBeTypedButOnlyTheWordCloses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, closes);
        DialogFixture fixture;
        SpellingCorrectionDialog w(fixture.owner(), QStringLiteral("Haus"), QStringLiteral("Hause"));
        QVERIFY(showAndActivate(&w));
        // No typing rule: what does not continue the word stays as typed.
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), typed);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), typed);
        // Only the refusing rows queue an answer; for the accepted rows the test later demands
        // that no box was raised at all.
        if (!closes)
            fixture.boxes().expect(MsgResult::Ok);
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Return);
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
        // After a refusal the learner starts afresh: the field is empty and has the focus again,
        // so the next attempt needs no click.
        QVERIFY(find<QLineEdit>(&w, "inputBox")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "inputBox"));
        QCOMPARE(fixture.boxes().calls().size(), 1);
    }

    void altKeysTypeUmlauts()
    {
        DialogFixture fixture;
        SpellingCorrectionDialog w(fixture.owner(), QStringLiteral("Mädchen"), QStringLiteral("Madchen"));
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("M"));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("dchen"));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("Mädchen"));
        // Accepts with the mouse, where the rows above use Return; both ways have to end in
        // Accepted.
        QTest::mouseClick(find<QPushButton>(&w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void escapeDoesNotSkipTheCorrection()
    {
        DialogFixture fixture;
        // An empty attempt is allowed, as when the learner answered with nothing.
        SpellingCorrectionDialog w(fixture.owner(), QStringLiteral("Haus"), QString());
        QVERIFY(showAndActivate(&w));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // The close box closes it without a check.
        QVERIFY(w.close());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(SpellingCorrectionDialogTest)
#include "tst_spellingcorrectiondialog.moc"
