#include "core/game/game_session.h"

#include "core/game/level_table.h"

namespace corvanta {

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

game_session::game_session(game_setup setup, chance& source)
    : setup_(std::move(setup)), source_(source),
      answer_time_limit_(answer_time_limit(setup_.level_code)),
      steal_time_limit_(steal_time_limit(setup_.level_code)) {
    // The screen as the Load leaves it: the start button waits, the status bar is empty.
    view_.bottle_shown = setup_.flask_graphics_on;
    // The flask squares appear with the first problem; the answer squares wait, clickable,
    // until a problem start makes them wait for its animation.
    flask_.reset(setup_.flask_starts);
    flask_.hide_all();
    view_.flask_squares = flask_.squares();
    for (std::size_t i = 1; i < view_.squares.size(); ++i)
        view_.squares[i].clickable = true;
    view_.well_done_caption =
        QStringLiteral("Well Done, ") + setup_.player_first_name + QStringLiteral("!!!");
    if (setup_.is_combat_game) {
        view_.time_bonus = {QStringLiteral("Q's Score  0"), true};
        view_.total = {QStringLiteral("P's Score  0"), true};
    }
}

game_phase game_session::phase() const {
    if (view_.game_over_shown)
        return game_phase::over;
    if (flask_running_)
        return game_phase::animating;
    if (problem_active_)
        return game_phase::answering;
    return game_phase::idle;
}

void game_session::start_down() {
    view_.start_dark_shown = true;
}

void game_session::start_move(double x, double y) {
    if (x < 0 || x > 600 || y < 0 || y > 600)
        view_.start_dark_shown = false;
}

void game_session::set_flask_graphics(bool on) {
    setup_.flask_graphics_on = on;
    view_.bottle_shown = on;
}

bool game_session::is_clickable(int square) const {
    return square >= 0 && square < static_cast<int>(view_.squares.size()) &&
           view_.squares[static_cast<std::size_t>(square)].clickable;
}

bool game_session::is_available(property_box box) const {
    return view_.box(box).available;
}

} // namespace corvanta
