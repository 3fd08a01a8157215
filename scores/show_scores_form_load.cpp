// The Load of the scores screen: reads the score file, shows the series' summary and ranks, and
// runs the promotion when one is due.
#include "scores/show_scores_form.h"

#include "core/files/score_file.h"
#include "core/game/level_table.h"
#include "core/scores/rank_tables.h"
#include "core/scores/score_summary.h"
#include "frame/file_messages.h"
#include "platform/geometry.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

namespace corvanta {

namespace {

// A score label at the Left its value asks for (below 1000 it moves right), its shadow with it.
void place_score(label_control& label, label_control& shadow, const shown_score& score) {
    label.set_caption(score.caption);
    if (score.left_pixels)
        label.move(*score.left_pixels, label.y());
    keep_shadow_in_step(label, shadow);
}

} // namespace

void show_scores_form::form_load() {
    const shared_state& state = context.state;
    Timer1.start();

    skip_quit_prompt = false;

    for (QAction* item : level_set_menu)
        item->setChecked(false);
    if (is_known_level_code(state.level_code))
        level_set_menu[static_cast<std::size_t>(state.level_code + 1)]->setChecked(true);

    Promotion_screen_container->move(-1, -18);
    Promotion_screen_container->raise();

    PLAY_AGAIN_COMMAND->setCursor(context.platform.pictures.hand_pointer());

    setWindowTitle(scores_window_caption(state));
    center_form(*this, center_lift::lifted);
    show();

    this_game_ticks = 0;
    last_games_ticks = 0;

    if (state.sound_on)
        context.module.play_applause_sound();

    const rank_table& ranks = ranks_of_game_kind(state.is_time_trial_game);
    for (std::size_t i = 0; i < rank_name_label.size(); ++i) {
        if (state.is_time_trial_game)
            rank_name_label[i]->set_caption(
                QString::fromUtf8(ranks[i % rank_count].ladder_caption));
        keep_shadow_in_step(*rank_name_label[i], *rank_name_background[i]);
    }

    // A file that cannot be read is reported, unless its fault has been told this run, and the
    // screen shows this game without a series. A missing one simply holds no records: a record
    // that could not be written has been told of.
    const score_file file(context.folder.score_file_path());
    series_read series;
    if (QFile::exists(file.path())) {
        series = read_series(file, score_series::of(state));
        report_score_read(context.state, context.platform.messages, file, series.error);
    }
    const score_summary summary = summarize_scores(series.tally, state);
    show_summary(summary);

    promotion_step(summary);
    if (unloaded_)
        return;

    Timer1.start();
    Promotion_screen_container->hide();
    PLAY_AGAIN_COMMAND->setFocus();
}

void show_scores_form::show_summary(const score_summary& summary) {
    high_scores_label->set_caption(summary.high_scores_line);
    set_shadowed_caption(*level_label, *level_label_black, summary.level_label);
    set_shadowed_caption(*level_number_label, *level_number_black, summary.level_number_label);

    place_score(*player_score, *player_score_black, summary.player_score);
    place_score(*player_highest_score, *player_highest_score_black, summary.player_highest_score);

    set_shadowed_caption(*your_last_10_game_label, *your_last_10_game_black,
                         summary.your_last_10_game_label);
    set_shadowed_caption(*rank_for_10_label, *rank_for_10_black, summary.rank_for_10_label);

    if (!summary.average_shown) {
        last_panel->hide();
        your_last_10_game_container->hide();
    } else {
        your_last_10_game_label->show();
        keep_shadow_in_step(*your_last_10_game_label, *your_last_10_game_black);
        player_average_score->show();
        place_score(*player_average_score, *player_average_score_black,
                    summary.player_average_score);
    }

    this_game_rank = summary.this_game_rank;
    last_games_rank = summary.last_games_rank;
}

} // namespace corvanta
