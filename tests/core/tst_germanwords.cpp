/*
 * Pins down how German nouns are told from other text and how two text helpers behave, with tables
 * of inputs and expected results. Qt Test runs each slot once for every row that its _data partner
 * adds, and the rows share no state. The noun cases rest on one rule: once outer spaces are gone,
 * the text must begin with a small der, die or das, then a space and something more. Taking off
 * the article and searching a list build on that rule, so a change to it shows up in several
 * tables.
 */
#include "core/germanwords.h"
#include "core/textrules.h"
#include "core/keycodes.h"
#include "testmain.h"

#include <QTest>

using namespace germanWords;

class GerLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void isNoun_data();
    void isNoun();
    void stripArticle_data();
    void stripArticle();
    void nounInList_data();
    void nounInList();
    void isUpperLetterAt_data();
    void isUpperLetterAt();
    void trimming_data();
    void trimming();
};

void GerLanguageTest::isNoun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noun");

    // Five characters are the least that can count: three of the article, the space and one more.
    QTest::newRow("shortest noun") << "der X" << true;
    QTest::newRow("die") << "die Katze" << true;
    QTest::newRow("das") << "das Haus" << true;
    QTest::newRow("article and space only") << "der " << false;
    QTest::newRow("article only") << "der" << false;
    QTest::newRow("article in spaces") << "  der  " << false;
    QTest::newRow("surrounding spaces") << "  der Hund  " << true;
    // Only the first space belongs to the article, so the rest here is " Hund", which still counts
    // as text.
    QTest::newRow("two spaces after article") << "der  Hund" << true;
    QTest::newRow("capital article") << "Der Hund" << false;
    QTest::newRow("upper-case article") << "DER Hund" << false;
    QTest::newRow("no space after article") << "dieHund" << false;
    QTest::newRow("tab after article") << "der\tHund" << false;
    // Trimming takes spaces only, so the tab stays in front and the text no longer begins with an
    // article.
    QTest::newRow("leading tab is not trimmed") << "\tder Hund" << false;
    // Eight characters long, but only "der" is left after trimming: the length has to be judged on
    // the trimmed text.
    QTest::newRow("trailing spaces do not count") << "der     " << false;
    QTest::newRow("other article") << "ein Hund" << false;
    QTest::newRow("empty") << "" << false;
}

void GerLanguageTest::isNoun()
{
    QFETCH(QString, text);
    QFETCH(bool, noun);
    // The namespace must be written out: inside this slot a plain isNoun would find the slot
    // itself first, despite the using directive.
    QCOMPARE(germanWords::isNoun(text), noun);
}

void GerLanguageTest::stripArticle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");

    QTest::newRow("noun") << "das Haus"
                          << "Haus";
    // A text that is no noun gives an empty result, not the text unchanged.
    QTest::newRow("not a noun") << "Haus"
                                << "";
    QTest::newRow("two spaces") << "der  Hund"
                                << " Hund";
    QTest::newRow("shortest") << "die X"
                              << "X";
    QTest::newRow("capital article") << "Die Katze"
                                     << "";
}

void GerLanguageTest::stripArticle()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(germanWords::stripArticle(text), stripped);
}

void GerLanguageTest::nounInList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    // Both sides lose their article before they are compared: "die Hund" and "der Hund" meet at
    // "Hund".
    QTest::newRow("other article") << QStringList{"die Hund"} << "der Hund" << true;
    QTest::newRow("same entry") << QStringList{"das Haus", "der Hund"} << "der Hund" << true;
    QTest::newRow("noun without article") << QStringList{"Hund"} << "der Hund" << false;
    QTest::newRow("empty list") << QStringList{} << "der Hund" << false;
    QTest::newRow("case differs") << QStringList{"der hund"} << "der Hund" << false;
    QTest::newRow("among other entries") << QStringList{"Katze", "", "das Hund"} << "der Hund" << true;
    // "Hund", "" and "Katze" all strip to an empty string, so comparing stripped texts without
    // first checking for a noun would find a false match here.
    QTest::newRow("non-nouns never match by noun") << QStringList{"Hund", ""} << "Katze" << false;
    QTest::newRow("non-noun matches an equal entry") << QStringList{"Katze"} << "Katze" << true;
}

void GerLanguageTest::nounInList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(germanWords::nounInList(entries, text), found);
}

void GerLanguageTest::isUpperLetterAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("upper");

    // Positions count from 1: in "der Hund" the space is 4 and the H is 5.
    QTest::newRow("capital noun") << "der Hund" << 5 << true;
    QTest::newRow("lower-case noun") << "der hund" << 5 << false;
    QTest::newRow("umlaut capital") << QString::fromUtf8("die Übung") << 5 << true;
    QTest::newRow("umlaut small") << QString::fromUtf8("die übung") << 5 << false;
    QTest::newRow("other capitals") << QString::fromUtf8("ÀÉØ") << 2 << true;
    QTest::newRow("sharp s is small") << QString::fromUtf8("ß") << 1 << false;
    // This capital takes two UTF-16 units, and position 2 is the first of them; looking at that
    // unit alone would not show a letter.
    QTest::newRow("capital outside the basic plane") << QString::fromUtf8("x\U0001D400") << 2 << true;
    QTest::newRow("after the end") << "Hund" << 9 << false;
    QTest::newRow("first") << "Hund" << 1 << true;
    QTest::newRow("last") << "abcZ" << 4 << true;
    // Positions outside 1 to the length answer false instead of reading past the text.
    QTest::newRow("position zero") << "Hund" << 0 << false;
    QTest::newRow("negative") << "Hund" << -3 << false;
    QTest::newRow("empty") << "" << 1 << false;
    QTest::newRow("digit") << "1" << 1 << false;
    QTest::newRow("space") << " " << 1 << false;
    QTest::newRow("just before A") << "@" << 1 << false;
    QTest::newRow("just after Z") << "[" << 1 << false;
}

void GerLanguageTest::isUpperLetterAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, upper);
    QCOMPARE(textRules::isUpperLetterAt(text, position), upper);
}

void GerLanguageTest::trimming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("leftTrimmed");

    QTest::newRow("both sides") << "  a b  "
                                << "a b"
                                << "a b  ";
    // The outermost characters are tabs, so the spaces behind them are out of reach.
    QTest::newRow("tabs stay") << "\t a \t"
                               << "\t a \t"
                               << "\t a \t";
    QTest::newRow("only spaces") << "   "
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // QString::trimmed() would drop the no-break space, as it would the tabs above, so it cannot
    // stand in for trimSpaces.
    QTest::newRow("no-break space stays")
        << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a";
}

void GerLanguageTest::trimming()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, leftTrimmed);
    QCOMPARE(textRules::trimSpaces(text), trimmed);
    QCOMPARE(textRules::leftTrimSpaces(text), leftTrimmed);
}

// The class has Q_OBJECT in a source file, not a header, so the generated moc code must be
// included after it.
LEXOMAND_TEST(GerLanguageTest)
#include "tst_germanwords.moc"
