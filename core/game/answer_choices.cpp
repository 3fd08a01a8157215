#include "core/game/answer_choices.h"

#include <cmath>

namespace corvanta {

namespace {

// A generator that keeps repeating itself must not hold the game up; square 5 always fits.
constexpr int max_draws = 10000;

answer_choice_set choices_at(int answer, int position) {
    if (answer - position + 1 < 0)
        position = 1;
    const int step = 1 + static_cast<int>(std::floor(answer / 20.0));
    answer_choice_set set;
    set.right_square = position;
    for (int s = 1; s <= 5; ++s)
        set.choices[static_cast<std::size_t>(s - 1)] = answer + (s - position) * step;
    return set;
}

} // namespace

answer_choice_set answer_choices(chance& source, int answer) {
    for (int draw = 0; draw < max_draws; ++draw) {
        const answer_choice_set set = choices_at(answer, 1 + draw_below(source, 5));
        if (set.choices[4] < 100 || answer >= 100)
            return set;
    }
    return choices_at(answer, 5);
}

} // namespace corvanta
