/*
 * Gives the level, the switches and the game kind start values that agree, leaving the state's
 * other fields alone.
 */
#include "core/shared_state.h"

namespace corvanta {

void set_start_values(shared_state& state) {
    state.level_code = -1;
    state.flask_graphics_on = true;
    state.sound_on = true;
    state.is_combat_game = false;
    state.is_time_trial_game = false;
    state.is_ten_problem_game = true;
    state.game_kind = ten_problem_game;
}

} // namespace corvanta
