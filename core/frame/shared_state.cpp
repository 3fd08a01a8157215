/*
 * Sets the shared state's start values and keeps the game kind's code and flags in step.
 */
#include "core/frame/shared_state.h"

#include <algorithm>

namespace corvanta {

void set_start_values(shared_state& state) {
    state.level_code = -1;
    state.flask_graphics_on = true;
    state.sound_on = true;
    set_game_kind(state, ten_problem_game);
}

void set_game_kind(shared_state& state, game_kind_code kind) {
    state.is_combat_game = kind == combat_game;
    state.is_time_trial_game = kind == time_trial_game;
    state.is_ten_problem_game = kind == ten_problem_game;
    state.game_kind = kind;
}

QStringList known_player_names(const shared_state& state) {
    // The clamp keeps first() within the list: a negative count gives no names, one too large
    // gives all.
    return state.player_names.first(
        std::clamp<qsizetype>(state.player_name_count, 0, state.player_names.size()));
}

} // namespace corvanta
