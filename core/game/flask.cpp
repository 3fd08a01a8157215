/*
 * Moves the ten flask squares at random and reports which one pops. Each call of flask::step draws
 * a direction for every square still below the top, and move_square tests the result against
 * straight lines that stand for the sloping walls. A square that reaches the top stops there, and
 * pops only if it is also between the neck's sides. Top coordinates grow downwards, so rising
 * means a smaller top.
 */
#include "core/game/flask.h"

#include "core/numbers/number_text.h"

namespace corvanta {

const std::array<QPoint, flask_square_count>& flask_square_design_twips() {
    static const std::array<QPoint, flask_square_count> twips = {{
        {2700, 1956},
        {5268, 1848},
        {3972, 1872},
        {1560, 1860},
        {6336, 2016},
        {3408, 2172},
        {2256, 2148},
        {1200, 2076},
        {5736, 2160},
        {4656, 2148},
    }};
    return twips;
}

std::array<QPoint, flask_square_count> flask_start_positions() {
    std::array<QPoint, flask_square_count> pixels{};
    // At 15 twips to the pixel, the first square's 2700, 1956 becomes 180, 130.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const QPoint twips = flask_square_design_twips()[i];
        pixels[i] = QPoint(static_cast<int>(round_half_even(twips.x() / 15.0)),
                           static_cast<int>(round_half_even(twips.y() / 15.0)));
    }
    return pixels;
}

// The sum runs from 1 to just under 5, so the end values get only half a rounding interval each. A
// draw of 0.1 gives 1.4 and direction 1; 0.5 gives 3; 0.9 gives 4.6 and direction 5.
int draw_direction(chance& source) {
    return static_cast<int>(round_half_even(4.0 * source.next() + 1.0));
}

void move_square(flask_square& square, int direction, int step) {
    const double left = square.left;
    const double top = square.top;
    const double right = static_cast<double>(square.left + flask_square_width);
    switch (direction) {
    case 1: {
        // Up two steps, while the square stays inside the flask's sloping walls.
        const double raised = top - 2.0 * step;
        // Squares left of 286 are tested by their left edge against the left wall, the others by
        // their right edge against the right wall. With a step of 53, a square at 265, 125 would
        // rise to 19, where the left limit is about 206, so it moves; one at 180, 130 would need
        // more than about 202, so it stays.
        const bool inside = left < 286 ? left > -0.78 * raised + 221 : right < 0.772 * raised + 341;
        if (inside)
            square.top = static_cast<float>(raised);
        break;
    }
    case 2:
        // With a step of 53 only a square above 58 moves down, which keeps its new top under 111.
        if (top < 111 - step)
            square.top = static_cast<float>(top + step);
        break;
    case 3: {
        // A square at 351, 123 with a step of 53 would need a top above about 156 to go right, so
        // it goes left to 298 instead.
        const bool inside = top > 1.295 * (left + step + flask_square_width) - 442;
        square.left = static_cast<float>(inside ? left + step : left - step);
        break;
    }
    case 4: {
        // The mirror case: a square at 80, 138 would need a top above about 159 to go left, so it
        // goes right to 133.
        const bool inside = top > -0.78 * (left - step) + 180;
        square.left = static_cast<float>(inside ? left - step : left + step);
        break;
    }
    default:
        break;
    }
}

bool is_at_top(const flask_square& square) {
    return square.top <= 50;
}

bool is_in_neck(const flask_square& square) {
    return is_at_top(square) && square.left > 199 && square.left < 361;
}

void flask::reset(const std::array<QPoint, flask_square_count>& starts) {
    for (std::size_t i = 0; i < squares_.size(); ++i)
        squares_[i] = {static_cast<float>(starts[i].x()), static_cast<float>(starts[i].y()), true};
}

void flask::hide_all() {
    for (flask_square& square : squares_)
        square.shown = false;
}

std::optional<std::size_t> flask::step(chance& source, int bubble_step) {
    std::optional<std::size_t> popped;
    // The second pass lets a square that rose into the neck during the first one pop in the same
    // step. Each moving square uses one number from the source per pass, so a step may take up to
    // twenty.
    for (int pass = 0; pass < 2 && !popped; ++pass) {
        for (std::size_t i = 0; i < squares_.size(); ++i) {
            flask_square& square = squares_[i];
            if (!is_at_top(square)) {
                // A square at the top but outside the neck matches neither branch and stays there
                // until reset.
                move_square(square, draw_direction(source), bubble_step);
            } else if (!popped && is_in_neck(square)) {
                square.shown = false;
                popped = i;
            }
        }
    }
    return popped;
}

} // namespace corvanta
