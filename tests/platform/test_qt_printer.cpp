// Real printing into a PDF file, read back with pdftotext: the lines come out in order, page
// after page, and a printer that cannot print says so and prints nothing. The system's printers
// are pointed at nothing, so no test ever prints on paper.
#include "core/help_topics.h"
#include "core/print_layout.h"
#include "platform/qt_printer.h"

#include <QApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace corvanta;

namespace {

// The PDF's text as pdftotext lays it out, one entry per line; pages end with a form feed.
QString pdf_text(const QString& pdf_file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     pdf_file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.errorString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Lines as read back: right ends trimmed, and the form feed that starts a page dropped.
QStringList read_back_lines(const QString& text) {
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('\f')))
            line.remove(0, 1);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A help topic's text as the glossary window holds it.
QString topic_text(int number) {
    QFile file(help_topic_resource(number));
    return file.open(QIODevice::ReadOnly) ? help_topic_text_from(file.readAll()) : QString();
}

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
    void initTestCase() {
        // No print server: the system's printers, if any, stay out of reach.
        qputenv("CUPS_SERVER", "/nonexistent/corvanta-test/cups.sock");
        QProcess probe;
        probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QFAIL("pdftotext is missing: install poppler-utils");
    }

    void a_topic_reads_back_as_broken() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("scoring.pdf"));
        qt_printer printer(pdf);
        const QStringList lines =
            topic_print_lines(QString::fromUtf8(help_topic_of(17).title), topic_text(17));
        QVERIFY(lines.size() > 8);
        print_all(printer, lines);
        const print_result result = printer.end_document();
        QVERIFY2(result.ok(), qPrintable(result.error));

        // Title, empty line, then every line as broken, the blank that begins a line included.
        const QStringList read = read_back_lines(pdf_text(pdf));
        QCOMPARE(read.mid(0, 2), (QStringList{"Scoring", ""}));
        QVERIFY(read[3].startsWith(QLatin1Char(' ')));
        QCOMPARE(read, lines);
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
        QVERIFY2(text.count(QLatin1Char('\f')) >= 2, "150 lines take more than one page");
        QStringList read;
        for (const QString& line : read_back_lines(text)) {
            if (!line.isEmpty())
                read.append(line.trimmed());
        }
        QCOMPARE(read, lines);
    }

    void each_document_holds_only_its_own_lines() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("twice.pdf"));
        qt_printer printer(pdf);
        printer.print_line(QStringLiteral("first page"));
        QVERIFY(printer.end_document().ok());
        printer.print_line(QStringLiteral("second page"));
        QVERIFY(printer.end_document().ok());
        QCOMPARE(read_back_lines(pdf_text(pdf)), QStringList{"second page"});
    }

    void a_printer_that_cannot_start_says_so() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("no such folder/page.pdf"));
        qt_printer printer(pdf);
        printer.print_line(QStringLiteral("a line"));
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        const print_result result = printer.end_document();
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("could not start printing")),
                 qPrintable(result.error));
        QVERIFY(!QFile::exists(pdf));
    }

    void no_printer_says_so() {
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
