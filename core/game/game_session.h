// One game on the game screen, from its Load to its end: the problems, the flask animation, the
// answers, the clocks, the scoring and the record. Each problem goes idle -> animating ->
// answering -> idle, and the last one to game over. The window hands every input in, shows
// view() and carries out the effects that each input gives back, in their order.
#pragma once

#include "core/files/problem_bank.h"
#include "core/frame/shared_state.h"
#include "core/game/chance.h"
#include "core/game/combat.h"
#include "core/game/game_effects.h"
#include "core/game/game_view.h"
#include "core/numbers/number_facts.h"

#include <QPoint>

#include <array>
#include <vector>

namespace corvanta {

enum class game_phase { idle, animating, answering, over };

// What a game is set up with when the game screen loads.
struct game_setup {
    int level_code = -1;
    int game_kind = ten_problem_game; // the end-of-game test reads the code, the rest the flags
    bool is_ten_problem_game = true;
    bool is_time_trial_game = false;
    bool is_combat_game = false;
    int time_trial_seconds = 30;
    QString player_full_name;
    QString player_first_name;
    bool flask_graphics_on = true;
    problem_bank bank;
    std::array<QPoint, flask_square_count> flask_starts = flask_start_positions();
};

// The setup of the state's game, as the game screen's Load leaves the state.
game_setup game_setup_of(const shared_state& state, problem_bank bank);

class game_session {
public:
    game_session(game_setup setup, chance& source);

    const game_view& view() const { return view_; }
    game_phase phase() const;

    // The start button: the pressed look, and the Click that begins each problem.
    void start_down();
    void start_move(double x, double y);
    game_effects start_click(float now);

    // Timer1, every 100 ms: the flask step, the time-left step, the time-bonus step and the
    // problem-end step, in this order.
    game_effects tick(float now);
    // Timer2, every 100 ms: the Combat! clocks, and the cheer on the tenth tick of Game Over.
    game_effects timer2_tick(float now);

    // The question square (0) and the answer squares (1 to 5).
    game_effects square_click(int index, float now);
    void square_down(int index);
    void square_move(int index, double x, double y);

    // A player's click on a property box: the tick toggles, then the box's Click runs.
    game_effects property_box_click(property_box box);

    // The typed answer: the player's edits, Enter, OK, ERASE, and the release of a key in it.
    game_effects answer_edited(const QString& text);
    game_effects answer_enter(float now);
    game_effects ok_click(float now);
    game_effects erase_click();
    game_effects answer_key_release(bool p_or_q_key);

    // Combat!: a character typed anywhere on the screen while the buzzer is live (the window's
    // key preview), the buzz of a player, the Skip button and the clicks on the players' labels.
    game_effects key_press(QChar typed, float now);
    game_effects buzz(combat_player player, float now);
    game_effects skip_click();
    game_effects player_label_click();

    // The flask switch of the Settings menu: the picture shows or hides at once.
    void set_flask_graphics(bool on);

    // The rules' state, for the window's helpers and for tests.
    bool is_clickable(int square) const;
    bool is_available(property_box box) const;
    int problem_number() const { return problem_number_; }
    const std::vector<int>& used_problems() const { return used_problems_; }
    int correct_answer() const { return correct_answer_; }
    const number_properties& properties() const { return properties_; }
    int property_count() const { return property_count_; }
    int right_ticks() const { return right_ticks_; }
    int problem_max_score() const { return problem_max_score_; }
    bool problem_open() const { return problem_open_; }
    bool bonus_frozen() const { return bonus_frozen_; }
    bool problem_active() const { return problem_active_; }
    bool flask_running() const { return flask_running_; }
    int bubbles_popped() const { return bubbles_popped_; }
    int time_bonus_points() const { return time_bonus_points_; }
    int time_used() const { return time_used_; }
    int total_score() const { return total_score_; }
    int game_over_ticks() const { return game_over_ticks_; }
    int score_of(combat_player player) const { return scores_.of(player); }
    bool has_turn(combat_player player) const { return has_turn_[seat_index(player)]; }
    int buzz_count() const { return buzz_count_; }
    bool steal_running() const { return steal_running_; }
    const game_setup& setup() const { return setup_; }

private:
    // game_session_start.cpp
    void clear_previous_problem(game_effects& effects);
    void prepare_problem(float now);
    bool game_is_over() const;

    // game_session_timer.cpp
    void flask_step(float now, game_effects& effects);
    void pop(std::size_t flask_square, float now, game_effects& effects);
    void end_animation(float now, game_effects& effects);
    void time_left_step(float now);
    void time_bonus_step(float now);
    void problem_end_step(float now, game_effects& effects);
    bool end_of_game_test() const;
    void end_game(game_effects& effects);
    void cheer_count(game_effects& effects);

    // game_session_answers.cpp
    void solve_problem();
    void wrong_try_captions();
    void submit_typed_answer(float now, game_effects& effects);
    void set_answer_text(const QString& text);
    void answer_change();

    // game_session_boxes.cpp: the Click of a box runs for a player's click and, nested, for a
    // tick that the program changes.
    void box_click(property_box box, game_effects& effects);
    void set_box_tick(property_box box, bool ticked, game_effects& effects);
    bool has_property(property_box box) const;

    // game_session_combat.cpp: what only a Combat! game does, at the places where it runs.
    void reset_combat_controls();
    void combat_animation_end(game_effects& effects);
    void combat_right_answer();
    void combat_wrong_answer(float now, game_effects& effects);
    void combat_end_of_game();
    void hide_combat_controls();
    bool steal_clock(float now, game_effects& effects);
    void answer_clock(float now, game_effects& effects);
    // The shared steps of the Combat! handlers.
    void show_next_problem_button();
    void reveal_combat_answer(game_effects& effects);
    void lock_out_waiting_players();
    void offer_steal(combat_player player, float now, game_effects& effects);
    void change_score(combat_player player, int by);
    // A turn that ended badly: the point lost, the labels grey, the squares closed.
    void lose_turn(combat_player player);
    // The player who has the turn, if any.
    std::optional<combat_player> turn_holder() const;
    player_view& seat(combat_player player);
    static std::size_t seat_index(combat_player player) { return static_cast<std::size_t>(player); }

    game_setup setup_;
    chance& source_;
    game_view view_;
    flask flask_;

    int problem_number_ = 0;
    std::vector<int> used_problems_; // the pick of problem n at index n - 1
    int correct_answer_ = 0;
    number_properties properties_;
    int property_count_ = 0;
    int right_ticks_ = 0;
    std::array<int, 5> choice_values_{};
    int problem_max_score_ = 0;
    bool problem_open_ = false;
    bool bonus_frozen_ = false;
    bool problem_active_ = false;
    bool flask_running_ = false;
    int bubble_step_ = 0;
    int bubbles_popped_ = 0;
    float answer_start_time_ = 0;
    int time_bonus_points_ = 0;
    int time_used_ = 0;
    int total_score_ = 0;
    int game_over_ticks_ = 0;

    // Combat!
    int answer_time_limit_ = 0;
    int steal_time_limit_ = 0;
    combat_scores scores_;
    std::array<bool, 2> has_turn_{}; // by seat: Q, P
    int buzz_count_ = 0;
    float buzz_time_ = 0;
    bool steal_running_ = false;
    float steal_start_time_ = 0;
};

} // namespace corvanta
