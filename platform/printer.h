// The printer service: print a line, print an empty line, end the document. The lines of a
// document are collected and printed whole when it ends, so a failure prints nothing of it.
#pragma once

#include <QString>

namespace corvanta {

struct print_result {
    QString error; // what went wrong, in words for the player; empty when the page was printed

    bool ok() const { return error.isEmpty(); }
};

class printer_service {
public:
    virtual ~printer_service() = default;
    virtual void print_line(const QString& line) = 0;
    virtual void print_empty_line() = 0;
    // Prints the document collected since the last end and starts a new one, also when it fails.
    virtual print_result end_document() = 0;
};

} // namespace corvanta
