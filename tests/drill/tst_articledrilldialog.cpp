/*
 * Drives the article drill as a learner would, by keys, buttons and the main window's menu, and
 * checks what its labels, timers and accessible texts then say. Tests that involve the main window
 * start from AppFixture and open the drill through the menu; the others build the dialog on a list
 * file. The order of the nouns is not relied on: each test reads the noun or hint on show and
 * picks its key from that. Pauses are ended by firing the timer, and handlers for modal windows
 * are set up before the step that opens them.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "dialogfixture.h"
#include "core/listfiles.h"
#include "core/random.h"
#include "drill/articledrilldialog.h"
#include "drill/missedwordsdialog.h"
#include "modalhelper.h"
#include "shell/mainwindow.h"
#include "testmain.h"
#include "widgettesting.h"
#include "textfit.h"
#include "widgettesting.h"

using widgetTesting::find;

namespace {
using widgetTesting::labelText;
using Pairs = QList<std::pair<QString, QString>>;

// Answer (German) first, question (English) second, as in the files.
Pairs animals()
{
    // Three of the four entries have an article; "laufen" is there to be passed over, which is why
    // the drill counts 3.
    return {{"der Hund", "dog"}, {"laufen", "to run"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};
}

// The drill the main window's menu opens, owned by the background window.
ArticleDrillDialog* openFromMenu(MainWindow* main)
{
    // The drill is a child of the main window's parent, so it is looked for there and not under
    // main. Anything but exactly one drill gives nullptr, so a second one left open fails the
    // caller's check too.
    find<QAction>(main, "mnuArticleDrill")->trigger();
    const QList<ArticleDrillDialog*> drills = main->parentWidget()->findChildren<ArticleDrillDialog*>();
    return drills.size() == 1 ? drills.first() : nullptr;
}

// A key pressed where the learner's keys go: the control with the focus, or the window.
void press(ArticleDrillDialog* drill, Qt::Key key)
{
    // The focus can move between answers, so the target is looked up at each press.
    QWidget* target = drill->focusWidget() ? drill->focusWidget() : drill;
    QTest::keyClick(target, key);
}

Qt::Key keyFor(const QString& entry)
{
    if (entry.startsWith(QLatin1String("der ")))
        return Qt::Key_D;
    return entry.startsWith(QLatin1String("die ")) ? Qt::Key_I : Qt::Key_A;
}

// A key that gives the wrong article for the entry.
Qt::Key wrongKeyFor(const QString& entry)
{
    return entry.startsWith(QLatin1String("der ")) ? Qt::Key_I : Qt::Key_D;
}

// Whether the label's text, wrapped at whole words as the label shows it, lies wholly inside the label.
bool showsWhole(const QLabel* label)
{
    // The text is laid out in the label's own width with a height that is practically unlimited,
    // so the result is the height it really needs. Lines break only between words: a single word
    // wider than the label makes the needed width larger than the room, and the answer is false.
    const QRect room = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room.width(), 100000),
                          int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap,
                          label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}
} // namespace

class ArticleDrillDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, so a modal handler left over is charged
    // to the test that left it and not to the next one.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    // The action follows two conditions: a list must be open and no test may be running. Each step
    // changes one of them and looks again, so a missed update shows at the step that caused it.
    void menuFollowsTheListAndTheTest()
    {
        AppFixture app;
        QVERIFY(app.start());
        QVERIFY(!find<QAction>(app.main(), "mnuArticleDrill")->isEnabled());
        QCOMPARE(find<QAction>(app.main(), "mnuArticleDrill")->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(find<QAction>(app.main(), "mnuArticleDrill")->text(), QStringLiteral("Article Drill"));
        MainWindow* main = app.openList(animals());
        QVERIFY(main);
        QVERIFY(find<QAction>(main, "mnuArticleDrill")->isEnabled());
        find<QAction>(main, "mnuStart")->trigger();
        QVERIFY(!find<QAction>(main, "mnuArticleDrill")->isEnabled());
        find<QAction>(main, "mnuEnd")->trigger();
        QVERIFY(find<QAction>(main, "mnuArticleDrill")->isEnabled());
        main->unloadList();
        QVERIFY(!find<QAction>(main, "mnuArticleDrill")->isEnabled());
    }

    // The whole drill by keys: right keys, a wrong key that shows the entry and waits for the right one,
    // the summary, the missed noun saved as a list that reads back, and the main window back at the end.
    void wholeDrillByKeys()
    {
        AppFixture app;
        MainWindow* main = app.openList(animals(), {}, QStringLiteral("Tiere.txt"));
        QVERIFY(main);
        // Seeded before the drill opens, because the first noun is already on show once it has.
        // The loop below copes with any order; the seed makes a failing run repeatable.
        seedRnd(7);
        // The QPointer becomes null when the window is deleted, which is how the end of the test
        // can tell that it is gone.
        QPointer<ArticleDrillDialog> drill = openFromMenu(main);
        QVERIFY(drill);
        QVERIFY(drill->isVisible());
        QVERIFY(!drill->isModal());
        QVERIFY(!main->isVisible());
        QCOMPARE(drill->windowTitle(), QStringLiteral("Article Drill - 'Tiere'"));
        QCOMPARE(find<QLabel>(drill, "numWordsd")->text(), QStringLiteral("3"));
        QCOMPARE(find<QLabel>(drill, "lblRemaining")->text(), QStringLiteral("3"));
        // The clock runs from the moment the drill opens and must have stopped when the summary
        // appears.
        QVERIFY(widgetTesting::timer(drill, "tmrTimer")->isActive());

        const QMap<QString, QString> entries{
            {"Hund", "der Hund"}, {"Katze", "die Katze"}, {"Pferd", "das Pferd"}};
        const QMap<QString, QString> hints{{"Hund", "dog"}, {"Katze", "cat"}, {"Pferd", "horse"}};
        QStringList asked;
        // Three nouns and one repeat make four answers: the noun missed once is asked again.
        for (int answers = 0; answers < 4; ++answers) {
            const QString noun = find<QLabel>(drill, "lblNoun")->text();
            QVERIFY2(entries.contains(noun), qPrintable(noun));
            QCOMPARE(find<QLabel>(drill, "lblHint")->text(), hints.value(noun));
            // A screen reader hears the noun and its hint on the focused control.
            QVERIFY(drill->focusWidget());
            QCOMPARE(drill->focusWidget()->accessibleDescription(), noun + ", " + hints.value(noun));
            QVERIFY(!find<QLabel>(drill, "lblSeveral")->isVisible());
            asked.append(noun);
            const QString entry = entries.value(noun);
            // The noun on show has already been added to asked, so the last item is left out of
            // the search. This is true only the first time Katze appears; the second time it is
            // answered correctly in the other branch.
            if (noun == QLatin1String("Katze") && !asked.mid(0, asked.size() - 1).contains(noun)) {
                // The digit 1 answers der just as D does, so one press covers the second set of
                // keys and the wrong answer together.
                press(drill, Qt::Key_1); // der
                QCOMPARE(find<QLabel>(drill, "lblNoun")->text(), entry);
                QCOMPARE(drill->focusWidget()->accessibleDescription(), "Wrong: " + entry);
                QVERIFY(find<QLabel>(drill, "imgWrong")->isVisible());
                QCOMPARE(labelText(drill, "txtWrong"), QStringLiteral("1"));
                QCOMPARE(labelText(drill, "streakDisp"), QStringLiteral("0"));
                press(drill, Qt::Key_A); // das: still wrong, nothing moves or counts
                QCOMPARE(find<QLabel>(drill, "lblNoun")->text(), entry);
                QCOMPARE(labelText(drill, "txtWrong"), QStringLiteral("1"));
                // The right key only leads on from the shown entry. It takes nothing back: the
                // count of wrong answers stays 1.
                press(drill, Qt::Key_I);
                QVERIFY(!find<QLabel>(drill, "imgWrong")->isVisible());
                QCOMPARE(find<QLabel>(drill, "txtWrong")->text(), QStringLiteral("1"));
                QVERIFY(!widgetTesting::timer(drill, "tmrDelay")
                             ->isActive()); // after a wrong answer the next noun comes at once
            } else {
                // The fourth answer ends the drill, so the marks and the pause that follow an
                // ordinary right answer are not checked for it.
                press(drill, keyFor(entry));
                if (answers == 3)
                    break;
                QVERIFY(find<QLabel>(drill, "imgRight")->isVisible());
                QVERIFY(widgetTesting::timer(drill, "tmrDelay")->isActive());
                press(drill, keyFor(entry)); // during the pause a key books nothing
                // Firing the timer ends the pause at once, so the test doesn't wait and the next
                // noun is on show when the loop goes round.
                widgetTesting::fireTimer(drill, "tmrDelay");
            }
        }
        QCOMPARE(asked.count(QStringLiteral("Katze")), 2);
        QCOMPARE(asked.size(), 4);
        QVERIFY(!widgetTesting::timer(drill, "tmrTimer")->isActive());
        QVERIFY(find<QLabel>(drill, "lblSummary")->isVisible());
        // The summary counts first tries per article, so die stays at 0 of 1 although Katze was
        // answered correctly later.
        QCOMPARE(find<QLabel>(drill, "lblSummary")->text(),
                 QStringLiteral("All nouns answered. Right at the first try:\n"
                                "der: 1 of 1\ndie: 0 of 1\ndas: 1 of 1\n"
                                "Missed Nouns: 1"));
        // These totals count answers and not nouns: three right out of four is 75 percent, while
        // at the first try two of three nouns were right.
        QCOMPARE(labelText(drill, "txtCorrect"), QStringLiteral("3"));
        QCOMPARE(labelText(drill, "txtPercent"), QStringLiteral("75"));
        QCOMPARE(labelText(drill, "lblRemaining"), QStringLiteral("0"));
        QVERIFY(!find<QLabel>(drill, "lblNoun")->isVisible());
        QVERIFY(!find<QPushButton>(drill, "btnDer")->isVisible());
        QVERIFY(find<QPushButton>(drill, "btnMissed")->isVisible());
        QVERIFY(find<QPushButton>(drill, "btnMissed")->isEnabled());

        // The file name, the answer to the message box and the handler for the review window must
        // all be in place before btnMissed is clicked, because that click does not return until
        // the review has been closed.
        const QString saved = app.workFolder() + QStringLiteral("/Fehler.txt");
        app.dialogs().choose(saved);
        app.boxes().expect(MsgResult::Ok);
        // Runs while the click on btnMissed is still in progress. It saves first and then closes
        // the review, which lets the click return.
        ModalHelper::onNextModal([](QWidget* modal) {
            auto* review = qobject_cast<MissedWordsDialog*>(modal);
            QVERIFY(review);
            QTest::mouseClick(find<QPushButton>(review, "btnSave"), Qt::LeftButton);
            review->close();
        });
        QTest::mouseClick(find<QPushButton>(drill, "btnMissed"), Qt::LeftButton);
        // Reading the file back shows that the saved list is a proper one, with the German entry
        // as the answer and its article intact.
        const listFiles::PairList list = listFiles::readDoubleList(saved, listFiles::FieldMode::Text);
        QCOMPARE(list.status, listFiles::ReadStatus::Ok);
        QCOMPARE(list.answers, QStringList{"die Katze"});
        QCOMPARE(list.questions, QStringList{"cat"});

        // Closing after the summary asks nothing more and gives the main window back.
        QTest::keyClick(drill, Qt::Key_Escape);
        // The deletion may come only with a later turn of the event loop, so the check is repeated
        // until the pointer is null.
        QTRY_VERIFY(!drill);
        QVERIFY(main->isVisible());
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // The same noun under two articles: the question tells them apart, the window says so, and the other
    // article counts as wrong. Closing in the middle shows the nouns missed so far.
    void severalArticlesAndClosingEarly()
    {
        AppFixture app;
        MainWindow* main = app.openList({{"der See", "lake"}, {"die See", "sea"}});
        QVERIFY(main);
        QPointer<ArticleDrillDialog> drill = openFromMenu(main);
        QVERIFY(drill);
        QCOMPARE(find<QLabel>(drill, "lblNoun")->text(), QStringLiteral("See"));
        QVERIFY(find<QLabel>(drill, "lblSeveral")->isVisible());
        QCOMPARE(
            find<QLabel>(drill, "lblSeveral")->text(),
            QStringLiteral(
                "This noun stands in the list with more than one article: answer for the meaning shown."));
        // Both entries show the same noun, so only the hint tells which one is asked. The key
        // pressed is the other entry's article: for lake, der See, it is I.
        const bool lake = find<QLabel>(drill, "lblHint")->text() == QLatin1String("lake");
        press(drill, lake ? Qt::Key_I : Qt::Key_D);
        QCOMPARE(find<QLabel>(drill, "lblNoun")->text(),
                 lake ? QStringLiteral("der See") : QStringLiteral("die See"));

        QStringList shown;
        // The handler writes into shown by reference while close() below is running, so the list
        // is complete once the drill is gone. It also has to close the review, or close() would
        // not come back.
        ModalHelper::onNextModal([&shown](QWidget* modal) {
            auto* review = qobject_cast<MissedWordsDialog*>(modal);
            QVERIFY(review);
            for (int row = 0; row < find<QListWidget>(review, "lstGerman")->count(); ++row)
                shown.append(find<QListWidget>(review, "lstGerman")->item(row)->text());
            review->close();
        });
        drill->close();
        QTRY_VERIFY(!drill);
        // Only the noun answered wrongly is listed; the one not yet asked does not count as
        // missed.
        QCOMPARE(shown, QStringList{lake ? QStringLiteral("der See") : QStringLiteral("die See")});
        QVERIFY(main->isVisible());
    }

    // The buttons' access keys answer as the plain keys do.
    void accessKeysAnswer()
    {
        AppFixture app;
        MainWindow* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        QPointer<ArticleDrillDialog> drill = openFromMenu(main);
        QVERIFY(drill);
        // Access keys are shortcuts, which Qt delivers only in the active window, so merely being
        // shown is not enough here.
        drill->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        const bool hund = find<QLabel>(drill, "lblNoun")->text() == QLatin1String("Hund");
        QTest::keyClick(drill->focusWidget(), hund ? Qt::Key_D : Qt::Key_I, Qt::AltModifier);
        // A push button answers its access key with an animated click, so the answer is booked a
        // moment after the key. The check therefore waits instead of comparing at once.
        QTRY_COMPARE(find<QLabel>(drill, "txtCorrect")->text(), QStringLiteral("1"));
        widgetTesting::fireTimer(drill, "tmrDelay");
        // The same key as before: right for the first noun, it must be wrong for the second,
        // because one is der and the other die. The second entry then shows with its article.
        QTest::keyClick(drill->focusWidget(), hund ? Qt::Key_D : Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(labelText(drill, "txtWrong"), QStringLiteral("1"));
        QCOMPARE(find<QLabel>(drill, "lblNoun")->text(),
                 hund ? QStringLiteral("die Katze") : QStringLiteral("der Hund"));
    }

    // A screen reader hears the verdict of every answer on the focused control, and the learner can go back
    // to the noun: it takes the focus and is spoken as its name.
    void screenReaderHearsTheNounAndTheVerdict()
    {
        DialogFixture fixture;
        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Tiere.txt"));
        // The dialog is given a path and reads the list from there, so the file must exist before
        // it is built.
        listFiles::writeDoubleList(path, {"der Hund", "die Katze"}, {"dog", "cat"});
        ArticleDrillDialog drill(fixture.owner(), path, false, {});
        drill.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        auto* noun = find<QLabel>(&drill, "lblNoun");
        // With the focus on the label, the keys below go to the noun itself. They must answer from
        // there too, and each verdict must be spoken there and not on a button.
        noun->setFocus();
        QCOMPARE(drill.focusWidget(), noun);
        QCOMPARE(QAccessible::queryAccessibleInterface(noun)->text(QAccessible::Name), noun->text());
        const QString entry = noun->text() == QLatin1String("Hund") ? "der Hund" : "die Katze";
        QTest::keyClick(noun, keyFor(entry));
        QCOMPARE(noun->accessibleDescription(), QStringLiteral("Correct"));
        widgetTesting::fireTimer(&drill, "tmrDelay");
        const QString next = noun->text() == QLatin1String("Hund") ? "der Hund" : "die Katze";
        // After the pause the description goes from the verdict back to the question, the noun and
        // its hint, for example "Katze, cat".
        QCOMPARE(noun->accessibleDescription(), noun->text() + ", " + (next == "der Hund" ? "dog" : "cat"));
        QTest::keyClick(noun, wrongKeyFor(next));
        QCOMPARE(noun->accessibleDescription(), "Wrong: " + next);
    }

    // "Hund" without an article does not count as a noun, so this list gives the drill nothing to
    // ask. The window opens all the same and says so in place of a noun.
    void listWithoutNouns()
    {
        AppFixture app;
        MainWindow* main = app.openList({{"laufen", "to run"}, {"Hund", "dog"}});
        QVERIFY(main);
        QPointer<ArticleDrillDialog> drill = openFromMenu(main);
        QVERIFY(drill);
        QVERIFY(!drill->drill());
        QCOMPARE(find<QLabel>(drill, "lblNoun")->text(), QStringLiteral("No nouns in list"));
        QVERIFY(!find<QPushButton>(drill, "btnDer")->isEnabled());
        QVERIFY(!widgetTesting::timer(drill, "tmrTimer")->isActive());
        // There is no drill behind the window now, so an answer key must do nothing, and Escape
        // must still close it without a message box.
        press(drill, Qt::Key_D);
        QTest::keyClick(drill, Qt::Key_Escape);
        QTRY_VERIFY(!drill);
        QVERIFY(main->isVisible());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    // Long entries of real dictionaries and the German hint for a noun under two articles show whole,
    // wrapped at words where they must be, in both languages at the usual desktop sizes.
    void longTextsShowWhole_data()
    {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<bool>("wrongKey");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        const Pairs longNoun{
            {"die Aufforderung zur Teilnahme an einer Abstimmung unter Franktionszwang (im Parlament)",
             "call to vote under party whip (in parliament)"}};
        const Pairs longerNoun{
            {"die Bescheinigung über die erfolgreiche Teilnahme an einer Fortbildungsveranstaltung zur "
             "Arbeitssicherheit und zum Gesundheitsschutz am Arbeitsplatz (für Beschäftigte im öffentlichen "
             "Dienst)",
             "certificate of successful attendance at a training course on occupational safety and health at "
             "work (for public sector employees)"}};
        const Pairs longWord{
            {"die Donaudampfschifffahrtselektrizitätenhauptbetriebswerkbauunterbeamtengesellschaft",
             "association of subordinate officials of the head office management of the Danube "
             "steamboat electrical services"}};
        const Pairs twoArticles{{"der See", "lake"}, {"die See", "sea"}};
        // Each case names its texts, whether a wrong key is pressed first, and whether large text
        // is on. Names matter beyond the report: the test reads the row tag and exempts those
        // starting with "long_word" from the smallest font size.
        const struct
        {
            const char* name;
            Pairs pairs;
            bool wrongKey;
            bool large;
        } cases[] = {
            {"long_noun", longNoun, false, false},          {"long_noun_wrong", longNoun, true, false},
            {"long_noun_large", longNoun, true, true},      {"longer_noun", longerNoun, false, false},
            {"longer_noun_wrong", longerNoun, true, false}, {"long_word_wrong", longWord, true, false},
            {"two_articles", twoArticles, false, false},
        };
        // Seven cases, two languages and two font sizes give 28 rows, with tags such as
        // long_noun_English_9pt.
        for (const auto& row : cases)
            for (const char* language : {"English", "Deutsch"})
                for (int points : {9, 13})
                    QTest::addRow("%s_%s_%dpt", row.name, language, points)
                        << row.pairs << row.wrongKey << row.large << QString::fromLatin1(language) << points;
    }

    void longTextsShowWhole()
    {
        QFETCH(Pairs, pairs);
        QFETCH(bool, wrongKey);
        QFETCH(bool, large);
        QFETCH(QString, language);
        QFETCH(int, points);
        // The font belongs to the whole application, so a copy is kept for restoring it. The new
        // size is set before the dialog is built, so that its layout starts from it.
        const QFont usual = QApplication::font();
        QFont font = usual;
        font.setPointSize(points);
        QApplication::setFont(font);
        // The guard also runs when a failing check returns early; otherwise the following rows and
        // tests would inherit the changed font. It refers to usual, which is declared earlier and
        // so outlives it.
        const auto restoreFont = qScopeGuard([&usual] { QApplication::setFont(usual); });
        DialogFixture fixture;
        fixture.texts().setLanguage(language);
        const QString path = QDir(fixture.workFolder()).filePath(QStringLiteral("Lang.txt"));
        QStringList answers;
        QStringList questions;
        for (const auto& [answer, question] : pairs) {
            answers << answer;
            questions << question;
        }
        listFiles::writeDoubleList(path, answers, questions);
        ArticleDrillDialog drill(fixture.owner(), path, large, {});
        QVERIFY(drill.drill());
        drill.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drill));
        // With two pairs it is not known which is asked first, so there is no single entry to
        // expect. A case with a wrong key must therefore have exactly one pair.
        const QString entry = pairs.size() == 1 ? pairs.first().first : QString();
        if (wrongKey) {
            // A wrong answer replaces the noun with the whole entry, article included, which is
            // the longest text this label has to hold.
            press(&drill, wrongKeyFor(entry));
            QCOMPARE(find<QLabel>(&drill, "lblNoun")->text(), entry);
        }
        QApplication::processEvents(); // the window takes the size of the text it now shows

        const QStringList cut = textfit::cutTexts(&drill);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // A text can fit its label while the label itself reaches beyond the window, so both are
        // checked. The position is checked for hidden labels as well.
        for (const QLabel* label : {find<QLabel>(&drill, "lblNoun"), find<QLabel>(&drill, "lblHint"),
                                    find<QLabel>(&drill, "lblSeveral")}) {
            if (label->isVisible())
                QVERIFY2(showsWhole(label),
                         qPrintable(label->objectName() + QLatin1String(": ") + label->text()));
            QVERIFY(drill.rect().contains(label->geometry()));
        }
        // The hint about several articles shows exactly when the list has two pairs, since the one
        // such list uses the same noun twice.
        QCOMPARE(find<QLabel>(&drill, "lblSeveral")->isVisible(), pairs.size() == 2);
        // A noun of ordinary words stays readable: it wraps before it shrinks below the floor.
        if (!QByteArray(QTest::currentDataTag()).startsWith("long_word"))
            QVERIFY(find<QLabel>(&drill, "lblNoun")->font().pointSize() >= 12);
        // The label itself must show the full text, so it has no tooltip to fall back on, not even
        // for the long word.
        QVERIFY(find<QLabel>(&drill, "lblNoun")->toolTip().isEmpty());
    }

    void largeTextShowsTheNounLarger()
    {
        AppFixture app;
        QVERIFY(app.openList(animals()));
        // The owner is declared before both dialogs and so is destroyed after them. In the other
        // order it would delete its children, which live on the stack.
        QWidget owner;
        ArticleDrillDialog small(&owner, app.workFolder() + QStringLiteral("/Liste.txt"), false, {});
        ArticleDrillDialog large(&owner, app.workFolder() + QStringLiteral("/Liste.txt"), true, {});
        // Both dialogs read the same list, and the two font sizes are compared with each other and
        // not with fixed numbers, so the check holds whatever the default font is.
        QVERIFY(find<QLabel>(&large, "lblNoun")->font().pointSize() >
                find<QLabel>(&small, "lblNoun")->font().pointSize());
        QVERIFY(find<QLabel>(&large, "lblHint")->font().pointSize() >
                find<QLabel>(&small, "lblHint")->font().pointSize());
    }
};

LEXOMAND_TEST(ArticleDrillDialogTest)
#include "tst_articledrilldialog.moc"
