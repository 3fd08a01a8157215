// The promotion panel: shown over the screen for ten seconds of the clock while the event loop
// goes on (the ladders tick behind it, the menus answer), then hidden again by the Load.
#include "scores/show_scores_form.h"

#include "core/scores/promotion.h"
#include "core/scores/score_summary.h"

#include <QEventLoop>

namespace corvanta {

void show_scores_form::promotion_step(const score_summary& summary) {
    if (!promotion_due(summary))
        return;
    const promotion_texts texts = promotion_texts_for(context.state.player_first_name,
                                                      summary.old_rank_name, summary.new_rank_name);
    congratulations_label->set_caption(texts.congratulations);
    old_rank_label->set_caption(texts.old_rank);
    new_rank_label->set_caption(texts.new_rank);

    Promotion_screen_container->show();
    // The panel covers Play Again; the keyboard must not reach it either.
    Promotion_screen_container->setFocusPolicy(Qt::StrongFocus);
    Promotion_screen_container->setFocus();

    // Heard whether the sound is switched on or not.
    context.module.play_promotion_sound();
    promotion_pause();
}

void show_scores_form::promotion_pause() {
    if (pause_ended_)
        return;
    pause_clock_.start(context.platform.clock.seconds_since_midnight());
    QEventLoop pause;
    QTimer check;
    check.setInterval(pause_check_ms);
    connect(&check, &QTimer::timeout, this, &show_scores_form::promotion_pause_check);
    check.start();
    pause_loop_ = &pause;
    pause.exec();
    pause_loop_ = nullptr;
}

void show_scores_form::promotion_pause_check() {
    if (promotion_pause_over(pause_clock_, context.platform.clock.seconds_since_midnight()))
        end_promotion_pause();
}

void show_scores_form::end_promotion_pause() {
    pause_ended_ = true;
    if (pause_loop_)
        pause_loop_->quit();
}

} // namespace corvanta
