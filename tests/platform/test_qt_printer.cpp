// Real printing into a PDF file, read back with pdftotext: the lines come out as given, page
// after page, and a printer that cannot print says so and prints nothing. The system's printers
// are pointed at nothing, so no test ever prints on paper.
#include "fakes/pdf_text.h"
#include "platform/qt_printer.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvanta;

namespace {

// Hands empty entries to print_empty_line() and the rest to print_line(). The document is left
// open, so the caller must finish it with end_document().
void print_all(printer_service& printer, const QStringList& lines) {
    for (const QString& line : lines) {
        if (line.isEmpty())
            printer.print_empty_line();
        else
            printer.print_line(line);
    }
}

} // namespace

class test_qt_printer : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the variable is set before any of them makes or looks up a
    // printer. A failure here keeps the tests from running.
    void initTestCase() {
        // No print server: the system's printers, if any, stay out of reach.
        qputenv("CUPS_SERVER", "/nonexistent/corvanta-test/cups.sock");
        if (!has_pdftotext())
            QFAIL("pdftotext is missing: install poppler-utils");
    }

    void lines_read_back_as_printed() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        qt_printer printer(pdf);
        const QStringList lines = {"Title",
                                   "",
                                   "A first line of the text",
                                   " a line that begins "
                                   "with its blank",
                                   "",
                                   "",
                                   "after two empty lines"};
        print_all(printer, lines);
        // The PDF is read back only after end_document() has finished it and reported success.
        const print_result result = printer.end_document();
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(printed_text_lines(pdf_text(pdf)), without_end_blanks(lines));
    }

    void long_documents_go_on_to_the_next_page() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
        qt_printer printer(pdf);
        QStringList lines;
        for (int n = 1; n <= 150; ++n)
            lines.append(QStringLiteral("line %1").arg(n));
        print_all(printer, lines);
        QVERIFY(printer.end_document().ok());

        const QString text = pdf_text(pdf);
        // pdftotext ends each page with a form feed, so a single page gives one and two or more
        // prove a second page.
        QVERIFY2(text.count(QLatin1Char('\f')) >= 2, "150 lines take more than one page");
        QStringList read = printed_text_lines(text);
        // Page breaks and spacing can read back as empty lines. None of the 150 lines is empty, so
        // dropping them hides no missing line.
        read.removeAll(QString());
        QCOMPARE(read, lines);
    }

    void each_document_holds_only_its_own_lines() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("twice.pdf"));
        qt_printer printer(pdf);
        printer.print_line(QStringLiteral("first page"));
        QVERIFY(printer.end_document().ok());
        // The same printer takes new lines after end_document() and writes to the same path. The
        // second document replaces the first, so the file holds one line, not two.
        printer.print_line(QStringLiteral("second page"));
        QVERIFY(printer.end_document().ok());
        QCOMPARE(printed_text_lines(pdf_text(pdf)), QStringList{"second page"});
    }

    void a_printer_that_cannot_start_says_so() {
        QTemporaryDir folder;
        // The folder in this path does not exist, so the file cannot be created.
        const QString pdf = folder.filePath(QStringLiteral("no such folder/page.pdf"));
        qt_printer printer(pdf);
        printer.print_line(QStringLiteral("a line"));
        // Must be set before end_document(), where painting starts. Qt Test fails the test if the
        // expected warning does not come, so the text has to match exactly.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        const print_result result = printer.end_document();
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("could not start printing")),
                 qPrintable(result.error));
        QVERIFY(!QFile::exists(pdf));
    }

    void no_printer_says_so() {
        // Without a path the printer is a real one. If the system had a default printer, the line
        // could end up on paper, so the test is skipped.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is reachable here; this test never prints on paper");
        qt_printer printer;
        printer.print_line(QStringLiteral("a line"));
        const print_result result = printer.end_document();
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("no printer")), qPrintable(result.error));
    }
};

QTEST_MAIN(test_qt_printer)
#include "test_qt_printer.moc"
