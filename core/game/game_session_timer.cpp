// The game screen's two clocks. Timer1 runs four steps per tick in a fixed order: the flask step
// that reveals the problem, the time left of a time trial, the time bonus, and the end of an
// answered problem with the end of the game. Timer2 runs the Combat! clocks and the cheer.
#include "core/game/game_session.h"

#include "core/game/scoring.h"

#include <cmath>

namespace corvanta {

namespace {

constexpr int cheer_tick = 10;

} // namespace

game_effects game_session::tick(float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    flask_step(now, effects);
    // The answer clock is read at every tick of the answering, so that a clock set back during
    // the problem costs no time and gives none.
    const double t = phase_ == game_phase::answering ? answer_clock_.seconds_at(now) : 0;
    time_left_step(t);
    time_bonus_step(t);
    problem_end_step(t, effects);
    return effects;
}

game_effects game_session::timer2_tick(float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    if (steal_clock(now, effects))
        return effects;
    answer_clock(now, effects);
    cheer_count(effects);
    return effects;
}

void game_session::flask_step(float now, game_effects& effects) {
    if (phase_ != game_phase::animating)
        return;
    view_.score.shown = false;
    view_.average.shown = false;
    // In a Combat! game this label holds player Q's score.
    if (!setup_.is_combat_game)
        view_.time_bonus.shown = false;
    const std::optional<std::size_t> popped = flask_.step(source_, bubble_step_);
    view_.flask_squares = flask_.squares();
    if (popped)
        pop(*popped, now, effects);
}

void game_session::pop(std::size_t flask_square, float now, game_effects& effects) {
    effects.push_back(play(game_cue::pop));
    ++bubbles_popped_;
    const std::size_t n = static_cast<std::size_t>(bubbles_popped_);
    view_.flask_squares[flask_square].shown = false;
    if (n <= square_count)
        square_shown_[n - 1] = true;

    if (n == 1 && level_.answered_by == answer_kind::property_boxes) {
        boxes_shown_ = true;
        if (level_.help == level_help::definitions)
            view_.definitions_shown = true;
    } else if (n == 1) {
        // Word levels never show the question square.
        view_.question = {problem_.text, true};
        square_shown_[0] = false;
    }
    // The sixth pop brings out the last answer square; a level without them needs one pop.
    if (n == square_count || (n == 1 && level_.answered_by != answer_kind::answer_squares))
        end_animation(now, effects);
}

void game_session::end_animation(float now, game_effects& effects) {
    view_.instruction.caption = QStringLiteral("Please click on the correct answer.");
    if (setup_.is_combat_game)
        combat_animation_end(effects);

    open_answering(effects);

    flask_.hide_all();
    view_.flask_squares = flask_.squares();
    view_.bottle_shown = false;
    // In a Combat! game the squares become clickable at a buzz.
    if (!setup_.is_combat_game)
        answer_squares_clickable_ = true;
    view_.instruction_warns = false;
    if (!setup_.is_combat_game)
        view_.instruction.shown = true;
    view_.busy_pointer = false;

    answer_clock_.start(now);
    phase_ = game_phase::answering;
    if (!setup_.is_combat_game) {
        view_.score.shown = true;
        view_.time_bonus.shown = true;
        if (problem_number_ > 1)
            view_.average.shown = true;
    }
}

// What the level is answered with comes out, and the clues of a level that gives them.
void game_session::open_answering(game_effects& effects) {
    switch (level_.answered_by) {
    case answer_kind::property_boxes:
        view_.instruction_two_shown = true;
        view_.instruction.caption.clear();
        break;
    case answer_kind::answer_squares:
        if (level_.help == level_help::clues)
            view_.clues_shown = static_cast<int>(problem_.clues.size());
        break;
    case answer_kind::typed_number:
        // In a Combat! game the box comes with a buzz.
        if (setup_.is_combat_game)
            break;
        view_.instruction.caption.clear();
        view_.type_in_labels_shown = true;
        answer_box_.shown = true;
        effects.push_back(give_focus(focus_target::answer_textbox));
        answer_box_.buttons_shown = true;
        break;
    }
}

void game_session::time_left_step(double t) {
    if (phase_ != game_phase::answering || !setup_.is_time_trial_game)
        return;
    view_.problem_number.caption =
        time_left_caption(time_left(setup_.time_trial_seconds, time_used_, t));
}

void game_session::time_bonus_step(double t) {
    if (phase_ != game_phase::answering || bonus_frozen_)
        return;
    const std::optional<int> points = corvanta::time_bonus_points(level_.answered_by, t);
    if (!points)
        return;
    time_bonus_points_ = *points;
    if (!setup_.is_combat_game) {
        view_.time_bonus.caption = time_bonus_caption(time_bonus_points_);
        view_.score.caption = score_caption(full_problem_score + time_bonus_points_);
    }
}

void game_session::problem_end_step(double t, game_effects& effects) {
    if (phase_ != game_phase::answering || (problem_open_ && !correction_shown_))
        return;
    phase_ = game_phase::idle;
    time_used_ += static_cast<int>(std::floor(t));
    total_score_ = add_to_total(
        total_score_, problem_score(bonus_frozen_, time_bonus_points_, problem_max_score_));

    if (!setup_.is_combat_game)
        view_.average.shown = true;
    view_.average.caption = setup_.is_ten_problem_game
                                ? average_caption(average_score(total_score_, problem_number_))
                                : QString();
    if (!setup_.is_combat_game)
        view_.total.caption = total_score_caption(total_score_);

    if (end_of_game_test())
        end_game(effects);
    else
        offer_start(start_action::next_problem);
}

bool game_session::end_of_game_test() const {
    switch (setup_.game_kind) {
    case ten_problem_game:
        return problem_number_ == 10;
    case time_trial_game:
        return time_used_ >= setup_.time_trial_seconds ||
               problem_number_ >= most_time_trial_problems;
    case combat_game:
        return combat_.won();
    default:
        return false;
    }
}

void game_session::end_game(game_effects& effects) {
    phase_ = game_phase::over;
    if (setup_.is_combat_game) {
        combat_end_of_game();
    } else {
        offer_start(start_action::show_scores);
        view_.instruction.caption =
            QStringLiteral("Now click on the show scores button to see your results.");
    }
    view_.chalk_board_shown = true;

    view_.definitions_shown = false;
    boxes_shown_ = false;
    hide_combat_controls();
    view_.type_in_labels_shown = false;
    answer_box_.shown = false;
    answer_box_.buttons_shown = false;
    view_.clues_shown = 0;
    if (setup_.is_combat_game)
        return;

    score_record record;
    record.player_full_name = setup_.player_full_name;
    record.level_code = setup_.level_code;
    record.is_time_trial_game = setup_.is_time_trial_game;
    record.game_score = total_score_;
    effects.push_back(record_score(record));
}

void game_session::cheer_count(game_effects& effects) {
    if (phase_ != game_phase::over || game_over_ticks_ >= cheer_tick)
        return;
    if (++game_over_ticks_ == cheer_tick)
        effects.push_back(play(game_cue::cheer));
}

} // namespace corvanta
