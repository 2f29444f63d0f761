/*
 * Prints small and large lists to PDF files and reads the text of the pages back, so that the
 * checks see what really ended up on paper. A test builds a Printout, printed() sends it through
 * listPrinting::print and returns one string for each page, and pageOf() finds the page on which a
 * text stands whole. The long lists use words that occur nowhere else in their column, so a word
 * that is lost, repeated or moved to another page shows up.
 */
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include "dialogfixture.h"
#include "printedpages.h"
#include "testmain.h"
#include "widgets/listprinting.h"

using listPrinting::Printout;

namespace {
// Takes the list column by column: each inner list holds one column's texts from top to bottom.
Printout printout(const QList<QStringList>& columns)
{
    Printout printed;
    printed.title = QStringLiteral("Tiere.txt");
    printed.date = QStringLiteral("24.12.2024");
    // There must be a head for each column, so this helper serves lists of one or two columns
    // only.
    printed.heads = columns.size() == 1 ? QStringList{"Words"} : QStringList{"Deutsch", "English"};
    printed.columns = columns;
    return printed;
}

// Printed to a PDF in folder and read back a page a string; the pages asked for when from > 0.
QStringList printed(const Printout& list, const QString& folder, int from = 0, int to = 0)
{
    QPrinter printer(QPrinter::HighResolution);
    printedPages::setUpPdf(printer, folder);
    // With from left at 0 the printer keeps its default range and the whole list is printed.
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    // Anything but success gives no pages at all, so the checks on the page count in the tests
    // fail too.
    if (listPrinting::print(list, printer, nullptr) != listPrinting::Outcome::Printed)
        return {};
    return printedPages::read(printer.outputFileName());
}

// The page that holds every word of text, -1 when none does (missing, or split between pages).
int pageOf(const QStringList& pages, const QString& text)
{
    // Looked up word by word because a wrapped text has line breaks in the page where the list has
    // spaces. An empty text has no words and so counts as found on page 0, if there is a page; the
    // row of empty texts relies on that.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int page = 0; page < pages.size(); ++page) {
        const QString onPage = pages.at(page);
        if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return onPage.contains(w); }))
            return page;
    }
    return -1;
}

// A row's words, each unique to the row, and enough to wrap over several lines of a column.
QString tagged(int row, int words)
{
    // The numbers are padded to a fixed width so that no tag is part of another: unpadded, r1w1
    // would also be found in r1w10. Row 12 with two words gives "r0012w000 r0012w001".
    QStringList text;
    for (int word = 0; word < words; ++word)
        text.append(
            QStringLiteral("r%1w%2").arg(row, 4, 10, QLatin1Char('0')).arg(word, 3, 10, QLatin1Char('0')));
    return text.join(QLatin1Char(' '));
}

// A failed check leaves only this helper. The failure is recorded, but the calling test goes on
// with its next line.
void checkEveryPageFramed(const QStringList& pages, const Printout& list)
{
    for (int page = 0; page < pages.size(); ++page) {
        const QString& text = pages.at(page);
        QVERIFY2(text.contains(list.title) && text.contains(list.date), qPrintable(text));
        for (const QString& head : list.heads)
            QVERIFY2(text.contains(head), qPrintable(head));
        // The index counts from 0 and the printed number from 1: the first of three pages must say
        // "Page 1 of 3".
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size())),
                 qPrintable(text));
    }
}
} // namespace

class ListPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsPrinted_data()
    {
        // The outer list holds the columns and the inner ones their texts, as printout() expects.
        QTest::addColumn<QList<QStringList>>("columns");
        QTest::addRow("umlauts_and_quotes")
            << QList<QStringList>{{"der Bär", "die Straße", "„Anführungszeichen“ und 'einfache'", "das Öl"},
                                  {"bear", "street", "\"quotes\" & <brackets>", "oil"}};
        // Wrapped within their columns, words whole; the long word is broken where it must be.
        QTest::addRow("long_texts") << QList<QStringList>{
            {"die Bescheinigung über die erfolgreiche Teilnahme an einer Fortbildungsveranstaltung zur "
             "Arbeitssicherheit und zum Gesundheitsschutz am Arbeitsplatz",
             "kurz"},
            {"certificate of attendance", "short"}};
        QTest::addRow("one_column") << QList<QStringList>{{"Hund", "Kätzchen", "Fuß", "Äpfel"}};
        // A gap in one column must not keep the text beside it or below it from being printed.
        QTest::addRow("empty_texts") << QList<QStringList>{{"eins", "", "drei"}, {"", "two", "three"}};
    }

    void everyTextIsPrinted()
    {
        QFETCH(QList<QStringList>, columns);
        DialogFixture fixture;
        const Printout list = printout(columns);
        const QStringList pages = printed(list, fixture.workFolder());
        // Also stops the test here when printing failed, as the list of pages is then empty.
        QCOMPARE(pages.size(), 1);
        checkEveryPageFramed(pages, list);
        for (const QStringList& column : columns) {
            for (const QString& text : column)
                QVERIFY2(pageOf(pages, text) == 0, qPrintable(text));
        }
    }

    // A long word wider than its column goes on over lines rather than past the column's edge.
    void aWordWiderThanItsColumnIsBroken()
    {
        DialogFixture fixture;
        const QString word =
            QStringLiteral("Donaudampfschifffahrtselektrizitätenhauptbetriebswerkbauunterbeamten"
                           "gesellschaftskapitänswitwenrentenversicherungsanstalt");
        // The short word in the second column shows that the broken word leaves its neighbour
        // intact.
        const QStringList pages = printed(printout({{word}, {"association"}}), fixture.workFolder());
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("association")));
        // The word's pieces, one a line, make the word again; none is cut off.
        QString pieces;
        for (const QString& line : pages.first().split(QLatin1Char('\n'))) {
            // Takes the run of letters at the start of a line, which is where the first column
            // stands.
            static const QRegularExpression piece(QStringLiteral("^\\s*([A-Za-zäöü]+)"));
            const auto match = piece.match(line);
            // The title, heads and footer also begin lines, so a run counts only if it is part of
            // the word and longer than three letters. When changing the word, make sure that its
            // last piece still has at least four letters, or it is left out of the sum.
            if (match.hasMatch() && word.contains(match.captured(1)) && match.captured(1).size() > 3)
                pieces += match.captured(1);
        }
        QCOMPARE(pieces, word);
    }

    void aLongListRunsOverPagesWithoutSplittingRows()
    {
        DialogFixture fixture;
        QStringList answers, questions;
        // 150 rows of 16 tags each make 2400 words, enough to fill several pages with rows that
        // are several lines high.
        for (int row = 0; row < 150; ++row) {
            answers.append(tagged(row, 16));
            questions.append(QStringLiteral("q%1").arg(row, 4, 10, QLatin1Char('0')));
        }
        const Printout list = printout({answers, questions});
        const QStringList pages = printed(list, fixture.workFolder());
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        checkEveryPageFramed(pages, list);
        int lastPage = 0;
        for (int row = 0; row < answers.size(); ++row) {
            // All 16 tags must be on the same page, so a row split between two pages gives -1 just
            // like a missing one.
            const int page = pageOf(pages, answers.at(row));
            QVERIFY2(page >= 0, qPrintable(QStringLiteral("row %1 split or missing").arg(row)));
            // The short text of the second column must be on the same page as its long neighbour.
            QVERIFY(pages.at(page).contains(questions.at(row)));
            // In the list's order.
            QVERIFY(page >= lastPage);
            lastPage = page;
        }
        // The last row stands on the last page, so no page without rows follows it.
        QCOMPARE(lastPage, pages.size() - 1);
    }

    // A row that alone is taller than a page goes on over the next, nothing of it lost.
    void aRowTallerThanAPageGoesOnOverPages()
    {
        DialogFixture fixture;
        // One row of 900 tags, r0001w000 to r0001w899, between two short rows that show where the
        // list begins and ends.
        const QString huge = tagged(1, 900);
        const Printout list = printout({{"vorher", huge, "nachher"}, {"before", "huge", "after"}});
        const QStringList pages = printed(list, fixture.workFolder());
        QVERIFY(pages.size() >= 3);
        checkEveryPageFramed(pages, list);
        const QString all = pages.join(QLatin1Char('\n'));
        // Exactly once: a count of 0 means a word lost at a page break, and 2 a line printed again
        // on the next page.
        for (const QString& word : huge.split(QLatin1Char(' ')))
            QVERIFY2(all.count(word) == 1, qPrintable(word));
        QVERIFY(pages.first().contains(QStringLiteral("vorher")));
        QVERIFY(pages.last().contains(QStringLiteral("nachher")));
    }

    void printsOnlyThePagesAskedFor()
    {
        DialogFixture fixture;
        QStringList answers;
        for (int row = 0; row < 150; ++row)
            answers.append(tagged(row, 16));
        const Printout list = printout({answers, answers});
        // Printed in full first, only to learn the number of pages.
        const int all = int(printed(list, fixture.workFolder()).size());
        QVERIFY(all >= 3);
        const QStringList pages = printed(list, fixture.workFolder(), 2, 3);
        QCOMPARE(pages.size(), 2);
        // The pages keep their numbers from the whole list: the first one printed is page 2, and
        // the total is still that of the full printout.
        QVERIFY(pages.at(0).contains(QStringLiteral("Page 2 of %1").arg(all)));
        QVERIFY(pages.at(1).contains(QStringLiteral("Page 3 of %1").arg(all)));
        // The first tag of row 0 belongs to page 1, which was not asked for.
        QVERIFY(!pages.at(0).contains(answers.first().split(QLatin1Char(' ')).first()));
    }

    void aFileThatCannotBeWrittenFails()
    {
        DialogFixture fixture;
        // A folder in the way that is a file: refused even to root.
        QFile blocker(QDir(fixture.workFolder()).filePath(QStringLiteral("file")));
        // Opening it for writing creates the file, which then stands where a folder is needed.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QPrinter printer(QPrinter::HighResolution);
        // The path leads through a regular file, so the PDF cannot be created there whatever
        // rights the user has.
        printedPages::setUpPdf(printer, blocker.fileName(), QStringLiteral("list.pdf"));
        QCOMPARE(listPrinting::print(printout({{"eins"}, {"one"}}), printer, nullptr),
                 listPrinting::Outcome::Failed);
    }
};

LEXOMAND_TEST(ListPrintingTest)
#include "tst_listprinting.moc"
