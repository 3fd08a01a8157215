// The rules of the two-player Combat! game: the buzzer keys, the answer and steal clocks, the
// players' scores and the first to five points, and the captions they show.
#pragma once

#include "core/frame/elapsed_time.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace corvanta {

// Player Q sits on the left and buzzes with Q, player P on the right with P.
enum class combat_player : int { q, p };
constexpr std::array<combat_player, 2> both_players = {combat_player::q, combat_player::p};

constexpr int winning_combat_score = 5;

combat_player other_player(combat_player player);

// The player whose buzzer a typed character is ("Q", "q", "P" or "p"); nothing for other keys.
std::optional<combat_player> buzzer_of(QChar typed);

// The whole seconds a running clock shows at `now`: the seconds it has run, midnight and a
// clock set back included, to the nearest integer, a half going to the even neighbour.
int clock_seconds(running_time& clock, float now);

// "Time Left " or "Steal Time " and the seconds left, which are -1 on the tick that runs out.
QString answer_clock_caption(int seconds_left);
QString steal_clock_caption(int seconds_left);

// The two players' points, from 0 at the start of a game; they may fall below 0.
class combat_scores {
public:
    int of(combat_player player) const { return points_[index(player)]; }
    void change(combat_player player, int by) { points_[index(player)] += by; }
    // The game ends when one of them has reached five points.
    bool won() const;
    // The winner's name for the Game Over panel: Q when ahead, P otherwise.
    combat_player leader() const;

private:
    static std::size_t index(combat_player player) { return static_cast<std::size_t>(player); }
    std::array<int, 2> points_{};
};

// "Player Q" or "Player P".
QString player_name(combat_player player);
// The score label on the player's side: "Score " and the points.
QString player_score_caption(int points);
// The status bar's "Q's Score  " or "P's Score  " and the points.
QString status_score_caption(combat_player player, int points);

} // namespace corvanta
