/*
 * Keeps the flags, counters and clocks that decide who may act in a Combat! problem. A buzz gives
 * one player the turn and locks the other out; a lost turn can then be followed by offer_steal,
 * which unlocks that other player and makes the buzzer live again. The methods change state
 * without checking it, so callers ask may_buzz or turn_holder first. The scores outlast
 * start_problem, which clears the turns, invitations and lockouts.
 */
#include "core/game/combat_round.h"

namespace corvanta {

combat_round::combat_round(int answer_time_limit, int steal_time_limit)
    : answer_time_limit_(answer_time_limit), steal_time_limit_(steal_time_limit) {}

// The clocks need no reset here: buzz and offer_steal start them afresh before they are read for a
// new turn or chance.
void combat_round::start_problem() {
    has_turn_ = {};
    invited_ = {};
    locked_out_ = {};
    buzzer_live_ = false;
    buzz_count_ = 0;
    steal_running_ = false;
    skip_shown_ = false;
}

void combat_round::open_buzzer() {
    buzzer_live_ = true;
}

bool combat_round::animation_ended() {
    invited_ = {true, true};
    skip_shown_ = true;
    // After a buzz during the animation the count is 1 and no steal runs, so Skip is not offered.
    // If that turn was already lost and a steal offered, steal_running_ makes it true again.
    const bool offered = buzz_count_ == 0 || steal_running_;
    if (offered)
        skip_enabled_ = true;
    return offered;
}

bool combat_round::may_buzz(combat_player player) const {
    return buzzer_live_ && !has_turn(player) && !locked_out(player);
}

void combat_round::buzz(combat_player player, float now) {
    const combat_player other = other_player(player);
    skip_enabled_ = false;
    steal_running_ = false;
    buzzer_live_ = false;
    ++buzz_count_;
    seat(has_turn_, player) = true;
    seat(has_turn_, other) = false;
    answer_clock_.start(now);
    // This lockout holds until offer_steal lifts it or the next problem starts.
    seat(locked_out_, other) = true;
    invited_ = {};
}

// At most one flag is set, since buzz clears the other player's, so the order of the search does
// not matter.
std::optional<combat_player> combat_round::turn_holder() const {
    for (combat_player player : both_players) {
        if (has_turn(player))
            return player;
    }
    return std::nullopt;
}

void combat_round::win_turn(combat_player player) {
    scores_.change(player, +1);
    seat(has_turn_, player) = false;
}

// Call this before offer_steal: it disables Skip, which offer_steal enables again for the other
// player.
void combat_round::lose_turn(combat_player player) {
    seat(has_turn_, player) = false;
    scores_.change(player, -1);
    seat(locked_out_, player) = true;
    skip_enabled_ = false;
}

void combat_round::offer_steal(combat_player player, float now) {
    seat(invited_, player) = true;
    skip_enabled_ = true;
    steal_running_ = true;
    steal_clock_.start(now);
    seat(locked_out_, player) = false;
    buzzer_live_ = true;
}

void combat_round::lock_out(combat_player player) {
    seat(invited_, player) = false;
    seat(locked_out_, player) = true;
}

// The buzzer flag stays as it was; a player still waiting is kept from buzzing by lock_out.
void combat_round::skip() {
    skip_shown_ = false;
    steal_running_ = false;
}

void combat_round::steal_time_up() {
    steal_running_ = false;
    skip_enabled_ = false;
}

void combat_round::end_game() {
    invited_ = {};
    skip_shown_ = false;
}

// With a limit of 10, a clock at 3.6 seconds leaves 6. At 10.4 it leaves 0, and at 10.6 it rounds
// to 11 and leaves -1.
int combat_round::answer_seconds_left(float now) {
    return answer_time_limit_ - clock_seconds(answer_clock_, now);
}

int combat_round::steal_seconds_left(float now) {
    return steal_time_limit_ - clock_seconds(steal_clock_, now);
}

} // namespace corvanta
