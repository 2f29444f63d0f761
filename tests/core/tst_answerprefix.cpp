#include <QTest>

#include "core/answerprefix.h"
#include "testregistry.h"

class answerPrefixTest : public QObject
{
    Q_OBJECT

  private slots:
    void keepAnswerBeginning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << ""
                               << "eins"
                               << "";
        QTest::newRow("beginning") << "ei"
                                   << "eins"
                                   << "ei";
        QTest::newRow("whole") << "eins"
                               << "eins"
                               << "eins";
        QTest::newRow("past_the_end") << "einsx"
                                      << "eins"
                                      << "eins";
        QTest::newRow("slip_in_the_middle") << "exns"
                                            << "eins"
                                            << "e";
        QTest::newRow("case_counts") << "Eins"
                                     << "eins"
                                     << "";
        QTest::newRow("umlaut") << u"Mä"_qs << u"Mädchen"_qs << u"Mä"_qs;
        QTest::newRow("other_umlaut") << u"Mö"_qs << u"Mädchen"_qs << "M";
        QTest::newRow("empty_answer") << "a"
                                      << ""
                                      << "";
        // Two characters outside the basic plane that share their first half.
        QTest::newRow("surrogate_pair_kept_whole") << u"a\U0001F600"_qs << u"a\U0001F601"_qs << "a";
    }

    void keepAnswerBeginning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, kept);
        QCOMPARE(answerPrefix::keepAnswerBeginning(typed, answer), kept);
    }
};

LEXOMAND_TEST(answerPrefixTest)
#include "tst_answerprefix.moc"
