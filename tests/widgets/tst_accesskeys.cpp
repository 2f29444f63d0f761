#include <QTest>

#include "testregistry.h"
#include "widgets/accesskeys.h"

class AccessKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void withKey_data()
    {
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
        QTest::newRow("first_free_letter") << "Start test"
                                           << "s"
                                           << ""
                                           << "S&tart test"
                                           << "st";
        QTest::newRow("capital_counts_as_its_letter") << "Save"
                                                      << "s"
                                                      << ""
                                                      << "S&ave"
                                                      << "sa";
        QTest::newRow("reserved_letter_skipped") << "Add Words"
                                                 << ""
                                                 << "aous"
                                                 << "A&dd Words"
                                                 << "d";
        QTest::newRow("own_key_kept") << "&Remove"
                                      << "r"
                                      << ""
                                      << "&Remove"
                                      << "r";
        QTest::newRow("umlaut_is_a_letter") << "Über"
                                            << ""
                                            << ""
                                            << "&Über"
                                            << "ü";
        QTest::newRow("digits_and_spaces_skipped") << "1 Ok"
                                                   << ""
                                                   << ""
                                                   << "1 &Ok"
                                                   << "o";
        QTest::newRow("literal_ampersand_doubled") << "Tom & Jerry"
                                                   << "t"
                                                   << ""
                                                   << "T&om && Jerry"
                                                   << "to";
        QTest::newRow("ampersand_before_key") << "R & B"
                                              << "r"
                                              << ""
                                              << "R && &B"
                                              << "rb";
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
        QSet<QChar> usedKeys(used.begin(), used.end());
        const QSet<QChar> reservedKeys(reserved.begin(), reserved.end());
        QCOMPARE(accessKeys::withKey(text, usedKeys, reservedKeys), keyed);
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
        QTest::newRow("literal_only") << "Tom && Jerry"
                                      << "";
        QTest::newRow("after_literal") << "R && &B"
                                       << "b";
        QTest::newRow("trailing_mark") << "Ok&"
                                       << "";
    }

    void keyOf()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(accessKeys::keyOf(text), key.isEmpty() ? QChar() : key.at(0));
    }
};

LEXOMAND_TEST(AccessKeysTest)
#include "tst_accesskeys.moc"
