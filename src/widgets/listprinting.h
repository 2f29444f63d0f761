#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// A word list on paper: the list's name and the date at the top of each page, the columns under their
// heads with long texts wrapped within their column, and "Page 1 of 3" at the foot. The list editors and
// the wrong-words reviews print through it. Its functions, with Qt Print Support, live in the print module
// (printmodule.h), which the program loads when it first prints; the program itself uses only its types.
namespace listPrinting {

struct Printout
{
    QString title; // the list's name
    QString date;  // as printed
    QStringList heads;
    // One or two columns in step: row i of each is one row on paper.
    QList<QStringList> columns;
    // The foot of a page with %1 for its number and %2 for the number of pages.
    QString pageText = QStringLiteral("Page %1 of %2");
};

// The pages of a printout on a device's page size, found in one pass over the rows. A row is never split
// between two pages, unless it alone is taller than a page: it then goes on over the pages it needs.
class Pages
{
public:
    Pages(const Printout& printout, QPagedPaintDevice& device);

    int count() const { return int(m_starts.size()); }
    // Paints page index (from 0) with a painter that is active on the device.
    void paint(QPainter& painter, int index) const;

private:
    struct Start
    {
        int row;
        int line; // the row's first line on the page: 0 but for a row taller than a page
    };
    int rowCount() const;
    int lineCount(const QString& text) const;
    int rowLines(int row) const;
    // The lines [first, last) of a row's text, the first of them at topLeft.
    void paintCell(QPainter& painter, const QString& text, QPointF topLeft, int first, int last) const;

    const Printout& m_printout;
    QPagedPaintDevice& m_device;
    QFont m_font;
    QFontMetricsF m_metrics;
    std::vector<Start> m_starts;
    double m_width = 0;
    double m_height = 0;
    double m_columnWidth = 0;
    double m_gutter = 0;
    double m_lineHeight = 0;
    double m_rowPadding = 0;
    double m_bodyTop = 0;
    double m_bodyHeight = 0;
};

enum class Outcome { Printed, Cancelled, Failed };

// Paints the printout on the printer: the pages of its page range, or all. Over half a second, a progress
// window under owner shows the page and lets the learner stop; the printer is then aborted. Failed when the
// printer could not be started (a PDF file that cannot be written, say) or reported an error at the end.
Outcome print(const Printout& printout, QPrinter& printer, QWidget* owner);

// What a window prints on a printer that has been set up.
using PrintOn = std::function<Outcome(QPrinter&)>;
// The print dialog under owner (with a page range); printOn when the learner chose to print.
void printWithDialog(QWidget* owner, const QString& documentName, const PrintOn& printOn);
// The print preview under owner: printOn paints its pages, and the learner may print from it.
void preview(QWidget* owner, const QString& documentName, const PrintOn& printOn);

} // namespace listPrinting
