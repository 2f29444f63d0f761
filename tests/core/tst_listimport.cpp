/*
 * Checks the reading of word lists against tables of expected pairs, faults and line numbers.
 * Sample files under data/ go through readFile, while literals go straight to readDelimitedText or
 * readKvtml, and two tests call the character reference functions directly. QTest runs a slot
 * ending in _data first and then the slot of the same name once per row, so both must agree on the
 * column names, which are plain strings looked up at run time. The class has no data members, so a
 * test leaves nothing behind in it for the next one.
 */
#include "core/listimport.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace listImport;

// QTest keeps table cells by metatype, so a type used in addColumn or QFETCH has to be known to
// it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(listImport::Fault)
Q_DECLARE_METATYPE(QList<qint64>)

namespace {
// Decodes the literals as UTF-8 explicitly, so expected texts such as "der Bär" do not depend on
// the locale of the machine running the tests.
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
        // The pair need not sit in the first two columns: the notes export expects 4 and 5, the
        // other rows 1 and 2.
        QTest::addColumn<int>("answerColumn");
        QTest::addColumn<int>("questionColumn");
        // Both names share one cell, joined as the test joins them, so " | " stands for two empty
        // names.
        QTest::addColumn<QString>("names"); // answer | question
        // True only where the names come from a row of the text. The kvtml rows have names as well
        // but expect false.
        QTest::addColumn<bool>("headerRow");

        QTest::newRow("kwordquiz_csv")
            << "kwordquiz-export.csv" << u8({"der Hund", "die Katze", "das Pferd", "der Bär"})
            << u8({"dog", "cat", "horse", "bear"}) << 1 << 2 << " | " << false;
        QTest::newRow("anki_notes") << "anki-notes.txt" << u8({"der Hund", "die Katze", "der \"große\" Bär"})
                                    << u8({"dog", "cat", "the big bear (brown)"}) << 4 << 5 << " | " << false;
        // "eins; zwei" must come back whole, although the semicolon inside it could also be taken
        // for a separator.
        QTest::newRow("spreadsheet_cp1252")
            << "spreadsheet-semicolon.csv" << u8({"der Hund", "eins; zwei", "die Straße"})
            << u8({"dog", "one, two", "street"}) << 1 << 2 << "Deutsch | English" << true;
        QTest::newRow("kwordquiz_kvtml")
            << "kwordquiz.kvtml" << u8({"der Hund", "die Katze", "Fisch & Chips"})
            << u8({"dog", "cat", "fish & chips"}) << 1 << 2 << "Deutsch | English" << false;
        QTest::newRow("kwordquiz_csv_unquoted_quotes")
            << "kwordquiz-quotes.csv" << u8({"das Mädchen", "\"Guten Tag\" sagen", "der Hund"})
            << u8({"\"girl\" (young)", "to say hello", "dog"}) << 1 << 2 << " | " << false;
        QTest::newRow("anki_named_references")
            << "anki-entities.txt" << u8({"die Straße", "der Bär", "Ärger über Öl"})
            << u8({"the street", "the bear", "anger about oil …"}) << 1 << 2 << " | " << false;
        QTest::newRow("utf16le_without_mark")
            << "utf16le-no-bom.csv" << u8({"Hund", "Bär"}) << u8({"dog", "bear"}) << 1 << 2 << " | " << false;
        QTest::newRow("utf16be_without_mark")
            << "utf16be-no-bom.csv" << u8({"Hund", "Bär"}) << u8({"dog", "bear"}) << 1 << 2 << " | " << false;
        // Only the complete pairs are compared here; halfFilledVocabularyFile reads the same file
        // and checks what was passed over.
        QTest::newRow("kvtml_half_filled")
            << "half-filled.kvtml" << u8({"gehen", "kommen"}) << u8({"to go", "to come"}) << 1 << 2
            << "Deutsch | English" << false;
    }

    void exportsOfOtherTrainers()
    {
        QFETCH(QString, file);
        // QFINDTESTDATA searches relative to the test's source and build directories and gives an
        // empty string if the file is not found.
        const ImportedList list = readFile(QFINDTESTDATA("data/" + file));
        // Comes before the comparisons because a failed check leaves the slot at once: the log
        // then shows the fault, line and detail instead of a mere difference between lists.
        QVERIFY2(list.ok(), qPrintable(QStringLiteral("fault %1 on line %2: %3")
                                           .arg(int(list.fault))
                                           .arg(list.line)
                                           .arg(list.detail)));
        QTEST(list.answers(), "answers");
        QTEST(list.questions(), "questions");
        QTEST(list.answerColumn, "answerColumn");
        QTEST(list.questionColumn, "questionColumn");
        QTEST(list.answerName + QStringLiteral(" | ") + list.questionName, "names");
        QTEST(list.headerRow, "headerRow");
    }

    void delimitedText_data()
    {
        // Rows may pass plain literals for this QString column, because QTest's stream operator
        // for const char* converts them from UTF-8.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("comma") << "Hund,dog\nKatze,cat" << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        // The first line has two commas but one tab. Splitting at commas would give three fields,
        // "eins", "zwei\tone" and "two"; the tab gives the two wanted. The CR before each line
        // feed must not stay in the last field.
        QTest::newRow("tab_beats_comma_in_entries")
            << "eins, zwei\tone, two\r\ndrei\tthree\r\n"
            << u8({"eins, zwei", "drei"}) << u8({"one, two", "three"});
        QTest::newRow("quoted_line_break_becomes_blank")
            << "\"erste\nZeile\",first\nzwei,two" << u8({"erste Zeile", "zwei"}) << u8({"first", "two"});
        // Blanks before the opening quote and after the closing one do not stop the field from
        // counting as quoted. Inside it each doubled quote becomes one, giving sagt "ja", and the
        // unquoted second field is trimmed.
        QTest::newRow("doubled_quotes_and_blanks_around") << "  \"sagt \"\"ja\"\"\" , says yes \n"
                                                          << u8({"sagt \"ja\""}) << u8({"says yes"});
        // A quote that does not open the field is an ordinary character, as in a size in inches.
        QTest::newRow("quote_inside_unquoted_field")
            << "5\" Rohr,5\" pipe" << u8({"5\" Rohr"}) << u8({"5\" pipe"});
        // Empty lines and the row ";;" yield no pair, and the third column is ignored.
        QTest::newRow("blank_rows_and_extra_columns") << "\n\nHund;dog;Tiere\n;;\nKatze;cat;Tiere\n"
                                                      << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        // The byte order mark must not become part of "Hund", and a CR alone ends a line.
        QTest::newRow("cr_line_ends_and_bom") << QString(QChar(0xFEFF)) + "Hund\tdog\rKatze\tcat"
                                              << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        // A single row with colons is kept as a pair. The after_info_rows case below has two such
        // rows ahead of its column names.
        QTest::newRow("one_info_row_is_a_pair")
            << "Achtung:\tattention:\nHund\tdog" << u8({"Achtung:", "Hund"}) << u8({"attention:", "dog"});
        // The separator is given by name, and the column names are already split by it. Neither
        // "#" line becomes a pair.
        QTest::newRow("anki_columns_and_pipe")
            << "#separator:Pipe\n#columns:Vorderseite|Rückseite\nHund|dog" << u8({"Hund"}) << u8({"dog"});
        QTest::newRow("hash_row_without_key_is_data")
            << "#1 Hund,#1 dog" << u8({"#1 Hund"}) << u8({"#1 dog"});
        QTest::newRow("html_only_when_anki_says_so")
            << "a&amp;b\t<i>x</i>" << u8({"a&amp;b"}) << u8({"<i>x</i>"});
        // Decimal 252 and hexadecimal FC are the same character, so the two numeric references
        // give "üü".
        QTest::newRow("html_entities")
            << "#html:true\nM&uuml;he &#252;&#xFC;&lt;\t&quot;x&quot;" << u8({"Mühe üü<"}) << u8({"\"x\""});
        // The first name has 31 letters, so any limit on the length of a reference must reach that
        // far. The next two each yield two characters, and 1F600 lies above FFFF, so it takes two
        // QChars.
        QTest::newRow("html_references_all_names")
            << "#html:true\n&CounterClockwiseContourIntegral; &NotSquareSubset; &fjlig;\t&euro;&#x1F600;"
            << u8({"∳ ⊏̸ fj"}) << u8({"€😀"});
        // What is no valid reference stays as written: an "&" in running text, an unknown name,
        // D800, which is half of a surrogate pair and no character, and a number without digits.
        QTest::newRow("html_no_reference_stays") << "#html:true\nAT&T &nosuchname; &#xD800; &#;\t& ;"
                                                 << u8({"AT&T &nosuchname; &#xD800; &#;"}) << u8({"& ;"});
        // A closing quote followed by more text, not by a separator or line end, makes the whole
        // field literal, quotes included.
        QTest::newRow("quote_then_text_is_literal")
            << "das Mädchen\t\"girl\" (young)\n\"a\" b\tc" << u8({"das Mädchen", "\"a\" b"})
            << u8({"\"girl\" (young)", "c"});
        // If the open quote were honoured, it would swallow the rest of the text. Taken literally,
        // it costs nothing and "Pferd" is still read as its own row.
        QTest::newRow("quote_never_closed_is_literal")
            << "Hund,dog\n\"Katze,cat\nPferd,horse\n"
            << u8({"Hund", "\"Katze", "Pferd"}) << u8({"dog", "cat", "horse"});
        // After the literal field "c"d the quotes of the next field work again, so the comma in
        // "y, z" does not split it.
        QTest::newRow("literal_quote_keeps_line_count_and_separators")
            << "\"a\nb\",x\n\"c\"d,\"y, z\"" << u8({"a b", "\"c\"d"}) << u8({"x", "y, z"});
    }

    void delimitedText()
    {
        QFETCH(QString, text);
        const ImportedList list = readDelimitedText(text);
        QVERIFY2(list.ok(),
                 qPrintable(QStringLiteral("fault %1 on line %2").arg(int(list.fault)).arg(list.line)));
        QTEST(list.answers(), "answers");
        QTEST(list.questions(), "questions");
    }

    void badDelimitedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fault>("fault");
        // QTEST looks a column up with the type of the value it checks, so the column type must
        // match the field exactly; hence qint64(0) instead of a plain 0.
        QTest::addColumn<qint64>("line");

        QTest::newRow("empty") << "" << Fault::NoPairs << qint64(0);
        QTest::newRow("only_a_header_row") << "Deutsch,Englisch\n" << Fault::NoPairs << qint64(0);
        QTest::newRow("single_column_file") << "Hund\nKatze\n" << Fault::OneColumn << qint64(1);
        // Both rows have two columns with one side empty, so the fault is NoPairs and not
        // OneColumn.
        QTest::newRow("only_incomplete_rows") << "Hund\t\n\tcat\n" << Fault::NoPairs << qint64(0);
    }

    void badDelimitedText()
    {
        QFETCH(QString, text);
        const ImportedList list = readDelimitedText(text);
        QTEST(list.fault, "fault");
        QTEST(list.line, "line");
        // A failed read hands out no partial list.
        QVERIFY(list.pairs.isEmpty());
    }

    // Rows without both sides are passed over and reported with their lines; the rest is imported.
    void incompleteRowsSkipped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<QList<qint64>>("lines");
        QTest::addColumn<QList<int>>("reasons"); // SkipReason

        // Reasons are kept as int so that SkipReason needs no metatype declaration of its own.
        const int oneColumn = int(SkipReason::OneColumn);
        const int emptySide = int(SkipReason::EmptySide);
        QTest::newRow("one_column_row")
            << "Hund,dog\nKatze,cat\n\nPferd\n"
            << u8({"Hund", "Katze"}) << qint64(1) << QList<qint64>{4} << QList<int>{oneColumn};
        // A side holding only a blank is as empty as one with nothing in it.
        QTest::newRow("empty_sides") << "Hund\tdog\n\tcat\nMaus\t \nPferd\thorse\n"
                                     << u8({"Hund", "Pferd"}) << qint64(2) << QList<qint64>{2, 3}
                                     << QList<int>{emptySide, emptySide};
        QTest::newRow("anki_lines_counted")
            << "#separator:tab\n#html:false\nHund\tdog\nKatze\n"
            << u8({"Hund"}) << qint64(1) << QList<qint64>{4} << QList<int>{oneColumn};
        // The side is not empty until the markup is turned into text: "<br>" leaves nothing
        // behind.
        QTest::newRow("anki_html_empty_side")
            << "#html:true\nHund\tdog\n<br>\tcat\n"
            << u8({"Hund"}) << qint64(1) << QList<qint64>{3} << QList<int>{emptySide};
        QString many = QStringLiteral("Hund,dog\n");
        for (int i = 0; i < 8; ++i)
            many += QStringLiteral("leer,\n");
        // The parentheses in QList<int>(5, emptySide) matter: they make five copies, while braces
        // would make a list of two numbers.
        QTest::newRow("first_five_lines_kept")
            << many << u8({"Hund"}) << qint64(8) << QList<qint64>{2, 3, 4, 5, 6} << QList<int>(5, emptySide);
    }

    void incompleteRowsSkipped()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, lines);
        QFETCH(QList<int>, reasons);
        const ImportedList list = readDelimitedText(text);
        // Skipped rows alone are no fault, as long as a pair remains.
        QCOMPARE(list.fault, Fault::None);
        QTEST(list.answers(), "answers");
        QTEST(list.skippedRows, "skipped");
        // Splits the records into two plain lists, so that one comparison each checks number,
        // order and content.
        QList<qint64> shownLines;
        QList<int> shownReasons;
        for (const SkippedRow& row : list.firstSkipped) {
            shownLines << row.line;
            shownReasons << int(row.reason);
        }
        QCOMPARE(shownLines, lines);
        QCOMPARE(shownReasons, reasons);
    }

    void halfFilledVocabularyFile()
    {
        const ImportedList list = readFile(QFINDTESTDATA("data/half-filled.kvtml"));
        QCOMPARE(list.skippedRows, qint64(2));
        // Must precede the at() calls: QCOMPARE leaves the slot on a mismatch, so they cannot run
        // past the end of a shorter list.
        QCOMPARE(list.firstSkipped.size(), 2);
        QCOMPARE(list.firstSkipped.at(0).line, qint64(25));
        // An entry with nothing on either side is reported here, whereas blank rows in delimited
        // text are passed over without being counted.
        QCOMPARE(list.firstSkipped.at(0).reason, SkipReason::Blank);
        QCOMPARE(list.firstSkipped.at(1).line, qint64(41));
        QCOMPARE(list.firstSkipped.at(1).reason, SkipReason::EmptySide);
    }

    // A first row of two single capitalised words may name the columns; only the learner can tell.
    void possibleHeaderRow_data()
    {
        // The two flags exclude each other in these rows: once the names are recognised, as with
        // "Deutsch,English", there is nothing left to ask the learner.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<bool>("known");

        QTest::newRow("wort_uebersetzung") << "Wort,Übersetzung\nHund,dog\n" << true << false;
        QTest::newRow("known_names") << "Deutsch,English\nHund,dog\n" << false << true;
        QTest::newRow("lower_case_word") << "Hund,dog\nKatze,cat\n" << false << false;
        // Two words in one cell are enough to rule the row out, even though both cells start with
        // a capital.
        QTest::newRow("two_words") << "Das Wort,Translation\nHund,dog\n" << false << false;
        QTest::newRow("only_second_row") << "Hund,dog\nWort,Übersetzung\n" << false << false;
        QTest::newRow("after_info_rows") << "Title:\tx\nAuthor:\ty\nWort\tBedeutungen\nHund\tdog\n"
                                         << true << false;
    }

    void possibleHeaderRow()
    {
        QFETCH(QString, text);
        const ImportedList list = readDelimitedText(text);
        QCOMPARE(list.fault, Fault::None);
        QTEST(list.possibleHeaderRow, "possible");
        QTEST(list.headerRow, "known");
    }

    // Every "&" of a long field without a ";" is looked at once: a reference is short.
    void manyAmpersandsDecodeInLinearTime()
    {
        // With a search to the end for each "&", 400,000 of them would cost about 80 billion
        // steps. The "&" just before "&auml;" does find a ";" nearby, but "&auml" is no name, so
        // it must stay without swallowing the real reference after it.
        const QString field(400'000, QLatin1Char('&'));
        QElapsedTimer clock;
        clock.start();
        const QString text = htmlToText(field + QStringLiteral("&auml;"));
        // Taken before the comparison, so that comparing the long strings does not count towards
        // the limit.
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(text, field + QString::fromUtf8("ä"));
        // A search to the end of the field for each "&" takes half a minute here; the bounded one a few ms.
        QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void namedReferences_data()
    {
        // Names are passed without "&" and ";". An unknown one gives an empty string; QCOMPARE
        // treats null and empty strings as equal, so the rows do not tell these apart.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // "AElig" and "zwnj" are the first and last HTML names in character order, the places
        // where a lookup in a sorted table goes wrong most easily.
        QTest::newRow("first") << "AElig" << QString::fromUtf8("Æ");
        QTest::newRow("last") << "zwnj" << QString(QChar(0x200C));
        QTest::newRow("case_matters") << "Auml" << QString::fromUtf8("Ä");
        QTest::newRow("two_characters") << "NotEqualTilde" << QString::fromUtf8("≂̸");
        QTest::newRow("outside_basic_plane") << "Afr" << QString::fromUtf8("𝔄");
        QTest::newRow("unknown") << "auml2" << QString();
        // Forty letters are more than the longest HTML name has.
        QTest::newRow("too_long") << QString(40, QLatin1Char('a')) << QString();
        QTest::newRow("not_ascii") << QString::fromUtf8("äuml") << QString();
    }

    void namedReferences()
    {
        QFETCH(QString, name);
        QTEST(namedCharacterReference(name), "text");
    }

    void largeFileRefusedUnread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(file.resize(largestFile + 1)); // sparse: nothing is written
        file.close();
        Progress progress;
        const ImportedList list = readFile(path, &progress);
        QCOMPARE(list.fault, Fault::TooLarge);
        QCOMPARE(list.fileSize, largestFile + 1);
        // Zero bytes read shows that the size alone decided, before any content was loaded.
        QCOMPARE(progress.bytesRead.load(), qint64(0));
    }

    void cancelledReadStops_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("delimited") << "kwordquiz-export.csv";
        QTest::newRow("kvtml") << "kwordquiz.kvtml";
    }

    void cancelledReadStops()
    {
        QFETCH(QString, file);
        Progress progress;
        // Set before the call, so the result does not depend on timing even with these small
        // files.
        progress.cancel = true;
        const ImportedList list = readFile(QFINDTESTDATA("data/" + file), &progress);
        QCOMPARE(list.fault, Fault::Cancelled);
        QVERIFY(list.pairs.isEmpty());
    }

    void progressCountsTheFile()
    {
        const QString path = QFINDTESTDATA("data/spreadsheet-semicolon.csv");
        Progress progress;
        QVERIFY(readFile(path, &progress).ok());
        // At the end the counter must equal the size on disk in bytes, not the number of decoded
        // characters.
        QCOMPARE(progress.bytesRead.load(), QFileInfo(path).size());
    }

    void kvtml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");

        // The second "t" of the first entry is a further language and is dropped. The second entry
        // shows that the "l" attributes may be missing.
        QTest::newRow("version_1") << QByteArray(
                                          "<?xml version=\"1.0\"?>\n<kvtml>\n<lesson/>\n"
                                          "<e><o l=\"de\">Hund</o><t l=\"en\">dog</t><t>hound</t></e>\n"
                                          "<e><o>Katze</o><t>cat</t></e>\n</kvtml>\n")
                                   << Fault::None << qint64(0) << u8({"Hund", "Katze"}) << u8({"dog", "cat"});
        // Translations are matched by id and not by their order in the entry: id 2 comes first
        // here, yet ids 0 and 1 make the pair.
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
        // Well-formed XML with another root element gets its own fault, on the line of that
        // element.
        QTest::newRow("other_xml") << QByteArray("<?xml version=\"1.0\"?>\n<html/>\n") << Fault::NotKvtml
                                   << qint64(2) << QStringList() << QStringList();
        // The only entry is incomplete too, but the missing second language is the fault reported.
        QTest::newRow("one_language")
            << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers>"
                          "<entries><entry><translation id=\"0\"><text>Hund</text></translation></entry>"
                          "</entries></kvtml>")
            << Fault::TooFewLanguages << qint64(1) << QStringList() << QStringList();
        QTest::newRow("entry_without_question_skipped")
            << QByteArray("<kvtml version=\"2.0\">\n<identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                          "</identifiers>\n<entries>\n<entry id=\"0\"><translation id=\"0\"><text>Hund</text>"
                          "</translation><translation id=\"1\"><text>dog</text></translation></entry>\n"
                          "<entry id=\"1\"><translation id=\"0\"><text>Katze</text></translation></entry>\n"
                          "</entries>\n</kvtml>\n")
            << Fault::None << qint64(0) << u8({"Hund"}) << u8({"dog"});
        QTest::newRow("outside_entity")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY e SYSTEM \"/etc/hostname\">\n]>\n"
                   "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                   "</identifiers><entries><entry><translation id=\"0\"><text>&e;</text></translation>"
                   "<translation id=\"1\"><text>dog</text></translation></entry></entries></kvtml>")
            << Fault::ExternalEntity << qint64(4) << QStringList() << QStringList();
        // An entity whose text stands in the document itself is allowed and replaced, so "&e;"
        // reads as "Hund".
        QTest::newRow("inside_entity_resolved")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY e \"Hund\">]>\n"
                          "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
                          "</identifiers><entries><entry><translation id=\"0\"><text>&e;</text></translation>"
                          "<translation id=\"1\"><text>dog</text></translation></entry></entries></kvtml>")
            << Fault::None << qint64(0) << u8({"Hund"}) << u8({"dog"});
        // The length must be given, since QByteArray would otherwise stop at the NUL, after 55
        // bytes. The 70 is the full count with the NUL and the last line feed, and has to follow
        // any change to the text.
        QTest::newRow("nul_byte")
            << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\n<identifier id=\"0\">\0</identifier>\n",
                          70)
            << Fault::NulByte << qint64(3) << QStringList() << QStringList();
        // With two languages declared the file is valid but empty, which gives NoPairs and not
        // TooFewLanguages.
        QTest::newRow("no_entries") << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/>"
                                                  "<identifier id=\"1\"/></identifiers></kvtml>")
                                    << Fault::NoPairs << qint64(0) << QStringList() << QStringList();
    }

    void kvtml()
    {
        QFETCH(QByteArray, xml);
        // The bytes go in directly, without readFile, so these rows test the XML reader alone.
        const ImportedList list = readKvtml(xml);
        QTEST(list.fault, "fault");
        QTEST(list.line, "line");
        QTEST(list.answers(), "answers");
        QTEST(list.questions(), "questions");
    }

    void unreadableFile()
    {
        QCOMPARE(readFile(QStringLiteral("/nonexistent/liste.csv")).fault, Fault::Unreadable);
    }
};

// The moc output is included below because a class with Q_OBJECT defined in a .cpp needs it in the
// same translation unit.
LEXOMAND_TEST(ListImportTest)
#include "tst_listimport.moc"
