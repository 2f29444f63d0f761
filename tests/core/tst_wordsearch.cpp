/*
 * Checks a case-insensitive search over word lists at three levels: one text against one part,
 * SideIndex over many texts, and NounIndex, which matches what follows the article. Fixed tables
 * cover letters whose case forms are awkward, and a randomised test holds SideIndex to the answers
 * of containsIgnoringCase, so the plain test of one text is the reference for the index. Rows are
 * positions in the list that was passed in, and -1 means that no noun matched.
 */
#include "core/wordsearch.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTest>

using namespace wordSearch;

namespace {
// Decodes a literal as UTF-8, so that an escape such as \U00010400 becomes the two UTF-16 units of
// a surrogate pair in the QString.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

class WordSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void containsIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("found");

        QTest::newRow("plain_letters") << "der Hund"
                                       << "HUND" << true;
        QTest::newRow("umlaut_capital_part") << u8("der Ärger") << u8("ÄRGER") << true;
        QTest::newRow("umlaut_capital_text") << u8("ÖL") << u8("öl") << true;
        QTest::newRow("u_umlaut_inside") << u8("die TÜR") << u8("tür") << true;
        // Only case is ignored: ä and a stay different letters.
        QTest::newRow("umlaut_is_not_its_vowel") << u8("der Bär") << "bar" << false;
        QTest::newRow("sharp_s") << u8("die Straße") << u8("straße") << true;
        // The capital sharp s matches the small one, character for character. Folding with toUpper
        // would not do, because it turns ß into SS, and the next two rows require ß and ss to stay
        // apart in both directions.
        QTest::newRow("capital_sharp_s") << u8("die Straße") << u8("STRAẞE") << true;
        QTest::newRow("sharp_s_is_not_ss") << u8("die Straße") << "STRASSE" << false;
        QTest::newRow("ss_is_not_sharp_s") << u8("die Maße") << "masse" << false;
        QTest::newRow("greek") << u8("ΣΟΦΊΑ") << u8("σοφία") << true;
        // Both letters are surrogate pairs, D801 DC00 and D801 DC28. Folding each 16-bit unit by
        // itself would leave them different, so the pair has to be folded as one character.
        QTest::newRow("outside_the_basic_plane") << u8("\U00010400x") << u8("\U00010428X") << true;
        // The article is ordinary text here: "die H" is not in "der Hund", although the noun
        // begins with H.
        QTest::newRow("article_counts") << "der Hund"
                                        << "die H" << false;
        QTest::newRow("space_counts") << "Hund"
                                      << " " << false;
        QTest::newRow("comma_as_typed") << "Auto, Autos"
                                        << "O, A" << true;
        QTest::newRow("tilde_is_not_comma") << "Auto, Autos"
                                            << "~" << false;
        // An empty part is found in a text, whereas rowsContaining gives no rows for one. The
        // randomised test below has to allow for that difference.
        QTest::newRow("empty_part") << "Hund"
                                    << "" << true;
        QTest::newRow("part_longer_than_text") << "Hu"
                                               << "Hund" << false;
    }

    void containsIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(bool, found);
        QCOMPARE(wordSearch::containsIgnoringCase(text, part), found);
    }

    void rowsContaining_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QList<int>>("rows");

        const QStringList animals{"der Hund", u8("die Hundehütte"), "die Katze", "Haus"};
        QTest::newRow("both_in_list_order") << animals << "hund" << QList<int>{0, 1};
        QTest::newRow("capitals") << QStringList{"dog", "kennel"} << "DOG" << QList<int>{0};
        // Only the blank after an article matches, so "Haus", which has none, is left out.
        QTest::newRow("one_space_finds_every_noun") << animals << " " << QList<int>{0, 1, 2};
        QTest::newRow("umlaut_one_character")
            << QStringList{u8("Äpfel"), "Apfel"} << u8("ä") << QList<int>{0};
        // "haha" holds "ha" at 0 and at 2, yet row 0 is listed once.
        QTest::newRow("each_row_once") << QStringList{"haha", "ha"} << "ha" << QList<int>{0, 1};
        QTest::newRow("at_the_end_of_a_text") << QStringList{"xab", "ab"} << "ab" << QList<int>{0, 1};
        // This and the next two rows guard against matches that exist only where neighbouring
        // texts meet: "ab" and "cd" stored end to end would contain "bc", and stored with a line
        // feed between them "b\nc". A line feed that belongs to a text must still be found, as the
        // row after those shows.
        QTest::newRow("never_across_two_texts") << QStringList{"ab", "cd"} << "bc" << QList<int>{};
        QTest::newRow("line_feed_across_two_texts") << QStringList{"ab", "cd"} << "b\nc" << QList<int>{};
        QTest::newRow("line_feed_after_a_text") << QStringList{"ab", "cd"} << "b\n" << QList<int>{};
        QTest::newRow("line_feed_within_a_text") << QStringList{"a\nb", "a"} << "a\nb" << QList<int>{0};
        QTest::newRow("empty_texts") << QStringList{"", "a", ""} << "a" << QList<int>{1};
        QTest::newRow("empty_part") << animals << "" << QList<int>{};
        QTest::newRow("no_texts") << QStringList{} << "a" << QList<int>{};
        QTest::newRow("no_match") << animals << "Maus" << QList<int>{};
        // U+0641 and "A" share their low byte: only whole characters count.
        QTest::newRow("same_low_byte") << QStringList{u8("x\u0641b"), "xAb"} << "ab" << QList<int>{1};
        // The reverse of the row above: now the part holds U+0641, so the row with "A" must stay
        // out.
        QTest::newRow("same_low_byte_other")
            << QStringList{u8("x\u0641b"), "xAb"} << u8("\u0641b") << QList<int>{0};
        QTest::newRow("long_part_at_the_end")
            << QStringList{"the brown bear", "a brown bear", "bear"} << "BROWN BEAR" << QList<int>{0, 1};
    }

    void rowsContaining()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, part);
        QFETCH(QList<int>, rows);
        // The lists are compared as they are, so the rows must come in ascending order as well as
        // be the right ones.
        QCOMPARE(SideIndex(texts).rowsContaining(part), rows);
    }

    // The index must find exactly the texts that a plain test of each text finds, for any part.
    void rowsContainingAgreesWithEachText()
    {
        // Letters that more than two forms fold to (the Kelvin sign, long s, final sigma, four thetas, the
        // micro sign), and a letter outside the basic plane in both cases.
        const QStringList alphabet = {"a",
                                      "A",
                                      "b",
                                      "B",
                                      u8("ä"),
                                      u8("Ä"),
                                      u8("ß"),
                                      u8("ẞ"),
                                      " ",
                                      ",",
                                      u8("\u0641"),
                                      "k",
                                      "K",
                                      u8("\u212A"),
                                      "s",
                                      u8("ſ"),
                                      u8("σ"),
                                      u8("ς"),
                                      u8("Σ"),
                                      u8("θ"),
                                      u8("ϑ"),
                                      u8("Θ"),
                                      u8("ϴ"),
                                      u8("µ"),
                                      u8("μ"),
                                      u8("\U00010400"),
                                      u8("\U00010428")};
        // The fixed seed gives the same texts and parts on every run, so a failure can be
        // repeated.
        QRandomGenerator random(20240607);
        // Picks 0 to maxLength letters; the + 1 is there because bounded leaves out its upper
        // limit. The length counts picks, not UTF-16 units: a letter outside the basic plane adds
        // two, so 16 picks can give up to 32 units.
        const auto randomText = [&](int maxLength) {
            QString text;
            const int length = int(random.bounded(maxLength + 1));
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            return text;
        };
        for (int round = 0; round < 200; ++round) {
            QStringList texts;
            for (int i = 0; i < 30; ++i)
                texts.append(randomText(16));
            // One index answers all 20 searches of a round, so anything a search left behind in it
            // could upset a later one and show up here.
            const SideIndex index(texts);
            for (int search = 0; search < 20; ++search) {
                // Half of the parts are a piece of a text, in either case, so that many are found.
                QString part = randomText(4);
                if (search % 2 == 1) {
                    const QString& text = texts.at(random.bounded(int(texts.size())));
                    // The start may equal the size, and the length runs from 0 to what remains:
                    // with size 5 and start 3 it is 0, 1 or 2. The piece can therefore be empty,
                    // and it can cut a surrogate pair in half; both are wanted as input.
                    const int start = int(random.bounded(int(text.size()) + 1));
                    part = text.mid(start, random.bounded(int(text.size()) - start + 1));
                    // Changing case can change the letters too, ß to SS for example, so the piece
                    // may no longer occur in its text. That does no harm, because the expected
                    // rows are worked out from the changed part.
                    part = random.bounded(2) ? part.toUpper() : part.toLower();
                }
                QList<int> expected;
                // The isEmpty test keeps the expected list empty for an empty part; without it
                // containsIgnoringCase would report every row.
                for (int row = 0; row < texts.size() && !part.isEmpty(); ++row) {
                    if (wordSearch::containsIgnoringCase(texts.at(row), part))
                        expected.append(row);
                }
                // The message carries the part and all 30 texts, enough to turn a failing round
                // into a table row.
                QVERIFY2(index.rowsContaining(part) == expected,
                         qPrintable(QStringLiteral("'%1' in '%2'").arg(part, texts.join(u'|'))));
            }
        }
    }

    void nounsOf()
    {
        // Kept are entries that start with a lower-case article, a blank and something more.
        // "Hund" and "laufen" have no article, "Der Tisch" has a capital one, and "der " has
        // nothing after it. Order and duplicates survive: "der See" comes out twice.
        const QStringList entries{"der Hund", "Hund",    "die Katze", "laufen", "Der Tisch",
                                  "der See",  "der See", "das X",     "der ",   "das Auto, die Autos"};
        QCOMPARE(wordSearch::nounsOf(entries), QStringList({"der Hund", "die Katze", "der See", "der See",
                                                            "das X", "das Auto, die Autos"}));
    }

    void findNoun_data()
    {
        QTest::addColumn<QStringList>("nouns");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");

        const QStringList dog{"der Hund"};
        QTest::newRow("as_written") << dog << "Hund" << 0;
        QTest::newRow("lower_case") << dog << "hund" << 0;
        QTest::newRow("upper_case") << dog << "HUND" << 0;
        QTest::newRow("blanks_around") << dog << "  Hund  " << 0;
        // The typed text is compared with what follows the article, so typing the article as well
        // finds nothing.
        QTest::newRow("with_article") << dog << "der Hund" << -1;
        // The whole noun has to match; a beginning is not enough here, nor in the next row, where
        // the typed text is the shorter one.
        QTest::newRow("beginning_only") << QStringList{"der Hundekorb"} << "Hund" << -1;
        QTest::newRow("part_of_noun") << dog << "Hun" << -1;
        QTest::newRow("empty") << dog << "" << -1;
        // When several entries match, the lowest position wins, whatever their articles.
        QTest::newRow("first_of_two") << QStringList{"der See", "die See"} << "See" << 0;
        QTest::newRow("after_others") << QStringList{"die Katze", "das Haus"} << "haus" << 1;
        QTest::newRow("comma_entry_whole") << QStringList{"das Auto,s"} << "Auto,s" << 0;
        QTest::newRow("comma_entry_part") << QStringList{"das Auto,s"} << "Auto" << -1;
        // Everything after the first article counts as the noun, commas and further articles
        // included. "Hund" alone therefore fails, while the next row types all of it and succeeds.
        QTest::newRow("more_after_noun") << QStringList{"der Hund, die Hunde"} << "Hund" << -1;
        QTest::newRow("everything_after_article")
            << QStringList{"der Hund, die Hunde"} << "hund, die hunde" << 0;
        QTest::newRow("umlaut_capitals") << QStringList{u8("der Bär")} << u8("BÄR") << 0;
        QTest::newRow("capital_sharp_s") << QStringList{u8("die Straße")} << u8("STRAẞE") << 0;
        QTest::newRow("sharp_s_is_not_ss") << QStringList{u8("die Straße")} << "strasse" << -1;
        // The Kelvin sign U+212A folds to k, so it matches a plain K although it is a different
        // character.
        QTest::newRow("kelvin_sign_is_k") << QStringList{"das Kilo"} << u8("\u212AILO") << 0;
        QTest::newRow("outside_the_basic_plane")
            << QStringList{u8("das \U00010400x")} << u8("\U00010428X") << 0;
        // U+10428 and U+10429 share the first unit D801 and differ only in the second, so
        // comparing first units alone would match wrongly.
        QTest::newRow("outside_the_basic_plane_other_letter")
            << QStringList{u8("das \U00010400x")} << u8("\U00010429X") << -1;
        // A quoted field keeps blanks in front; the article still ends where it ends.
        QTest::newRow("blank_in_front") << QStringList{" der Hund"} << "Hund" << 0;
        // "die Hausmaus" begins with the typed letters but is longer, so the search must go on to
        // row 2, whose leading blank does not shift the noun.
        QTest::newRow("blank_in_front_after_others")
            << QStringList{"der Hund", "die Hausmaus", " das Haus"} << "haus" << 2;
        QTest::newRow("no_nouns") << QStringList{} << "Hund" << -1;
    }

    void findNoun()
    {
        QFETCH(QStringList, nouns);
        QFETCH(QString, typed);
        QFETCH(int, index);
        QCOMPARE(NounIndex(nouns).find(typed), qsizetype(index));
    }
};

LEXOMAND_TEST(WordSearchTest)
#include "tst_wordsearch.moc"
