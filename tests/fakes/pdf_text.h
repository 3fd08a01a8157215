// Reading back a printed PDF with pdftotext (poppler-utils), laid out as on the page.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace corvanta {

// Whether pdftotext can be run here.
inline bool has_pdftotext() {
    QProcess probe;
    probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// The PDF's text as pdftotext lays it out; every page ends with a form feed.
inline QString pdf_text(const QString& pdf_file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     pdf_file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.errorString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The lines read back, each without the blanks at its ends (how many columns a leading blank
// takes depends on the page's letter widths) and with the printer's ligatures as plain letters;
// the form feed that starts a page is dropped, and so are the empty lines after the last text.
inline QStringList printed_text_lines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.append(line.normalized(QString::NormalizationForm_KC).trimmed());
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Lines as printed_text_lines gives them back.
inline QStringList without_end_blanks(QStringList lines) {
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace corvanta
