/*
 * Drives the correction window with real key presses, clicks and clipboard input, first on its own
 * and then as the main window opens it during a drill. The stand-alone tests build a fixture, hang
 * the dialog on its owner, activate it where focus or keys matter, and then read the child widgets
 * by object name. Message boxes go through the fixture, so a test sets the reply beforehand and
 * reads the recorded calls afterwards. The drill tests register a callback before the Return key
 * that opens the modal window, because that key press does not come back until the window has
 * closed. Clipboard and application palette are shared by the whole process.
 */
#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "appfixture.h"
#include "dialogfixture.h"
#include "drill/correctiondialog.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
using widgetTesting::labelText;
// The contrast of two colours as the accessibility guidelines reckon it: 1 (none) to 21.
double contrastRatio(const QColor& a, const QColor& b)
{
    // Relative luminance, from 0 for black to 1 for white. Grey 0xEE, for example, is 0.933 in
    // each channel and comes to about 0.855.
    auto luminance = [](const QColor& colour) {
        // Turns a gamma-encoded channel value into linear light: a straight line near black, a
        // power curve above it. Without this step the weighted sum below would not measure
        // brightness.
        auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, green counting most and blue least.
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 also
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Light grey text on dark backgrounds for windows, text boxes and buttons. Each colour is set for
// the active, inactive and disabled groups at once, because setColor is called without a group.
QPalette darkDesktopPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2B));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return dark;
}

// Keyboard focus exists only in an active window, so the tests that type or ask for focusWidget()
// call this first. It returns false if the window is not active before Qt's wait runs out.
bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class CorrectionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and after each data row, so a window left open is charged to
    // the row that caused it and cannot disturb the next.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void showsThePairAndTheStruckOutGuess()
    {
        // Locals are destroyed in reverse order, so the fixture must be declared before the
        // dialog: a parent that died first would try to delete a child living on the stack.
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"),
                           QStringLiteral("  ains  "), true);
        QVERIFY(showAndActivate(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Wrong"));
        QCOMPARE(find<QLineEdit>(&w, "dispEng")->text(), QStringLiteral("one"));
        QCOMPARE(find<QLineEdit>(&w, "dispGer")->text(), QStringLiteral("eins"));
        // The guess was passed in with two spaces on either side and is shown without them.
        QCOMPARE(find<QLineEdit>(&w, "dispGuess")->text(), QStringLiteral("ains"));
        QVERIFY(find<QLineEdit>(&w, "dispGuess")->font().strikeOut());
        QVERIFY(find<QLineEdit>(&w, "dispEng")->isReadOnly() &&
                find<QLineEdit>(&w, "dispGer")->isReadOnly() &&
                find<QLineEdit>(&w, "dispGuess")->isReadOnly());
        QCOMPARE(find<QLineEdit>(&w, "dispGer")->palette().color(QPalette::Text), QColor(0x00, 0x3C, 0x00));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->palette().color(QPalette::Base), QColor(0xE3, 0xE9, 0xFF));
        QCOMPARE(find<QLineEdit>(&w, "dispEng")->palette().color(QPalette::Base), QColor(0x8E, 0x9E, 0xD8));
        QCOMPARE(find<QLabel>(&w, "lblEnglish")->text(), QStringLiteral("Question"));
        QCOMPARE(find<QLabel>(&w, "lblGerman")->text(), QStringLiteral("Answer"));
        QCOMPARE(find<QLabel>(&w, "lblYourGuess")->text(), QStringLiteral("Your Guess"));
        QCOMPARE(find<QLabel>(&w, "Label1")->text(), QStringLiteral("Please type the correct answer below"));
        QCOMPARE(find<QPushButton>(&w, "OKbutton")->text(), QStringLiteral("Ok"));
        QVERIFY(find<QPushButton>(&w, "OKbutton")->isDefault());
        QVERIFY(find<QLineEdit>(&w, "inputBox")->text().isEmpty());
        // Typing can begin at once, without a click into the box.
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "inputBox"));
        QCOMPARE(w.parentWidget(), fixture.owner());
        QVERIFY(w.isModal());
        // The mask leaves a non-zero value if either button is present, so both must be absent.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // The rule itself is answerPrefix's; these rows show that typing runs it and moves the caret.
    void keepsOnlyABeginningOfTheAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The x does not continue "eins", so the box falls back to "e".
        QTest::newRow("wrong_letter_taken_back") << "ex"
                                                 << "e";
        // Case counts: "E" is no beginning of "eins", and nothing is left.
        QTest::newRow("capital_first_letter") << "E"
                                              << "";
        // The x goes as soon as it is typed, so the following i, n and s join straight on to the
        // e.
        QTest::newRow("typing_on_after_a_slip") << "exins"
                                                << "eins";
    }

    void keepsOnlyABeginningOfTheAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(), true);
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), typed);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), kept);
        // The caret must end behind the kept text, or the next key would land in the wrong place.
        // The cast gives both sides the type int.
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->cursorPosition(), int(kept.size()));
    }

    // The caret moves from 3 back to 1, so the x makes "exin". Of that only "e" begins "eins": the
    // correct "in" behind the slip goes as well, and the caret stays at 1.
    void slipBeforeTheCaretTakesTheRestAway()
    {
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(), true);
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("ein"));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Left);
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Left);
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_X);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("e"));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->cursorPosition(), 1);
    }

    void pastingKeepsTheBeginning()
    {
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(), true);
        QVERIFY(showAndActivate(&w));
        // Pasting delivers five characters as one change, so trimming has to look at the whole
        // text and not just at the last key. This replaces whatever the clipboard held.
        QApplication::clipboard()->setText(QStringLiteral("einsx"));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("eins"));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->cursorPosition(), 4);
    }

    void altKeysTypeOnlyTheRightUmlaut()
    {
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("girl"), QStringLiteral("Mädchen"), QString(),
                           true);
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("M"));
        // "Mö" would not begin "Mädchen", so the box stays at "M".
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("M"));
        // With Shift held as well the box is also unchanged; the answer needs the small ä.
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("M"));
        // This is the letter the answer has next, so it stays.
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("Mä"));
        // A wrong umlaut after a right one must leave both the text and the caret, at 2, as they
        // were.
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("Mä"));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->cursorPosition(), 2);
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("dchen"));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), QStringLiteral("Mädchen"));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // The partial answer is tried by key and by button, to show that both ways end alike; the
    // empty row shows that having typed nothing counts as an incomplete answer too.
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
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(), true);
        QVERIFY(showAndActivate(&w));
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), typed);
        // The reply has to be set before Ok is pressed, since the box comes up and is recorded
        // within that key press or click.
        fixture.boxes().expect(MsgResult::Ok);
        if (byEnter)
            QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Return);
        else
            QTest::mouseClick(find<QPushButton>(&w, "OKbutton"), Qt::LeftButton);
        // Enter presses Ok once: one box, and the window stays for another try.
        QCOMPARE(fixture.boxes().calls().size(), 1);
        const MsgBoxCall box = fixture.boxes().calls().first();
        QCOMPARE(box.text, QStringLiteral("Please type: eins"));
        QCOMPARE(box.title, QStringLiteral("Lexomand"));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.icon, MsgIcon::None);
        QVERIFY(w.isVisible());
        // The part already typed is cleared and the focus returns, so the second try starts from
        // nothing and needs the whole answer.
        QVERIFY(find<QLineEdit>(&w, "inputBox")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "inputBox"));

        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("eins"));
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        // Still one call: the complete answer closes the window without a further box.
        QCOMPARE(fixture.boxes().calls().size(), 1);
    }

    void escapeDoesWhatTheCloseBoxDoes_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("escape") << true;
        QTest::newRow("close_box") << false;
    }

    void escapeDoesWhatTheCloseBoxDoes()
    {
        QFETCH(bool, byEscape);
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(), true);
        QVERIFY(showAndActivate(&w));
        // With part of the answer in the box, leaving must not behave like Ok, which would ask for
        // the rest and keep the window open.
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QStringLiteral("ei"));
        // QVERIFY expands to a single statement, so it can stand in an unbraced else. close()
        // returns true when the window accepted being closed.
        if (byEscape)
            QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Escape);
        else
            QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // The answer is shown as the list holds it; the learner types it with the keys there are.
    void answersInAnyUnicodeFormCanBeTyped_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typed");
        QTest::newRow("decomposed_umlaut") << u"mu\u0308de"_qs << u"müde"_qs;
        // The answer's curly apostrophe is matched by the straight one on the keyboard.
        QTest::newRow("typographic_apostrophe") << u"it\u2019s"_qs << "it's";
        // The lengths differ here: the single ellipsis character is typed as three dots, so 12
        // characters in the answer become 14 in the box.
        QTest::newRow("quotes_dash_ellipsis") << u"\u201Eja\u201C \u2013 nein\u2026"_qs << "\"ja\" - nein...";
        // An ordinary space stands for the no-break space U+00A0.
        QTest::newRow("no_break_space") << u"10\u00A0km"_qs << "10 km";
    }

    void answersInAnyUnicodeFormCanBeTyped()
    {
        QFETCH(QString, answer);
        QFETCH(QString, typed);
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("q"), answer, QString(), true);
        QVERIFY(showAndActivate(&w));
        // Going key by key means that every intermediate text has to survive the trimming. After
        // "nein." the box holds just a third of the ellipsis, and that dot must not be taken back.
        for (const QChar c : typed) {
            if (c == u'ü')
                QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_U,
                                Qt::AltModifier); // the program's own key for it
            else
                QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), QString(c));
        }
        // The box keeps what was typed and does not swap in the answer's own characters.
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), typed);
        QTest::keyClick(find<QLineEdit>(&w, "inputBox"), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(fixture.boxes().calls().isEmpty());
    }

    // The design in pixels at 15 twips a pixel. Small text lines the labels up with the tops of their
    // boxes and lifts Ok by 120 twips (8 pixels); large text leaves them where the design puts them.
    void textSizeLaysOutTheWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("large");
        QTest::addColumn<QRect>("small");
        // For the four text boxes only the height follows the text size, 37 or 19 pixels; position
        // and width stay.
        QTest::newRow("dispEng") << "dispEng" << QRect(104, 8, 337, 37) << QRect(104, 8, 337, 19);
        QTest::newRow("dispGer") << "dispGer" << QRect(104, 52, 337, 37) << QRect(104, 52, 337, 19);
        QTest::newRow("dispGuess") << "dispGuess" << QRect(104, 96, 337, 37) << QRect(104, 96, 337, 19);
        QTest::newRow("inputBox") << "inputBox" << QRect(8, 165, 433, 37) << QRect(8, 165, 433, 19);
        QTest::newRow("lblEnglish") << "lblEnglish" << QRect(8, 16, 89, 20) << QRect(8, 8, 89, 20);
        QTest::newRow("lblGerman") << "lblGerman" << QRect(8, 60, 89, 20) << QRect(8, 52, 89, 20);
        QTest::newRow("lblYourGuess") << "lblYourGuess" << QRect(8, 104, 89, 20) << QRect(8, 96, 89, 20);
        QTest::newRow("Label1") << "Label1" << QRect(8, 144, 433, 20) << QRect(8, 144, 433, 20);
        // Ok moves up from 212 to 204. It is centred in the window at both sizes: (449 - 97) / 2 =
        // 176.
        QTest::newRow("OKbutton") << "OKbutton" << QRect(176, 212, 97, 25) << QRect(176, 204, 97, 25);
    }

    void textSizeLaysOutTheWindow()
    {
        QFETCH(QString, control);
        QFETCH(QRect, large);
        QFETCH(QRect, small);
        DialogFixture fixture;
        // Neither window is shown, so the geometry must be complete once the constructor returns.
        CorrectionDialog largeWindow(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), {},
                                     true);
        CorrectionDialog smallWindow(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), {},
                                     false);
        // The name in a row must be the object name of a child widget, since findChild returns
        // null otherwise and the result is used at once.
        QCOMPARE(largeWindow.findChild<QWidget*>(control)->geometry(), large);
        QCOMPARE(smallWindow.findChild<QWidget*>(control)->geometry(), small);
        QCOMPARE(largeWindow.size(), QSize(449, 247));
        QCOMPARE(smallWindow.size(), QSize(449, 247));
    }

    void textSizeSetsTheBoxFonts()
    {
        DialogFixture fixture;
        CorrectionDialog large(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(),
                               true);
        CorrectionDialog small(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"), QString(),
                               false);
        // pointSize() returns -1 for a font set in pixels, so this also requires sizes given in
        // points.
        for (QLineEdit* box : {find<QLineEdit>(&large, "dispEng"), find<QLineEdit>(&large, "dispGer"),
                               find<QLineEdit>(&large, "dispGuess"), find<QLineEdit>(&large, "inputBox")})
            QCOMPARE(box->font().pointSize(), 18);
        for (QLineEdit* box : {find<QLineEdit>(&small, "dispEng"), find<QLineEdit>(&small, "dispGer"),
                               find<QLineEdit>(&small, "dispGuess"), find<QLineEdit>(&small, "inputBox")})
            QCOMPARE(box->font().pointSize(), 8);
        // Choosing the small font must not lose the strike-out, which belongs to the same font
        // object.
        QVERIFY(find<QLineEdit>(&small, "dispGuess")->font().strikeOut());
    }

    // Only the main window knows the pair asked, the learner's guess and the text size: they reach the
    // correction window, and the test goes on once the answer has been typed.
    void wrongAnswerInTheDrillIsCorrectedBeforeTheNextQuestion()
    {
        AppFixture app;
        TestOptions ordered;
        ordered.allPairs = true;
        ordered.direction = Direction::Normal;
        // In this direction the second text of a pair is the question and the first the answer, so
        // the drill opens with "one" and expects "eins".
        MainWindow* main = app.openList({{"eins", "one"}, {"zwei", "two"}, {"drei", "three"}}, ordered);
        QVERIFY(main);
        find<QAction>(main, "mnuStart")->trigger();
        auto* question = main->findChild<QLabel*>(QStringLiteral("engDisplay"));
        auto* guess = main->findChild<QLineEdit*>(QStringLiteral("guess"));
        QCOMPARE(question->text(), QStringLiteral("one"));

        QStringList seen;
        int fontSize = 0;
        // Registered before the wrong answer is entered, as the window opens inside that key
        // press. Capturing locals by reference works because the callback runs while this function
        // is still waiting there.
        ModalHelper::onNextModal([&seen, &fontSize](QWidget* modal) {
            seen << modal->objectName();
            for (const char* name : {"dispEng", "dispGer", "dispGuess"})
                seen << modal->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
            auto* input = modal->findChild<QLineEdit*>(QStringLiteral("inputBox"));
            fontSize = input->font().pointSize();
            // The stray x is dropped on the way, so the box holds "eins" when Return arrives and
            // the window closes.
            QTest::keyClicks(input, QStringLiteral("eixns"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // The leading space is gone by the time the correction window shows the guess as "zwei".
        QTest::keyClicks(guess, QStringLiteral(" zwei"));
        QTest::keyClick(guess, Qt::Key_Return);

        // In order: the window's name, question, answer and guess. Had no window opened, the list
        // would be empty and the test would fail here.
        QCOMPARE(seen, QStringList({"frmWrong", "one", "eins", "zwei"}));
        QVERIFY(main->largeTextIsOn()); // as at every first start
        QCOMPARE(fontSize, 18);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(question->text(), QStringLiteral("two"));
        // The guess box is usable and empty again, ready for "two".
        QVERIFY(guess->isEnabled());
        QVERIFY(guess->text().isEmpty());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // Leaving the correction by Esc or by the close box books the wrong answer and goes on alike.
    void drillGoesOnAfterEscapeAsAfterTheCloseBox_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("escape") << true;
        QTest::newRow("close_box") << false;
    }

    void drillGoesOnAfterEscapeAsAfterTheCloseBox()
    {
        QFETCH(bool, byEscape);
        AppFixture app;
        TestOptions ordered;
        ordered.allPairs = true;
        ordered.direction = Direction::Normal;
        // A fixed order is needed to predict both the next question and the list checked at the
        // end.
        ordered.random = false;
        ordered.practice = true;
        MainWindow* main = app.openList({{"eins", "one"}, {"zwei", "two"}}, ordered);
        QVERIFY(main);
        find<QAction>(main, "mnuStart")->trigger();
        bool closed = false;
        ModalHelper::onNextModal([byEscape, &closed](QWidget* modal) {
            auto* input = modal->findChild<QLineEdit*>(QStringLiteral("inputBox"));
            if (byEscape)
                QTest::keyClick(input, Qt::Key_Escape);
            else
                modal->close();
            // Read before the fallback close below, so the flag tells whether Esc or the close box
            // did the work.
            closed = !modal->isVisible();
            if (!closed)
                modal->close(); // fail below rather than wait here
        });
        QTest::keyClicks(find<QLineEdit>(main, "guess"), QStringLiteral("zwei"));
        QTest::keyClick(find<QLineEdit>(main, "guess"), Qt::Key_Return);
        QVERIFY(closed);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(find<QLabel>(main, "engDisplay")->text(), QStringLiteral("two"));
        // The mistake is counted although the correction was abandoned.
        QCOMPARE(labelText(main, "txtWrong"), QStringLiteral("1"));
        // The missed question goes to the back: one, two becomes two, one. The question now being
        // asked stays at the head of the list.
        QCOMPARE(main->drillState().questions.toList(), QStringList({"two", "one"}));
        QVERIFY(find<QLineEdit>(main, "guess")->isEnabled());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // Every text box's text stands out from its background by at least 4.5:1, under a light and a dark
    // desktop theme alike.
    void textsAreReadable_data()
    {
        QTest::addColumn<bool>("darkTheme");
        QTest::newRow("light_theme") << false;
        QTest::newRow("dark_theme") << true;
    }

    void textsAreReadable()
    {
        QFETCH(bool, darkTheme);
        // The palette belongs to the whole application, so it is kept here and put back at the
        // end; later tests would otherwise run under the dark theme.
        const QPalette before = QApplication::palette();
        if (darkTheme)
            QApplication::setPalette(darkDesktopPalette());
        {
            // The inner block destroys the dialog and fixture before the old palette returns. The
            // dialog is also built after the palette change, so its constructor already sees the
            // theme.
            DialogFixture fixture;
            CorrectionDialog w(fixture.owner(), QStringLiteral("one"), QStringLiteral("eins"),
                               QStringLiteral("ains"), true);
            QVERIFY(showAndActivate(&w));
            for (QLineEdit* box : {find<QLineEdit>(&w, "dispEng"), find<QLineEdit>(&w, "dispGer"),
                                   find<QLineEdit>(&w, "dispGuess"), find<QLineEdit>(&w, "inputBox")}) {
                const QPalette shown = box->palette();
                // A widget's palette takes the roles it does not set from the application. A box
                // that set just its background, E3E9FF, would get the dark theme's EEEEEE text and
                // a ratio of only about 1.04.
                const double ratio = contrastRatio(shown.color(QPalette::Text), shown.color(QPalette::Base));
                QVERIFY2(ratio >= 4.5,
                         qPrintable(QStringLiteral("%1: %2:1").arg(box->objectName()).arg(ratio)));
            }
        }
        QApplication::setPalette(before);
    }

    // However long the answer, the character to type next stays in view in the answer box.
    void nextCharacterOfALongAnswerStaysInView_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("typed");
        // The counts must stay below the answer's 81 characters, because the test looks up the
        // character after the typed part. They cover the start, the middle and a place near the
        // end.
        for (const int typed : {0, 20, 45, 70}) {
            QTest::addRow("large_%d", typed) << true << typed;
            QTest::addRow("small_%d", typed) << false << typed;
        }
    }

    void nextCharacterOfALongAnswerStaysInView()
    {
        QFETCH(bool, large);
        QFETCH(int, typed);
        // The answer is plain ASCII, with "ae" for the umlaut, so keyClicks can type any part of
        // it.
        const QString answer = QStringLiteral(
            "die Geschwindigkeitsbegrenzung die waehrend der Bauarbeiten auf der Autobahn gilt");
        DialogFixture fixture;
        CorrectionDialog w(fixture.owner(), QStringLiteral("the speed limit"), answer, QString(), large);
        QVERIFY(showAndActivate(&w));
        // With 0 nothing is typed, so the first character must be in view as soon as the window
        // opens.
        QTest::keyClicks(find<QLineEdit>(&w, "inputBox"), answer.left(typed));
        QCOMPARE(find<QLineEdit>(&w, "inputBox")->text(), answer.left(typed));
        // The caret of the read-only box stands just after the next character and is scrolled into view.
        QCOMPARE(find<QLineEdit>(&w, "dispGer")->cursorPosition(), typed + 1);
        find<QLineEdit>(&w, "dispGer")->repaint(); // a line edit scrolls to its caret as it paints
        // The caret's rectangle in the box's own coordinates, so it can be compared with rect()
        // directly.
        const QRect caret = find<QLineEdit>(&w, "dispGer")->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(find<QLineEdit>(&w, "dispGer")->rect().contains(caret.center()),
                 qPrintable(QStringLiteral("caret at x %1 of %2")
                                .arg(caret.center().x())
                                .arg(find<QLineEdit>(&w, "dispGer")->width())));
        // The caret stands at the right edge of the next character, so its width must be taken off
        // to reach the left edge. A caret at x 5 after a character 8 pixels wide would give -3: in
        // view itself, but with the character cut off.
        const int nextWidth =
            QFontMetrics(find<QLineEdit>(&w, "dispGer")->font()).horizontalAdvance(answer.at(typed));
        QVERIFY(caret.center().x() - nextWidth >= 0);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so moc's output has to be included here, after
// the full class definition.
LEXOMAND_TEST(CorrectionDialogTest)
#include "tst_correctiondialog.moc"
