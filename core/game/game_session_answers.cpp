// Answering a word problem: the answer squares with their hover frame, and the typed answer of
// level nine with its OK, ERASE and the box's Change.
#include "core/game/game_session.h"

#include "core/game/scoring.h"
#include "core/numbers/leading_number.h"
#include "core/numbers/number_text.h"

namespace corvanta {

game_effects game_session::square_click(int index, float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    if (index < 0 || index >= static_cast<int>(square_count))
        return effects;
    const std::size_t i = static_cast<std::size_t>(index);
    if (!square_shown_[i])
        return effects;

    if (!is_clickable(index)) {
        effects.push_back(beep());
        warn_not_clickable(index);
        return effects;
    }

    view_.hover_square = -1;
    effects.push_back(play(game_cue::click));
    if (index == problem_.choices.right_square) {
        solve_problem();
        for (std::size_t s = 1; s < square_count; ++s) {
            square_shown_[s] = false;
            view_.squares[s].red_x = false;
        }
        effects.push_back(praise());
        return effects;
    }

    if (setup_.is_combat_game)
        combat_wrong_answer(now, effects);
    problem_max_score_ = halved(problem_max_score_);
    if (!setup_.is_combat_game)
        wrong_try_captions();
    bonus_frozen_ = true;
    problem_open_ = true;
    effects.push_back(play(game_cue::error));
    view_.squares[i].red_x = true;
    return effects;
}

// Why the square may not be clicked, in yellow.
void game_session::warn_not_clickable(int square) {
    if (square == 0)
        view_.instruction.caption = QStringLiteral("Please click one of the five purple squares.");
    else if (setup_.is_combat_game)
        view_.instruction.caption = QStringLiteral("You must type in P or Q");
    else
        view_.instruction.caption = QStringLiteral("Please wait until all choices are visible.");
    view_.instruction_warns = true;
    view_.instruction.shown = true;
}

// A right square, typed answer or last property box; the box keeps the typed text, white and
// disabled.
void game_session::solve_problem() {
    if (!setup_.is_combat_game)
        view_.total.shown = true;
    if (setup_.is_combat_game)
        combat_right_answer();
    problem_open_ = false;
    view_.correct_shown = true;
    view_.instruction_two_shown = false;
    instruct_next_problem();
}

void game_session::instruct_next_problem() {
    view_.instruction_warns = false;
    view_.instruction.caption = QStringLiteral("Please click on next problem button.");
}

void game_session::square_down(int index) {
    if (is_clickable(index))
        view_.hover_square = index;
}

void game_session::square_move(int /*index*/, double x, double y) {
    if (x < 0 || x > 660 || y < 0 || y > 660)
        view_.hover_square = -1;
}

void game_session::wrong_try_captions() {
    view_.time_bonus.caption = time_bonus_frozen_caption();
    view_.score.caption = score_caption(problem_max_score_);
}

game_effects game_session::answer_edited(const QString& text) {
    const view_writer writes_view(*this);
    if (answer_box_.shown && answer_box_.enabled)
        set_answer_text(text);
    return {};
}

game_effects game_session::answer_enter(float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    submit_typed_answer(now, effects);
    return effects;
}

game_effects game_session::ok_click(float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    if (answer_box_.buttons_enabled)
        submit_typed_answer(now, effects);
    return effects;
}

game_effects game_session::erase_click() {
    const view_writer writes_view(*this);
    game_effects effects;
    if (!answer_box_.buttons_shown || !answer_box_.buttons_enabled)
        return effects;
    effects.push_back(play(game_cue::click));
    set_answer_text(QString());
    return effects;
}

game_effects game_session::answer_key_release(bool p_or_q_key) {
    const view_writer writes_view(*this);
    // In a Combat! game the buzzing key is released in the box that the buzz has just focused.
    if (p_or_q_key)
        set_answer_text(QString());
    return {};
}

void game_session::submit_typed_answer(float now, game_effects& effects) {
    // One submission per problem: the box takes no more once it is disabled.
    if (!answer_box_.shown || !answer_box_.enabled)
        return;
    view_.type_in_labels_shown = false;
    answer_box_.enabled = false;
    answer_box_.buttons_enabled = false;

    if (leading_number(answer_box_.text) == problem_.answer) {
        solve_problem();
        effects.push_back(praise());
        return;
    }

    if (!setup_.is_combat_game)
        view_.total.shown = true;
    instruct_next_problem();
    view_.answer_box_red = true;
    if (!setup_.is_combat_game)
        show_correction(QStringLiteral("Sorry, you are wrong. "));
    if (setup_.is_combat_game)
        combat_wrong_answer(now, effects);
    problem_max_score_ = 0;
    if (!setup_.is_combat_game)
        wrong_try_captions();
    bonus_frozen_ = true;
    problem_open_ = true;
    effects.push_back(play(game_cue::error));
}

void game_session::show_correction(const QString& lead) {
    view_.wrong_answer.caption = lead + QStringLiteral(" The correct answer is") +
                                 spaced_number(problem_.answer) + QStringLiteral(".");
    correction_shown_ = true;
}

// The box's text changes, by the player or by the program; every change runs its Change.
void game_session::set_answer_text(const QString& text) {
    if (text == answer_box_.text)
        return;
    answer_box_.text = text;
    answer_change();
}

void game_session::answer_change() {
    answer_box_.buttons_enabled = true;
}

} // namespace corvanta
