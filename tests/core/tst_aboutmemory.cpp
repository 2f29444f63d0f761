/*
 * Checks the two size texts and the low flag that aboutMemoryTexts makes from a total and an
 * available number of bytes. texts_data supplies the rows, and texts runs once for each of them.
 * Many rows sit right at or beside a limit, so a changed comparison or rounding shows up as one
 * named row.
 */
#include <QTest>

#include "core/aboutmemory.h"
#include "testmain.h"

namespace {
// A 64-bit type keeps the products below from overflowing: 64 * 1024 * mb is 68719476736.
constexpr qint64 kb = 1024;
constexpr qint64 mb = 1024 * 1024;
} // namespace

class aboutMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        // A value must have exactly its column's type, so bare numbers are wrapped in qint64();
        // products with kb or mb have that type already.
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<QString>("availableText");
        QTest::addColumn<bool>("low");
        QTest::newRow("megabytes") << 64 * mb << 50 * mb << "C"
                                   << "64mb"
                                   << "50mb" << false;
        // The two sizes choose their units separately: 30 * 1024 = 30720 is not over 40000, so the
        // free memory stays in kb beside a total in mb.
        QTest::newRow("free_under_40000kb") << 64 * mb << 30 * mb << "C"
                                            << "64mb"
                                            << "30720kb" << false;
        QTest::newRow("total_not_over_18000kb") << 16 * mb << 8 * mb << "C"
                                                << "16384kb"
                                                << "8192kb" << false;
        QTest::newRow("total_exactly_18000kb") << 18000 * kb << 18000 * kb << "C"
                                               << "18000kb"
                                               << "18000kb" << false;
        // One kb over the limit switches the unit: 18001 / 1024 = 17.579, shown as 17.58. The row
        // before shows that the limit itself still gives kb.
        QTest::newRow("total_just_over_18000kb") << 18001 * kb << 18000 * kb << "C"
                                                 << "17.58mb"
                                                 << "18000kb" << false;
        QTest::newRow("free_exactly_40000kb") << 64 * mb << 40000 * kb << "C"
                                              << "64mb"
                                              << "40000kb" << false;
        // The free memory has its own, higher limit: 40001 / 1024 = 39.063, shown as 39.06.
        QTest::newRow("free_just_over_40000kb") << 64 * mb << 40001 * kb << "C"
                                                << "64mb"
                                                << "39.06mb" << false;
        QTest::newRow("two_decimals") << qint64(267891180) << 31744 * kb << "C"
                                      << "255.48mb"
                                      << "31744kb" << true;
        // The bytes are exactly 100.125 mb; rounding a half to the even digit would give 100.12.
        QTest::newRow("half_rounds_up") << qint64(104988672) << 100 * mb << "C"
                                        << "100.13mb"
                                        << "100mb" << false;
        // 512 bytes are half a kb, and the fraction is kept in this unit too.
        QTest::newRow("kilobytes_keep_fraction") << 16 * mb + 512 << 5 * mb << "C"
                                                 << "16384.5kb"
                                                 << "5120kb" << false;
        // 8192 mb is 2 to the power of 33, too large for any 32-bit count of bytes.
        QTest::newRow("beyond_32_bits") << 8192 * mb << 3072 * mb << "C"
                                        << "8192mb"
                                        << "3072mb" << false;
        QTest::newRow("beyond_32_bits_in_kb") << 64 * 1024 * mb << 39 * mb << "C"
                                              << "65536mb"
                                              << "39936kb" << true;
        // Low means strictly under a quarter: 16 of 64 is exactly a quarter, while 10 of 64 in the
        // next row is under it.
        QTest::newRow("a_quarter_free_is_not_low") << 64 * mb << 16 * mb << "C"
                                                   << "64mb"
                                                   << "16384kb" << false;
        QTest::newRow("under_a_quarter_free") << 64 * mb << 10 * mb << "C"
                                              << "64mb"
                                              << "10240kb" << true;
        // A total of zero must give plain texts and no low flag, though no share can be worked out
        // from it.
        QTest::newRow("nothing_known") << qint64(0) << qint64(0) << "C"
                                       << "0kb"
                                       << "0kb" << false;
        QTest::newRow("german_number_form") << qint64(267891180) << 100 * mb << "de_DE"
                                            << "255,48mb"
                                            << "100mb" << false;
        // This locale would normally group the digits as 8,192.
        QTest::newRow("no_group_separator") << 8192 * mb << 3000 * mb << "en_US"
                                            << "8192mb"
                                            << "3000mb" << false;
    }

    void texts()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        QFETCH(QString, locale);
        QFETCH(QString, totalText);
        QFETCH(QString, availableText);
        QFETCH(bool, low);
        // The locale is passed in, so the expected texts do not depend on the machine's settings.
        const AboutMemoryTexts texts = aboutMemoryTexts(total, available, QLocale(locale));
        QCOMPARE(texts.total, totalText);
        QCOMPARE(texts.available, availableText);
        QCOMPARE(texts.low, low);
    }
};

LEXOMAND_TEST(aboutMemoryTest)
#include "tst_aboutmemory.moc"
