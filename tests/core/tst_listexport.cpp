#include "core/listexport.h"
#include "core/listimport.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The file written, read back as the program reads any chosen file: by its name and its bytes.
listImport::ImportedList readBack(const QByteArray& bytes, const QString& name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    return listImport::readFile(path);
}
} // namespace

class ListExportTest : public QObject
{
    Q_OBJECT

private slots:
    // Each text is written as an answer and, in another pair, as a question, between ordinary pairs: a
    // quoting fault shows in the text itself or in the pairs around it. The first pair names the columns,
    // as the header line does, and must stay a pair. The importer trims a side and makes a line end in
    // delimited text a blank (a list entry is one line); a side left empty makes the pair one it passes
    // over.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fromTsv");
        QTest::addColumn<QString>("fromKvtml");

        const auto row = [](const char* name, const QString& text, const QString& tsv, const QString& kvtml) {
            QTest::newRow(name) << text << tsv << kvtml;
        };
        const auto same = [&](const char* name, const QString& text) { row(name, text, text, text); };
        same("umlauts_and_sharp_s", QStringLiteral("Größe, Übermaß, ärgerlich"));
        same("double_quotes", QStringLiteral("der \"große\" Bär"));
        same("quote_first", QStringLiteral("\"girl\" (young)"));
        same("quote_only", QStringLiteral("\""));
        same("ampersand_and_reference", QStringLiteral("Fisch & Chips &amp; &auml;"));
        same("angle_brackets", QStringLiteral("<b>a</b> > b < c ]]>"));
        same("commas_and_semicolons", QStringLiteral("eins, zwei; drei"));
        same("tab_inside", QStringLiteral("a\tb"));
        same("apostrophes", QStringLiteral("it's 'quoted' ’curly’"));
        same("outside_bmp", QStringLiteral("Notenschlüssel 𝄞 und 😀"));
        same("anki_like_line", QStringLiteral("#separator:comma"));
        same("tilde", QStringLiteral("a~b"));
        row("line_feed", QStringLiteral("eins\nzwei"), QStringLiteral("eins zwei"),
            QStringLiteral("eins\nzwei"));
        row("crlf", QStringLiteral("eins\r\nzwei"), QStringLiteral("eins zwei"),
            QStringLiteral("eins\r\nzwei"));
        row("cr", QStringLiteral("eins\rzwei"), QStringLiteral("eins zwei"), QStringLiteral("eins\rzwei"));
        row("leading_and_trailing_spaces", QStringLiteral("  Haus "), QStringLiteral("Haus"),
            QStringLiteral("Haus"));
        row("empty", QString(), QString(), QString());
        row("only_blanks", QStringLiteral("   "), QString(), QString());
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, fromTsv);
        QFETCH(QString, fromKvtml);
        const QStringList answers = {QStringLiteral("German"), text, QStringLiteral("Wort"),
                                     QStringLiteral("die Katze")};
        const QStringList questions = {QStringLiteral("English"), QStringLiteral("word"), text,
                                       QStringLiteral("cat")};

        const std::pair<const char*, QByteArray> files[] = {
            {"list.txt", listExport::tabSeparated(answers, questions)},
            {"list.kvtml", listExport::kvtml(answers, questions, QStringLiteral("Tiere"))},
        };
        // An editor's columns, edited so that their rows name texts in both of a column's blocks, write the
        // same bytes.
        TextColumn answerColumn(QStringList{answers[0], QStringLiteral("x"), answers[2], answers[3]});
        answerColumn.replace(1, text);
        TextColumn questionColumn(QStringList{questions[0], questions[1], questions[3]});
        questionColumn.insert(2, text);
        QCOMPARE(listExport::tabSeparated(answerColumn, questionColumn), files[0].second);
        QCOMPARE(listExport::kvtml(answerColumn, questionColumn, QStringLiteral("Tiere")), files[1].second);

        for (const auto& [name, bytes] : files) {
            const bool tsv = QByteArrayView(name).endsWith(".txt");
            const QString back = tsv ? fromTsv : fromKvtml;
            const listImport::ImportedList list = readBack(bytes, QString::fromLatin1(name));
            QVERIFY2(list.ok(), name);
            QStringList expectedAnswers = answers;
            QStringList expectedQuestions = questions;
            expectedAnswers[1] = back;
            expectedQuestions[2] = back;
            if (back.isEmpty()) {
                expectedAnswers.removeAt(1);
                expectedQuestions.removeAt(1);
                expectedAnswers.removeAt(1);
                expectedQuestions.removeAt(1);
            }
            QCOMPARE(list.answers(), expectedAnswers);
            QCOMPARE(list.questions(), expectedQuestions);
            QCOMPARE(list.skippedRows, back.isEmpty() ? 2 : 0);
            QCOMPARE(list.answerName, QStringLiteral("German"));
            QCOMPARE(list.questionName, QStringLiteral("English"));
            if (tsv) {
                QVERIFY(list.headerRow);
                QCOMPARE(list.separator, QChar(u'\t'));
            }
            QVERIFY(!list.possibleHeaderRow);
        }
    }

    void tabSeparatedForm_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("no_pairs") << QStringList() << QStringList() << QByteArray("German\tEnglish\r\n");
        QTest::newRow("quoting") << QStringList{QStringLiteral("der \"Bär\""), QStringLiteral("a\tb"),
                                                QStringLiteral("Maß, Öl")}
                                 << QStringList{QStringLiteral("bear"), QStringLiteral("x\r\ny"),
                                                QStringLiteral("x\ny")}
                                 << QByteArray("German\tEnglish\r\n"
                                               "\"der \"\"Bär\"\"\"\tbear\r\n"
                                               "\"a\tb\"\t\"x\r\ny\"\r\n"
                                               "Maß, Öl\t\"x\ny\"\r\n");
        // Valid UTF-8 throughout, else the reader would take the whole file for Windows-1252.
        QTest::newRow("lone_surrogate")
            << QStringList{QStringLiteral("ä") + QChar(0xD800)} << QStringList{QStringLiteral("b")}
            << QByteArray("German\tEnglish\r\n\xC3\xA4\xEF\xBF\xBD\tb\r\n");
        // A caller's mistake costs the unmatched texts, never a read past the end.
        QTest::newRow("unequal_sides")
            << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringList{QStringLiteral("c")}
            << QByteArray("German\tEnglish\r\na\tc\r\n");
    }

    void tabSeparatedForm()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QTEST(listExport::tabSeparated(answers, questions), "bytes");
    }

    // The whole document of one pair, so that the form KWordQuiz and Parley open is pinned.
    void kvtmlForm()
    {
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<kvtml version=\"2.0\">\n"
                                    " <information>\n"
                                    "  <generator>Lexomand</generator>\n"
                                    "  <title>Tiere &amp; Pflanzen</title>\n"
                                    " </information>\n"
                                    " <identifiers>\n"
                                    "  <identifier id=\"0\">\n"
                                    "   <name>German</name>\n"
                                    "   <locale>de</locale>\n"
                                    "  </identifier>\n"
                                    "  <identifier id=\"1\">\n"
                                    "   <name>English</name>\n"
                                    "   <locale>en</locale>\n"
                                    "  </identifier>\n"
                                    " </identifiers>\n"
                                    " <entries>\n"
                                    "  <entry id=\"0\">\n"
                                    "   <translation id=\"0\">\n"
                                    "    <text>der Bär &lt;m&gt;</text>\n"
                                    "   </translation>\n"
                                    "   <translation id=\"1\">\n"
                                    "    <text>bear</text>\n"
                                    "   </translation>\n"
                                    "  </entry>\n"
                                    " </entries>\n"
                                    "</kvtml>\n";
        QCOMPARE(listExport::kvtml({QStringLiteral("der Bär <m>")}, {QStringLiteral("bear")},
                                   QStringLiteral("Tiere & Pflanzen")),
                 expected);
    }

    // One entry a line and nothing else, so that every line a program reads is an entry; a field is quoted
    // as in tabSeparated only where a spreadsheet would split it or take its quotes away.
    void linesForm_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no_entries") << QStringList() << QByteArray();
        QTest::newRow("utf8_and_commas") << QStringList{QStringLiteral("Haus"), QStringLiteral("Größe, Maß")}
                                         << QByteArray("Haus\r\nGr\xC3\xB6\xC3\x9F"
                                                       "e, Ma\xC3\x9F\r\n");
        QTest::newRow("quoting") << QStringList{QStringLiteral("a\tb"), QStringLiteral("der \"Bär\""),
                                                QStringLiteral("x\ny"), QStringLiteral("  Rand ")}
                                 << QByteArray(
                                        "\"a\tb\"\r\n\"der \"\"B\xC3\xA4r\"\"\"\r\n\"x\ny\"\r\n  Rand \r\n");
    }

    void linesForm()
    {
        QFETCH(QStringList, entries);
        QTEST(listExport::lines(entries), "bytes");
    }

    // A single column is one identifier named by the title, without a locale; our importer takes only
    // pairs, so the form itself is pinned.
    void singleColumnKvtmlForm()
    {
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<kvtml version=\"2.0\">\n"
                                    " <information>\n"
                                    "  <generator>Lexomand</generator>\n"
                                    "  <title>W\xC3\xB6rter &amp; S\xC3\xA4tze</title>\n"
                                    " </information>\n"
                                    " <identifiers>\n"
                                    "  <identifier id=\"0\">\n"
                                    "   <name>W\xC3\xB6rter &amp; S\xC3\xA4tze</name>\n"
                                    "  </identifier>\n"
                                    " </identifiers>\n"
                                    " <entries>\n"
                                    "  <entry id=\"0\">\n"
                                    "   <translation id=\"0\">\n"
                                    "    <text>Haus</text>\n"
                                    "   </translation>\n"
                                    "  </entry>\n"
                                    "  <entry id=\"1\">\n"
                                    "   <translation id=\"0\">\n"
                                    "    <text>&lt;b&gt; \"B\xC3\xA4r\"</text>\n"
                                    "   </translation>\n"
                                    "  </entry>\n"
                                    " </entries>\n"
                                    "</kvtml>\n";
        QCOMPARE(listExport::kvtml(QStringList{QStringLiteral("Haus"), QStringLiteral("<b> \"Bär\"")},
                                   QStringLiteral("Wörter & Sätze")),
                 expected);
    }

    // A control character, a lone surrogate or U+FFFF would make the document one no XML reader opens.
    void kvtmlLeavesOutWhatXmlCannotHold()
    {
        const QString odd = QStringLiteral("a\x01") + QChar(0x0B) + QStringLiteral("b") + QChar(0xD800) +
                            QStringLiteral("c") + QChar(0xFFFF) + QChar(0xDC00) + QStringLiteral("d\x1F");
        const QByteArray bytes = listExport::kvtml({odd, QStringLiteral("Hund")}, {QStringLiteral("x"), odd},
                                                   QStringLiteral("Titel\x07"));
        const listImport::ImportedList list = listImport::readKvtml(bytes);
        QVERIFY2(list.ok(), qPrintable(list.detail));
        QCOMPARE(list.answers(), (QStringList{QStringLiteral("abcd"), QStringLiteral("Hund")}));
        QCOMPARE(list.questions(), (QStringList{QStringLiteral("x"), QStringLiteral("abcd")}));
        QVERIFY(bytes.contains("<title>Titel</title>"));
    }
};

LEXOMAND_TEST(ListExportTest)
#include "tst_listexport.moc"
