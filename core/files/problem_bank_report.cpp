#include "core/files/problem_bank_report.h"

#include "core/game/level_table.h"

#include <QStringList>

namespace corvanta {

namespace {

QString with_system_reason(const QString& sentence, const QString& detail) {
    return detail.isEmpty() ? sentence
                            : sentence + QStringLiteral(" (") + detail + QLatin1Char(')');
}

const QString& reinstall_advice() {
    static const QString advice = QStringLiteral(
        "Levels one and two can be played as usual. The word problems of levels three to nine "
        "need the problem bank: install Corvanta again to put back the one that came with it.");
    return advice;
}

// "5", "5 and 9", "5, 9 to 12 and 30": runs of three or more as ranges, and past a dozen items
// the count of the rest.
QString numbers_in_words(const std::vector<int>& numbers) {
    QStringList items;
    constexpr qsizetype most_items = 12;
    std::size_t i = 0;
    int left_out = 0;
    while (i < numbers.size()) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        // Two neighbours read better as two numbers than as a range.
        if (last == i + 1)
            last = i;
        if (items.size() < most_items) {
            items.append(last == i ? QString::number(numbers[i])
                                   : QStringLiteral("%1 to %2").arg(numbers[i]).arg(numbers[last]));
        } else {
            left_out += static_cast<int>(last - i + 1);
        }
        i = last + 1;
    }
    if (left_out > 0)
        items.append(QStringLiteral("%1 more").arg(left_out));
    if (items.size() == 1)
        return items.first();
    const QString last_item = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last_item;
}

QString lost_records_advice(const std::vector<int>& lost) {
    const bool one = lost.size() == 1;
    return QStringLiteral("Correct %1 %2 with a text editor, or install Corvanta again to put back "
                          "the problem bank that came with it. Until then %3 %2 of the bank %4 "
                          "blank wherever a game draws %5; every other problem is played as "
                          "usual, and levels one and two need none.")
        .arg(one ? QStringLiteral("line") : QStringLiteral("lines"), numbers_in_words(lost),
             one ? QStringLiteral("problem") : QStringLiteral("problems"),
             one ? QStringLiteral("is") : QStringLiteral("are"),
             one ? QStringLiteral("it") : QStringLiteral("them"));
}

// What is wrong with the first faulty line, and how many others there are.
QString faulty_lines_reason(const problem_bank_read& read, const QString& first_line_fault) {
    if (read.lost_records.size() <= 1)
        return first_line_fault;
    return first_line_fault +
           QStringLiteral(" In all, %1 lines cannot be read.").arg(read.lost_records.size());
}

} // namespace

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
            faulty_lines_reason(
                read, QStringLiteral("Line %1 is not a problem. Each line must hold a whole "
                                     "number (the answer), a comma and the problem's text in "
                                     "double quotes.")
                          .arg(read.line_number)),
            lost_records_advice(read.lost_records)};
    case bank_fault::answer_out_of_range:
        return bank_fault_text{
            QStringLiteral("The problem bank is damaged:"),
            faulty_lines_reason(read, QStringLiteral("The answer on line %1 is outside 0 to 99; "
                                                     "every answer must be a whole number from 0 "
                                                     "to 99.")
                                          .arg(read.line_number)),
            lost_records_advice(read.lost_records)};
    case bank_fault::too_many_records:
        return bank_fault_text{
            QStringLiteral("The problem bank is too long:"),
            QStringLiteral("It holds more than %1 problems, the most the game can keep.")
                .arg(problem_bank::max_records),
            QStringLiteral("The game goes on with the first %1 problems. Remove the extra lines, "
                           "or install Corvanta again to put back the problem bank that came "
                           "with it.")
                .arg(problem_bank::max_records)};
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
    return std::nullopt;
}

} // namespace corvanta
