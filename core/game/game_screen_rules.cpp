/*
 * Turns the game flags in the shared state into one settled kind and decides when the time trial
 * hint shows.
 */
#include "core/game/game_screen_rules.h"

#include "core/game/level_table.h"

namespace corvanta {

game_kind_code settle_game_kind(shared_state& state) {
    if (!state.is_combat_game && !state.is_time_trial_game)
        set_game_kind(state, ten_problem_game);
    state.game_kind_name = game_kind_name(state.is_combat_game, state.is_time_trial_game);
    if (state.is_combat_game)
        return combat_game;
    return state.is_time_trial_game ? time_trial_game : ten_problem_game;
}

// Three finished games make the coming one the fourth; at a count of 4 the test is false again.
bool time_trial_hint_due(const shared_state& state) {
    return !state.has_played_time_trial && state.games_played == 3;
}

} // namespace corvanta
