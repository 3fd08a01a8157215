/*
 * Turns the outcome of reading the problem bank into the texts a player is shown: a heading, what
 * is wrong, and what to do about it. The fault chosen by the reader picks the texts. For damaged
 * lines the list of lost records is used as well: it is grouped by cause, each group becomes one
 * sentence, and the line numbers are put into words. The level code matters only when the bank is
 * too short, and it should be the one whose required count the bank was read with.
 */
#include "core/files/problem_bank_report.h"

#include "core/files/line_reader.h"
#include "core/game/level_table.h"

#include <QStringList>

#include <algorithm>

namespace corvanta {

namespace {

// Without a detail the sentence stands alone, so no empty pair of parentheses is shown.
QString with_system_reason(const QString& sentence, const QString& detail) {
    return detail.isEmpty() ? sentence
                            : sentence + QStringLiteral(" (") + detail + QLatin1Char(')');
}

const QString& reinstall_advice() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const QString advice = QStringLiteral(
        "Levels one and two can be played as usual. The word problems of levels three to nine "
        "need the problem bank: install Corvanta again to put back the one that came with it.");
    return advice;
}

// "5", "5 and 9", "5, 9 to 12 and 30": runs of three or more as ranges, and past a dozen items
// the count of the rest.
QString numbers_in_words(const std::vector<int>& numbers) {
    // The numbers must be in ascending order, or runs are not found, and there must be at least
    // one, since takeLast below needs an item.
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
        // Once twelve items stand, the numbers themselves are counted, not the runs. With 1, 3, 5
        // and so on to 23 as the twelve items, a following 30 to 34 adds 5, and the text ends in
        // "23 and 5 more".
        if (items.size() < most_items) {
            items.append(last == i ? QString::number(numbers[i])
                                   : QStringLiteral("%1 to %2").arg(numbers[i]).arg(numbers[last]));
        } else {
            left_out += static_cast<int>(last - i + 1);
        }
        // After a pair such as 5 and 6, last was set back to i, so the next pass starts at 6 and
        // gives it an item of its own.
        i = last + 1;
    }
    if (left_out > 0)
        items.append(QStringLiteral("%1 more").arg(left_out));
    // A lone item, be it a number or a range, takes no "and".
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

// The sentence that tells one cause, for one line or for several: %1 stands for "line 5" or
// "lines 5 and 9", at the start of the sentence when the sentence begins with it.
struct cause_sentence {
    QString one;
    QString several;
};

cause_sentence sentence_of(line_fault cause) {
    switch (cause) {
    case line_fault::empty_line:
        return {QStringLiteral("%1 is empty."), QStringLiteral("%1 are empty.")};
    case line_fault::too_long: {
        // The limit is joined on with + because arg would put it in place of %1, which must stay
        // free for the line numbers.
        const QString limit = QString::number(problem_bank::max_line_bytes);
        return {QStringLiteral("%1 is longer than ") + limit + QStringLiteral(" characters."),
                QStringLiteral("%1 are longer than ") + limit + QStringLiteral(" characters.")};
    }
    case line_fault::not_text:
        return {
            QStringLiteral(
                "%1 holds NUL characters, which no text holds: it may be damaged or in another "
                "encoding."),
            QStringLiteral(
                "%1 hold NUL characters, which no text holds: they may be damaged or in another "
                "encoding.")};
    case line_fault::no_comma:
        return {QStringLiteral("%1 has no comma after its answer."),
                QStringLiteral("%1 have no comma after their answers.")};
    case line_fault::answer_not_whole:
        return {QStringLiteral("%1 does not begin with a whole number, its answer."),
                QStringLiteral("%1 do not begin with a whole number, their answer.")};
    case line_fault::no_quotes:
        return {QStringLiteral("The text on %1 does not stand between two double quotes."),
                QStringLiteral("The texts on %1 do not stand between two double quotes.")};
    case line_fault::quote_in_text:
        return {QStringLiteral("The text on %1 holds a double quote, which would end it early."),
                QStringLiteral("The texts on %1 hold a double quote, which would end them early.")};
    case line_fault::more_after_text:
        return {QStringLiteral("%1 goes on after the closing quote of its text."),
                QStringLiteral("%1 go on after the closing quotes of their texts.")};
    case line_fault::blank_text:
        return {QStringLiteral("The text between the quotes on %1 is empty or only blanks."),
                QStringLiteral("The texts between the quotes on %1 are empty or only blanks.")};
    case line_fault::answer_out_of_range:
        return {
            QStringLiteral(
                "The answer on %1 is outside 0 to 99; every answer must be a whole number from 0 "
                "to 99."),
            QStringLiteral(
                "The answers on %1 are outside 0 to 99; every answer must be a whole number from "
                "0 to 99.")};
    // No sentence belongs to this value: both patterns come back empty. As the switch has no
    // default, a compiler can warn when a new cause is left without a sentence.
    case line_fault::none:
        break;
    }
    return {};
}

// A cause that the rule of a line's form explains.
bool breaks_the_form(line_fault cause) {
    switch (cause) {
    case line_fault::no_comma:
    case line_fault::answer_not_whole:
    case line_fault::no_quotes:
    case line_fault::quote_in_text:
    case line_fault::more_after_text:
        return true;
    // A cause added to the enumeration lands here and does not bring in the sentence about the
    // form until it is listed above.
    default:
        return false;
    }
}

// What is wrong with the lost lines, one sentence per cause in the order of each cause's first
// line, then the form every line must have when a line breaks it, then the count of them all.
QString faulty_lines_reason(const problem_bank_read& read) {
    std::vector<line_fault> causes;
    for (const lost_record& lost : read.lost_records) {
        if (std::find(causes.begin(), causes.end(), lost.cause) == causes.end())
            causes.push_back(lost.cause);
    }
    QStringList sentences;
    bool form_broken = false;
    for (const line_fault cause : causes) {
        // Each cause was taken from the records, so this list gets at least one number, as
        // numbers_in_words requires. The numbers keep the order of the records.
        std::vector<int> lines;
        for (const lost_record& lost : read.lost_records) {
            if (lost.cause == cause)
                lines.push_back(lost.number);
        }
        const bool one = lines.size() == 1;
        const cause_sentence sentence = sentence_of(cause);
        // Refers into the local sentence, which lives to the end of this pass.
        const QString& pattern = one ? sentence.one : sentence.several;
        QString named =
            (one ? QStringLiteral("line ") : QStringLiteral("lines ")) + numbers_in_words(lines);
        if (pattern.startsWith(QLatin1String("%1")))
            named[0] = named[0].toUpper();
        sentences.append(pattern.arg(named));
        form_broken = form_broken || breaks_the_form(cause);
    }
    if (form_broken)
        sentences.append(QStringLiteral("Each line must hold a whole number (the answer), a comma "
                                        "and the problem's text in double quotes."));
    // With a single lost line the total would only repeat the sentence above it. With more, it
    // covers all causes together, including numbers that a long list shortened to "more".
    if (read.lost_records.size() > 1)
        sentences.append(
            QStringLiteral("In all, %1 lines cannot be read.").arg(read.lost_records.size()));
    return sentences.join(QLatin1Char(' '));
}

// Takes the numbers of all causes together in the order of the records, so neighbouring lines lost
// for different reasons can still form one range in the advice.
std::vector<int> lost_numbers(const problem_bank_read& read) {
    std::vector<int> numbers;
    numbers.reserve(read.lost_records.size());
    for (const lost_record& lost : read.lost_records)
        numbers.push_back(lost.number);
    return numbers;
}

} // namespace

int required_bank_records(int level_code) {
    // Zero for a level without word problems means that read_problem_bank cannot report too few
    // records, as a count is not below zero.
    return uses_problem_bank(level_code) ? pick_range(level_code) : 0;
}

// Nothing is returned when there is no fault, so a caller can use the result itself as the test
// for showing a message.
std::optional<bank_fault_text> describe_bank_fault(const problem_bank_read& read, int level_code) {
    switch (read.fault) {
    case bank_fault::none:
        return std::nullopt;
    case bank_fault::missing:
        return bank_fault_text{QStringLiteral("The problem bank could not be found:"),
                               QStringLiteral("There is no file of that name in the folder."),
                               reinstall_advice()};
    case bank_fault::dangling_link:
        // The detail is already a full sentence about the link, made when the path was examined,
        // so it serves as the reason unchanged.
        return bank_fault_text{
            QStringLiteral("The problem bank could not be found:"), read.detail,
            QStringLiteral("Levels one and two can be played as usual. The word problems of "
                           "levels three to nine need the problem bank: put back the file that "
                           "the link points to, or remove the link and install Corvanta again to "
                           "put back the one that came with it.")};
    case bank_fault::unreadable:
        return bank_fault_text{
            QStringLiteral("The problem bank could not be read:"),
            with_system_reason(QStringLiteral("The file could not be opened or read."),
                               read.detail),
            reinstall_advice()};
    case bank_fault::foreign_encoding:
        return bank_fault_text{
            QStringLiteral("The problem bank is in an encoding the game does not read:"),
            foreign_encoding_reason(read.detail),
            QStringLiteral("Levels one and two can be played as usual. The word problems of "
                           "levels three to nine need the problem bank: save it as plain text "
                           "(UTF-8) with a text editor, or install Corvanta again to put back the "
                           "one that came with it.")};
    case bank_fault::malformed_line:
    case bank_fault::answer_out_of_range:
        return bank_fault_text{QStringLiteral("The problem bank is damaged:"),
                               faulty_lines_reason(read), lost_records_advice(lost_numbers(read))};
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
        // The level named is the playable code plus 2, so a playable code of 1 is shown as level
        // 3. The count needed is worked out again from level_code, and it agrees with the reader's
        // only if the same level was used there.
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
    // Reached only by a value that is none of the cases above.
    return std::nullopt;
}

} // namespace corvanta
