// What only a Combat! game does, at the places of the other handlers where it runs. The reset
// at each problem start runs in every game kind.
#include "core/game_session.h"

namespace corvanta {

void game_session::reset_combat_controls() {
    for (player_view* player : {&view_.combat.q, &view_.combat.p}) {
        player->shown = false;
        player->invitation_shown = false;
        player->border_shown = false;
        player->locked_out = false;
    }
    p_has_turn_ = false;
    q_has_turn_ = false;
    view_.combat.revealed_square = -1;
    buzz_count_ = 0;
    steal_running_ = false;
    view_.combat.skip_shown = false;
}

void game_session::hide_combat_controls() {
    for (player_view* player : {&view_.combat.q, &view_.combat.p}) {
        player->shown = false;
        player->invitation_shown = false;
        player->border_shown = false;
    }
    view_.combat.skip_shown = false;
}

// The players' labels, their invitations and the Skip button come with the problem.
void game_session::combat_animation_end() {}

// The player who has the turn gains a point.
void game_session::combat_right_answer() {}

// The player who has the turn loses a point; the turn passes on or the answer is revealed.
void game_session::combat_wrong_answer(game_effects& /*effects*/) {}

// "Play Again", the winner's name on the Game Over panel, and nothing recorded.
void game_session::combat_end_of_game() {}

// The steal clock; true when it ran, so that the tick does nothing else.
bool game_session::steal_clock(float /*now*/, game_effects& /*effects*/) {
    return steal_running_;
}

// The answer clock of the player who has the turn.
void game_session::answer_clock(float /*now*/, game_effects& /*effects*/) {}

} // namespace corvanta
