// What the game screen's Level and Options items write into the shared state before the game
// screen restarts on it.
#pragma once

#include "core/frame/shared_state.h"

namespace corvanta {

// The Level item `item` (0 to 8): the level is the item's index minus 1; the game kind stays.
void choose_level(shared_state& state, int item);

// An Options item: the game kind. Combat! is offered on levels four, six, eight
// and nine only; on the others nothing is written and the result is false.
bool choose_game_kind(shared_state& state, game_kind_code kind);

} // namespace corvanta
