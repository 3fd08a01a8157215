#include "core/game/game_menus.h"

#include "core/game/level_table.h"

namespace corvanta {

void choose_level(shared_state& state, int item) {
    state.level_code = item - 1;
}

bool choose_game_kind(shared_state& state, game_kind_code kind) {
    if (kind == combat_game && !combat_offered(state.level_code))
        return false;
    state.is_ten_problem_game = kind == ten_problem_game;
    state.is_time_trial_game = kind == time_trial_game;
    state.is_combat_game = kind == combat_game;
    state.game_kind = kind;
    return true;
}

} // namespace corvanta
