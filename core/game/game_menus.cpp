/*
 * Writes a menu choice into the shared state, checking Combat! against the current level before
 * anything is changed.
 */
#include "core/game/game_menus.h"

#include "core/game/level_table.h"

namespace corvanta {

void choose_level(shared_state& state, int item) {
    // Item 0 gives level code -1 and item 8 gives 7.
    state.level_code = item - 1;
}

bool choose_game_kind(shared_state& state, game_kind_code kind) {
    if (kind == combat_game && !combat_offered(state.level_code))
        return false;
    set_game_kind(state, kind);
    return true;
}

} // namespace corvanta
