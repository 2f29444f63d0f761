/*
 * Opens the article drill from the main window's menu, as a learner would, and plays it through
 * keys and buttons while reading its controls directly. The tests do not assume which noun comes
 * first: they read the noun or hint on show and work out the right or wrong key from it. The drill
 * is not modal and belongs to the main window's parent; the main window is hidden meanwhile and
 * must be back once the drill has closed. The last test is the exception and builds two drill
 * windows itself to compare their fonts.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "appfixture.h"
#include "core/modfilefunctions.h"
#include "core/random.h"
#include "drill/frmarticledrill.h"
#include "drill/frmwrongwords.h"
#include "modalhelper.h"
#include "shell/frmlexomand.h"
#include "testregistry.h"

namespace {
using Pairs = QList<std::pair<QString, QString>>;

// Answer (German) first, question (English) second, as in the files.
Pairs animals()
{
    // Four entries but only three nouns: "laufen" has no article and is left out, hence the count
    // of 3 that the drill shows.
    return {{"der Hund", "dog"}, {"laufen", "to run"}, {"die Katze", "cat"}, {"das Pferd", "horse"}};
}

// The drill the main window's menu opens, owned by the background window.
frmArticleDrill* openFromMenu(frmLexomand* main)
{
    // Triggering a disabled action does nothing, so if the menu entry is not available no drill is
    // found below and the result is null.
    main->mnuArticleDrill->trigger();
    // The drill is a child of the background window, so it is searched for there and not under the
    // main window. More than one drill also gives null, and the caller's check then fails.
    const QList<frmArticleDrill*> drills = main->parentWidget()->findChildren<frmArticleDrill*>();
    return drills.size() == 1 ? drills.first() : nullptr;
}

// A key pressed where the learner's keys go: the control with the focus, or the window.
void press(frmArticleDrill* drill, Qt::Key key)
{
    // Asked anew for each key, as the focus may have moved since the last one.
    QWidget* target = drill->focusWidget() ? drill->focusWidget() : drill;
    QTest::keyClick(target, key);
}

// Gives the plain key for an entry's article. The blank after the article is part of the test, so
// a word that merely begins with "der" does not match. Everything else is taken as "das", so the
// entry must have an article.
Qt::Key keyFor(const QString& entry)
{
    if (entry.startsWith(QLatin1String("der ")))
        return Qt::Key_D;
    return entry.startsWith(QLatin1String("die ")) ? Qt::Key_I : Qt::Key_A;
}
} // namespace

class frmArticleDrillTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and fails it if ModalHelper still had something to cancel.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void menuFollowsTheListAndTheTest()
    {
        AppFixture app;
        QVERIFY(app.start());
        QVERIFY(!app.main()->mnuArticleDrill->isEnabled());
        QCOMPARE(app.main()->mnuArticleDrill->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(app.main()->mnuArticleDrill->text(), QStringLiteral("Article Drill"));
        frmLexomand* main = app.openList(animals());
        QVERIFY(main);
        QVERIFY(main->mnuArticleDrill->isEnabled());
        // The menu entry follows two conditions, a list being open and no test running. The
        // sequence here goes through them: running test off, ended test on, list unloaded off.
        main->mnuStart_Click();
        QVERIFY(!main->mnuArticleDrill->isEnabled());
        main->mnuEnd_Click();
        QVERIFY(main->mnuArticleDrill->isEnabled());
        main->unloadListCompletely();
        QVERIFY(!main->mnuArticleDrill->isEnabled());
    }

    // The whole drill by keys: right keys, a wrong key that shows the entry and waits for the right one,
    // the summary, the missed noun saved as a list that reads back, and the main window back at the end.
    void wholeDrillByKeys()
    {
        AppFixture app;
        frmLexomand* main = app.openList(animals(), {}, QStringLiteral("Tiere.txt"));
        QVERIFY(main);
        // Fixes the random sequence so that a failure can be repeated. It has to come before the
        // drill is opened, or the drill could draw its order from another seed.
        seedRnd(7);
        QPointer<frmArticleDrill> drill = openFromMenu(main);
        QVERIFY(drill);
        QVERIFY(drill->isVisible());
        QVERIFY(!drill->isModal());
        QVERIFY(!main->isVisible());
        QCOMPARE(drill->windowTitle(), QStringLiteral("Article Drill - 'Tiere'"));
        QCOMPARE(drill->numWordsd->text(), QStringLiteral("3"));
        QCOMPARE(drill->lblRemaining->text(), QStringLiteral("3"));
        QVERIFY(drill->tmrTimer->isActive());

        const QMap<QString, QString> entries{
            {"Hund", "der Hund"}, {"Katze", "die Katze"}, {"Pferd", "das Pferd"}};
        const QMap<QString, QString> hints{{"Hund", "dog"}, {"Katze", "cat"}, {"Pferd", "horse"}};
        QStringList asked;
        // Four rounds for three nouns: the missed "Katze" is asked a second time.
        for (int answers = 0; answers < 4; ++answers) {
            const QString noun = drill->lblNoun->text();
            QVERIFY2(entries.contains(noun), qPrintable(noun));
            QCOMPARE(drill->lblHint->text(), hints.value(noun));
            QVERIFY(!drill->lblSeveral->isVisible());
            asked.append(noun);
            const QString entry = entries.value(noun);
            // True only for the first showing of "Katze". The current noun is already the last
            // element of asked, so it is cut off before the search: with Hund, Katze the rest is
            // Hund and the wrong key is pressed; with Hund, Katze, Pferd, Katze the rest contains
            // it and the right key follows.
            if (noun == QLatin1String("Katze") && !asked.mid(0, asked.size() - 1).contains(noun)) {
                press(drill, Qt::Key_1); // der
                QCOMPARE(drill->lblNoun->text(), entry);
                QVERIFY(drill->imgWrong->isVisible());
                QCOMPARE(drill->txtWrong->text(), QStringLiteral("1"));
                QCOMPARE(drill->streakDisp->text(), QStringLiteral("0"));
                press(drill, Qt::Key_A); // das: still wrong, nothing moves or counts
                QCOMPARE(drill->lblNoun->text(), entry);
                QCOMPARE(drill->txtWrong->text(), QStringLiteral("1"));
                // The right key only releases the entry and leads on to the next noun; it is a
                // correction and not a new answer.
                press(drill, Qt::Key_I);
                QVERIFY(!drill->imgWrong->isVisible());
                QCOMPARE(drill->txtWrong->text(), QStringLiteral("1"));
                QVERIFY(!drill->tmrDelay->isActive()); // after a wrong answer the next noun comes at once
            } else {
                press(drill, keyFor(entry));
                // The last right answer ends the drill directly, so there is no pause to check or
                // to end.
                if (answers == 3)
                    break;
                QVERIFY(drill->imgRight->isVisible());
                QVERIFY(drill->tmrDelay->isActive());
                press(drill, keyFor(entry)); // during the pause a key books nothing
                // Called directly to end the pause without waiting for the timer.
                drill->tmrDelay_Timer();
            }
        }
        QCOMPARE(asked.count(QStringLiteral("Katze")), 2);
        QCOMPARE(asked.size(), 4);
        QVERIFY(!drill->tmrTimer->isActive());
        QVERIFY(drill->lblSummary->isVisible());
        // The summary counts first tries only, so "die" stays at 0 of 1 although "Katze" was right
        // the second time.
        QCOMPARE(drill->lblSummary->text(), QStringLiteral("All nouns answered. Right at the first try:\n"
                                                           "der: 1 of 1\ndie: 0 of 1\ndas: 1 of 1\n"
                                                           "Missed Nouns: 1"));
        QCOMPARE(drill->txtCorrect->text(), QStringLiteral("3"));
        // Three right answers out of four booked: 3 / 4 = 75 percent. Had the correcting key press
        // been booked as right, it would be 4 of 5 and 80 percent.
        QCOMPARE(drill->txtPercent->text(), QStringLiteral("75"));
        QCOMPARE(drill->lblRemaining->text(), QStringLiteral("0"));
        QVERIFY(!drill->lblNoun->isVisible());
        QVERIFY(!drill->btnDer->isVisible());
        QVERIFY(drill->btnMissed->isVisible());
        QVERIFY(drill->btnMissed->isEnabled());

        const QString saved = app.workFolder() + QStringLiteral("/Fehler.txt");
        // File choice, message box answer and modal handler are all prepared before the click,
        // which does not return until the list of missed nouns is closed.
        app.dialogs().choose(saved);
        app.boxes().expect(MsgResult::Ok);
        ModalHelper::onNextModal([](QWidget* modal) {
            auto* review = qobject_cast<frmWrongWords*>(modal);
            QVERIFY(review);
            QTest::mouseClick(review->btnSave, Qt::LeftButton);
            review->close();
        });
        QTest::mouseClick(drill->btnMissed, Qt::LeftButton);
        const modFileFunctions::PairList list =
            modFileFunctions::readDoubleList(saved, modFileFunctions::FieldMode::Text);
        QCOMPARE(list.status, modFileFunctions::ReadStatus::Ok);
        // The noun is saved once, with its article and in the usual order of the file, so the
        // result can be opened as a list again.
        QCOMPARE(list.answers, QStringList{"die Katze"});
        QCOMPARE(list.questions, QStringList{"cat"});

        // Closing after the summary asks nothing more and gives the main window back.
        QTest::keyClick(drill, Qt::Key_Escape);
        QTRY_VERIFY(!drill);
        QVERIFY(main->isVisible());
        QVERIFY(app.boxes().verifyNoUnexpected());
    }

    // The same noun under two articles: the question tells them apart, the window says so, and the other
    // article counts as wrong. Closing in the middle shows the nouns missed so far.
    void severalArticlesAndClosingEarly()
    {
        AppFixture app;
        frmLexomand* main = app.openList({{"der See", "lake"}, {"die See", "sea"}});
        QVERIFY(main);
        QPointer<frmArticleDrill> drill = openFromMenu(main);
        QVERIFY(drill);
        QCOMPARE(drill->lblNoun->text(), QStringLiteral("See"));
        QVERIFY(drill->lblSeveral->isVisible());
        QCOMPARE(
            drill->lblSeveral->text(),
            QStringLiteral(
                "This noun stands in the list with more than one article: answer for the meaning shown."));
        // Both entries show the same noun "See", so the hint is the only way to know which one is
        // being asked.
        const bool lake = drill->lblHint->text() == QLatin1String("lake");
        // Presses the article of the other entry: "die" when the lake is asked, "der" when the sea
        // is asked.
        press(drill, lake ? Qt::Key_I : Qt::Key_D);
        QCOMPARE(drill->lblNoun->text(), lake ? QStringLiteral("der See") : QStringLiteral("die See"));

        QStringList shown;
        ModalHelper::onNextModal([&shown](QWidget* modal) {
            auto* review = qobject_cast<frmWrongWords*>(modal);
            QVERIFY(review);
            for (int row = 0; row < review->lstGerman->count(); ++row)
                shown.append(review->lstGerman->item(row)->text());
            review->close();
        });
        // The drill is still waiting for the right key at this point; the miss must be in the list
        // all the same.
        drill->close();
        QTRY_VERIFY(!drill);
        QCOMPARE(shown, QStringList{lake ? QStringLiteral("der See") : QStringLiteral("die See")});
        QVERIFY(main->isVisible());
    }

    // The buttons' access keys answer as the plain keys do.
    void accessKeysAnswer()
    {
        AppFixture app;
        frmLexomand* main = app.openList({{"der Hund", "dog"}, {"die Katze", "cat"}});
        QVERIFY(main);
        QPointer<frmArticleDrill> drill = openFromMenu(main);
        QVERIFY(drill);
        drill->activateWindow();
        // Access keys are shortcuts, and Qt delivers these only in the active window; the plain
        // keys of the other tests do not need this.
        QVERIFY(QTest::qWaitForWindowActive(drill));
        const bool hund = drill->lblNoun->text() == QLatin1String("Hund");
        QTest::keyClick(drill->focusWidget(), hund ? Qt::Key_D : Qt::Key_I, Qt::AltModifier);
        // Retried, because a button pressed by its access key clicks with a short delay.
        QTRY_COMPARE(drill->txtCorrect->text(), QStringLiteral("1"));
        drill->tmrDelay_Timer();
        // The same key as before, but the other noun is asked now: D is right for "Hund" and then
        // wrong for "Katze". So one key checks both outcomes.
        QTest::keyClick(drill->focusWidget(), hund ? Qt::Key_D : Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(drill->txtWrong->text(), QStringLiteral("1"));
        QCOMPARE(drill->lblNoun->text(), hund ? QStringLiteral("die Katze") : QStringLiteral("der Hund"));
    }

    void listWithoutNouns()
    {
        AppFixture app;
        // "Hund" stands here without an article, so it does not count as a noun for the drill any
        // more than "laufen" does.
        frmLexomand* main = app.openList({{"laufen", "to run"}, {"Hund", "dog"}});
        QVERIFY(main);
        QPointer<frmArticleDrill> drill = openFromMenu(main);
        QVERIFY(drill);
        QVERIFY(!drill->drill());
        QCOMPARE(drill->lblNoun->text(), QStringLiteral("No nouns in list"));
        QVERIFY(!drill->btnDer->isEnabled());
        QVERIFY(!drill->tmrTimer->isActive());
        // There is no drill object to take an answer, so the key must pass without effect.
        press(drill, Qt::Key_D);
        QTest::keyClick(drill, Qt::Key_Escape);
        QTRY_VERIFY(!drill);
        QVERIFY(main->isVisible());
        QVERIFY(app.boxes().calls().isEmpty());
    }

    void largeTextShowsTheNounLarger()
    {
        AppFixture app;
        QVERIFY(app.openList(animals()));
        // Declared before the two drills, so it is destroyed after them. The other way round it
        // would delete its children, which live on the stack.
        QWidget owner;
        frmArticleDrill small(&owner, app.workFolder() + QStringLiteral("/Liste.txt"), false, {});
        frmArticleDrill large(&owner, app.workFolder() + QStringLiteral("/Liste.txt"), true, {});
        QVERIFY(large.lblNoun->font().pointSize() > small.lblNoun->font().pointSize());
        QVERIFY(large.lblHint->font().pointSize() > small.lblHint->font().pointSize());
    }
};

LEXOMAND_TEST(frmArticleDrillTest)
#include "tst_frmarticledrill.moc"
