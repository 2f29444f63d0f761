/*
 * Checks how much of a typed text keepAnswerBeginning keeps: the part that agrees with the start
 * of the answer, up to the first difference. Typographic signs match their keyboard forms, and a
 * composed letter matches its decomposed form. The rows give the typed text, the answer and the
 * part to be kept.
 */
#include <QTest>

#include "core/answerprefix.h"
#include "testmain.h"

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
        // The "ns" after the slip would fit the answer again, but nothing behind the first
        // difference is kept.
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
        QTest::newRow("decomposed_answer") << u"mü"_qs << u"mu\u0308de"_qs << u"mü"_qs;
        // The result can be shorter than what was typed: u and its combining mark come back as one
        // character.
        QTest::newRow("decomposed_typed_kept_composed") << u"mu\u0308"_qs << u"müde"_qs << u"mü"_qs;
        // A bare u is not accepted as the first half of the answer's decomposed umlaut.
        QTest::newRow("plain_u_for_umlaut") << u"mu"_qs << u"mu\u0308de"_qs << "m";
        QTest::newRow("apostrophe_for_typographic") << "it's" << u"it\u2019s"_qs << "it's";
        QTest::newRow("quote_for_low_quote") << "\"j" << u"\u201Eja\u201C"_qs << "\"j";
        // Two dots are kept as the beginning of an ellipsis, which counts as three.
        QTest::newRow("dots_for_ellipsis") << "ja.." << u"ja\u2026"_qs << "ja..";
        QTest::newRow("ellipsis_for_dots") << u"ja\u2026"_qs << "ja..." << u"ja\u2026"_qs;
        // The typed ellipsis needs three dots and the answer has two, so it is dropped whole.
        QTest::newRow("ellipsis_past_the_end") << u"ja\u2026"_qs << "ja.."
                                               << "ja";
        QTest::newRow("hyphen_for_dash") << "A-" << u"A\u2013Z"_qs << "A-";
        QTest::newRow("space_for_no_break_space") << "10 k" << u"10\u00A0km"_qs << "10 k";
        QTest::newRow("wrong_quote_for_apostrophe") << "it\"" << u"it\u2019s"_qs << "it";
        // Two characters outside the basic plane that share their first half.
        QTest::newRow("surrogate_pair_kept_whole") << u"a\U0001F600"_qs << u"a\U0001F601"_qs << "a";
    }

    void keepAnswerBeginning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, kept);
        // QString compares code units, so a kept text in the wrong form, composed or decomposed,
        // fails here.
        QCOMPARE(answerPrefix::keepAnswerBeginning(typed, answer), kept);
    }
};

LEXOMAND_TEST(answerPrefixTest)
#include "tst_answerprefix.moc"
