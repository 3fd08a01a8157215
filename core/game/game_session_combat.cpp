// What only a Combat! game does: the buzzer, the turns with their answer clock, the steal chance
// with its clock, Skip, the players' points and the end at five, at the places of the other
// handlers where it runs. The reset at each problem start runs in every game kind.
#include "core/game/game_session.h"

namespace corvanta {

player_view& game_session::seat(combat_player player) {
    return player == combat_player::q ? view_.combat.q : view_.combat.p;
}

void game_session::reset_combat_controls() {
    for (player_view* player : {&view_.combat.q, &view_.combat.p}) {
        player->shown = false;
        player->border_shown = false;
    }
    combat_.start_problem();
    view_.combat.revealed_square = -1;
}

void game_session::hide_combat_controls() {
    for (player_view* player : {&view_.combat.q, &view_.combat.p}) {
        player->shown = false;
        player->border_shown = false;
    }
    combat_.end_game();
}

game_effects game_session::key_press(QChar typed, float now) {
    const std::optional<combat_player> player = buzzer_of(typed);
    if (!player)
        return {};
    return buzz(*player, now);
}

game_effects game_session::buzz(combat_player player, float now) {
    const view_writer writes_view(*this);
    game_effects effects;
    // A player who had a turn in this problem, or whom Skip or the steal time locked out.
    if (!combat_.may_buzz(player))
        return effects;
    combat_.buzz(player, now);

    view_.answer_box_red = false;
    view_.average.shown = true;
    seat(player).border_shown = true;
    answer_squares_clickable_ = true;
    const bool typed = answers_by_typing();
    view_.instruction = {player_name(player) +
                             (typed ? QStringLiteral(" please type in the correct answer.")
                                    : QStringLiteral(" please click on the correct answer.")),
                         true};
    if (typed) {
        view_.type_in_labels_shown = true;
        answer_box_.shown = true;
        answer_box_.enabled = true;
        effects.push_back(give_focus(focus_target::answer_textbox));
        // OK and ERASE stay as the box's Change left them.
        answer_box_.buttons_shown = true;
    }
    return effects;
}

void game_session::combat_animation_end(game_effects& effects) {
    for (combat_player player : both_players)
        seat(player).shown = true;
    // A player who buzzed while the flask ran keeps the turn without Skip.
    if (combat_.animation_ended())
        effects.push_back(give_focus(focus_target::skip_problem_command));
}

void game_session::combat_right_answer() {
    const std::optional<combat_player> player = combat_.turn_holder();
    if (!player)
        return;
    combat_.win_turn(*player);
    show_score(*player);
    // The turn is over: squares that the flask still brings out cannot answer it again.
    answer_squares_clickable_ = false;
}

void game_session::combat_wrong_answer(float now, game_effects& effects) {
    const std::optional<combat_player> player = combat_.turn_holder();
    if (!player)
        return;
    lose_turn(*player);
    // The instruction keeps its text until the other player buzzes.
    if (combat_.first_turn())
        offer_steal(other_player(*player), now, effects);
    else
        give_up_problem(effects);
}

// A turn that ended badly: the point lost, the labels grey, the squares closed.
void game_session::lose_turn(combat_player player) {
    combat_.lose_turn(player);
    show_score(player);
    seat(player).border_shown = false;
    answer_squares_clickable_ = false;
}

void game_session::show_score(combat_player player) {
    const int points = combat_.score_of(player);
    seat(player).score_caption = player_score_caption(points);
    caption_view& status = player == combat_player::q ? view_.time_bonus : view_.total;
    status.caption = status_score_caption(player, points);
}

void game_session::offer_steal(combat_player player, float now, game_effects& effects) {
    combat_.offer_steal(player, now);
    effects.push_back(give_focus(focus_target::skip_problem_command));
    if (answers_by_typing())
        answer_box_.enabled = false;
}

void game_session::lock_out_waiting_players() {
    for (combat_player player : both_players) {
        if (!combat_.invited(player))
            continue;
        combat_.lock_out(player);
        seat(player).border_shown = false;
        answer_squares_clickable_ = false;
        answer_box_.enabled = false;
    }
}

void game_session::give_up_problem(game_effects& effects) {
    if (answers_by_typing()) {
        show_correction(QString());
        view_.type_in_labels_shown = false;
    } else {
        view_.combat.revealed_square = problem_.choices.right_square;
    }
    effects.push_back(beep());
    instruct_next_problem();
    offer_start(start_action::next_problem);
}

game_effects game_session::skip_click() {
    const view_writer writes_view(*this);
    game_effects effects;
    if (!combat_.skip_shown() || !combat_.skip_enabled())
        return effects;
    combat_.skip();
    lock_out_waiting_players();
    give_up_problem(effects);
    return effects;
}

game_effects game_session::player_label_click() {
    return {beep()};
}

void game_session::combat_end_of_game() {
    offer_start(start_action::play_again);
    view_.instruction.caption =
        QStringLiteral("Click on the Play Again button to start another game.");
    view_.well_done = well_done_line(player_name(combat_.leader()));
}

// The steal clock; true when it ran, so that the tick does nothing else.
bool game_session::steal_clock(float now, game_effects& effects) {
    if (!combat_.steal_running())
        return false;
    const int left = combat_.steal_seconds_left(now);
    view_.average = {steal_clock_caption(left), true};
    if (left < 0) {
        combat_.steal_time_up();
        lock_out_waiting_players();
        give_up_problem(effects);
    }
    return true;
}

// The answer clock of the player who has the turn.
void game_session::answer_clock(float now, game_effects& effects) {
    if (!setup_.is_combat_game)
        return;
    const std::optional<combat_player> player = combat_.turn_holder();
    if (!player) {
        view_.average.shown = false;
        return;
    }
    const int left = combat_.answer_seconds_left(now);
    if (left < 0) {
        view_.instruction.caption = QStringLiteral("Sorry, ") + player_name(*player) +
                                    QStringLiteral(", you took too long to answer.");
        lose_turn(*player);
        if (combat_.first_turn()) {
            offer_steal(other_player(*player), now, effects);
        } else {
            // The second turn lost the problem: on level nine the box takes no answer any more.
            give_up_problem(effects);
            if (answers_by_typing()) {
                answer_box_.enabled = false;
                answer_box_.buttons_enabled = false;
            }
        }
    }
    view_.average.caption = answer_clock_caption(left);
}

} // namespace corvanta
