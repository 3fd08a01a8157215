#include "scores/show_scores_form.h"

#include "core/scores/rank_ladder.h"
#include "core/scores/rank_tables.h"

#include <QCloseEvent>
#include <QLayout>

namespace corvanta {

void keep_shadow_in_step(const label_control& label, label_control& shadow) {
    if (shadow.text() != label.text())
        shadow.set_caption(label.text());
    shadow.setGeometry(label.geometry().translated(1, 1));
    shadow.setHidden(label.isHidden());
}

void set_shadowed_caption(label_control& label, label_control& shadow, const QString& caption) {
    label.set_caption(caption);
    keep_shadow_in_step(label, shadow);
}

show_scores_form::show_scores_form(app_context& app)
    : form(app, window_names::scores, on_close::ask_to_quit) {
    build_design();
    // The client area keeps its designed size; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

show_scores_form::~show_scores_form() = default;

bool show_scores_form::form_query_unload() {
    // Closing the window is a wish to leave; a promotion still showing ends, whatever the answer.
    if (!skip_quit_prompt)
        end_promotion_pause();
    return form::form_query_unload();
}

void show_scores_form::closeEvent(QCloseEvent* event) {
    form::closeEvent(event);
    if (event->isAccepted()) {
        // An unloaded screen waits for its deletion: its ladders stop, and a Load still in its
        // promotion pause returns at once.
        unloaded_ = true;
        Timer1.stop();
        end_promotion_pause();
    }
}

void show_scores_form::Timer1_timer() {
    const auto animate_ladder = [this](int& ticks, int target, std::size_t first_row) {
        ticks = next_ladder_tick(ticks);
        const std::optional<int> dark = hidden_ladder_row(target, ticks);
        for (int row = 0; row < rank_count; ++row) {
            label_control& label = *rank_name_label[first_row + static_cast<std::size_t>(row)];
            label.setHidden(dark == row);
            keep_shadow_in_step(label,
                                *rank_name_background[first_row + static_cast<std::size_t>(row)]);
        }
    };
    animate_ladder(this_game_ticks, this_game_rank, 0);
    animate_ladder(last_games_ticks, last_games_rank, rank_count);
}

} // namespace corvanta
