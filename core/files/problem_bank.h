// The problem bank "numbp2.dat": word problems with their answers, record n at index n.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace corvanta {

struct problem_record {
    int problem_answer = 0;
    QString problem_text;
};

struct problem_bank {
    static constexpr int max_records = 1020;
    // The longest line, its end left out, that can be a record; a longer one is damaged.
    static constexpr qsizetype max_line_bytes = 2000;
    static constexpr const char* default_name = "numbp2.dat";

    // Index 0 is never used; a record number beyond the file reads as answer 0 and empty text.
    std::array<int, max_records + 1> bank_answers{};
    std::array<QString, max_records + 1> bank_texts;
    int record_count = 0;
};

enum class bank_fault {
    none,
    missing,             // no such file
    dangling_link,       // a link to a file that does not exist
    unreadable,          // exists but cannot be opened or read, or is not a regular file
    foreign_encoding,    // text in an encoding the game does not read, such as UTF-16
    malformed_line,      // a line that is not `answer,"text"`
    answer_out_of_range, // an answer outside 0 to 99
    too_many_records,    // more than max_records
    too_few_records,     // fewer records than the level draws among
};

// Why one line is not a record.
enum class line_fault {
    none,
    empty_line,          // nothing but blanks
    too_long,            // longer than max_line_bytes
    not_text,            // holds NUL bytes, which no text does
    no_comma,            // no comma to end the answer
    answer_not_whole,    // what stands before the comma is not a whole number
    no_quotes,           // the text does not stand between two double quotes
    quote_in_text,       // the text holds a double quote
    more_after_text,     // something other than blanks follows the text's closing quote
    blank_text,          // the text is empty or only blanks
    answer_out_of_range, // a record, but its answer is outside 0 to 99
};

struct lost_record {
    int number = 0; // its line, from 1
    line_fault cause = line_fault::none;

    bool operator==(const lost_record&) const = default;
};

struct problem_bank_read {
    problem_bank bank;                   // what could be read, also when there is a fault
    bank_fault fault = bank_fault::none; // the first fault met
    int line_number = 0;                 // the line of a malformed line or a bad answer, from 1
    QString detail; // the system's reason, the offending line, or the file's encoding
    // The records whose lines are not records or hold a bad answer, in order, each with its
    // cause: each stays empty (answer 0, no text) while every other record keeps its place.
    std::vector<lost_record> lost_records;

    bool ok() const { return fault == bank_fault::none; }
};

// One line without its end; nothing when it is not a record, and then `why` (when given) says
// what keeps it from being one. Blanks around the two fields are allowed; the text must not be
// blank. The answer's range is not checked here.
std::optional<problem_record> parse_problem_line(QByteArrayView line, line_fault* why = nullptr);

// Reads the whole file, line n as record n (line_reader: CR LF, LF or CR alone, a leading byte
// order mark dropped). `required_records` is the number of records the level draws among (0
// when the level needs none); a file with fewer is reported as too_few_records. A line that is
// not a record loses that record alone; empty lines at the very end of the file are ignored.
// Only a regular file is read, and never more than the bank can hold; a file in an encoding the
// game does not read (foreign_encoding) gives no records.
problem_bank_read read_problem_bank(const QString& path, int required_records);
problem_bank_read read_problem_bank(QIODevice& device, int required_records);

} // namespace corvanta
