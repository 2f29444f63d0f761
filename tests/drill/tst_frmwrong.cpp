/*
 * Checks the dialog that makes a learner type the right answer after a wrong one. Most tests start
 * the program on a single pair, build the dialog directly on the main window and type into its
 * input box, whose text is cut back to a beginning of the answer after each change. The last test
 * instead answers wrongly in the drill itself and lets a handler work the modal dialog from
 * inside. Message boxes go through the fixture, which records them, so a test that expects one
 * announces it before the key or click that raises it.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "drill/frmwrong.h"
#include "modalhelper.h"
#include "services/modregistry.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
// Starts the program on a one-pair list, so that the drill asks that pair, and leaves the learner's
// wrong guess in the answer box.
frmLexomand* startOn(AppFixture& app, const QString& answer, const QString& question,
                     const QString& guess = {})
{
    // The answer comes before the question in the list file, so both this function and its callers
    // keep that order.
    const QString path = app.writeList(QStringLiteral("Eins.txt"), {{answer, question}});
    if (!app.start(path)) return nullptr;
    frmLexomand* main = app.main();
    // The dialog reads the guess when it is built, so it has to be in the box before then. Setting
    // the text does not submit it.
    main->guess->setText(guess);
    return main;
}

// The tests type and check the focus, both of which need an active window. False means that it did
// not become active in time.
bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Types at the caret without clearing the field. The keys arrive one at a time, so a wrong letter
// is removed before the next one comes.
void typeInto(QLineEdit* field, const QString& keys)
{
    QTest::keyClicks(field, keys);
}
} // namespace

class frmWrongTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this after each test and each data row, so that a handler left waiting by a
    // failed test does not meet the next one's dialog.
    void cleanup() { ModalHelper::cancelAll(); }

    void showsThePairAndTheStruckOutGuess()
    {
        AppFixture app;
        frmLexomand* main =
            startOn(app, QStringLiteral("eins"), QStringLiteral("one"), QStringLiteral("  ains  "));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Wrong"));
        QCOMPARE(w.dispEng->text(), QStringLiteral("one"));
        QCOMPARE(w.dispGer->text(), QStringLiteral("eins"));
        QCOMPARE(w.dispGuess->text(), QStringLiteral("ains"));
        QVERIFY(w.dispGuess->font().strikeOut());
        // Only the input box is left for typing.
        QVERIFY(w.dispEng->isReadOnly() && w.dispGer->isReadOnly() && w.dispGuess->isReadOnly());
        QCOMPARE(w.dispGer->palette().color(QPalette::Text), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(w.inputBox->palette().color(QPalette::Base), QColor(0xE3, 0xE9, 0xFF));
        QCOMPARE(w.dispEng->palette().color(QPalette::Base), QColor(0x8E, 0x9E, 0xD8));
        QCOMPARE(w.lblEnglish->text(), QStringLiteral("Question"));
        QCOMPARE(w.lblGerman->text(), QStringLiteral("Answer"));
        QCOMPARE(w.lblYourGuess->text(), QStringLiteral("Your Guess"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Please type the correct answer below"));
        QCOMPARE(w.OKbutton->text(), QStringLiteral("Ok"));
        QVERIFY(w.OKbutton->isDefault());
        QVERIFY(w.inputBox->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.inputBox);
        QCOMPARE(w.windowIcon().cacheKey(), main->windowIcon().cacheKey());
        // The dialog was given nothing but the main window, which must therefore become its parent
        // as well.
        QCOMPARE(w.parentWidget(), main);
        // Neither button may be present, so the two flags are tested together.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // The column typed is entered key by key, and kept is the text that must remain after the last
    // key.
    void keepsOnlyABeginningOfTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("right_letters") << "eins"
                                       << "ein"
                                       << "ein";
        QTest::newRow("wrong_letter_taken_back") << "eins"
                                                 << "ex"
                                                 << "e";
        // Upper and lower case count as different, so the E is no beginning of "eins" and nothing
        // remains.
        QTest::newRow("capital_first_letter") << "eins"
                                              << "E"
                                              << "";
        // The x is removed as soon as it is typed, leaving "e", and the following i, n and s
        // continue from there.
        QTest::newRow("typing_on_after_a_slip") << "eins"
                                                << "exins"
                                                << "eins";
        QTest::newRow("nothing_past_the_end") << "eins"
                                              << "einsz"
                                              << "eins";
        // The first space belongs to the answer. The second makes "der" with two spaces, which no
        // longer matches, and is taken away before the H.
        QTest::newRow("space_inside_the_answer") << "der Hund"
                                                 << "der  Hund"
                                                 << "der Hund";
    }

    void keepsOnlyABeginningOfTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        AppFixture app;
        frmLexomand* main = startOn(app, answer, QStringLiteral("question"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        typeInto(w.inputBox, typed);
        QCOMPARE(w.inputBox->text(), kept);
        // The caret must stand behind the kept text, or the next letter would go in at the wrong
        // place. The cast is there because QCOMPARE wants both sides of one type.
        QCOMPARE(w.inputBox->cursorPosition(), int(kept.size()));
    }

    // After "ein" and two steps left the caret stands behind the e, so the x makes "exin". Only
    // "e" still begins the answer, and the correct letters behind the slip go with it.
    void slipBeforeTheCaretTakesTheRestAway()
    {
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("eins"), QStringLiteral("one"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        typeInto(w.inputBox, QStringLiteral("ein"));
        QTest::keyClick(w.inputBox, Qt::Key_Left);
        QTest::keyClick(w.inputBox, Qt::Key_Left);
        QTest::keyClick(w.inputBox, Qt::Key_X);
        QCOMPARE(w.inputBox->text(), QStringLiteral("e"));
        QCOMPARE(w.inputBox->cursorPosition(), 1);
    }

    // A paste is a single change of five letters. The result must be the longest beginning that
    // fits, "eins", and not the empty text from before the paste.
    void pastingKeepsTheBeginning()
    {
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("eins"), QStringLiteral("one"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        QApplication::clipboard()->setText(QStringLiteral("einsx"));
        QTest::keyClick(w.inputBox, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.inputBox->text(), QStringLiteral("eins"));
        QCOMPARE(w.inputBox->cursorPosition(), 4);
    }

    // After the M the only letter that fits is a small ä. Alt+O is refused there, Alt+Shift+A is
    // refused because of its case, and Alt+A is taken.
    void altKeysTypeOnlyTheRightUmlaut()
    {
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("Mädchen"), QStringLiteral("girl"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        typeInto(w.inputBox, QStringLiteral("M"));
        QTest::keyClick(w.inputBox, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(w.inputBox->text(), QStringLiteral("M"));
        QTest::keyClick(w.inputBox, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(w.inputBox->text(), QStringLiteral("M"));
        QTest::keyClick(w.inputBox, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(w.inputBox->text(), QStringLiteral("Mä"));
        QTest::keyClick(w.inputBox, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(w.inputBox->text(), QStringLiteral("Mä"));
        // The refused key must not move the caret, because the typing below goes on from this
        // place.
        QCOMPARE(w.inputBox->cursorPosition(), 2);
        typeInto(w.inputBox, QStringLiteral("dchen"));
        QCOMPARE(w.inputBox->text(), QStringLiteral("Mädchen"));
        // With the whole answer in the box, Return closes the dialog at once and no message
        // appears.
        QTest::keyClick(w.inputBox, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // Covers an incomplete and an empty answer. Both ways of pressing Ok are tried on the
    // incomplete one.
    void okWithoutTheWholeAnswerShowsIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("part_by_enter") << "ein" << true;
        QTest::newRow("part_by_button") << "ein" << false;
        QTest::newRow("empty_by_enter") << "" << true;
    }

    void okWithoutTheWholeAnswerShowsIt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("eins"), QStringLiteral("one"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        typeInto(w.inputBox, typed);
        // The reply is queued first, because the box opens and has to be answered while the key or
        // click below is still being handled.
        app.boxes().expect(MsgResult::Ok);
        if (byEnter)
            QTest::keyClick(w.inputBox, Qt::Key_Return);
        else
            QTest::mouseClick(w.OKbutton, Qt::LeftButton);
        // Enter presses Ok once: one box, and the window stays for another try.
        QCOMPARE(app.boxes().calls().size(), 1);
        const MsgBoxCall box = app.boxes().calls().first();
        // The message gives away the answer, so the learner can copy it on the next try.
        QCOMPARE(box.text, QStringLiteral("Please type: eins"));
        QCOMPARE(box.title, QStringLiteral("Lexomand"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
        QVERIFY(w.isVisible());
        // Even a correct start such as "ein" is cleared, so the answer has to be typed again from
        // its first letter.
        QVERIFY(w.inputBox->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.inputBox);

        typeInto(w.inputBox, QStringLiteral("eins"));
        QTest::keyClick(w.inputBox, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        // Still one box in all: the complete answer added none.
        QCOMPARE(app.boxes().calls().size(), 1);
    }

    // Escape normally rejects a QDialog, but here the window must stay open. Closing it by its
    // frame still works, even with half an answer typed.
    void onlyTheAnswerOrTheCloseBoxEndsIt()
    {
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("eins"), QStringLiteral("one"));
        QVERIFY(main);
        frmWrong w(main);
        QVERIFY(showAndActivate(&w));
        typeInto(w.inputBox, QStringLiteral("ei"));
        QTest::keyClick(w.inputBox, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        // This is also the value a QDialog starts with, so it shows that closing did not count as
        // an accepted answer, and the check before it shows that the window closed.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // The text size is read when the dialog is built, so the flag is switched between the two
    // constructions. Both dialogs then exist side by side and can be compared.
    void textSizeMovesLabelsAndButton()
    {
        AppFixture app;
        frmLexomand* main = startOn(app, QStringLiteral("eins"), QStringLiteral("one"));
        QVERIFY(main);
        main->LargeText = true;
        frmWrong large(main);
        main->LargeText = false;
        frmWrong small(main);

        const auto boxes = [](frmWrong& w) {
            return QList<QLineEdit*>{w.dispEng, w.dispGer, w.dispGuess, w.inputBox};
        };
        for (QLineEdit* box : boxes(large)) {
            QCOMPARE(box->font().pointSize(), 18);
            // This comes to 37 pixels, and the division for small text below to 19. Both divide
            // without a remainder.
            QCOMPARE(box->height(), 555 / 15);
        }
        for (QLineEdit* box : boxes(small)) {
            QCOMPARE(box->font().pointSize(), 8);
            QCOMPARE(box->height(), 285 / 15);
        }
        // Choosing the size must not lose the line through the wrong guess, which is part of the
        // same font.
        QVERIFY(small.dispGuess->font().strikeOut());

        // Pairs a label with the box it belongs to, so that the loop can compare the same row in
        // both sizes.
        const QList<std::pair<QLabel*, QLineEdit*>> largeRows = {{large.lblEnglish, large.dispEng},
                                                                 {large.lblGerman, large.dispGer},
                                                                 {large.lblYourGuess, large.dispGuess}};
        const QList<std::pair<QLabel*, QLineEdit*>> smallRows = {{small.lblEnglish, small.dispEng},
                                                                 {small.lblGerman, small.dispGer},
                                                                 {small.lblYourGuess, small.dispGuess}};
        for (int row = 0; row < 3; ++row) {
            // In large text the label sits lower than the top of its box, in small text the two
            // tops are level. The boxes themselves keep their place, so it is the label that
            // moves.
            QVERIFY(largeRows[row].first->y() > largeRows[row].second->y());
            QCOMPARE(smallRows[row].first->y(), smallRows[row].second->y());
            QCOMPARE(smallRows[row].second->y(), largeRows[row].second->y());
        }
        // The button stands 8 pixels higher in small text and does not move sideways.
        QCOMPARE(small.OKbutton->y(), large.OKbutton->y() - 120 / 15);
        QCOMPARE(small.OKbutton->x(), large.OKbutton->x());
    }

    // Follows a wrong answer through the program: the dialog opens, the learner corrects the word,
    // and only then does the drill go on. The modes are saved before the start so that the program
    // comes up with them.
    void wrongAnswerInTheDrillIsCorrectedBeforeTheNextQuestion()
    {
        AppFixture app;
        // Test mode in list order, so that the questions come in a known order.
        modRegistry::saveTestModes(false, false, true, true);
        const QString path = app.writeList(QStringLiteral("Zahlen.txt"),
                                           {{"eins", "one"}, {"zwei", "two"}, {"drei", "three"}});
        QVERIFY(app.start(path));
        frmLexomand* main = app.main();
        QCOMPARE(main->engDisplay->text(), QStringLiteral("one"));

        QStringList seen;
        // The handler is set before Return is pressed, because the modal dialog holds up that key
        // press until something closes it.
        ModalHelper::onNextModal([&seen](QWidget* modal) {
            // The findings are collected here and compared later, since a failing QVERIFY inside
            // the lambda would leave only the lambda and not the test.
            seen << modal->objectName() << modal->findChild<QLineEdit*>(QStringLiteral("dispGuess"))->text();
            auto* input = modal->findChild<QLineEdit*>(QStringLiteral("inputBox"));
            // The x is a deliberate slip: "eix" falls back to "ei", and n and s complete the word.
            // Return then closes the dialog without a message box.
            QTest::keyClicks(input, QStringLiteral("eixns"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // This is the right answer to the second pair, but wrong for "one".
        QTest::keyClicks(main->guess, QStringLiteral("zwei"));
        QTest::keyClick(main->guess, Qt::Key_Return);

        // Two entries mean that the handler ran once, on the expected dialog, and that the guess
        // had been passed on to it.
        QCOMPARE(seen, QStringList({"frmWrong", "zwei"}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The question counts as asked, but typing the correction earns no point.
        QCOMPARE(main->total, 1);
        QCOMPARE(main->score, 0);
        // The missed word is kept by its answer.
        QCOMPARE(main->wrongGer, QStringList{"eins"});
        // The drill has moved to the second pair, with the answer box emptied and ready for
        // typing.
        QCOMPARE(main->engDisplay->text(), QStringLiteral("two"));
        QVERIFY(main->guess->isEnabled());
        QVERIFY(main->guess->text().isEmpty());
        QVERIFY(app.boxes().calls().isEmpty());
    }
};

LEXOMAND_TEST(frmWrongTest)
#include "tst_frmwrong.moc"
