// The pick of one problem for a level: a number from 1 to 99 on levels one and two, a problem
// bank record on the others, never one that this game has used while unused ones remain.
#pragma once

#include "core/game/chance.h"
#include "core/game/level_table.h"
#include "core/numbers/number_facts.h"

#include <vector>

namespace corvanta {

// The properties the property boxes judge a number by: odd or even; prime or composite by its
// divisors counted from 1 to 50 (and the number itself when it is above 50), which for 1 to 99
// is every divisor; 1 is neither; the squares and cubes among 1 to 99.
number_properties box_properties(int k);

// A number with three or four properties, which the rich-number wish asks for.
bool is_rich_number(int k);

struct problem_pick_result {
    int k = 1;           // the number, or the bank record's number
    bool wished = false; // the pick was held to rich numbers
};

// Draws the wish (one chance in two), then numbers from 1 to the level's pick range until one
// fits: not among `used` (this game's earlier picks) unless every number has been used, and rich
// while the wish holds on a level whose numbers are classified by the property boxes. The wish is
// dropped when every rich number has been used.
problem_pick_result problem_pick(chance& source, const level_row& level,
                                 const std::vector<int>& used);

} // namespace corvanta
