/*
 * Draws random numbers until one fits and falls back on a search upwards from 1, so a pick ends
 * whatever the random source yields. The used numbers come from the caller at each call; nothing
 * is remembered here.
 */
#include "core/game/problem_pick.h"

#include <algorithm>
#include <set>

namespace corvanta {

namespace {

// A generator that keeps repeating itself must not hold the game up: after this many rejected
// draws the smallest number that fits is taken.
constexpr int max_draws = 10000;

int divisor_count(int k) {
    // A divisor smaller than k is at most k / 2, so up to 99 none lies above 49: 97 finds only 1,
    // then counts itself, giving 2.
    int count = 0;
    for (int i = 1; i <= 50; ++i) {
        if (k % i == 0)
            ++count;
    }
    return k > 50 ? count + 1 : count;
}

} // namespace

number_properties box_properties(int k) {
    number_properties found;
    if (k < 1)
        return found;
    found.even = k % 2 == 0;
    found.odd = !found.even;
    const int divisors = divisor_count(k);
    found.prime = divisors == 2;
    found.composite = divisors > 2;
    found.square = is_square(k) && k <= 99;
    found.cube = is_cube(k) && k <= 99;
    return found;
}

bool is_rich_number(int k) {
    return box_properties(k).count() >= 3;
}

problem_pick_result problem_pick(chance& source, const level_row& level,
                                 const std::vector<int>& used) {
    const int pick_range = level.pick_range;
    problem_pick_result pick;
    // The wish is drawn first on every call, even where it can't apply, so the source always gives
    // up one draw before the numbers.
    const bool drawn_wish = draw_below(source, 2) == 1;
    if (pick_range < 1)
        return pick;

    std::set<int> taken;
    for (int k : used) {
        if (k >= 1 && k <= pick_range)
            taken.insert(k);
    }
    // The set holds only distinct numbers within the range, so repeated or foreign entries in
    // `used` can't make the range look exhausted early.
    const bool repeats_allowed = static_cast<int>(taken.size()) >= pick_range;
    const auto unused = [&](int k) { return repeats_allowed || !taken.contains(k); };

    bool wish = drawn_wish && level.answered_by == answer_kind::property_boxes;
    if (wish) {
        bool rich_left = false;
        for (int k = 1; k <= pick_range && !rich_left; ++k)
            rich_left = is_rich_number(k) && unused(k);
        wish = rich_left;
    }
    pick.wished = wish;
    const auto fits = [&](int k) { return unused(k) && (!wish || is_rich_number(k)); };

    for (int draw = 0; draw < max_draws; ++draw) {
        const int k = 1 + draw_below(source, pick_range);
        if (fits(k)) {
            pick.k = k;
            return pick;
        }
    }
    for (int k = 1; k <= pick_range; ++k) {
        if (fits(k)) {
            pick.k = k;
            return pick;
        }
    }
    return pick;
}

} // namespace corvanta
