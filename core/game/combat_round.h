// A Combat! game's rounds: per problem, who may buzz, whose turn it is and for how long, the
// steal chance of the other player and the Skip button; over the game, the two players' points.
#pragma once

#include "core/game/combat.h"

#include <array>
#include <optional>

namespace corvanta {

class combat_round {
public:
    combat_round(int answer_time_limit, int steal_time_limit);

    // A new problem: nobody has a turn or is locked out, no clock runs, the buzzer is off and Skip
    // is away. The points go on.
    void start_problem();
    // The buzzer is live from the start of a Combat! problem until a buzz.
    void open_buzzer();
    // Both players are invited to buzz and Skip shows. True when Skip is offered: before the first
    // buzz and during a steal chance, not while a player who buzzed during the animation answers.
    bool animation_ended();

    bool buzzer_live() const { return buzzer_live_; }
    // Live, and the player has had no turn in this problem and is not locked out.
    bool may_buzz(combat_player player) const;
    // The player's turn and answer clock start; the other player is locked out, the buzzer goes
    // off, Skip and a running steal clock stop.
    void buzz(combat_player player, float now);

    bool has_turn(combat_player player) const { return seat(has_turn_, player); }
    std::optional<combat_player> turn_holder() const;
    int buzz_count() const { return buzz_count_; }
    // The turn ending now is the problem's first: the other player may still steal it.
    bool first_turn() const { return buzz_count_ == 1; }

    // A right answer: a point, and the turn is over.
    void win_turn(combat_player player);
    // A wrong answer or the answer clock run out: a point lost, the turn over, the player locked
    // out for the rest of the problem, Skip stopped.
    void lose_turn(combat_player player);
    // The other player's steal chance: invited, the buzzer and Skip live, the steal clock going.
    void offer_steal(combat_player player, float now);
    // An invited player who did not buzz before Skip or the end of the steal time.
    void lock_out(combat_player player);
    // Skip: it goes away, and a steal chance with it.
    void skip();
    // The steal time has run out: the chance and Skip are over.
    void steal_time_up();
    // The Game Over panel: no invitation, no Skip.
    void end_game();

    bool invited(combat_player player) const { return seat(invited_, player); }
    bool locked_out(combat_player player) const { return seat(locked_out_, player); }
    bool skip_shown() const { return skip_shown_; }
    bool skip_enabled() const { return skip_enabled_; }
    bool steal_running() const { return steal_running_; }

    // The seconds the clocks show at `now`: -1 on the tick that runs out. Read at every tick
    // while the clock runs (a reading moves it on).
    int answer_seconds_left(float now);
    int steal_seconds_left(float now);
    int answer_time_limit() const { return answer_time_limit_; }
    int steal_time_limit() const { return steal_time_limit_; }

    int score_of(combat_player player) const { return scores_.of(player); }
    bool won() const { return scores_.won(); }
    combat_player leader() const { return scores_.leader(); }

private:
    using by_seat = std::array<bool, 2>; // Q, P
    static bool seat(const by_seat& flags, combat_player player) {
        return flags[static_cast<std::size_t>(player)];
    }
    static bool& seat(by_seat& flags, combat_player player) {
        return flags[static_cast<std::size_t>(player)];
    }

    int answer_time_limit_ = 0;
    int steal_time_limit_ = 0;
    combat_scores scores_;
    by_seat has_turn_{};
    by_seat invited_{};
    by_seat locked_out_{};
    bool buzzer_live_ = false;
    int buzz_count_ = 0;
    running_time answer_clock_; // from the buzz
    bool steal_running_ = false;
    running_time steal_clock_; // from the steal offer
    bool skip_shown_ = false;
    bool skip_enabled_ = true;
};

} // namespace corvanta
