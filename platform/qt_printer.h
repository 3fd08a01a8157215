// Real printing through Qt PrintSupport: on the system's default printer in its own font,
// margins and page size, or into a PDF file.
#pragma once

#include "platform/printer.h"

#include <QStringList>

#include <utility>

namespace corvanta {

class qt_printer final : public printer_service {
public:
    // Prints on the default printer.
    qt_printer() = default;
    // Writes each document into this PDF file in place of a printer.
    explicit qt_printer(QString pdf_file) : pdf_file_(std::move(pdf_file)) {}

    void print_line(const QString& line) override { lines_.append(line); }
    void print_empty_line() override { lines_.append(QString()); }
    print_result end_document() override;

private:
    QString pdf_file_;
    QStringList lines_;
};

} // namespace corvanta
