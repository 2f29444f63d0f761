/*
 * Checks how access keys, the letters marked by an ampersand in a text, are chosen, read and taken
 * out again. Most tests are tables: a _data slot fills the rows, and the slot of the same name
 * runs once for each row and fetches the columns by name. They go from a single text, over a group
 * of texts that must not share a key, to real buttons in a window. Two sets of lower-case letters
 * steer the choice: the keys already taken, which grows with each key given, and the reserved
 * letters, used only when nothing else is left.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "testmain.h"
#include "widgets/accesskeys.h"

class AccessKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void withKey_data()
    {
        // text goes in and keyed comes out. used and reserved are written as plain strings, one
        // character for each key, and usedAfter is what the used set must hold after the call.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("reserved");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<QString>("usedAfter");
        QTest::newRow("first_letter") << "Guess"
                                      << ""
                                      << ""
                                      << "&Guess"
                                      << "g";
        // The first letters of words go before letters inside a word: with s taken, the t of
        // "test" wins although "Start" has a t earlier in the text.
        QTest::newRow("next_word_first") << "Start test"
                                         << "s"
                                         << ""
                                         << "Start &test"
                                         << "st";
        // Taken keys are compared without regard to case: the capital S counts as the taken s, and
        // as there is no second word the choice moves on to the a inside.
        QTest::newRow("capital_counts_as_its_letter") << "Save"
                                                      << "s"
                                                      << ""
                                                      << "S&ave"
                                                      << "sa";
        // A is reserved, so W is chosen. The free d inside "Add" comes earlier, but the start of a
        // later word is preferred to it.
        QTest::newRow("reserved_letter_skipped") << "Add Words"
                                                 << ""
                                                 << "aous"
                                                 << "Add &Words"
                                                 << "w";
        // A key the text already has may be in the used set without counting as a clash, so r
        // stays and the set does not change.
        QTest::newRow("own_key_kept") << "&Remove"
                                      << "r"
                                      << ""
                                      << "&Remove"
                                      << "r";
        // Many keyboards have no key for an umlaut: the key is always an ASCII letter.
        QTest::newRow("umlaut_never_a_key") << "Über"
                                            << ""
                                            << ""
                                            << "Ü&ber"
                                            << "b";
        QTest::newRow("umlaut_word_passed_over") << "Über Lexomand"
                                                 << ""
                                                 << ""
                                                 << "Über &Lexomand"
                                                 << "l";
        QTest::newRow("sharp_s_never_a_key") << "ß"
                                             << ""
                                             << ""
                                             << "ß"
                                             << "";
        QTest::newRow("digits_and_spaces_skipped") << "1 Ok"
                                                   << ""
                                                   << ""
                                                   << "1 &Ok"
                                                   << "o";
        // A literal ampersand must be doubled once the text carries a mark, or Qt would read it as
        // a mark too. The t of "Tom" is taken, so the key goes to J, behind the doubled ampersand.
        QTest::newRow("literal_ampersand_doubled") << "Tom & Jerry"
                                                   << "t"
                                                   << ""
                                                   << "Tom && &Jerry"
                                                   << "tj";
        QTest::newRow("ampersand_before_key") << "R & B"
                                              << "r"
                                              << ""
                                              << "R && &B"
                                              << "rb";
        // With o and k both taken the text comes back without a mark and the set stays as it was.
        QTest::newRow("every_letter_taken") << "Ok"
                                            << "ok"
                                            << ""
                                            << "Ok"
                                            << "ok";
    }

    void withKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, used);
        QFETCH(QString, reserved);
        QFETCH(QString, keyed);
        QFETCH(QString, usedAfter);
        // Not const, unlike the reserved keys: withKey adds the key it chose to this set, which is
        // how the next text learns that it is taken.
        QSet<QChar> usedKeys(used.begin(), used.end());
        const QSet<QChar> reservedKeys(reserved.begin(), reserved.end());
        QCOMPARE(accessKeys::withKey(text, usedKeys, reservedKeys), keyed);
        // Compared as sets, so the order of the letters in usedAfter does not matter.
        QCOMPARE(usedKeys, QSet<QChar>(usedAfter.begin(), usedAfter.end()));
    }

    void keyOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << "Guess"
                              << "";
        QTest::newRow("lower_case") << "&Guess"
                                    << "g";
        QTest::newRow("inside") << "S&tart"
                                << "t";
        // A doubled ampersand stands for a literal one, so the J two places on is not a key.
        QTest::newRow("literal_only") << "Tom && Jerry"
                                      << "";
        QTest::newRow("after_literal") << "R && &B"
                                       << "b";
        // A mark with nothing after it names no key, and looking for the letter must not run past
        // the end of the text.
        QTest::newRow("trailing_mark") << "Ok&"
                                       << "";
    }

    void keyOf()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        // An empty key column stands for the null QChar that keyOf returns when there is no key.
        // The check for empty must come first, as at(0) is not allowed on an empty string.
        QCOMPARE(accessKeys::keyOf(text), key.isEmpty() ? QChar() : key.at(0));
    }

    void withoutKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("plain") << "Open List"
                               << "Open List";
        QTest::newRow("key") << "&Open List"
                             << "Open List";
        QTest::newRow("key_inside") << "Test sta&rten"
                                    << "Test starten";
        // Only the mark is taken out: a doubled ampersand turns back into the single one that the
        // reader sees.
        QTest::newRow("literal") << "Tom && Jerry"
                                 << "Tom & Jerry";
        // An ampersand before a space marks nothing, so it is kept. The text may therefore be one
        // that never went through withKey.
        QTest::newRow("lone_ampersand") << "R & B"
                                        << "R & B";
    }

    void withoutKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(accessKeys::withoutKey(text), plain);
    }

    // The texts of one menu or window: keys a learner can guess, each text its own, never an umlaut.
    void withKeys_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("reserved");
        QTest::addColumn<QStringList>("keyed");
        // The word that the first five texts share gives none of them its O. Each takes its key
        // from the word that tells it apart, and where L is gone "ListEditor" goes on to its i.
        QTest::newRow("file_menu")
            << QStringList{"Open List",          "Open ListEditor",      "Open WordFinder",
                           "Open ArticleFinder", "Open Spelling Helper", "Exit"}
            << "" << QStringList{"Open &List",          "Open L&istEditor",      "Open &WordFinder",
                                 "Open &ArticleFinder", "Open &Spelling Helper", "&Exit"};
        QTest::newRow("file_menu_german")
            << QStringList{"Liste öffnen", "Listeneditor öffnen", "Wortsuche öffnen", "Beenden"} << ""
            << QStringList{"&Liste öffnen", "L&isteneditor öffnen", "&Wortsuche öffnen", "&Beenden"};
        QTest::newRow("help_menu_german") << QStringList{"Sonderzeichen (ü~ ß)", "Über Fehler 742",
                                                         "Programmaktualisierungen", "Über Lexomand"}
                                          << ""
                                          << QStringList{"&Sonderzeichen (ü~ ß)", "Über &Fehler 742",
                                                         "&Programmaktualisierungen", "Über &Lexomand"};
        // Neither text has a second word to turn to, so each takes the first ASCII letter after
        // its umlaut: n and b.
        QTest::newRow("umlaut_first")
            << QStringList{"Ändern", "Übungsmodus"} << "" << QStringList{"Ä&ndern", "Ü&bungsmodus"};
        // "Aktualisieren" could take many letters, "OK" only two: it moves for OK.
        QTest::newRow("key_moved_for_a_later_text")
            << QStringList{"Aktualisieren", "OK"} << "aous" << QStringList{"Ak&tualisieren", "O&K"};
        // Only k and i are free of the reserved letters here, and there are three texts. "Kiki"
        // and "Ik" use those two up, so "Ok" gets the reserved o instead of no key.
        QTest::newRow("reserved_letter_rather_than_none")
            << QStringList{"Kiki", "Ik", "Ok"} << "aous" << QStringList{"&Kiki", "&Ik", "&Ok"};
        // "&Open" keeps its o even though that letter is reserved. "&Ok" brings the same key but
        // comes later, so its mark moves to k.
        QTest::newRow("own_keys_kept_first_wins")
            << QStringList{"&Open", "&Ok", "Cancel"} << "aous" << QStringList{"&Open", "O&k", "&Cancel"};
        QTest::newRow("no_letters_no_key") << QStringList{"742", "ß"} << "" << QStringList{"742", "ß"};
    }

    void withKeys()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, reserved);
        QFETCH(QStringList, keyed);
        // Starts empty, so the only clashes are those among the texts of the row.
        QSet<QChar> used;
        const QSet<QChar> reservedKeys(reserved.begin(), reserved.end());
        QCOMPARE(accessKeys::withKeys(texts, used, reservedKeys), keyed);
    }

    // A key two buttons bring with them stays with the first; a text set while the window is shown gets a
    // key.
    void everyButtonOfAWindowGetsItsOwnKey()
    {
        QWidget window;
        // The layout and the widgets below have the window as parent and go with it at the end of
        // the test.
        auto* layout = new QVBoxLayout(&window);
        auto* open = new QPushButton(QStringLiteral("&Open"), &window);
        auto* ok = new QPushButton(QStringLiteral("&Ok"), &window);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
        layout->addWidget(new QLineEdit(&window)); // Alt+A/O/U/S type umlauts there
        for (QPushButton* button : {open, ok, cancel})
            layout->addWidget(button);
        // Works on a window that has not been shown yet, and the keys are in the texts as soon as
        // the call returns.
        accessKeys::assign(&window);
        QCOMPARE(open->text(), "&Open");
        QCOMPARE(ok->text(), "O&k");
        QCOMPARE(cancel->text(), "&Cancel");

        // Called before the window is shown. From here on the test makes no further call itself:
        // the new text below must get its key without one.
        accessKeys::assignEverywhere();
        window.show();
        // The text must change while the window is really on screen, as that is the case tested
        // here.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        cancel->setText(QStringLiteral("Close"));
        // Waits with the event loop running, so the key may arrive some time after setText has
        // returned.
        QTRY_COMPARE(cancel->text(), "&Close");
    }
};

LEXOMAND_TEST(AccessKeysTest)
#include "tst_accesskeys.moc"
