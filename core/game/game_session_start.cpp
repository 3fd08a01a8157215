// The Click of the start button: it clears what the previous problem left, counts and picks the
// next problem and sets the flask going, or opens the scores screen when the game is over.
#include "core/game/game_session.h"

#include "core/game/answer_choices.h"
#include "core/game/problem_pick.h"
#include "core/game/scoring.h"
#include "core/numbers/clue_scan.h"
#include "core/numbers/number_text.h"

namespace corvanta {

game_effects game_session::start_click(float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    // Only a finished Combat! game offers this; the new game screen starts its first problem.
    if (next_start_ == start_action::play_again) {
        effects.push_back(play_again());
        return effects;
    }
    clear_previous_problem(effects);
    count_problem();
    // Nothing of what follows would be seen: the window goes.
    if (next_start_ == start_action::show_scores) {
        effects.push_back(open_scores_screen());
        return effects;
    }
    prepare_problem(now);

    flask_.reset(setup_.flask_starts);
    view_.flask_squares = flask_.squares();
    if (setup_.flask_graphics_on)
        view_.bottle_shown = true;
    view_.chalk_board_shown = false;
    if (!combat_.won())
        phase_ = game_phase::animating;
    return effects;
}

// The next problem's number and start values, and the status bar while it is prepared.
void game_session::count_problem() {
    ++problem_number_;
    if (problem_number_ == 1 && setup_.is_time_trial_game)
        view_.problem_number.caption.clear();
    answer_squares_clickable_ = false;
    view_.correct_shown = false;
    // A time trial keeps the time left that the end of each problem wrote.
    if (!setup_.is_time_trial_game)
        view_.problem_number.caption =
            problem_number_caption(problem_number_, setup_.is_combat_game);
    view_.problem_number.shown = true;
    view_.start_shown = false;
    if (!setup_.is_combat_game)
        view_.time_bonus.caption = time_bonus_start_caption();
    view_.instruction_warns = false;
    // The buzzer of a Combat! game is live from the problem start.
    if (setup_.is_combat_game)
        combat_.open_buzzer();
    view_.busy_pointer = true;

    problem_max_score_ = full_problem_score;
    problem_open_ = true;
    bonus_frozen_ = false;
    bubble_step_ = flask_bubble_step;
    bubbles_popped_ = 0;
}

void game_session::clear_previous_problem(game_effects& effects) {
    view_.question.shown = false;
    correction_shown_ = false;
    reset_combat_controls();

    view_.clues_shown = 0;
    view_.definitions_shown = false;
    // A Combat! problem that nobody answered any more is still open until now.
    if (phase_ == game_phase::answering)
        phase_ = game_phase::idle;
    view_.start_dark_shown = false;
    effects.push_back(play(game_cue::click));

    square_shown_.fill(false);

    // Each box still ticked runs its Click as it is unticked, while it is still marked used: its
    // message goes to the instruction, hidden below, and it beeps.
    boxes_shown_ = false;
    for (property_box which : all_property_boxes)
        set_box_tick(which, false, effects);
    for (property_box which : all_property_boxes) {
        view_.box(which).red = false;
        box(which).enabled = true;
        box(which).available = true;
    }
    for (std::size_t i = 1; i < square_count; ++i)
        view_.squares[i].red_x = false;
    view_.squares[0].caption = QStringLiteral("?");

    view_.type_in_labels_shown = false;
    answer_box_.shown = false;
    set_answer_text(QString());
    view_.answer_box_red = false;
    answer_box_.enabled = true;
    answer_box_.buttons_shown = false;
    view_.instruction.shown = false;
    view_.instruction_two_shown = false;
}

void game_session::prepare_problem(float now) {
    source_.reseed(now);
    const problem_pick_result pick = problem_pick(source_, level_, used_problems_);
    used_problems_.push_back(pick.k);

    problem_ = {};
    right_ticks_ = 0;
    if (level_.answered_by == answer_kind::property_boxes) {
        view_.squares[0].caption = plain_number(pick.k);
        problem_.properties = box_properties(pick.k);
        return;
    }

    const std::size_t record = static_cast<std::size_t>(pick.k);
    const bool in_bank = record < setup_.bank.bank_texts.size();
    problem_.text = in_bank ? setup_.bank.bank_texts[record] : QString();
    problem_.answer = in_bank ? setup_.bank.bank_answers[record] : 0;
    problem_.clues = clue_scan(problem_.text);
    problem_.choices = answer_choices(source_, problem_.answer);

    view_.problem_text = problem_.text;
    view_.clue_explanations = problem_.clues;
    for (std::size_t s = 1; s < square_count; ++s)
        view_.squares[s].caption = plain_number(problem_.choices.choices[s - 1]);
}

void game_session::offer_start(start_action action) {
    next_start_ = action;
    switch (action) {
    case start_action::next_problem:
        view_.start_caption = QStringLiteral("Next Problem");
        break;
    case start_action::show_scores:
        view_.start_caption = QStringLiteral("show scores");
        break;
    case start_action::play_again:
        view_.start_caption = QStringLiteral("Play Again");
        break;
    }
    view_.start_small_font = true;
    view_.start_shown = true;
}

} // namespace corvanta
