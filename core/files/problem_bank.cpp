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

std::optional<problem_record> parse_problem_line(QByteArrayView line, line_fault* why) {
    const auto refuse = [why](line_fault fault) -> std::optional<problem_record> {
        if (why != nullptr)
            *why = fault;
        return std::nullopt;
    };
    if (line.trimmed().isEmpty())
        return refuse(line_fault::empty_line);
    if (line.contains('\0'))
        return refuse(line_fault::not_text);
    // Blanks may stand around both fields; the answer is a whole number, its range checked by the
    // reader of the file. The answer ends at the first comma: the text may hold more.
    field_reader fields(line);
    const QByteArrayView answer_field = fields.plain().trimmed();
    if (!fields.comma())
        return refuse(line_fault::no_comma);
    const auto answer = whole_number(answer_field);
    if (!answer)
        return refuse(line_fault::answer_not_whole);
    fields.skip_blanks();
    const auto text = fields.quoted();
    if (!text)
        return refuse(line_fault::no_quotes);
    fields.skip_blanks();
    // A quote further on closes the text for a second time: the first one stood inside it.
    if (!fields.at_end())
        return refuse(fields.rest().contains('"') ? line_fault::quote_in_text
                                                  : line_fault::more_after_text);
    // A problem the player could not read is not a problem.
    if (text->trimmed().isEmpty())
        return refuse(line_fault::blank_text);

    if (why != nullptr)
        *why = line_fault::none;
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

    // Every line of such a file would be told as damaged: the file is told once, as a whole.
    if (const QString encoding = foreign_encoding(device); !encoding.isEmpty()) {
        result.fault = bank_fault::foreign_encoding;
        result.detail = encoding;
        return result;
    }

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
            result.lost_records.push_back({blank, line_fault::empty_line});
        }
        blank_lines.clear();
        bank.record_count = line_number;

        line_fault cause = line_fault::too_long;
        const auto record = line.too_long ? std::nullopt : parse_problem_line(line.bytes, &cause);
        if (record && !answer_in_range(record->problem_answer))
            cause = line_fault::answer_out_of_range;
        if (cause != line_fault::none) {
            fault_at(record ? bank_fault::answer_out_of_range : bank_fault::malformed_line,
                     line_number, shown_line(line));
            result.lost_records.push_back({line_number, cause});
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
    const file_kind kind = kind_of_file(path);
    if (kind == file_kind::missing || kind == file_kind::dangling_link) {
        problem_bank_read missing;
        missing.fault =
            kind == file_kind::missing ? bank_fault::missing : bank_fault::dangling_link;
        missing.detail = kind == file_kind::missing ? QStringLiteral("The file does not exist.")
                                                    : not_a_file_reason(path, kind);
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
