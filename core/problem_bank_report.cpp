/*
 * Turns the outcome of reading the problem bank into three texts for the player: what is wrong,
 * the particulars, and what can be done. describe_bank_fault opens no file; it chooses the wording
 * by the fault and fills in the line number, record count or level. The too-short message works
 * out its limit again with required_bank_records, so it matches the read only when both were given
 * the same level code.
 */
#include "core/problem_bank_report.h"

#include "core/level_table.h"

namespace corvanta {

namespace {

// The brackets are added only around a reason that exists, so an empty detail leaves the sentence
// as it is.
QString with_system_reason(const QString& sentence, const QString& detail) {
    return detail.isEmpty() ? sentence
                            : sentence + QStringLiteral(" (") + detail + QLatin1Char(')');
}

// Serves the two faults that end the read before any record is stored. The text is built on first
// use and then handed out by reference.
const QString& reinstall_advice() {
    static const QString advice = QStringLiteral(
        "Levels one and two can be played as usual. The word problems of levels three to nine "
        "need the problem bank: install Corvanta again to put back the one that came with it.");
    return advice;
}

QString correct_line_advice(int line_number) {
    return QStringLiteral("Correct line %1 with a text editor, or install Corvanta again to put "
                          "back the problem bank that came with it. Until then some word "
                          "problems of levels three to nine may be blank; levels one and two can "
                          "be played as usual.")
        .arg(line_number);
}

} // namespace

// A result of 0 switches the too-short check off, since a record count is never below 0.
int required_bank_records(int level_code) {
    return uses_problem_bank(level_code) ? pick_range(level_code) : 0;
}

std::optional<bank_fault_text> describe_bank_fault(const problem_bank_read& read, int level_code) {
    switch (read.fault) {
    case bank_fault::none:
        return std::nullopt;
    case bank_fault::missing:
        return bank_fault_text{QStringLiteral("The problem bank could not be found:"),
                               QStringLiteral("There is no file of that name in the folder."),
                               reinstall_advice()};
    case bank_fault::unreadable:
        return bank_fault_text{
            QStringLiteral("The problem bank could not be read:"),
            with_system_reason(QStringLiteral("The file could not be opened or read."),
                               read.detail),
            reinstall_advice()};
    case bank_fault::malformed_line:
        return bank_fault_text{
            QStringLiteral("The problem bank is damaged:"),
            QStringLiteral("Line %1 is not a problem. Each line must hold a whole number (the "
                           "answer), a comma and the problem's text in double quotes.")
                .arg(read.line_number),
            correct_line_advice(read.line_number)};
    case bank_fault::answer_out_of_range:
        return bank_fault_text{
            QStringLiteral("The problem bank is damaged:"),
            QStringLiteral("The answer on line %1 is outside 0 to 99; every answer must be a "
                           "whole number from 0 to 99.")
                .arg(read.line_number),
            correct_line_advice(read.line_number)};
    case bank_fault::too_many_records:
        return bank_fault_text{
            QStringLiteral("The problem bank is too long:"),
            QStringLiteral("It holds more than %1 problems, the most the game can keep.")
                .arg(problem_bank::max_records),
            QStringLiteral("The game goes on with the first %1 problems. Remove the extra lines, "
                           "or install Corvanta again to put back the problem bank that came "
                           "with it.")
                .arg(problem_bank::max_records)};
    // The level shown is the playable code plus 2, so a playable code of 1 reads as level 3.
    case bank_fault::too_few_records:
        return bank_fault_text{
            QStringLiteral("The problem bank is too short:"),
            QStringLiteral("It holds %1 problems, but level %2 draws among the first %3.")
                .arg(read.bank.record_count)
                .arg(playable_level_code(level_code) + 2)
                .arg(required_bank_records(level_code)),
            QStringLiteral("The missing problems of this level would be blank: choose a lower "
                           "level from the Level menu, or install Corvanta again to put back the "
                           "problem bank that came with it.")};
    }
    // The switch has no default, so a compiler can warn when a new fault lacks its case.
    return std::nullopt;
}

} // namespace corvanta
