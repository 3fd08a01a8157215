/*
 * Supplies the pure rules and caption texts that a Combat! game builds on. Key presses become
 * players through buzzer_of, clock readings become whole seconds through clock_seconds, and
 * combat_scores keeps the points that won and leader judge. Apart from the points and the clock
 * passed in, nothing here holds state.
 */
#include "core/game/combat.h"

#include "core/numbers/number_text.h"

namespace corvanta {

combat_player other_player(combat_player player) {
    return player == combat_player::q ? combat_player::p : combat_player::q;
}

std::optional<combat_player> buzzer_of(QChar typed) {
    if (typed == QLatin1Char('Q') || typed == QLatin1Char('q'))
        return combat_player::q;
    if (typed == QLatin1Char('P') || typed == QLatin1Char('p'))
        return combat_player::p;
    return std::nullopt;
}

// Halves go to the even number: 2.5 seconds gives 2, while 3.5 gives 4. The clock is taken by
// non-const reference because a reading moves it on.
int clock_seconds(running_time& clock, float now) {
    return static_cast<int>(round_half_even(clock.seconds_at(now)));
}

QString answer_clock_caption(int seconds_left) {
    return QStringLiteral("Time Left ") + plain_number(seconds_left);
}

QString steal_clock_caption(int seconds_left) {
    return QStringLiteral("Steal Time ") + plain_number(seconds_left);
}

// Equality is enough because combat_round changes points by one at a time, so a score cannot jump
// from 4 past 5.
bool combat_scores::won() const {
    return of(combat_player::p) == winning_combat_score ||
           of(combat_player::q) == winning_combat_score;
}

// A tie gives P, so the answer names a winner only once won() holds.
combat_player combat_scores::leader() const {
    return of(combat_player::q) > of(combat_player::p) ? combat_player::q : combat_player::p;
}

QString player_name(combat_player player) {
    return player == combat_player::q ? QStringLiteral("Player Q") : QStringLiteral("Player P");
}

QString player_score_caption(int points) {
    return QStringLiteral("Score ") + plain_number(points);
}

QString status_score_caption(combat_player player, int points) {
    return (player == combat_player::q ? QStringLiteral("Q's Score  ")
                                       : QStringLiteral("P's Score  ")) +
           plain_number(points);
}

} // namespace corvanta
