// Importing the lists of other trainers into the list editor.
#include "editor/frmlisteditor.h"

#include <QAction>

#include "core/listimport.h"
#include "services/moglanguage.h"
#include "services/msgbox.h"

using mogLanguage::translate;

namespace {
// Translates a text key given as a plain literal. Keys must stay within Latin-1, as that is how
// the bytes are read.
QString lookup(const char* key)
{
    return translate(QString::fromLatin1(key));
}

// Gives the translated sentence for a failed import. Only BadXml adds the detail that came with
// the result. Fault::None leaves the switch and gives an empty string. There is no default case,
// so compilers can warn when a new Fault is not handled here.
QString faultText(const listImport::ImportedList& imported)
{
    using listImport::Fault;
    switch (imported.fault) {
    case Fault::None:
        break;
    case Fault::Unreadable:
        return lookup("import_unreadable");
    case Fault::NoPairs:
        return lookup("import_no_pairs");
    case Fault::OneColumn:
        return lookup("import_one_column");
    case Fault::EmptySide:
        return lookup("import_empty_side");
    case Fault::OpenQuote:
        return lookup("import_open_quote");
    case Fault::TextAfterQuote:
        return lookup("import_after_quote");
    case Fault::BadXml:
        return lookup("import_bad_xml") + QLatin1Char(' ') + imported.detail;
    case Fault::NotKvtml:
        return lookup("import_not_kvtml");
    case Fault::TooFewLanguages:
        return lookup("import_languages");
    }
    return {};
}

// "Answers (German): column 1 'Deutsch'"
QString sideText(const char* sideKey, bool vocabularyFile, int column, const QString& name)
{
    // A vocabulary file is described by language number, a table by column number. Column 2
    // without a name simply ends after the 2, with no empty quotes.
    QString text = lookup(sideKey) + QStringLiteral(": ") +
                   lookup(vocabularyFile ? "import_language" : "import_column") + QLatin1Char(' ') +
                   QString::number(column);
    if (!name.isEmpty())
        text += QStringLiteral(" '") + name + QLatin1Char('\'');
    return text;
}
} // namespace

void frmListEditor::mnuImport_Click()
{
    // Asked before the file is chosen; a false answer ends the import with the open list as it
    // was.
    if (!offerToSave())
        return;
    CommonDialogImport.DialogTitle = translate(QStringLiteral("Import List"));
    // Label and patterns alternate, separated by bars, and semicolons separate the patterns within
    // one entry.
    CommonDialogImport.Filter = lookup("import_filter") +
                                QStringLiteral(" (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|") +
                                QStringLiteral("KWordQuiz, Parley (*.kvtml)|*.kvtml");
    // Kept so that a cancelled or empty choice does not lose the name from the last import.
    const QString before = CommonDialogImport.FileName;
    if (!CommonDialogImport.ShowOpen(this) || CommonDialogImport.FileName.isEmpty()) {
        CommonDialogImport.FileName = before;
        return;
    }
    importList(CommonDialogImport.FileName);
}

// Reads the file at path, replaces the open list with its pairs and reports how the columns were
// used. Returns false only when reading failed, in which case the open list is untouched; swapping
// the sides at the end still counts as success.
bool frmListEditor::importList(const QString& path)
{
    const QString title = translate(QStringLiteral("Import List"));
    const QString fileName = modFileFunctions::fileNameOf(path);
    // The whole file is read and checked before the list shown is touched.
    listImport::ImportedList imported = listImport::readFile(path);
    if (!imported.ok()) {
        QString text = lookup("import_failed") + QStringLiteral(" '") + fileName + QStringLiteral("'\r\n");
        // A line number of 0 or less means the fault has no single place. With 7, the second line
        // of the message starts with the word for line and "7: ", followed by the fault.
        if (imported.line > 0)
            text += lookup("import_line") + QLatin1Char(' ') + QString::number(imported.line) +
                    QStringLiteral(": ");
        msgBox(this, text + faultText(imported), title, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }

    // A new list without a file: Save asks for a name, and leaving without saving hands back the list
    // that was open before, never the imported file, which is no Lexomand list.
    newList();
    const qsizetype count = imported.answers.size();
    // The columns are not moved out here, because answering No below loads them again the other
    // way round.
    takeRows({imported.answers, imported.questions}, true);
    mnuAdd->setEnabled(true);
    mnuExtract->setEnabled(true);
    mnuSave->setEnabled(true);
    setFileCaption(path);

    // A null separator marks a file that was not split into columns, so the report speaks of
    // languages; a comma, for example, makes it speak of columns.
    const bool vocabularyFile = imported.separator.isNull();
    QString report =
        QString::number(count) + QLatin1Char(' ') + lookup("import_pairs") + QStringLiteral(" '") + fileName +
        QStringLiteral("'.\r\n") +
        sideText("import_answers", vocabularyFile, imported.answerColumn, imported.answerName) +
        QStringLiteral("\r\n") +
        sideText("import_questions", vocabularyFile, imported.questionColumn, imported.questionName);
    if (imported.headerRow)
        report += QStringLiteral("\r\n") + lookup("import_header_row");
    // Says only that such rows were skipped, not how many.
    if (imported.skippedInfoRows > 0)
        report += QStringLiteral("\r\n") + lookup("import_info_rows");
    // Yes, the default, keeps the sides as they came; a slip of the Enter key changes nothing.
    report += QStringLiteral("\r\n\r\n") + lookup("import_keep");
    // Only No swaps: the questions then go in as answers and the answers as questions, in place of
    // the rows loaded above. Moving is fine at this point, since the report is finished and
    // imported is not read again.
    if (msgBox(this, report, title, MsgButtons::YesNo, MsgIcon::Question) == MsgResult::No)
        takeRows({std::move(imported.questions), std::move(imported.answers)}, true);
    return true;
}
