#include "widgets/listprinting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "services/uitext.h"

using uiText::translate;

namespace {
// Point sizes on paper, whatever the screen's.
constexpr int textPoints = 10;
constexpr int titlePoints = 14;
constexpr int footPoints = 9;
constexpr int progressDelayMs = 400;

QFont paperFont(int points, bool bold = false)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    // Without ligatures: a PDF's text then reads, searches and copies as typed ("fi", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A text laid out in lines no wider than width: at word boundaries, inside a word only where it alone is
// wider than the column, so that nothing is cut off.
void layOut(QTextLayout& layout, double width, double lineHeight)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // Every line as high as a one-line row's, so that a row's height is its number of lines.
    int index = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lineHeight * index++));
    }
    layout.endLayout();
}

// The text as QTextLayout breaks it: a line break in a field starts a new line on paper.
QString paperText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return shown;
}

bool fitsOneLine(const QString& text, const QFontMetricsF& metrics, double width)
{
    // Most entries are short: measured once, they need no layout. A small margin keeps the measure and the
    // layout of the same text in agreement.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
           metrics.horizontalAdvance(text) < width - 1;
}
} // namespace

namespace listPrinting {

Pages::Pages(const Printout& printout, QPagedPaintDevice& device)
    : m_printout(printout), m_device(device), m_font(paperFont(textPoints)), m_metrics(m_font, &device)
{
    m_width = device.width();
    m_height = device.height();
    const QFontMetricsF& text = m_metrics;
    const QFontMetricsF title(paperFont(titlePoints, true), &device);
    const QFontMetricsF foot(paperFont(footPoints), &device);
    m_lineHeight = text.lineSpacing();
    m_rowPadding = std::ceil(m_lineHeight / 3);
    m_gutter = text.averageCharWidth() * 3;
    const int columns = std::max<int>(1, int(printout.columns.size()));
    m_columnWidth = std::max(1.0, (m_width - m_gutter * (columns - 1)) / columns);
    // The title line, the column heads under it and a rule; the page number at the foot.
    m_bodyTop = title.lineSpacing() + m_lineHeight * 0.5 + m_lineHeight + m_rowPadding;
    m_bodyHeight = std::max(m_lineHeight + m_rowPadding, m_height - m_bodyTop - foot.lineSpacing() * 2);

    // One pass: each row goes where the last one ended, on a new page when it would not fit.
    m_starts.push_back({0, 0});
    const int linesPerPage = std::max(1, int((m_bodyHeight - m_rowPadding) / m_lineHeight));
    double y = 0;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const int lines = rowLines(row);
        const double height = lines * m_lineHeight + m_rowPadding;
        if (y + height <= m_bodyHeight) {
            y += height;
            continue;
        }
        if (y > 0)
            m_starts.push_back({row, 0});
        int left = lines;
        for (int line = linesPerPage; left > linesPerPage; line += linesPerPage) {
            m_starts.push_back({row, line});
            left -= linesPerPage;
        }
        y = left * m_lineHeight + m_rowPadding;
    }
}

int Pages::rowCount() const
{
    qsizetype rows = 0;
    for (const QStringList& column : m_printout.columns)
        rows = std::max(rows, column.size());
    return int(rows);
}

int Pages::lineCount(const QString& text) const
{
    if (fitsOneLine(text, m_metrics, m_columnWidth))
        return 1;
    QTextLayout layout(paperText(text), m_font, &m_device);
    layOut(layout, m_columnWidth, m_lineHeight);
    return std::max(1, layout.lineCount());
}

int Pages::rowLines(int row) const
{
    int lines = 1;
    for (const QStringList& column : m_printout.columns) {
        if (row < column.size())
            lines = std::max(lines, lineCount(column.at(row)));
    }
    return lines;
}

void Pages::paintCell(QPainter& painter, const QString& text, QPointF topLeft, int first, int last) const
{
    if (fitsOneLine(text, m_metrics, m_columnWidth)) {
        if (first == 0)
            painter.drawText(topLeft + QPointF(0, m_metrics.ascent()), text);
        return;
    }
    QTextLayout layout(paperText(text), m_font, &m_device);
    layOut(layout, m_columnWidth, m_lineHeight);
    // Only this page's lines: the others are on the pages before and after.
    const QPointF origin = topLeft - QPointF(0, first * m_lineHeight);
    for (int line = first; line < std::min(last, layout.lineCount()); ++line)
        layout.lineAt(line).draw(&painter, origin);
}

void Pages::paint(QPainter& painter, int index) const
{
    if (index < 0 || index >= count())
        return;
    const QFont& textFont = m_font;
    const QFont titleFont = paperFont(titlePoints, true);
    const QFont footFont = paperFont(footPoints);
    const QFontMetricsF& text = m_metrics;
    const QFontMetricsF title(titleFont, &m_device);
    const QFontMetricsF foot(footFont, &m_device);
    painter.save();
    painter.setPen(Qt::black);

    // The heading: the list's name at the left, the date at the right, on one line.
    const double dateWidth = text.horizontalAdvance(m_printout.date);
    painter.setFont(textFont);
    painter.drawText(QPointF(m_width - dateWidth, title.ascent()), m_printout.date);
    painter.setFont(titleFont);
    const double titleRoom = std::max(1.0, m_width - dateWidth - m_gutter);
    painter.drawText(QPointF(0, title.ascent()),
                     title.elidedText(m_printout.title, Qt::ElideMiddle, titleRoom));

    QFont headFont = textFont;
    headFont.setBold(true);
    painter.setFont(headFont);
    const QFontMetricsF head(headFont, &m_device);
    const double headTop = title.lineSpacing() + m_lineHeight * 0.5;
    for (qsizetype c = 0; c < m_printout.heads.size(); ++c) {
        const double left = c * (m_columnWidth + m_gutter);
        painter.drawText(QPointF(left, headTop + head.ascent()),
                         head.elidedText(m_printout.heads.at(c), Qt::ElideRight, m_columnWidth));
    }
    const double ruleY = headTop + m_lineHeight + m_rowPadding / 2;
    painter.drawLine(QPointF(0, ruleY), QPointF(m_width, ruleY));

    // The rows from this page's start to the next page's.
    painter.setFont(textFont);
    const Start start = m_starts[size_t(index)];
    const Start end = index + 1 < count() ? m_starts[size_t(index) + 1] : Start{rowCount(), 0};
    double y = m_bodyTop;
    for (int row = start.row; row < end.row || (row == end.row && end.line > 0); ++row) {
        const int lines = rowLines(row);
        const int first = row == start.row ? start.line : 0;
        const int last = row == end.row ? end.line : lines;
        for (qsizetype c = 0; c < m_printout.columns.size(); ++c) {
            const QStringList& column = m_printout.columns.at(c);
            if (row < column.size())
                paintCell(painter, column.at(row),
                          QPointF(c * (m_columnWidth + m_gutter), y + m_rowPadding / 2), first, last);
        }
        y += (last - first) * m_lineHeight + m_rowPadding;
    }

    painter.setFont(footFont);
    const QString number = m_printout.pageText.arg(index + 1).arg(count());
    painter.drawText(QPointF((m_width - foot.horizontalAdvance(number)) / 2, m_height - foot.descent()),
                     number);
    painter.restore();
}

Outcome print(const Printout& printout, QPrinter& printer, QWidget* owner)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::Failed;
    // The preview records its pages as pictures; aborting it would drop pages it still shows.
    const bool previewing = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture;
    const Pages pages(printout, printer);
    int first = 0;
    int last = pages.count() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::min(printer.fromPage(), pages.count()) - 1;
        if (printer.toPage() > 0)
            last = std::clamp(printer.toPage() - 1, first, last);
    }

    // A long list shows its progress after a moment, and only then lets events through: the progress
    // window is modal by then, so that the list cannot change or close while it is printed.
    QWidget* modal = QApplication::activeModalWidget();
    QProgressDialog progress(modal ? modal : owner);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setLabelText(translate(QStringLiteral("print_progress")));
    progress.setCancelButtonText(translate(QStringLiteral("Cancel")));
    progress.setRange(first, last + 1);
    QElapsedTimer clock;
    clock.start();
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            painter.end();
            return Outcome::Failed;
        }
        pages.paint(painter, page);
        if (progress.isHidden() && clock.elapsed() >= progressDelayMs)
            progress.show();
        if (progress.isHidden())
            continue;
        progress.setValue(page + 1);
        if (progress.wasCanceled()) {
            if (!previewing)
                printer.abort();
            return Outcome::Cancelled;
        }
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error ? Outcome::Printed : Outcome::Failed;
}

void printWithDialog(QWidget* owner, const QString& documentName, const PrintOn& printOn)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer);
}

void preview(QWidget* owner, const QString& documentName, const PrintOn& printOn)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintPreviewDialog dialog(&printer, owner);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printOn](QPrinter* on) { printOn(*on); });
    dialog.exec();
}

} // namespace listPrinting
