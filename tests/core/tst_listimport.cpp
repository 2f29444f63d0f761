#include "core/listimport.h"
#include "testregistry.h"

#include <QTest>

using namespace listImport;

Q_DECLARE_METATYPE(listImport::Fault)

namespace {
QStringList u8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}
} // namespace

class ListImportTest : public QObject
{
    Q_OBJECT

private slots:
    void exportsOfOtherTrainers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("answerColumn");
        QTest::addColumn<int>("questionColumn");
        QTest::addColumn<QString>("names"); // answer | question
        QTest::addColumn<bool>("headerRow");

        QTest::newRow("kwordquiz_csv")
            << "kwordquiz-export.csv" << u8({"der Hund", "die Katze", "das Pferd", "der Bär"})
            << u8({"dog", "cat", "horse", "bear"}) << 1 << 2 << " | " << false;
        QTest::newRow("anki_notes") << "anki-notes.txt" << u8({"der Hund", "die Katze", "der \"große\" Bär"})
                                    << u8({"dog", "cat", "the big bear (brown)"}) << 4 << 5 << " | " << false;
        QTest::newRow("spreadsheet_cp1252")
            << "spreadsheet-semicolon.csv" << u8({"der Hund", "eins; zwei", "die Straße"})
            << u8({"dog", "one, two", "street"}) << 1 << 2 << "Deutsch | English" << true;
        QTest::newRow("kwordquiz_kvtml")
            << "kwordquiz.kvtml" << u8({"der Hund", "die Katze", "Fisch & Chips"})
            << u8({"dog", "cat", "fish & chips"}) << 1 << 2 << "Deutsch | English" << false;
    }

    void exportsOfOtherTrainers()
    {
        QFETCH(QString, file);
        const ImportedList list = readFile(QFINDTESTDATA("data/" + file));
        QVERIFY2(list.ok(), qPrintable(QStringLiteral("fault %1 on line %2: %3")
                                           .arg(int(list.fault))
                                           .arg(list.line)
                                           .arg(list.detail)));
        QTEST(list.answers, "answers");
        QTEST(list.questions, "questions");
        QTEST(list.answerColumn, "answerColumn");
        QTEST(list.questionColumn, "questionColumn");
        QTEST(list.answerName + QStringLiteral(" | ") + list.questionName, "names");
        QTEST(list.headerRow, "headerRow");
    }

    void delimitedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("comma") << "Hund,dog\nKatze,cat" << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        QTest::newRow("tab_beats_comma_in_entries")
            << "eins, zwei\tone, two\r\ndrei\tthree\r\n"
            << u8({"eins, zwei", "drei"}) << u8({"one, two", "three"});
        QTest::newRow("quoted_line_break_becomes_blank")
            << "\"erste\nZeile\",first\nzwei,two" << u8({"erste Zeile", "zwei"}) << u8({"first", "two"});
        QTest::newRow("doubled_quotes_and_blanks_around") << "  \"sagt \"\"ja\"\"\" , says yes \n"
                                                          << u8({"sagt \"ja\""}) << u8({"says yes"});
        QTest::newRow("quote_inside_unquoted_field")
            << "5\" Rohr,5\" pipe" << u8({"5\" Rohr"}) << u8({"5\" pipe"});
        QTest::newRow("blank_rows_and_extra_columns") << "\n\nHund;dog;Tiere\n;;\nKatze;cat;Tiere\n"
                                                      << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        QTest::newRow("cr_line_ends_and_bom") << QString(QChar(0xFEFF)) + "Hund\tdog\rKatze\tcat"
                                              << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        QTest::newRow("one_info_row_is_a_pair")
            << "Achtung:\tattention:\nHund\tdog" << u8({"Achtung:", "Hund"}) << u8({"attention:", "dog"});
        QTest::newRow("anki_columns_and_pipe")
            << "#separator:Pipe\n#columns:Vorderseite|Rückseite\nHund|dog" << u8({"Hund"}) << u8({"dog"});
        QTest::newRow("hash_row_without_key_is_data")
            << "#1 Hund,#1 dog" << u8({"#1 Hund"}) << u8({"#1 dog"});
        QTest::newRow("html_only_when_anki_says_so")
            << "a&amp;b\t<i>x</i>" << u8({"a&amp;b"}) << u8({"<i>x</i>"});
        QTest::newRow("html_entities") << "#html:true\nM&uuml;he &#252;&#xFC;&lt;\t&quot;x&quot;"
                                       << u8({"M&uuml;he üü<"}) << u8({"\"x\""});
    }

    void delimitedText()
    {
        QFETCH(QString, text);
        const ImportedList list = readDelimitedText(text);
        QVERIFY2(list.ok(),
                 qPrintable(QStringLiteral("fault %1 on line %2").arg(int(list.fault)).arg(list.line)));
        QTEST(list.answers, "answers");
        QTEST(list.questions, "questions");
    }

    void badDelimitedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("line");

        QTest::newRow("empty") << "" << Fault::NoPairs << qint64(0);
        QTest::newRow("only_a_header_row") << "Deutsch,Englisch\n" << Fault::NoPairs << qint64(0);
        QTest::newRow("one_column_row") << "Hund,dog\nKatze,cat\n\nPferd\n" << Fault::OneColumn << qint64(4);
        QTest::newRow("single_column_file") << "Hund\nKatze\n" << Fault::OneColumn << qint64(1);
        QTest::newRow("empty_answer") << "Hund\tdog\n\tcat\n" << Fault::EmptySide << qint64(2);
        QTest::newRow("quote_never_closed") << "Hund,dog\n\"Katze,cat\nPferd,horse\n"
                                            << Fault::OpenQuote << qint64(2);
        QTest::newRow("text_after_closing_quote") << "Hund,dog\nKatze,\"cat\" x\n"
                                                  << Fault::TextAfterQuote << qint64(2);
        QTest::newRow("line_counted_past_quoted_break")
            << "\"a\nb\",x\n\"c\"d,y" << Fault::TextAfterQuote << qint64(3);
        QTest::newRow("anki_lines_counted") << "#separator:tab\n#html:false\nHund\tdog\nKatze\n"
                                            << Fault::OneColumn << qint64(4);
    }

    void badDelimitedText()
    {
        QFETCH(QString, text);
        const ImportedList list = readDelimitedText(text);
        QTEST(list.fault, "fault");
        QTEST(list.line, "line");
        QVERIFY(list.answers.isEmpty());
    }

    void kvtml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("version_1") << QByteArray(
                                          "<?xml version=\"1.0\"?>\n<kvtml>\n<lesson/>\n"
                                          "<e><o l=\"de\">Hund</o><t l=\"en\">dog</t><t>hound</t></e>\n"
                                          "<e><o>Katze</o><t>cat</t></e>\n</kvtml>\n")
                                   << Fault::None << qint64(0) << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        QTest::newRow("third_language_ignored")
            << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                          "<identifier id=\"2\"/></identifiers><entries><entry><translation id=\"2\">"
                          "<text>chien</text></translation><translation id=\"0\"><text>Hund</text>"
                          "</translation><translation id=\"1\"><text>dog</text></translation></entry>"
                          "</entries></kvtml>")
            << Fault::None << qint64(0) << u8({"Hund"}) << u8({"dog"});
        QTest::newRow("not_closed") << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\n</kvtml>\n")
                                    << Fault::BadXml << qint64(3) << QStringList() << QStringList();
        QTest::newRow("not_xml") << QByteArray("Hund,dog\n") << Fault::BadXml << qint64(1) << QStringList()
                                 << QStringList();
        QTest::newRow("other_xml") << QByteArray("<?xml version=\"1.0\"?>\n<html/>\n") << Fault::NotKvtml
                                   << qint64(2) << QStringList() << QStringList();
        QTest::newRow("one_language")
            << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers>"
                          "<entries><entry><translation id=\"0\"><text>Hund</text></translation></entry>"
                          "</entries></kvtml>")
            << Fault::TooFewLanguages << qint64(1) << QStringList() << QStringList();
        QTest::newRow("entry_without_question")
            << QByteArray("<kvtml version=\"2.0\">\n<identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                          "</identifiers>\n<entries>\n<entry id=\"0\"><translation id=\"0\"><text>Hund</text>"
                          "</translation><translation id=\"1\"><text>dog</text></translation></entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text>Katze</text></translation></entry>\n"
                          "</entries>\n</kvtml>\n")
            << Fault::EmptySide << qint64(5) << QStringList() << QStringList();
        QTest::newRow("no_entries") << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/>"
                                                  "<identifier id=\"1\"/></identifiers></kvtml>")
                                    << Fault::NoPairs << qint64(0) << QStringList() << QStringList();
    }

    void kvtml()
    {
        QFETCH(QByteArray, xml);
        const ImportedList list = readKvtml(xml);
        QTEST(list.fault, "fault");
        QTEST(list.line, "line");
        QTEST(list.answers, "answers");
        QTEST(list.questions, "questions");
    }

    void unreadableFile()
    {
        QCOMPARE(readFile(QStringLiteral("/nonexistent/liste.csv")).fault, Fault::Unreadable);
    }
};

LEXOMAND_TEST(ListImportTest)
#include "tst_listimport.moc"
