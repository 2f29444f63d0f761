/*
 * Checks when two memory items count as the same, and that their fingerprints keep fixed values.
 * The first table sends two items through normalized and then fingerprint, and expects keys and
 * fingerprints to agree on whether they are equal. The second compares fingerprint and
 * fingerprintOf with constants, so it also notices a change that alters all fingerprints alike,
 * which the first table can't see.
 */
#include "core/memoryitem.h"

#include "testmain.h"

#include <QTest>

// Lets Kind be a column type in the test tables. The macro specialises a Qt template, so it stands
// outside any namespace, names the type in full and comes before the first use as a column.
Q_DECLARE_METATYPE(memoryItem::Kind)

using memoryItem::Kind;

class MemoryItemTest : public QObject
{
    Q_OBJECT

private slots:
    void sameItem_data();
    void sameItem();
    void fingerprintIsFixed_data();
    void fingerprintIsFixed();
};

void MemoryItemTest::sameItem_data()
{
    // clang-format off
    QTest::addColumn<Kind>("kindA");
    QTest::addColumn<QString>("promptA");
    QTest::addColumn<QString>("answerA");
    QTest::addColumn<Kind>("kindB");
    QTest::addColumn<QString>("promptB");
    QTest::addColumn<QString>("answerB");
    QTest::addColumn<bool>("same");
    // The letter a with the combining mark U+0308 and the single character U+00E4 look alike but
    // differ as QStrings, two code units against one. Normalising must bring them together.
    QTest::newRow("combining_prompt") << Kind::Pair << QStringLiteral("a\u0308") << QStringLiteral("x")
                                      << Kind::Pair << QStringLiteral("\u00e4") << QStringLiteral("x")
                                      << true;
    // Each item mixes both forms, the other way round in the second, so normalising only the
    // prompt or only the answer would fail.
    QTest::newRow("combining_answer") << Kind::Word << QStringLiteral("B\u00e4r")
                                      << QStringLiteral("Ba\u0308r") << Kind::Word
                                      << QStringLiteral("Ba\u0308r") << QStringLiteral("B\u00e4r") << true;
    QTest::newRow("two_directions") << Kind::Pair << QStringLiteral("Hund") << QStringLiteral("dog")
                                    << Kind::Pair << QStringLiteral("dog") << QStringLiteral("Hund") << false;
    QTest::newRow("two_kinds") << Kind::Pair << QStringLiteral("Hund") << QStringLiteral("der")
                               << Kind::Article << QStringLiteral("Hund") << QStringLiteral("der") << false;
    // Both items join to "abc". Only the place of the border differs, so the hash must take in
    // something between prompt and answer.
    QTest::newRow("separator") << Kind::Pair << QStringLiteral("ab") << QStringLiteral("c")
                               << Kind::Pair << QStringLiteral("a") << QStringLiteral("bc") << false;
    QTest::newRow("case_kept") << Kind::Word << QStringLiteral("Hund") << QStringLiteral("Hund")
                               << Kind::Word << QStringLiteral("hund") << QStringLiteral("hund") << false;
    // clang-format on
}

void MemoryItemTest::sameItem()
{
    QFETCH(Kind, kindA);
    QFETCH(QString, promptA);
    QFETCH(QString, answerA);
    QFETCH(Kind, kindB);
    QFETCH(QString, promptB);
    QFETCH(QString, answerB);
    QFETCH(bool, same);
    const memoryItem::Key a = memoryItem::normalized(kindA, promptA, answerA);
    const memoryItem::Key b = memoryItem::normalized(kindB, promptB, answerB);
    QCOMPARE(a.kind, kindA);
    QCOMPARE(a.prompt == b.prompt && a.answer == b.answer && a.kind == b.kind, same);
    // Unequal keys must give unequal fingerprints in these rows. A 64-bit hash can't promise that
    // for all texts.
    QCOMPARE(memoryItem::fingerprint(a) == memoryItem::fingerprint(b), same);
}

void MemoryItemTest::fingerprintIsFixed_data()
{
    // Worked out apart from this code: FNV-1a 64 over the kind, the prompt, 0x001F and the answer as UTF-16
    // code units, each low byte first. The memory file keeps these: a change here loses the learner's items.
    // clang-format off
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qint64>("expected");
    // Null strings add no code units, so only the kind and the separator go into the hash. The
    // values are signed: a hash with its top bit set appears as a negative number.
    QTest::newRow("empty") << Kind::Pair << QString() << QString() << qint64(-5946734514798936045);
    QTest::newRow("umlaut") << Kind::Pair << QStringLiteral("B\u00e4r") << QStringLiteral("bear")
                            << qint64(-1635737346632178565);
    // The car is two code units (a surrogate pair).
    QTest::newRow("beyond_bmp") << Kind::Word << QStringLiteral("Stra\u00dfe \U0001F697")
                                << QStringLiteral("street") << qint64(-2154996158562562565);
    // clang-format on
}

void MemoryItemTest::fingerprintIsFixed()
{
    QFETCH(Kind, kind);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(qint64, expected);
    // The key is filled directly, without normalized, so the rows must hold their texts in
    // composed form already.
    QCOMPARE(memoryItem::fingerprint({kind, prompt, answer}), expected);
    // The shortcut for long lists gives the same, and normalises a text that needs it.
    QCOMPARE(memoryItem::fingerprintOf(kind, prompt, answer), expected);
    const QString decomposed = prompt.normalized(QString::NormalizationForm_D);
    QCOMPARE(memoryItem::fingerprintOf(kind, decomposed, answer), expected);
}

LEXOMAND_TEST(MemoryItemTest)
#include "tst_memoryitem.moc"
