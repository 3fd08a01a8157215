// The five answer choices of a word problem: they rise by a step from the first square to the
// fifth, and the right answer stands in a drawn square.
#pragma once

#include "core/game/chance.h"

#include <array>

namespace corvanta {

struct answer_choice_set {
    std::array<int, 5> choices{}; // squares 1 to 5
    int right_square = 1;         // 1 to 5
};

// The step is 1 for answers up to 19, 2 up to 39, and so on. A position that would put a choice
// below 0 becomes square 1; while the fifth choice would be 100 or more the position is drawn
// again, except for answers of 100 or more, whose choices are built from the first draw.
answer_choice_set answer_choices(chance& source, int answer);

} // namespace corvanta
