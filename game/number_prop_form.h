// The game screen: every game is one fresh load of this window. The rules of the game are its
// game_session (core/); the window hands every input to it, shows its view and carries out its
// effects. Its source is split by concern: number_prop_form.cpp (construction, closing, timers),
// number_prop_form_design.cpp (the design of every control and menu, written once),
// number_prop_form_load.cpp (the Load that sets up one game and reads the problem bank),
// number_prop_form_play.cpp (the handlers of the start button, the squares, the boxes, the typed
// answer, the Combat! buzzer, Skip and the players' labels), number_prop_form_show.cpp (the view
// on the controls), number_prop_form_effects.cpp (cues, the score record, the moves to the scores
// screen and to a new game) and number_prop_form_menus.cpp (the menu handlers).
#pragma once

#include "core/game/game_session.h"
#include "frame/form.h"
#include "platform/controls.h"
#include "platform/image_control.h"
#include "platform/line_control.h"
#include "platform/shape_control.h"

#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace corvanta {

struct help_menu_item;
struct problem_bank_read;

class number_prop_form : public form {
    Q_OBJECT

public:
    explicit number_prop_form(app_context& context);
    ~number_prop_form() override;

    void form_load() override;

    // The 100 ms timers, running from the end of the Load for as long as the window is loaded.
    void Timer1_timer();
    void Timer2_timer();

    // The handlers of the game's controls (number_prop_form_play.cpp).
    void start_image_click();
    void start_image_mouse_down(const mouse_args& args);
    void start_image_mouse_move(const mouse_args& args);
    void puzzle_square_click(int index);
    void puzzle_square_mouse_down(int index, const mouse_args& args);
    void puzzle_square_mouse_move(int index, const mouse_args& args);
    void property_box_click(property_box box);
    void OK_command_click();
    void erase_command_click();
    void answer_textbox_change(const QString& typed);
    void answer_textbox_enter();
    void answer_textbox_key_up(int key);
    // Combat!: the window's KeyPress (the buzzer), the Skip button and the players' labels.
    void form_key_press(QChar typed);
    void skip_problem_command_click();
    void player_label_click();

    // The game being played; there is one from the end of the Load on.
    game_session& session() { return *session_; }
    // The property box of the game's box order.
    QCheckBox* property_checkbox(property_box box) const;

    // The menus (number_prop_form_menus.cpp).
    void level_set_menu_click(int index);
    void Ten_Problem_Game_Menu_click();
    void Time_Trial_Menu_click();
    void combat_menu_click();
    void sound_control_menu_click(int index);
    void flask_graphics_menu_click(int index);
    void exit_menu_click();

    // The client area, 632 x 405 pixels; "the window" for every position set in pixels.
    QWidget* client = nullptr;

    // The start button.
    image_control* start_background_panel = nullptr;
    label_control* start_label = nullptr;
    image_button* start_image = nullptr;
    shape_control* start_dark = nullptr;

    // The problem and its instructions.
    label_control* question_label = nullptr;
    label_control* problem_label = nullptr;
    label_control* instruction_label = nullptr;
    label_control* instruction_two_label = nullptr;

    // The question square (0) and the five answer squares (1 to 5), with their box outlines.
    std::array<label_control*, 6> puzzle_square{};
    std::array<image_control*, 6> puzzle_square_background{};
    shape_control* puzzle_square_yellow = nullptr;
    shape_control* puzzle_square_yellow_combat = nullptr;
    std::array<image_control*, 6> Big_red_X{}; // 1 to 5
    image_control* correct_image = nullptr;
    image_control* always_black_background = nullptr;
    image_control* hand_icon_image = nullptr;

    // The property boxes of levels one and two.
    QCheckBox* odd_checkbox = nullptr;
    QCheckBox* even_checkbox = nullptr;
    QCheckBox* prime_checkbox = nullptr;
    QCheckBox* composite_checkbox = nullptr;
    QCheckBox* square_checkbox = nullptr;
    QCheckBox* cube_checkbox = nullptr;

    // Help beside the problem: the level-one definitions, the four clue boxes, and the clue
    // texts they are filled from (1 to 16; 5 and 13 stay empty).
    QPlainTextEdit* definitions_textbox = nullptr;
    std::array<QPlainTextEdit*, 4> show_explanation_textbox{};
    std::array<QPlainTextEdit*, 17> explanation{};

    // The typed answer of level nine.
    label_control* type_in_answer_label = nullptr;
    label_control* type_in_answer_label_2 = nullptr;
    QLineEdit* answer_textbox = nullptr;
    QPushButton* OK_command = nullptr;
    QPushButton* erase_command = nullptr;
    label_control* wrong_answer_label = nullptr;

    // The Combat! players.
    label_control* q_player_label = nullptr;
    label_control* p_player_label = nullptr;
    label_control* q_player_score_label = nullptr;
    label_control* p_player_score_label = nullptr;
    label_control* q_combat_instructions_label = nullptr;
    label_control* p_combat_instructions_label = nullptr;
    shape_control* q_player_border_shape = nullptr;
    shape_control* p_player_border_shape = nullptr;
    QPushButton* skip_problem_command = nullptr;

    // The flask and its ten squares, in the flask's own pixels.
    picture_box* bottle_image = nullptr;
    std::array<image_control*, 10> initial_square{};
    line_control* bottle_Line1 = nullptr;
    line_control* bottle_Line2 = nullptr;
    line_control* bottle_Line3 = nullptr;
    shape_control* bottle_shape1 = nullptr;

    // The chalk board and its Game Over panel.
    picture_box* chalk_board = nullptr;
    picture_box* advanced_game_over = nullptr;
    label_control* advanced_well_done_label = nullptr;
    image_control* happy_face = nullptr;
    label_control* advanced_game_over_label = nullptr;
    label_control* solutions_label = nullptr;

    // The status bar and its six labels.
    picture_box* status_bar_image = nullptr;
    label_control* game_level_label = nullptr;
    label_control* Problem_number_label = nullptr;
    label_control* average_score_label = nullptr;
    label_control* time_bonus = nullptr;
    label_control* score_label = nullptr;
    label_control* total_game_score_label = nullptr;

    QTimer Timer1;
    QTimer Timer2;

    // The menu bar. Items are checkable; Qt flips an item's tick when it is chosen, so a handler
    // that must leave the ticks alone sets them back.
    QMenu* level_menu = nullptr;
    std::array<QAction*, 9> level_set_menu{};
    QMenu* Options_menu = nullptr;
    QAction* Ten_Problem_Game_Menu = nullptr;
    QAction* Time_Trial_Menu = nullptr;
    QAction* combat_menu = nullptr;
    QMenu* settings_menu = nullptr;
    QMenu* sound_menu = nullptr;
    std::array<QAction*, 2> sound_control_menu{};
    QMenu* graph_menu = nullptr;
    std::array<QAction*, 2> flask_graphics_menu{};
    // The Help items are core's lists (help_topics.h), each named as its list names it.
    QMenu* help_menu = nullptr;
    QMenu* glossary_menu = nullptr;
    std::array<QAction*, 17> def_menu{}; // 1 to 16, the help topic of each
    QAction* about_menu = nullptr;
    QAction* exit_menu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The answer box's KeyUp, and the key preview of every key press on the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // number_prop_form_design.cpp
    void build_design();
    void build_menus();
    void connect_menus();
    // A new game on what the shared state now holds: the game in progress is dropped.
    void restart();

    // number_prop_form_menus.cpp: an item of a Help list, which shows its topic.
    QAction* add_help_item(QMenu* menu, const help_menu_item& entry);

    // number_prop_form_load.cpp
    void place_controls();
    void set_level_menu_marks();
    void set_settings_marks();
    void set_game_kind_marks();
    problem_bank read_problem_bank();
    void report_problem_bank(const problem_bank_read& read);
    void show_time_trial_hint();
    void create_square_backgrounds();
    void start_session(problem_bank bank);

    // number_prop_form_play.cpp
    void connect_controls();
    // Hands what an input gave back to the screen: the view first, then the effects in order.
    void apply(const game_effects& effects);

    // number_prop_form_show.cpp
    void show_game();
    void show_start_button(const game_view& view);
    void show_problem(const game_view& view);
    void show_squares(const game_view& view);
    void show_property_boxes(const game_view& view);
    void show_typed_answer(const game_view& view);
    void show_flask(const game_view& view);
    void show_status_bar(const game_view& view);
    void show_combat(const game_view& view);

    // number_prop_form_effects.cpp: the one place that asks whether sound is on.
    void carry_out(const game_effects& effects);
    void play_cue(game_cue cue);
    void record_game(score_record record);

    std::unique_ptr<game_session> session_;
    // The window passes key presses to the buzzer before the control that has the focus.
    bool key_preview = false;
};

} // namespace corvanta
