// The Click of the start button: it clears what the previous problem left, counts and picks the
// next problem and sets the flask going, or opens the scores screen when the game is over.
#include "core/game/game_session.h"

#include "core/game/answer_choices.h"
#include "core/game/level_table.h"
#include "core/game/problem_pick.h"
#include "core/game/scoring.h"
#include "core/numbers/clue_scan.h"
#include "core/numbers/number_text.h"

namespace corvanta {

game_effects game_session::start_click(float now) {
    game_effects effects;
    // Only a finished Combat! game offers this; the new game screen starts its first problem.
    if (view_.start_caption == QLatin1String("Play Again")) {
        effects.push_back(play_again());
        return effects;
    }
    clear_previous_problem(effects);

    ++problem_number_;
    if (problem_number_ == 1 && setup_.is_time_trial_game)
        view_.problem_number.caption.clear();
    for (std::size_t i = 1; i < view_.squares.size(); ++i)
        view_.squares[i].clickable = false;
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
    view_.key_preview = setup_.is_combat_game;
    view_.busy_pointer = true;

    problem_max_score_ = full_problem_score;
    problem_open_ = true;
    bonus_frozen_ = false;
    bubble_step_ = flask_bubble_step;
    bubbles_popped_ = 0;

    // Nothing of what follows would be seen: the window goes.
    if (game_is_over()) {
        effects.push_back(open_scores_screen());
        return effects;
    }
    prepare_problem(now);
    flask_.reset(setup_.flask_starts);
    view_.flask_squares = flask_.squares();
    if (setup_.flask_graphics_on)
        view_.bottle_shown = true;
    view_.chalk_board_shown = false;
    if (!scores_.won())
        flask_running_ = true;
    return effects;
}

void game_session::clear_previous_problem(game_effects& effects) {
    view_.question.shown = false;
    view_.wrong_answer.shown = false;
    reset_combat_controls();

    view_.clues_shown = 0;
    view_.definitions_shown = false;
    problem_active_ = false;
    view_.start_dark_shown = false;
    effects.push_back(play(game_cue::click));

    for (square_view& square : view_.squares)
        square.shown = false;

    // Each box still ticked runs its Click as it is unticked, while it is still marked used: its
    // message goes to the instruction, hidden below, and it beeps.
    view_.boxes_shown = false;
    for (property_box box : all_property_boxes)
        set_box_tick(box, false, effects);
    for (property_box box : all_property_boxes)
        view_.box(box).red = false;
    for (property_box box : all_property_boxes)
        view_.box(box).enabled = true;

    for (std::size_t i = 1; i < view_.squares.size(); ++i)
        view_.squares[i].red_x = false;
    for (property_box box : all_property_boxes)
        view_.box(box).available = true;
    view_.squares[0].caption = QStringLiteral("?");

    view_.type_in_labels_shown = false;
    view_.answer_box_shown = false;
    set_answer_text(QString());
    view_.answer_box_red = false;
    view_.answer_box_enabled = true;
    view_.answer_buttons_shown = false;
    view_.instruction.shown = false;
    view_.instruction_two_shown = false;
}

void game_session::prepare_problem(float now) {
    source_.reseed(now);
    const problem_pick_result pick =
        problem_pick(source_, setup_.level_code, pick_range(setup_.level_code), used_problems_);
    used_problems_.push_back(pick.k);

    properties_ = {};
    property_count_ = 0;
    right_ticks_ = 0;
    if (setup_.level_code < 1) {
        view_.squares[0].caption = plain_number(pick.k);
        properties_ = classify_number(pick.k);
        property_count_ = properties_.count();
        return;
    }

    const std::size_t record = static_cast<std::size_t>(pick.k);
    const bool in_bank = record < setup_.bank.bank_texts.size();
    view_.problem_text = in_bank ? setup_.bank.bank_texts[record] : QString();
    correct_answer_ = in_bank ? setup_.bank.bank_answers[record] : 0;

    view_.clue_explanations = clue_scan(view_.problem_text);

    const answer_choice_set set = answer_choices(source_, correct_answer_);
    choice_values_ = set.choices;
    for (std::size_t s = 1; s <= choice_values_.size(); ++s)
        view_.squares[s].caption = plain_number(choice_values_[s - 1]);
}

bool game_session::game_is_over() const {
    if (setup_.is_ten_problem_game && problem_number_ == 11)
        return true;
    return setup_.is_time_trial_game &&
           (time_used_ >= setup_.time_trial_seconds || problem_number_ > most_time_trial_problems);
}

} // namespace corvanta
