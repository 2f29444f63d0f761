/*
 * Checks that printing a pair list, a word list or a review of missed words puts on paper what the
 * window shows, and that the print commands are enabled and placed as they should be. Each test
 * takes a Shown value from its data table, and make() builds that window over files or lists
 * holding the same answers and questions. One test prints to a PDF and reads the page text back.
 * The others work through the window's actions and buttons by object name, and the preview test
 * answers the modal dialog from a handler set beforehand.
 */
#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "core/listfiles.h"
#include "dialogfixture.h"
#include "drill/missedwordsdialog.h"
#include "editor/pairlisteditor.h"
#include "modalhelper.h"
#include "printedpages.h"
#include "spelling/spellingmissedwordsdialog.h"
#include "spelling/wordlisteditor.h"
#include "testmain.h"
#include "widgettesting.h"

using widgetTesting::find;

// Print and Print Preview in the windows that show a list: what goes on paper is what the window shows.
namespace {
// Chooses what make() opens. PairEditor and NewPairList are the same editor class, with and
// without a file behind it.
enum class Shown { PairEditor, NewPairList, WordEditor, Review, SpellingReview };

// Entry i belongs to entry i of questions, and the tests look rows up by that index. The third
// entry brings quotation marks onto the page, and the fourth is long enough to wrap in its column.
const QStringList answers = {"der Bär", "die Straße", "„Tür“ und 'Tor'",
                             "die Bescheinigung über die erfolgreiche Teilnahme an einer Fortbildung zur "
                             "Arbeitssicherheit und zum Gesundheitsschutz"};
const QStringList questions = {"bear", "street", "\"door\" and gate", "certificate"};

// The window under test, with its print command after the dialog and its Print Preview command.
struct Window
{
    // Owns the window. printTo captures a raw pointer to the same object, so it must not be called
    // once widget is reset.
    std::unique_ptr<QWidget> widget;
    std::function<listPrinting::Outcome(QPrinter&)> printTo;
};

// Writes both list files whichever window is asked for, then opens the window with fx.owner().
// Declare the fixture before the Window, as the tests do, so that the window is destroyed first.
Window make(Shown shown, DialogFixture& fx)
{
    const QString pairs = QDir(fx.workFolder()).filePath(QStringLiteral("Tiere.txt"));
    listFiles::writeDoubleList(pairs, answers, questions);
    const QString single = QDir(fx.workFolder()).filePath(QStringLiteral("Wörter.txt"));
    listFiles::writeSingleList(single, answers);
    switch (shown) {
    case Shown::PairEditor:
    case Shown::NewPairList: {
        // An empty path opens the editor with no file, which is why the page is expected to be
        // titled "Untitled".
        auto* editor = new PairListEditor(fx.owner(), shown == Shown::PairEditor ? pairs : QString(), false);
        if (shown == Shown::NewPairList) {
            // The new list starts without rows, so one pair is entered through the fields and the
            // Add button to give it something to print.
            find<QLineEdit>(editor, "txtEnglish")->setText(QStringLiteral("dog"));
            find<QLineEdit>(editor, "txtGerman")->setText(QStringLiteral("der Hund"));
            find<QPushButton>(editor, "btnAdd")->click();
        }
        return {std::unique_ptr<QWidget>(editor), [editor](QPrinter& p) { return editor->printTo(p); }};
    }
    case Shown::WordEditor: {
        auto* editor = new WordListEditor(fx.owner(), single, QString(), false);
        return {std::unique_ptr<QWidget>(editor), [editor](QPrinter& p) { return editor->printTo(p); }};
    }
    case Shown::Review: {
        // The reviews take their rows straight from the two lists; the files written above play no
        // part here.
        auto* review = new MissedWordsDialog(fx.owner(), answers, questions);
        return {std::unique_ptr<QWidget>(review), [review](QPrinter& p) { return review->printTo(p); }};
    }
    case Shown::SpellingReview: {
        auto* review = new SpellingMissedWordsDialog(fx.owner(), answers, questions);
        return {std::unique_ptr<QWidget>(review), [review](QPrinter& p) { return review->printTo(p); }};
    }
    }
    // Reached only for a value outside the enum. The result has a null widget and an empty
    // printTo.
    return {};
}

// The line of the page that holds text, empty when none does.
QString lineWith(const QString& page, const QString& text)
{
    // The first match wins and the comparison is case-sensitive, so text should be distinctive
    // enough not to occur on an earlier line.
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (line.contains(text))
            return line;
    }
    return {};
}
} // namespace

class PrintCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, so a nonzero count is charged to the row that caused
    // it and not to a later one.
    void cleanup() { QCOMPARE(ModalHelper::cancelAll(), 0); }

    void printsWhatTheWindowShows_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<int>("rows");
        // German at the left, English at the right, as the list's file keeps them.
        QTest::addRow("pair_editor") << Shown::PairEditor << "Tiere.txt" << QStringList{"Deutsch", "English"}
                                     << 4;
        // The single row is the pair that make() types in. The test checks it separately and
        // returns before it uses the rows column.
        QTest::addRow("new_pair_list")
            << Shown::NewPairList << "Untitled" << QStringList{"Deutsch", "English"} << 1;
        QTest::addRow("word_editor") << Shown::WordEditor << "Wörter.txt" << QStringList{"Words"} << 4;
        QTest::addRow("review") << Shown::Review << "Wrong Words" << QStringList{"Answer", "Question"} << 4;
        QTest::addRow("spelling_review")
            << Shown::SpellingReview << "Wrong Words" << QStringList{"Answer", "Question"} << 4;
    }

    void printsWhatTheWindowShows()
    {
        QFETCH(Shown, shown);
        QFETCH(QString, title);
        QFETCH(QStringList, heads);
        QFETCH(int, rows);
        DialogFixture fx;
        Window window = make(shown, fx);
        QPrinter printer(QPrinter::HighResolution);
        // The printer must be pointed at its PDF before printTo() runs, because the pages are read
        // back from outputFileName() afterwards.
        printedPages::setUpPdf(printer, fx.workFolder());
        QCOMPARE(window.printTo(printer), listPrinting::Outcome::Printed);
        const QStringList pages = printedPages::read(printer.outputFileName());
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();
        const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // Title and date have to share one line of the page. The date is formatted with the
        // default locale's short format.
        QVERIFY2(lineWith(page, title).contains(today), qPrintable(page));
        const QString headLine = lineWith(page, heads.first());
        // With one heading, as in the word editor, first and last are the same text at the same
        // position, hence >= and not >.
        QVERIFY2(headLine.indexOf(heads.last()) >= headLine.indexOf(heads.first()), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Page 1 of 1")));
        QVERIFY(fx.boxes().verifyNoUnexpected());
        // This window holds its own pair and none of the answers, so the loop below cannot apply
        // to it.
        if (shown == Shown::NewPairList) {
            QVERIFY2(lineWith(page, QStringLiteral("der Hund")).contains(QStringLiteral("dog")),
                     qPrintable(page));
            return;
        }
        for (int row = 0; row < rows; ++row) {
            // A long text wraps: its row's line holds its first words.
            const QString start = answers.at(row).section(QLatin1Char(' '), 0, 2);
            // For the last answer start is "die Bescheinigung über"; an answer of three words or
            // fewer, such as "der Bär", is used whole. With two columns the question must stand
            // further right on that same line. The remaining words are looked for on the whole
            // page, since wrapping may carry them to other lines.
            const QString line = lineWith(page, start);
            QVERIFY2(!line.isEmpty(), qPrintable(start));
            if (heads.size() == 2)
                QVERIFY2(line.indexOf(questions.at(row)) > line.indexOf(start), qPrintable(line));
            for (const QString& word : answers.at(row).split(QLatin1Char(' ')))
                QVERIFY2(page.contains(word), qPrintable(word));
        }
    }

    // Print and Print Preview have something to print only while the list has rows.
    void theEditorsPrintCommandsFollowTheRows_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addRow("pair_editor") << Shown::PairEditor;
        QTest::addRow("word_editor") << Shown::WordEditor;
    }

    void theEditorsPrintCommandsFollowTheRows()
    {
        QFETCH(Shown, shown);
        DialogFixture fx;
        Window window = make(shown, fx);
        auto* print = find<QAction>(window.widget.get(), "mnuPrint");
        auto* preview = find<QAction>(window.widget.get(), "mnuPrintPreview");
        QVERIFY(print && preview);
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // The two lambdas are not opposites: if just one of the actions is enabled, both return
        // false, so the test also catches the commands drifting apart.
        const auto enabled = [&] { return print->isEnabled() && preview->isEnabled(); };
        const auto disabled = [&] { return !print->isEnabled() && !preview->isEnabled(); };
        QVERIFY(enabled());
        // Starting a new list leaves no rows, which must disable both commands at once.
        find<QAction>(window.widget.get(), "mnuNew")->trigger();
        QVERIFY(disabled());
        find<QLineEdit>(window.widget.get(), "txtEnglish")->setText(QStringLiteral("dog"));
        if (shown == Shown::PairEditor)
            find<QLineEdit>(window.widget.get(), "txtGerman")->setText(QStringLiteral("der Hund"));
        find<QPushButton>(window.widget.get(), "btnAdd")->click();
        QVERIFY(enabled());
        // The test selects no row first, so the Remove button has to act on the row just added for
        // the list to be empty again.
        find<QPushButton>(window.widget.get(), "btnRemove")->click();
        QVERIFY(disabled());
        QVERIFY(fx.boxes().verifyNoUnexpected());
    }

    void theReviewsPrintButtonOffersBoth_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addRow("review") << Shown::Review;
        QTest::addRow("spelling_review") << Shown::SpellingReview;
    }

    void theReviewsPrintButtonOffersBoth()
    {
        QFETCH(Shown, shown);
        DialogFixture fx;
        Window window = make(shown, fx);
        auto* button = find<QPushButton>(window.widget.get(), "btnPrint");
        QVERIFY(button && button->menu());
        // Compares pointers in order: the menu must hold the window's own two actions, Print
        // before Print Preview, and nothing else.
        QCOMPARE(button->menu()->actions(),
                 QList<QAction*>({find<QAction>(window.widget.get(), "mnuPrint"),
                                  find<QAction>(window.widget.get(), "mnuPrintPreview")}));
        // Between Save and Close, clear of both.
        const QRect save = find<QPushButton>(window.widget.get(), "btnSave")->geometry();
        const QRect close = find<QPushButton>(window.widget.get(), "btnClose")->geometry();
        // QRect::right() is the last pixel inside the rectangle, so a button ending at 79 and the
        // next starting at 80 pass: they may touch but not overlap. The test never shows the
        // window itself, so this is the geometry it was built with.
        QVERIFY(save.right() < button->geometry().left() && button->geometry().right() < close.left());
        QVERIFY(close.right() < window.widget->width());
    }

    // Print Preview shows the window's pages in the preview, which the learner closes.
    void printPreviewShowsThePages_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addRow("pair_editor") << Shown::PairEditor;
        QTest::addRow("review") << Shown::Review;
    }

    void printPreviewShowsThePages()
    {
        QFETCH(Shown, shown);
        DialogFixture fx;
        Window window = make(shown, fx);
        // Stays at -1 if no preview dialog comes up, so the comparison with 1 fails in that case
        // too.
        int pages = -1;
        // Has to be set before the action is triggered, because a modal dialog holds up trigger()
        // until it is closed.
        ModalHelper::onNextModal([&pages](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                    pages = widget->pageCount();
            }
            // Closes whatever modal window appeared, preview or not, so that the test can go on to
            // its checks.
            modal->close();
        });
        find<QAction>(window.widget.get(), "mnuPrintPreview")->trigger();
        QCOMPARE(pages, 1);
        QVERIFY(fx.boxes().verifyNoUnexpected());
    }
};

// The .moc file is included below because a class with Q_OBJECT is defined in this .cpp file.
LEXOMAND_TEST(PrintCommandsTest)
#include "tst_printcommands.moc"
