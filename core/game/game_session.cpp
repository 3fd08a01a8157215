/*
 * Sets a game up and copies the session's state into the view that the window shows. The
 * constructor prepares the screen as it stands before the first problem. After that, the
 * destructor of view_writer calls show_state at the end of an input, so handlers can change
 * session state and return early without leaving the view behind. Some view fields, such as the
 * flask squares and the bottle, are not covered by show_state and are written where they change.
 */
#include "core/game/game_session.h"

#include "core/frame/shown_name.h"
#include "core/game/level_table.h"

namespace corvanta {

// The values are copied, so a later change to the shared state does not reach a game under way.
// The flask starts keep their default places.
game_setup game_setup_of(const shared_state& state, problem_bank bank) {
    game_setup setup;
    setup.level_code = state.level_code;
    setup.game_kind = state.game_kind;
    setup.is_ten_problem_game = state.is_ten_problem_game;
    setup.is_time_trial_game = state.is_time_trial_game;
    setup.is_combat_game = state.is_combat_game;
    setup.time_trial_seconds = state.time_trial_seconds;
    setup.player_full_name = state.player_full_name;
    setup.player_first_name = state.player_first_name;
    setup.flask_graphics_on = state.flask_graphics_on;
    setup.bank = std::move(bank);
    return setup;
}

named_line well_done_line(const QString& name) {
    return {QStringLiteral("Well Done, "), name, QStringLiteral("!!!")};
}

// The member order in the class matters: level_ is looked up from setup_, and combat_ takes its
// time limits from level_. The chance source is held by reference and must outlive the session.
game_session::game_session(game_setup setup, chance& source)
    : setup_(std::move(setup)), level_(level_of(setup_.level_code)), source_(source),
      combat_(level_.answer_time_limit, level_.steal_time_limit) {
    // The screen as the Load leaves it: the start button waits, the status bar is empty.
    view_.bottle_shown = setup_.flask_graphics_on;
    // The flask squares appear with the first problem; the answer squares wait, clickable,
    // until a problem start makes them wait for its animation.
    flask_.reset(setup_.flask_starts);
    // This must follow reset, which marks every square as shown; the squares keep their start
    // places while hidden.
    flask_.hide_all();
    view_.flask_squares = flask_.squares();
    view_.well_done = well_done_line(shown_name(setup_.player_first_name));
    // A Combat! game uses the time bonus and total fields of the status bar for the scores of Q
    // and P.
    if (setup_.is_combat_game) {
        view_.time_bonus = {status_score_caption(combat_player::q, 0), true};
        view_.total = {status_score_caption(combat_player::p, 0), true};
    }
    // No view_writer is at work in the constructor, so the first view is written by hand.
    show_state();
}

void game_session::start_down() {
    view_.start_dark_shown = true;
}

// Leaving the area from 0 to 600, edges included, ends the pressed look; moving back in does not
// restore it, as only start_down sets it.
void game_session::start_move(double x, double y) {
    if (x < 0 || x > 600 || y < 0 || y > 600)
        view_.start_dark_shown = false;
}

void game_session::set_flask_graphics(bool on) {
    setup_.flask_graphics_on = on;
    // Written directly because show_state does not copy the flask switch.
    view_.bottle_shown = on;
}

// The session's own state as the screen shows it.
void game_session::show_state() {
    view_.game_over_shown = phase_ == game_phase::over;
    for (std::size_t i = 0; i < square_count; ++i) {
        view_.squares[i].shown = square_shown_[i];
        view_.squares[i].clickable = is_clickable(static_cast<int>(i));
    }
    view_.boxes_shown = boxes_shown_;
    for (property_box which : all_property_boxes) {
        box_view& shown = view_.box(which);
        const box_state& state = box(which);
        shown.ticked = state.ticked;
        shown.available = state.available;
        shown.enabled = state.enabled;
    }
    view_.answer_text = answer_box_.text;
    view_.answer_box_shown = answer_box_.shown;
    view_.answer_box_enabled = answer_box_.enabled;
    view_.answer_buttons_shown = answer_box_.buttons_shown;
    view_.answer_buttons_enabled = answer_box_.buttons_enabled;
    view_.wrong_answer.shown = correction_shown_;

    // The window previews keys only while a buzz could count, so letters typed at other times are
    // not taken as buzzes.
    view_.key_preview = combat_.buzzer_live();
    for (combat_player player : both_players) {
        seat(player).invitation_shown = combat_.invited(player);
        seat(player).locked_out = combat_.locked_out(player);
    }
    view_.combat.skip_shown = combat_.skip_shown();
    view_.combat.skip_enabled = combat_.skip_enabled();
}

// The question square never takes an answer; the answer squares take one together.
bool game_session::is_clickable(int square) const {
    // Square 0 and indexes outside the range give false. Whether a square is shown plays no part
    // here.
    return square >= 1 && square < static_cast<int>(square_count) && answer_squares_clickable_;
}

} // namespace corvanta
