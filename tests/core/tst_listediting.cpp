/*
 * Checks the editing of a list of answer and question pairs: offering a capital for a noun,
 * sorting a typed pair into a case, refusing a noun already listed, and keeping the index true to
 * the list. A pair is the same row in two text columns, and the lookups take the index together
 * with a column. Both must therefore change in step, since the index does not watch the columns.
 * The last test makes such changes one after another and compares every lookup with a plain scan.
 */
#include "core/listediting.h"
#include "core/germanwords.h"
#include "testmain.h"

#include <QTest>

using namespace listEditing;

namespace {
// A list as the tested functions need it. The index is built once, here; whoever changes a column
// afterwards must tell the index too.
struct Rows
{
    TextColumn answers;
    TextColumn questions;
    PairIndex index;

    Rows(const QStringList& a, const QStringList& q) : answers(a), questions(q)
    {
        index.rebuild(answers, questions);
    }
};

// The list most cases run against: three pairs, answer first.
Rows animals()
{
    return Rows({"der Hund", "die Katze", "das Haus"}, {"dog", "cat", "house"});
}
} // namespace

// Lets the enum be a column of a test table, for addColumn and QFETCH.
Q_DECLARE_METATYPE(listEditing::EntryCase)

class ListEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void capitalisationOffer_data();
    void capitalisationOffer();
    void checkEntry_data();
    void checkEntry();
    void acceptsNewAnswer_data();
    void acceptsNewAnswer();
    void indexFollowsEveryChange();
};

void ListEditingTest::capitalisationOffer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("offer");

    QTest::newRow("small noun") << "der hund" << true << "der Hund";
    // Only the leading spaces go; the one at the end stays in the offer.
    QTest::newRow("leading spaces dropped") << "  die katze " << true << "die Katze ";
    QTest::newRow("capital noun") << "der Hund" << false << "";
    QTest::newRow("umlaut capital is a capital") << "die Übung" << false << "";
    QTest::newRow("small umlaut") << "die übung" << true << "die Übung";
    // The character after the article and its space is itself a space: it is no capital, so an
    // offer is made, but its text stays the same.
    QTest::newRow("second space after article") << "der  hund" << true << "der  hund";
    QTest::newRow("bare word") << "hund" << false << "";
    QTest::newRow("capital article is no noun") << "Der hund" << false << "";
    QTest::newRow("article alone") << "der " << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void ListEditingTest::capitalisationOffer()
{
    QFETCH(QString, answer);
    QFETCH(bool, offered);
    QFETCH(QString, offer);
    const std::optional<QString> made = listEditing::capitalisationOffer(answer);
    // Compared first, so that the value below is read only when there is one.
    QCOMPARE(made.has_value(), offered);
    if (offered)
        QCOMPARE(*made, offer);
}

void ListEditingTest::checkEntry_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<listEditing::EntryCase>("entryCase");
    QTest::addColumn<bool>("askNoun");
    // The row of the side that is already known, or -1 when the case names no single row.
    QTest::addColumn<int>("row");

    using C = listEditing::EntryCase;
    QTest::newRow("empty question") << ""
                                    << "der Vogel" << C::Empty << false << -1;
    QTest::newRow("empty answer") << "bird"
                                  << "" << C::Empty << false << -1;
    // Emptiness is judged on the text as typed, before trimming.
    QTest::newRow("spaces are text") << "  "
                                     << "   " << C::NewPair << false << -1;
    QTest::newRow("new pair") << "bird"
                              << "der Vogel" << C::NewPair << false << -1;
    // An answer that starts with a capital but has no small article in front may be a noun missing
    // its article, so askNoun is set.
    QTest::newRow("bare capital asks noun") << "bird"
                                            << "Vogel" << C::NewPair << true << -1;
    QTest::newRow("capital article asks noun") << "the dog"
                                               << "Der Hund" << C::NewPair << true << -1;
    // The capital is looked for at the first character as typed. After trimming the answer would
    // start with V and askNoun would be true.
    QTest::newRow("space before capital") << "bird"
                                          << " Vogel" << C::NewPair << false << -1;
    QTest::newRow("umlaut capital asks noun") << "exercise"
                                              << "Übung" << C::NewPair << true << -1;
    QTest::newRow("same pair") << "dog"
                               << "der Hund" << C::Duplicate << false << -1;
    // The search for known texts, by contrast, uses the trimmed sides.
    QTest::newRow("same pair in spaces") << " dog  "
                                         << "  der Hund " << C::Duplicate << false << -1;
    // Each side is looked up by itself: "dog" is in row 0 and "die Katze" in row 1. Both being
    // known is enough for Duplicate, though they are not a pair.
    QTest::newRow("sides of two pairs") << "dog"
                                        << "die Katze" << C::Duplicate << false << -1;
    QTest::newRow("known answer") << "hound"
                                  << "der Hund" << C::AnswerKnown << false << 0;
    QTest::newRow("known question") << "cat"
                                    << "die Maus" << C::QuestionKnown << false << 1;
    QTest::newRow("case counts") << "Dog"
                                 << "der hund" << C::NewPair << false << -1;
}

void ListEditingTest::checkEntry()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(listEditing::EntryCase, entryCase);
    QFETCH(bool, askNoun);
    QFETCH(int, row);
    const Rows list = animals();
    const EntryCheck check =
        listEditing::checkEntry(list.index, list.answers, list.questions, question, answer);
    QCOMPARE(check.entryCase, entryCase);
    QCOMPARE(check.askNoun, askNoun);
    QCOMPARE(check.row, row);
    // What the check returns as texts in the Empty case is left open here.
    if (entryCase != listEditing::EntryCase::Empty) {
        QCOMPARE(check.question, question.trimmed());
        QCOMPARE(check.answer, answer.trimmed());
    }
}

void ListEditingTest::acceptsNewAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");

    // The list holds "die Hund", the bare "Katze" and "das  Haus" (two spaces, so its noun is " Haus").
    QTest::newRow("noun under another article") << "der Hund" << false;
    QTest::newRow("same text") << "die Hund" << false;
    QTest::newRow("in spaces") << "  das Hund " << false;
    // The article is ignored but case is not: "hund" differs from "Hund".
    QTest::newRow("small noun is another") << "der hund" << true;
    QTest::newRow("bare word is no noun") << "Hund" << true;
    // The entry "Katze" has no article and so offers no noun to compare with.
    QTest::newRow("bare entry never matches a noun") << "die Katze" << true;
    QTest::newRow("noun with its space") << "der  Haus" << false;
    QTest::newRow("noun without the space") << "der Haus" << true;
    // Only nouns are refused, so even an equal entry does not stop a bare word.
    // germanWords::nounInList differs here: it does match equal text.
    QTest::newRow("bare word equal to an entry") << "Katze" << true;
}

void ListEditingTest::acceptsNewAnswer()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    const Rows list({"die Hund", "Katze", "das  Haus"}, {"hound", "cat", "house"});
    QCOMPARE(listEditing::acceptsNewAnswer(list.index, list.answers, answer), accepted);
}

// After adding, removing and replacing, the index answers as a scan of the rows does.
void ListEditingTest::indexFollowsEveryChange()
{
    // The answer is there twice so that the index has to tell one copy left from none.
    Rows list({"der Hund", "der Hund", "die Katze"}, {"dog", "hound", "cat"});
    auto step = [&list](int row, bool remove, const QString& answer, const QString& question) {
        if (remove) {
            // The index needs the old texts, so it must be told before the columns drop them.
            list.index.removePair(list.answers.at(row), list.questions.at(row));
            list.answers.removeAt(row);
            list.questions.removeAt(row);
        } else {
            list.index.addPair(answer, question);
            list.answers.insert(row, answer);
            list.questions.insert(row, question);
        }
    };
    // A mix of texts that are present, absent, bare or under another article; those with numbers
    // match only after the bulk addition below.
    const QStringList probes = {"der Hund", "das Hund", "die Katze",   "der Katze", "das Haus",
                                "die Maus", "dog",      "hound",       "cat",       "mouse",
                                "house",    "Hund",     "das Tier 17", "animal 17", "der Tier 2999"};
    auto agrees = [&list, &probes] {
        for (const QString& probe : probes) {
            // Both sides give the first row with the text, or -1 when there is none, so equal
            // answers in several rows are checked too.
            if (listEditing::answerRow(list.index, list.answers, probe) != list.answers.indexOf(probe))
                return false;
            if (listEditing::questionRow(list.index, list.questions, probe) != list.questions.indexOf(probe))
                return false;
            // Asked for nouns only, because for other text the plain scan also accepts an equal
            // entry.
            if (germanWords::isNoun(probe) && listEditing::nounInList(list.index, list.answers, probe) !=
                                                  germanWords::nounInList(list.answers.toStringList(), probe))
                return false;
        }
        return true;
    };
    QVERIFY(agrees());
    step(0, true, {}, {}); // one of two equal answers goes: the other still counts
    QVERIFY(agrees());
    QVERIFY(listEditing::nounInList(list.index, list.answers, "das Hund"));
    step(0, true, {}, {});
    QVERIFY(agrees());
    QVERIFY(!listEditing::nounInList(list.index, list.answers, "das Hund"));
    step(1, false, "das Haus", "house");
    QVERIFY(agrees());
    // The index is told the old and the new text, the column only the row, so both calls are
    // needed for one change.
    list.index.replaceAnswer(u"die Katze", u"die Maus");
    list.answers.replace(0, u"die Maus");
    list.index.replaceQuestion(u"cat", u"mouse");
    list.questions.replace(0, u"mouse");
    QVERIFY(agrees());
    QVERIFY(!listEditing::nounInList(list.index, list.answers, "der Katze"));
    QVERIFY(listEditing::nounInList(list.index, list.answers, "der Maus"));
    // A whole list added at once (as Add List to Current does), large enough to be sorted in bulk.
    QStringList animals;
    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        animals.append(QStringLiteral("das Tier %1").arg(i));
        names.append(QStringLiteral("animal %1").arg(i));
    }
    // The new pairs take rows 2 to 3001, behind "die Maus" and "das Haus"; "das Tier 17" is then
    // in row 19.
    list.index.addPairs(TextColumn(animals), TextColumn(names));
    list.answers.append(TextColumn(animals));
    list.questions.append(TextColumn(names));
    QVERIFY(agrees());
    QVERIFY(listEditing::nounInList(list.index, list.answers, "der Tier 2999"));
    // Taking out row 1 moves the whole bulk up by one, "das Tier 17" from row 19 to 18, and the
    // lookups must give the new row.
    step(1, true, {}, {});
    QVERIFY(agrees());
    // With index and columns all emptied, each probe must come back as not found.
    list.index.clear();
    list.answers = TextColumn();
    list.questions = TextColumn();
    QVERIFY(agrees());
}

LEXOMAND_TEST(ListEditingTest)
#include "tst_listediting.moc"
