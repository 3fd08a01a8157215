// What only a Combat! game does: the buzzer, the turns with their answer clock, the steal chance
// with its clock, Skip, the players' points and the end at five, at the places of the other
// handlers where it runs. The reset at each problem start runs in every game kind.
#include "core/game/game_session.h"

#include "core/game/level_table.h"
#include "core/numbers/leading_number.h"
#include "core/numbers/number_text.h"

namespace corvanta {

namespace {

bool typed_level(int level_code) {
    return level_code == highest_level_code;
}

} // namespace

player_view& game_session::seat(combat_player player) {
    return player == combat_player::q ? view_.combat.q : view_.combat.p;
}

std::optional<combat_player> game_session::turn_holder() const {
    for (combat_player player : both_players) {
        if (has_turn(player))
            return player;
    }
    return std::nullopt;
}

void game_session::reset_combat_controls() {
    for (player_view* player : {&view_.combat.q, &view_.combat.p}) {
        player->shown = false;
        player->invitation_shown = false;
        player->border_shown = false;
        player->locked_out = false;
    }
    has_turn_ = {};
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

game_effects game_session::key_press(QChar typed, float now) {
    const std::optional<combat_player> player = buzzer_of(typed);
    if (!player)
        return {};
    return buzz(*player, now);
}

game_effects game_session::buzz(combat_player player, float now) {
    game_effects effects;
    if (!setup_.is_combat_game || !view_.key_preview)
        return effects;
    // A player who had a turn in this problem, or whom Skip or the steal time locked out.
    if (has_turn(player) || seat(player).locked_out)
        return effects;
    const combat_player other = other_player(player);

    view_.combat.skip_enabled = false;
    view_.answer_box_red = false;
    steal_running_ = false;
    view_.average.shown = true;
    // No further buzz until a steal chance.
    view_.key_preview = false;

    ++buzz_count_;
    has_turn_[seat_index(player)] = true;
    buzz_time_ = now;
    has_turn_[seat_index(other)] = false;

    seat(player).border_shown = true;
    seat(other).locked_out = true;

    view_.instruction.shown = true;
    view_.instruction.caption =
        player_name(player) + QStringLiteral(" please click on the correct answer.");
    view_.combat.q.invitation_shown = false;
    view_.combat.p.invitation_shown = false;
    for (std::size_t s = 1; s < view_.squares.size(); ++s)
        view_.squares[s].clickable = true;

    if (typed_level(setup_.level_code)) {
        view_.instruction.caption =
            player_name(player) + QStringLiteral(" please type in the correct answer.");
        view_.type_in_labels_shown = true;
        view_.answer_box_shown = true;
        view_.answer_box_enabled = true;
        effects.push_back(give_focus(focus_target::answer_textbox));
        // OK and ERASE stay as the box's Change left them.
        view_.answer_buttons_shown = true;
    }
    return effects;
}

void game_session::combat_animation_end(game_effects& effects) {
    for (combat_player player : both_players) {
        seat(player).shown = true;
        seat(player).invitation_shown = true;
    }
    view_.combat.skip_shown = true;
    // Skip is offered until the first buzz and during a steal chance; a player who buzzed
    // while the flask ran keeps the turn without it.
    if (buzz_count_ == 0 || steal_running_) {
        view_.combat.skip_enabled = true;
        effects.push_back(give_focus(focus_target::skip_problem_command));
    }
}

void game_session::combat_right_answer() {
    const std::optional<combat_player> player = turn_holder();
    if (!player)
        return;
    change_score(*player, +1);
    has_turn_[seat_index(*player)] = false;
    // The turn is over: squares that the flask still brings out cannot answer it again.
    for (std::size_t s = 1; s < view_.squares.size(); ++s)
        view_.squares[s].clickable = false;
}

void game_session::combat_wrong_answer(float now, game_effects& effects) {
    const std::optional<combat_player> player = turn_holder();
    if (!player)
        return;
    lose_turn(*player);
    if (buzz_count_ == 1) {
        // The instruction keeps its text until the other player buzzes.
        offer_steal(other_player(*player), now, effects);
        return;
    }
    reveal_combat_answer(effects);
    show_next_problem_button();
}

void game_session::lose_turn(combat_player player) {
    has_turn_[seat_index(player)] = false;
    change_score(player, -1);
    seat(player).border_shown = false;
    for (std::size_t s = 1; s < view_.squares.size(); ++s)
        view_.squares[s].clickable = false;
    seat(player).locked_out = true;
    view_.combat.skip_enabled = false;
}

void game_session::change_score(combat_player player, int by) {
    scores_.change(player, by);
    const int points = scores_.of(player);
    seat(player).score_caption = player_score_caption(points);
    caption_view& status = player == combat_player::q ? view_.time_bonus : view_.total;
    status.caption = status_score_caption(player, points);
}

void game_session::offer_steal(combat_player player, float now, game_effects& effects) {
    seat(player).invitation_shown = true;
    view_.combat.skip_enabled = true;
    effects.push_back(give_focus(focus_target::skip_problem_command));
    steal_running_ = true;
    steal_start_time_ = now;
    seat(player).locked_out = false;
    view_.key_preview = true;
    if (typed_level(setup_.level_code))
        view_.answer_box_enabled = false;
}

void game_session::lock_out_waiting_players() {
    for (combat_player player : both_players) {
        player_view& waiting = seat(player);
        if (!waiting.invitation_shown)
            continue;
        waiting.invitation_shown = false;
        waiting.border_shown = false;
        for (std::size_t s = 1; s < view_.squares.size(); ++s)
            view_.squares[s].clickable = false;
        waiting.locked_out = true;
        view_.answer_box_enabled = false;
    }
}

void game_session::show_next_problem_button() {
    view_.instruction_warns = false;
    view_.instruction.caption = QStringLiteral("Please click on next problem button.");
    view_.start_small_font = true;
    view_.start_caption = QStringLiteral("Next Problem");
    view_.start_shown = true;
}

void game_session::reveal_combat_answer(game_effects& effects) {
    if (typed_level(setup_.level_code)) {
        view_.wrong_answer = {QStringLiteral(" The correct answer is") +
                                  spaced_number(correct_answer_) + QStringLiteral("."),
                              true};
        view_.type_in_labels_shown = false;
        effects.push_back(beep());
        return;
    }
    for (std::size_t s = 1; s < view_.squares.size(); ++s) {
        if (leading_number(view_.squares[s].caption) == correct_answer_) {
            view_.combat.revealed_square = static_cast<int>(s);
            effects.push_back(beep());
        }
    }
}

game_effects game_session::skip_click() {
    game_effects effects;
    if (!setup_.is_combat_game || !view_.combat.skip_shown || !view_.combat.skip_enabled)
        return effects;
    view_.combat.skip_shown = false;
    steal_running_ = false;
    lock_out_waiting_players();
    show_next_problem_button();
    reveal_combat_answer(effects);
    return effects;
}

game_effects game_session::player_label_click() {
    return {beep()};
}

void game_session::combat_end_of_game() {
    view_.start_caption = QStringLiteral("Play Again");
    view_.instruction.caption =
        QStringLiteral("Click on the Play Again button to start another game.");
    view_.well_done_caption =
        QStringLiteral("Well Done, ") + player_name(scores_.leader()) + QStringLiteral("!!!");
}

// The steal clock; true when it ran, so that the tick does nothing else.
bool game_session::steal_clock(float now, game_effects& effects) {
    if (!steal_running_)
        return false;
    const int seconds = clock_seconds(steal_start_time_, now);
    view_.average = {steal_clock_caption(steal_time_limit_ - seconds), true};
    if (seconds > steal_time_limit_) {
        steal_running_ = false;
        view_.combat.skip_enabled = false;
        lock_out_waiting_players();
        show_next_problem_button();
        reveal_combat_answer(effects);
    }
    return true;
}

// The answer clock of the player who has the turn.
void game_session::answer_clock(float now, game_effects& effects) {
    if (!setup_.is_combat_game)
        return;
    if (!turn_holder())
        view_.average.shown = false;
    for (combat_player player : both_players) {
        if (!has_turn(player))
            continue;
        const int seconds = clock_seconds(buzz_time_, now);
        if (seconds > answer_time_limit_) {
            view_.instruction.caption = QStringLiteral("Sorry, ") + player_name(player) +
                                        QStringLiteral(", you took too long to answer.");
            lose_turn(player);
            if (buzz_count_ == 1) {
                offer_steal(other_player(player), now, effects);
            } else {
                // The second turn lost the problem: its answer shows, and on level nine the
                // box takes no answer any more.
                reveal_combat_answer(effects);
                if (typed_level(setup_.level_code)) {
                    view_.answer_box_enabled = false;
                    view_.answer_buttons_enabled = false;
                }
                show_next_problem_button();
            }
        }
        view_.average.caption = answer_clock_caption(answer_time_limit_ - seconds);
    }
}

} // namespace corvanta
