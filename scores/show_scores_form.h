// The scores screen: opened after every recorded ten-problem or time-trial game, a fresh load each
// time. Its source is split by concern: show_scores_form.cpp (construction, closing, the ladder
// timer), show_scores_form_design.cpp (every control and the menu bar, written once),
// show_scores_form_load.cpp (the Load that reads the score file and shows the summary and the
// ranks), show_scores_form_promotion.cpp (the promotion panel and its pause),
// show_scores_form_menus.cpp (Play Again and the menus).
#pragma once

#include "core/frame/elapsed_time.h"
#include "frame/form.h"
#include "platform/controls.h"
#include "platform/image_control.h"
#include "platform/line_control.h"

#include <QTimer>

#include <array>

class QAction;
class QEventLoop;
class QMenu;
class QPushButton;

namespace corvanta {

struct help_menu_item;
struct score_summary;

class show_scores_form : public form {
    Q_OBJECT

public:
    explicit show_scores_form(app_context& context);
    ~show_scores_form() override;

    void form_load() override;

    // 500 ms, running from the Load for as long as the window is loaded: the two ladders.
    void Timer1_timer();

    void PLAY_AGAIN_COMMAND_click();
    void level_set_menu_click(int index);
    void Exit_menu_click();

    // Whether the promotion panel's pause is running inside the Load.
    bool promotion_pause_running() const { return pause_loop_ && !pause_ended_; }
    // Run every pause_check_ms while it runs: ends it once ten seconds have passed.
    void promotion_pause_check();

    // The client area, 632 x 434 pixels.
    QWidget* client = nullptr;

    // The yellow summary panel and its three boxes. Every coloured label has a black shadow
    // twin one pixel right of and below it; set_shadowed_caption keeps the two in step.
    picture_box* first_panel_container = nullptr;
    image_control* first_panel_picture = nullptr;
    label_control* score_summary_header = nullptr;
    label_control* score_summary_black = nullptr;

    picture_box* this_game_container = nullptr;
    label_control* this_label = nullptr;
    label_control* this_black_label = nullptr;
    label_control* game_label = nullptr;
    label_control* game_label_black = nullptr;
    label_control* player_score = nullptr;
    label_control* player_score_black = nullptr;
    line_control* Line1 = nullptr;

    picture_box* your_highest_score_container = nullptr;
    label_control* your_highest_label = nullptr;
    label_control* your_highest_black = nullptr;
    label_control* score_label = nullptr;
    label_control* score_black = nullptr;
    label_control* player_highest_score = nullptr;
    label_control* player_highest_score_black = nullptr;
    line_control* Line2 = nullptr;

    picture_box* your_last_10_game_container = nullptr;
    label_control* your_last_10_game_label = nullptr;
    label_control* your_last_10_game_black = nullptr;
    label_control* average_label = nullptr;
    label_control* average_black = nullptr;
    label_control* player_average_score = nullptr;
    label_control* player_average_score_black = nullptr;

    // The rank panels: this game's ladder (rows 0 to 7) and the last games' (8 to 15).
    picture_box* middle_panel = nullptr;
    picture_box* last_panel = nullptr;
    std::array<label_control*, 2> rank_label{};
    std::array<label_control*, 2> rank_background_label{};
    label_control* rank_permanance = nullptr;
    label_control* rank_permanance_black = nullptr;
    label_control* level_label = nullptr;
    label_control* level_label_black = nullptr;
    label_control* level_number_label = nullptr;
    label_control* level_number_black = nullptr;
    label_control* rank_for_10_label = nullptr;
    label_control* rank_for_10_black = nullptr;
    std::array<label_control*, 16> rank_name_label{};
    std::array<label_control*, 16> rank_name_background{};

    QPushButton* PLAY_AGAIN_COMMAND = nullptr;
    image_control* status_bar_image = nullptr;
    label_control* high_scores_label = nullptr;
    image_control* hand_icon_image = nullptr;

    // The promotion panel, in front of everything while it shows.
    picture_box* Promotion_screen_container = nullptr;
    label_control* congratulations_label = nullptr;
    label_control* promotion_label = nullptr;
    label_control* old_rank_label = nullptr;
    label_control* new_rank_label = nullptr;
    label_control* good_work_label = nullptr;
    image_control* Image4 = nullptr;
    image_control* Image5 = nullptr;

    QTimer Timer1;

    // The menu bar.
    QMenu* level_menu = nullptr;
    std::array<QAction*, 9> level_set_menu{};
    // The Help items are core's list (help_topics.h), each named as the list names it.
    QMenu* Help_menu = nullptr;
    QAction* about_menu = nullptr;
    QAction* Exit_menu = nullptr;

    // Window-level state: the ladders' target rows and their tick counts.
    int this_game_rank = 0;
    int last_games_rank = 0;
    int this_game_ticks = 0;
    int last_games_ticks = 0;

    // How often the promotion pause looks at the clock.
    static constexpr int pause_check_ms = 50;

protected:
    bool form_query_unload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // show_scores_form_design.cpp
    void build_design();
    void build_menus();
    void connect_menus();
    // show_scores_form_menus.cpp: an item of the Help list, which shows its topic.
    QAction* add_help_item(const help_menu_item& entry);

    // show_scores_form_load.cpp
    void show_summary(const score_summary& summary);

    // show_scores_form_promotion.cpp
    void promotion_step(const score_summary& summary);
    void promotion_pause();
    void end_promotion_pause();

    QEventLoop* pause_loop_ = nullptr;
    running_time pause_clock_;
    bool pause_ended_ = false;
    bool unloaded_ = false;
};

// Sets a label's caption and keeps its black shadow in step: the same caption, one pixel right
// of and below the label, shown when the label is.
void set_shadowed_caption(label_control& label, label_control& shadow, const QString& caption);
void keep_shadow_in_step(const label_control& label, label_control& shadow);

} // namespace corvanta
