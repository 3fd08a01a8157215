// Records the printed documents line by line (an empty line as an empty text); a scripted error
// makes the next documents fail, and a failed document leaves nothing printed.
#pragma once

#include "platform/printer.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace corvanta {

class fake_printer final : public printer_service {
public:
    void print_line(const QString& line) override { pending.append(line); }
    void print_empty_line() override { pending.append(QString()); }
    print_result end_document() override {
        ++documents_ended;
        const QStringList document = std::exchange(pending, {});
        if (!fail_with.isEmpty())
            return {fail_with};
        printed.append(document);
        return {};
    }

    QList<QStringList> printed; // the documents that came out, in order
    QStringList pending;        // lines of the document not yet ended
    int documents_ended = 0;
    QString fail_with; // the error of every document while set
};

} // namespace corvanta
