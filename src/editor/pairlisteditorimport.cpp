// Importing the lists of other trainers into the list editor.
#include "editor/pairlisteditor.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

#include "core/listimport.h"
#include "services/uitext.h"
#include "services/msgbox.h"

using uiText::translate;

namespace {
// A file read within this time is imported without a progress window flashing up; the window waits that
// long at most, which the learner does not notice.
constexpr int quickRead = 150;
constexpr int progressSteps = 1000;

QString lookup(const char* key)
{
    return translate(QString::fromLatin1(key));
}

QString megabytes(qint64 bytes)
{
    return QLocale().toString(double(bytes) / (1024.0 * 1024.0), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0) +
           QStringLiteral(" MB");
}

QString faultText(const listImport::ImportedList& imported)
{
    using listImport::Fault;
    switch (imported.fault) {
    case Fault::None:
    case Fault::Cancelled:
        break;
    case Fault::Unreadable:
        return lookup("import_unreadable");
    case Fault::TooLarge:
        return lookup("import_too_large") + QLatin1Char(' ') + megabytes(imported.fileSize) +
               QStringLiteral(" (") + lookup("import_at_most") + QLatin1Char(' ') +
               megabytes(listImport::largestFile) + QStringLiteral(").");
    case Fault::NoPairs:
        return lookup("import_no_pairs");
    case Fault::OneColumn:
        return lookup("import_one_column");
    case Fault::BadXml:
        return lookup("import_bad_xml") + QLatin1Char(' ') + imported.detail;
    case Fault::NulByte:
        return lookup("import_nul_byte");
    case Fault::ExternalEntity:
        return lookup("import_outside_entity");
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
    QString text = lookup(sideKey) + QStringLiteral(": ") +
                   lookup(vocabularyFile ? "import_language" : "import_column") + QLatin1Char(' ') +
                   QString::number(column);
    if (!name.isEmpty())
        text += QStringLiteral(" '") + name + QLatin1Char('\'');
    return text;
}

// "2 entries without both a question and an answer were skipped: line 25 (both sides empty), line 41 (one
// side empty)", with "…" when there were more than the lines named.
QString skippedText(const listImport::ImportedList& imported)
{
    using listImport::SkipReason;
    QStringList places;
    for (const listImport::SkippedRow& row : imported.firstSkipped) {
        const char* reason = row.reason == SkipReason::OneColumn   ? "import_skip_one_column"
                             : row.reason == SkipReason::EmptySide ? "import_skip_empty_side"
                                                                   : "import_skip_blank";
        places << lookup("import_skip_line") + QLatin1Char(' ') + QString::number(row.line) +
                      QStringLiteral(" (") + lookup(reason) + QLatin1Char(')');
    }
    if (imported.skippedRows > imported.firstSkipped.size())
        places << QString(QChar(0x2026));
    return QString::number(imported.skippedRows) + QLatin1Char(' ') + lookup("import_skipped") +
           QLatin1Char(' ') + places.join(QStringLiteral(", "));
}

// Reads the file on a worker thread. A read that takes longer than a moment shows how far it has come in a
// modal progress window whose Cancel (or Escape, or its close box) stops it; the other windows keep
// painting meanwhile. A cancelled read gives Fault::Cancelled.
listImport::ImportedList readWithProgress(QWidget* owner, const QString& path, const QString& title)
{
    auto progress = std::make_shared<listImport::Progress>();
    auto result = std::make_shared<listImport::ImportedList>();
    std::unique_ptr<QThread> worker(
        QThread::create([progress, result, path] { *result = listImport::readFile(path, progress.get()); }));
    worker->start();
    if (worker->wait(QDeadlineTimer(quickRead)))
        return std::move(*result);

    const qint64 size = QFileInfo(path).size();
    QProgressDialog dialog(lookup("Reading the list...") + QStringLiteral("\r\n'") +
                               QFileInfo(path).fileName() + QLatin1Char('\''),
                           lookup("Cancel"), 0, size > 0 ? progressSteps : 0, owner);
    dialog.setObjectName(QStringLiteral("importProgress"));
    dialog.setWindowTitle(title);
    // Nothing else may act on the list, or start another import, while this one runs.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [progress] { progress->cancel = true; });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&dialog, progress, size] {
        if (size > 0)
            dialog.setValue(int(qMin<qint64>(progressSteps, progress->bytesRead * progressSteps / size)));
    });
    tick.start(100);
    dialog.show();
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    return std::move(*result);
}
} // namespace

void PairListEditor::chooseImport()
{
    if (!offerToSave())
        return;
    m_importDialog.DialogTitle = translate(QStringLiteral("Import List"));
    m_importDialog.Filter = lookup("import_filter") +
                            QStringLiteral(" (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|") +
                            QStringLiteral("KWordQuiz, Parley (*.kvtml)|*.kvtml");
    const QString before = m_importDialog.FileName;
    if (!m_importDialog.ShowOpen(this) || m_importDialog.FileName.isEmpty()) {
        m_importDialog.FileName = before;
        return;
    }
    importList(m_importDialog.FileName);
}

bool PairListEditor::importList(const QString& path)
{
    const QString title = translate(QStringLiteral("Import List"));
    const QString fileName = listFiles::fileNameOf(path);
    auto refuse = [&](const listImport::ImportedList& imported) {
        QString text = lookup("import_failed") + QStringLiteral(" '") + fileName + QStringLiteral("'\r\n");
        if (imported.line > 0)
            text += lookup("import_line") + QLatin1Char(' ') + QString::number(imported.line) +
                    QStringLiteral(": ");
        msgBox(this, text + faultText(imported), title, MsgButtons::Ok, MsgIcon::Error);
        return false;
    };
    // The whole file is read, and every question asked, before the list shown is touched: a cancel at any
    // point leaves it as it was.
    listImport::ImportedList imported = readWithProgress(this, path, title);
    if (imported.fault == listImport::Fault::Cancelled)
        return false;
    if (!imported.ok())
        return refuse(imported);

    qsizetype first = 0;
    if (imported.possibleHeaderRow) {
        const QString answer = imported.pairs.answer(0).toString();
        const QString question = imported.pairs.question(0).toString();
        const QString text = lookup("import_first_row") + QStringLiteral(" '") + answer +
                             QStringLiteral("' - '") + question + QStringLiteral("'\r\n\r\n") +
                             lookup("import_header_question");
        switch (msgBox(this, text, title, MsgButtons::YesNoCancel, MsgIcon::Question,
                       {lookup("import_button_header"), lookup("import_button_pair"), lookup("Cancel")})) {
        case MsgResult::Yes:
            first = 1;
            imported.headerRow = true;
            imported.answerName = answer;
            imported.questionName = question;
            break;
        case MsgResult::No:
            break;
        default:
            return false;
        }
        if (imported.pairs.size() == first) {
            imported.fault = listImport::Fault::NoPairs;
            return refuse(imported);
        }
    }

    const qsizetype count = imported.pairs.size() - first;
    const bool vocabularyFile = imported.separator.isNull();
    QString report =
        QString::number(count) + QLatin1Char(' ') + lookup("import_pairs") + QStringLiteral(" '") + fileName +
        QStringLiteral("'.\r\n") +
        sideText("import_answers", vocabularyFile, imported.answerColumn, imported.answerName) +
        QStringLiteral("\r\n") +
        sideText("import_questions", vocabularyFile, imported.questionColumn, imported.questionName);
    if (imported.headerRow)
        report += QStringLiteral("\r\n") + lookup("import_header_row");
    if (imported.skippedInfoRows > 0)
        report += QStringLiteral("\r\n") + lookup("import_info_rows");
    if (imported.skippedRows > 0)
        report += QStringLiteral("\r\n") + skippedText(imported);
    // Keep, the default, takes the sides as they came, so a slip of the Enter key changes nothing; Escape and
    // the close box cancel the import.
    report += QStringLiteral("\r\n\r\n") + lookup("import_keep_sides");
    const MsgResult sides =
        msgBox(this, report, title, MsgButtons::YesNoCancel, MsgIcon::Question,
               {lookup("import_button_keep"), lookup("import_button_swap"), lookup("Cancel")});
    if (sides != MsgResult::Yes && sides != MsgResult::No)
        return false;

    QStringList answers = imported.pairs.answers(first);
    QStringList questions = imported.pairs.questions(first);
    imported.pairs = {};
    if (sides == MsgResult::No)
        std::swap(answers, questions);
    // A new list without a file: Save asks for a name, and leaving without saving hands back the list
    // that was open before, never the imported file, which is no Lexomand list. Undo brings back that list.
    newListStep({TextColumn(answers), TextColumn(questions)}, path);
    mnuExtract->setEnabled(true);
    emptyField(txtGerman);
    emptyField(txtEnglish);
    return true;
}
