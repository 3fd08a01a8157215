#include "core/problem_bank.h"

#include "core/text_codec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace corvanta {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

void skip_blanks(const QByteArray& line, qsizetype& pos) {
    while (pos < line.size() && is_blank(line.at(pos)))
        ++pos;
}

// An optional sign and decimal digits. Beyond 16 bits the exact value no longer matters (it is
// out of range either way), so long digit runs saturate instead of overflowing.
std::optional<int> parse_answer(const QByteArray& field) {
    qsizetype pos = 0;
    bool negative = false;
    if (pos < field.size() && (field.at(pos) == '+' || field.at(pos) == '-')) {
        negative = field.at(pos) == '-';
        ++pos;
    }
    if (pos == field.size())
        return std::nullopt;
    constexpr int saturated = 1'000'000;
    int value = 0;
    for (; pos < field.size(); ++pos) {
        const char c = field.at(pos);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(saturated, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

bool answer_in_range(int answer) {
    return answer >= 0 && answer <= 99;
}

// The offending line as the player's message can show it; a blank one must still say something.
QString shown_line(const QByteArray& line) {
    if (line.trimmed().isEmpty())
        return QStringLiteral("(an empty line)");
    return decode_line(line);
}

} // namespace

std::optional<problem_record> parse_problem_line(const QByteArray& line) {
    const qsizetype comma = line.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    const auto answer = parse_answer(line.left(comma).trimmed());
    if (!answer)
        return std::nullopt;

    qsizetype pos = comma + 1;
    skip_blanks(line, pos);
    if (pos >= line.size() || line.at(pos) != '"')
        return std::nullopt;
    const qsizetype close = line.indexOf('"', pos + 1);
    if (close < 0)
        return std::nullopt;
    const QByteArray text = line.mid(pos + 1, close - pos - 1);
    pos = close + 1;
    skip_blanks(line, pos);
    // Anything after the closing quote means the text held a quote or a field too many.
    if (pos != line.size())
        return std::nullopt;
    // A problem the player could not read is not a problem.
    if (text.trimmed().isEmpty())
        return std::nullopt;

    return problem_record{*answer, decode_line(text)};
}

problem_bank_read read_problem_bank(const QString& path, int required_records) {
    problem_bank_read result;
    auto fail = [&result](bank_fault fault, int line_number, const QString& detail) {
        result.fault = fault;
        result.line_number = line_number;
        result.detail = detail;
        return result;
    };

    QFile file(path);
    if (!QFileInfo::exists(path))
        return fail(bank_fault::missing, 0, QStringLiteral("The file does not exist."));
    if (!file.open(QIODevice::ReadOnly))
        return fail(bank_fault::unreadable, 0, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(bank_fault::unreadable, 0, file.errorString());
    file.close();

    QList<QByteArray> lines = split_into_lines(bytes).lines;
    // Empty lines at the very end are an editor's leftovers; inside the file they would shift
    // every record after them, so there they count as malformed.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    problem_bank& bank = result.bank;
    // The bank keeps the records before the first fault, so record n stays at index n.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line_number = static_cast<int>(i + 1);
        const QByteArray& line = lines.at(i);
        if (line_number > problem_bank::max_records)
            return fail(bank_fault::too_many_records, line_number, shown_line(line));
        const auto record = parse_problem_line(line);
        if (!record)
            return fail(bank_fault::malformed_line, line_number, shown_line(line));
        if (!answer_in_range(record->problem_answer))
            return fail(bank_fault::answer_out_of_range, line_number, shown_line(line));
        bank.bank_answers[line_number] = record->problem_answer;
        bank.bank_texts[line_number] = record->problem_text;
        bank.record_count = line_number;
    }

    if (bank.record_count < required_records)
        return fail(bank_fault::too_few_records, 0,
                    QStringLiteral("The file holds %1 problems; this level needs %2.")
                        .arg(bank.record_count)
                        .arg(required_records));
    return result;
}

} // namespace corvanta
