#include "core/frame/shared_state.h"

#include <algorithm>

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

QStringList known_player_names(const shared_state& state) {
    return state.player_names.first(
        std::clamp<qsizetype>(state.player_name_count, 0, state.player_names.size()));
}

} // namespace corvanta
