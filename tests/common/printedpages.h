#pragma once

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

// A printout read back: the printer writes a PDF into folder, and pdftotext (poppler-utils) gives each
// page's text laid out as on paper. Empty when the PDF could not be made or read.
namespace printedPages {
inline QStringList read(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitStatus() != QProcess::NormalExit || text.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// An A4 PDF printer writing to folder/name, as the print dialog leaves a printer set to a file.
inline void setUpPdf(QPrinter& printer, const QString& folder,
                     const QString& name = QStringLiteral("list.pdf"))
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QDir(folder).filePath(name));
}
} // namespace printedPages
