// What the game screen's Load settles from the shared state: the game kind and its name, and
// whether the one-time hint to try the time trial is due.
#pragma once

#include "core/frame/shared_state.h"

namespace corvanta {

// Combat! wins over the time trial, and the ten-problem game is what is left: sets the
// ten-problem game when neither other kind is chosen, and game_kind_name. Returns the kind whose
// Options item is ticked.
game_kind_code settle_game_kind(shared_state& state);

// Due once: for a player who has never played a time trial, at the fourth game of the player.
bool time_trial_hint_due(const shared_state& state);

} // namespace corvanta
