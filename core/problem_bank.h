// The problem bank "numbp2.dat": word problems with their answers, record n at index n.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace corvanta {

struct problem_record {
    int problem_answer = 0;
    QString problem_text;
};

struct problem_bank {
    static constexpr int max_records = 1020;
    static constexpr const char* default_name = "numbp2.dat";

    // Index 0 is never used; a record number beyond the file reads as answer 0 and empty text.
    std::array<int, max_records + 1> bank_answers{};
    std::array<QString, max_records + 1> bank_texts;
    int record_count = 0;
};

enum class bank_fault {
    none,
    missing,             // no such file
    unreadable,          // exists but cannot be opened or read
    malformed_line,      // a line that is not `answer,"text"`
    answer_out_of_range, // an answer outside 0 to 99
    too_many_records,    // more than max_records
    too_few_records,     // fewer records than the level draws among
};

struct problem_bank_read {
    problem_bank bank; // what could be read, also when there is a fault
    bank_fault fault = bank_fault::none;
    int line_number = 0; // the line of a malformed line or a bad answer, from 1
    QString detail;      // the system's reason, or the offending line

    bool ok() const { return fault == bank_fault::none; }
};

// One line without its end; nothing when it is not a record. Blanks around the two fields are
// allowed; the text must not be empty. The answer's range is not checked here.
std::optional<problem_record> parse_problem_line(const QByteArray& line);

// Reads the whole file. `required_records` is the number of records the level draws among (0
// when the level needs none); a file with fewer is reported as too_few_records. On a fault in a
// line the bank keeps the records before it, each at its own index; empty lines at the very end
// of the file are ignored.
problem_bank_read read_problem_bank(const QString& path, int required_records);

} // namespace corvanta
