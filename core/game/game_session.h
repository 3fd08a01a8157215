// One game on the game screen, from its Load to its end: the problems, the flask animation, the
// answers, the clocks, the scoring and the record. Each problem goes idle -> animating ->
// answering -> idle, and the last one to game over. The window hands every input in, shows
// view() and carries out the effects that each input gives back, in their order.
#pragma once

#include "core/files/problem_bank.h"
#include "core/frame/elapsed_time.h"
#include "core/frame/shared_state.h"
#include "core/game/chance.h"
#include "core/game/combat_round.h"
#include "core/game/game_effects.h"
#include "core/game/game_problem.h"
#include "core/game/game_view.h"
#include "core/game/level_table.h"

#include <QPoint>

#include <array>
#include <vector>

namespace corvanta {

enum class game_phase { idle, animating, answering, over };

// What the start button does at its next click.
enum class start_action { next_problem, show_scores, play_again };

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

// The Game Over panel's line for the winner or the player: "Well Done, " and the name and "!!!".
named_line well_done_line(const QString& name);

class game_session {
public:
    game_session(game_setup setup, chance& source);

    // Written for the screen after every input; the session never reads it back.
    const game_view& view() const { return view_; }
    game_phase phase() const { return phase_; }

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
    game_effects property_box_click(property_box which);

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

    // The rules' state, for tests.
    const game_setup& setup() const { return setup_; }
    const level_row& level() const { return level_; }
    int problem_number() const { return problem_number_; }
    const std::vector<int>& used_problems() const { return used_problems_; }
    const game_problem& problem() const { return problem_; }
    int right_ticks() const { return right_ticks_; }
    int problem_max_score() const { return problem_max_score_; }
    bool problem_open() const { return problem_open_; }
    bool bonus_frozen() const { return bonus_frozen_; }
    int bubbles_popped() const { return bubbles_popped_; }
    int time_bonus_points() const { return time_bonus_points_; }
    int time_used() const { return time_used_; }
    int total_score() const { return total_score_; }
    int game_over_ticks() const { return game_over_ticks_; }
    const combat_round& combat() const { return combat_; }

private:
    // A property box as the rules see it; its red look is the view's alone.
    struct box_state {
        bool ticked = false;
        bool available = true; // not judged yet in this problem
        bool enabled = true;
    };
    // The typed answer of level nine: the box and its OK and ERASE buttons.
    struct answer_box_state {
        QString text;
        bool shown = false;
        bool enabled = true;
        bool buttons_shown = false;
        bool buttons_enabled = false; // until the box's text changes
    };
    // Every input ends with the view written from the session's state, whichever way it returns.
    class view_writer {
    public:
        explicit view_writer(game_session& session) : session_(session) {}
        view_writer(const view_writer&) = delete;
        view_writer& operator=(const view_writer&) = delete;
        ~view_writer() { session_.show_state(); }

    private:
        game_session& session_;
    };

    // game_session.cpp
    void show_state();
    bool is_clickable(int square) const;

    // game_session_start.cpp
    void clear_previous_problem(game_effects& effects);
    void count_problem();
    void prepare_problem(float now);
    // The start button shows again, for `action`.
    void offer_start(start_action action);

    // game_session_timer.cpp
    void flask_step(float now, game_effects& effects);
    void pop(std::size_t flask_square, float now, game_effects& effects);
    void end_animation(float now, game_effects& effects);
    void open_answering(game_effects& effects);
    // t: the seconds run on the answer clock at this tick.
    void time_left_step(double t);
    void time_bonus_step(double t);
    void problem_end_step(double t, game_effects& effects);
    bool end_of_game_test() const;
    void end_game(game_effects& effects);
    void cheer_count(game_effects& effects);

    // game_session_answers.cpp
    void warn_not_clickable(int square);
    void solve_problem();
    void instruct_next_problem();
    void wrong_try_captions();
    void submit_typed_answer(float now, game_effects& effects);
    // The correct answer in words, after `lead`; it ends the problem at the next tick.
    void show_correction(const QString& lead);
    void set_answer_text(const QString& text);
    void answer_change();

    // game_session_boxes.cpp: the Click of a box runs for a player's click and, nested, for a
    // tick that the program changes.
    void box_click(property_box which, game_effects& effects);
    void set_box_tick(property_box which, bool ticked, game_effects& effects);
    bool has_property(property_box which) const;
    box_state& box(property_box which) { return boxes_[static_cast<std::size_t>(which)]; }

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
    void lose_turn(combat_player player);
    void offer_steal(combat_player player, float now, game_effects& effects);
    void lock_out_waiting_players();
    // Nobody answers the problem any more: its answer shows, and the start button.
    void give_up_problem(game_effects& effects);
    void show_score(combat_player player);
    player_view& seat(combat_player player);
    bool answers_by_typing() const { return level_.answered_by == answer_kind::typed_number; }

    game_setup setup_;
    const level_row& level_;
    chance& source_;
    game_view view_;
    flask flask_;

    game_phase phase_ = game_phase::idle;
    start_action next_start_ = start_action::next_problem;

    int problem_number_ = 0;
    std::vector<int> used_problems_; // the pick of problem n at index n - 1
    game_problem problem_;
    int right_ticks_ = 0;
    int problem_max_score_ = 0;
    bool problem_open_ = false;
    bool bonus_frozen_ = false;
    int bubble_step_ = 0;
    int bubbles_popped_ = 0;
    running_time answer_clock_; // from the moment the problem became answerable
    int time_bonus_points_ = 0;
    int time_used_ = 0;
    int total_score_ = 0;
    int game_over_ticks_ = 0;

    // What the screen shows that the rules go on from.
    std::array<bool, square_count> square_shown_{};
    bool answer_squares_clickable_ = true; // until the first problem start
    bool boxes_shown_ = false;
    std::array<box_state, property_box_count> boxes_{};
    answer_box_state answer_box_;
    // The correct answer in words (a wrong typed answer, or a Combat! reveal on level nine): it
    // ends the problem at the next tick.
    bool correction_shown_ = false;

    combat_round combat_;
};

} // namespace corvanta
