#include "core/files/problem_bank.h"

#include "core/files/fields.h"
#include "core/files/line_reader.h"
#include "core/files/regular_file.h"

#include <QFile>

namespace corvanta {

namespace {

bool answer_in_range(int answer) {
    return answer >= 0 && answer <= 99;
}

// The offending line as the player's message can show it; a blank one must still say something.
QString shown_line(const line_reader::line& line) {
    if (line.too_long)
        return QStringLiteral("(a line of more than %1 characters)")
            .arg(problem_bank::max_line_bytes);
    if (line.bytes.trimmed().isEmpty())
        return QStringLiteral("(an empty line)");
    return decode_line(line.bytes);
}

} // namespace

std::optional<problem_record> parse_problem_line(QByteArrayView line) {
    // Blanks may stand around both fields; the answer is a whole number, its range checked by the
    // reader of the file.
    field_reader fields(line);
    const auto answer = whole_number(fields.plain().trimmed());
    if (!answer || !fields.comma())
        return std::nullopt;
    fields.skip_blanks();
    const auto text = fields.quoted();
    fields.skip_blanks();
    // Anything after the closing quote means the text held a quote or a field too many.
    if (!text || !fields.at_end())
        return std::nullopt;
    // A problem the player could not read is not a problem.
    if (text->trimmed().isEmpty())
        return std::nullopt;

    return problem_record{*answer, decode_line(*text)};
}

problem_bank_read read_problem_bank(QIODevice& device, int required_records) {
    problem_bank_read result;
    const auto fault_at = [&result](bank_fault fault, int line_number, const QString& detail) {
        if (result.fault != bank_fault::none)
            return;
        result.fault = fault;
        result.line_number = line_number;
        result.detail = detail;
    };

    problem_bank& bank = result.bank;
    line_reader lines(device, problem_bank::max_line_bytes);
    line_reader::line line;
    int line_number = 0;
    // Empty lines at the very end are an editor's leftovers; only a record after them shows
    // that they were inside the file, where each is a record lost.
    std::vector<int> blank_lines;
    while (lines.next(line)) {
        ++line_number;
        if (!line.too_long && line.bytes.trimmed().isEmpty()) {
            if (line_number <= problem_bank::max_records)
                blank_lines.push_back(line_number);
            continue;
        }
        if (line_number > problem_bank::max_records) {
            // The bank is full: what follows is not read.
            fault_at(bank_fault::too_many_records, line_number, shown_line(line));
            break;
        }
        for (const int blank : blank_lines) {
            fault_at(bank_fault::malformed_line, blank, QStringLiteral("(an empty line)"));
            result.lost_records.push_back(blank);
        }
        blank_lines.clear();
        bank.record_count = line_number;

        const auto record = line.too_long ? std::nullopt : parse_problem_line(line.bytes);
        if (!record || !answer_in_range(record->problem_answer)) {
            fault_at(record ? bank_fault::answer_out_of_range : bank_fault::malformed_line,
                     line_number, shown_line(line));
            result.lost_records.push_back(line_number);
            continue;
        }
        bank.bank_answers[static_cast<std::size_t>(line_number)] = record->problem_answer;
        bank.bank_texts[static_cast<std::size_t>(line_number)] = record->problem_text;
    }
    if (!lines.error().isEmpty()) {
        result.fault = bank_fault::unreadable;
        result.line_number = 0;
        result.detail = lines.error();
        return result;
    }

    if (bank.record_count < required_records)
        fault_at(bank_fault::too_few_records, 0,
                 QStringLiteral("The file holds %1 problems; this level needs %2.")
                     .arg(bank.record_count)
                     .arg(required_records));
    return result;
}

problem_bank_read read_problem_bank(const QString& path, int required_records) {
    QFile file(path);
    if (kind_of_file(path) == file_kind::missing) {
        problem_bank_read missing;
        missing.fault = bank_fault::missing;
        missing.detail = QStringLiteral("The file does not exist.");
        return missing;
    }
    if (const QString reason = open_regular_file(file, QIODevice::ReadOnly); !reason.isEmpty()) {
        problem_bank_read unreadable;
        unreadable.fault = bank_fault::unreadable;
        unreadable.detail = reason;
        return unreadable;
    }
    return read_problem_bank(file, required_records);
}

} // namespace corvanta
