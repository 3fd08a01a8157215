#include "core/numbers/clue_scan.h"

#include "core/numbers/clue_words.h"

#include <array>
#include <bitset>

namespace corvanta {

namespace {

// What has been given so far in one text.
enum given : std::size_t {
    odd,
    even,
    cube,
    prime,
    square,
    factor,
    composite,
    non_prime,
    two_digit,
    one_digit,
    remainder,
    non_consecutive, // also set by the consecutive clue, which it then holds back
    counting_number,
    given_count,
};

struct clue_rule {
    int explanation; // the explanation text copied into the box
    given sets;
    given held_back_by;
    given also_held_back_by; // given_count when nothing else holds the clue back
};

// One rule per word of clue_words(), in its order.
constexpr std::array<clue_rule, 14> rules = {{
    {10, odd, odd, given_count},
    {6, even, even, given_count},
    {4, cube, cube, given_count},
    {12, prime, prime, non_prime},
    {15, square, square, given_count},
    {7, factor, factor, given_count},
    {1, composite, composite, given_count},
    {9, non_prime, non_prime, given_count},
    {16, two_digit, two_digit, given_count},
    {11, one_digit, one_digit, given_count},
    {14, remainder, remainder, given_count},
    {2, non_consecutive, non_consecutive, given_count},
    {8, non_consecutive, given_count, given_count},
    {3, counting_number, counting_number, given_count},
}};

} // namespace

QList<int> clue_scan(const QString& text) {
    const QStringList& words = clue_words();
    std::bitset<given_count + 1> flags; // the extra bit, never set, stands for "nothing"
    QList<int> boxes;
    for (qsizetype p = 0; p + 3 < text.size(); ++p) {
        if (boxes.size() >= clue_box_count)
            break;
        const QStringView rest = QStringView(text).mid(p);
        for (std::size_t w = 0; w < rules.size(); ++w) {
            const clue_rule& rule = rules[w];
            if (!rest.startsWith(words.at(static_cast<qsizetype>(w))) || flags[rule.held_back_by] ||
                flags[rule.also_held_back_by])
                continue;
            flags.set(rule.sets);
            boxes.append(rule.explanation);
        }
    }
    return boxes;
}

} // namespace corvanta
