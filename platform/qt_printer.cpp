/*
 * Collected lines become one print job: end_document takes them, picks the default printer or a
 * PDF file as the target, and draws them through a QPainter. The job runs from painter.begin to
 * painter.end, and a step that fails returns its own message for the player. An aborted job is
 * still ended before the result goes back.
 */
#include "platform/qt_printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

namespace corvanta {

namespace {

// Draws the lines top to bottom, a new page whenever the next line does not fit. False when
// the printer would not take a new page.
bool draw_lines(QPainter& painter, QPrinter& printer, const QStringList& lines) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int page_height = painter.device()->height();
    int baseline = metrics.ascent();
    for (const QString& line : lines) {
        // With ascent 12, descent 3, line spacing 16 and a page height of 100, the baselines run
        // 12, 28 and so on to 92; the next, 108 plus 3, passes 100, so the seventh line opens a
        // new page.
        if (baseline + metrics.descent() > page_height) {
            if (!printer.newPage())
                return false;
            baseline = metrics.ascent();
        }
        if (!line.isEmpty())
            painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
    return true;
}

} // namespace

print_result qt_printer::end_document() {
    // Emptied before the first return, so the lines of a failed document do not turn up in the
    // next.
    const QStringList lines = std::exchange(lines_, {});

    std::unique_ptr<QPrinter> printer;
    if (pdf_file_.isEmpty()) {
        const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
        if (default_printer.isNull())
            return {QStringLiteral("There is no printer to print on: no printer is set up on "
                                   "this computer, or none is chosen as the default printer.")};
        printer = std::make_unique<QPrinter>(default_printer);
    } else {
        printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf_file_);
    }
    printer->setDocName(QStringLiteral("Corvanta"));

    // Declared after the printer, so it is destroyed first.
    QPainter painter;
    if (!painter.begin(printer.get()))
        return {QStringLiteral("The printer could not start printing. It may be switched off, "
                               "out of paper or not connected.")};
    if (!draw_lines(painter, *printer, lines)) {
        printer->abort();
        painter.end();
        return {QStringLiteral("The printer stopped in the middle of the page, so the printing "
                               "was cancelled.")};
    }
    if (!painter.end() || printer->printerState() == QPrinter::Error)
        return {QStringLiteral("The printer could not finish printing the page.")};
    return {};
}

} // namespace corvanta
