// The flask of the animation that reveals each problem: ten squares drift about inside it and
// pop out through its neck, at most one a tick. Positions are pixels of the flask picture.
#pragma once

#include "core/game/chance.h"

#include <QPoint>

#include <array>
#include <optional>

namespace corvanta {

constexpr std::size_t flask_square_count = 10;
constexpr float flask_square_width = 57.6f; // 864 twips
constexpr int flask_bubble_step = 53;       // 800 twips to the nearest pixel

struct flask_square {
    float left = 0;
    float top = 0;
    bool shown = true;
};

// The designed places of the ten squares, in twips.
const std::array<QPoint, flask_square_count>& flask_square_design_twips();
// Those places in whole pixels, halves going to the even neighbour.
std::array<QPoint, flask_square_count> flask_start_positions();

// 1 up, 2 down, 3 right, 4 left, 5 stay: 1 and 5 one time in eight, the others one in four.
int draw_direction(chance& source);

// Moves a square one step of `step` pixels in a direction, within the flask's walls; a move that
// would leave them stays put or turns back, as each direction has it.
void move_square(flask_square& square, int direction, int step);

// A square at the top (50 or less) no longer moves; it pops when it is in the neck as well.
bool is_at_top(const flask_square& square);
bool is_in_neck(const flask_square& square);

class flask {
public:
    // Every square back at its start, shown.
    void reset(const std::array<QPoint, flask_square_count>& starts);
    void hide_all();

    // One flask step: at most two passes over the squares in index order, the second only when
    // the first popped nothing. Squares below the top move; the first square in the neck pops
    // and is hidden, staying where it is (it pops again on a later step unless a square of lower
    // index does). The rest of that pass still moves. Gives the index of the popped square.
    std::optional<std::size_t> step(chance& source, int bubble_step);

    const std::array<flask_square, flask_square_count>& squares() const { return squares_; }

private:
    std::array<flask_square, flask_square_count> squares_{};
};

} // namespace corvanta
