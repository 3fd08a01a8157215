// The promotion panel: shown over the screen for ten seconds of the clock while the event loop
// goes on (the ladders tick behind it, the menus answer), then hidden again by the Load.
#include "scores/show_scores_form.h"

#include "core/scores/promotion.h"
#include "core/scores/score_summary.h"

#include <QEventLoop>
#include <QPointer>

#include <utility>
#include <vector>

namespace corvanta {

namespace {

// While the panel shows, the controls it covers take no focus, so that Tab and Shift+Tab cannot
// bring a key press to the covered Play Again; each gets its own focus back after the pause.
class covered_out_of_tab_order {
public:
    covered_out_of_tab_order(const QWidget& client, const QWidget& panel) {
        for (QWidget* control : client.findChildren<QWidget*>()) {
            if (control == &panel || panel.isAncestorOf(control) ||
                control->focusPolicy() == Qt::NoFocus)
                continue;
            kept_.emplace_back(control, control->focusPolicy());
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
    ~covered_out_of_tab_order() {
        for (const auto& [control, policy] : kept_) {
            if (control)
                control->setFocusPolicy(policy);
        }
    }
    covered_out_of_tab_order(const covered_out_of_tab_order&) = delete;
    covered_out_of_tab_order& operator=(const covered_out_of_tab_order&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> kept_;
};

} // namespace

void show_scores_form::promotion_step(const score_summary& summary) {
    if (!promotion_due(summary))
        return;
    const promotion_texts texts = promotion_texts_for(context.state.player_first_name,
                                                      summary.old_rank_name, summary.new_rank_name);
    congratulations_label->set_caption(caption_within(*congratulations_label, texts.congratulations,
                                                      congratulations_label->width()));
    old_rank_label->set_caption(texts.old_rank);
    new_rank_label->set_caption(texts.new_rank);

    Promotion_screen_container->show();
    // The panel covers Play Again; the keyboard must not reach it either. The menus stay.
    const covered_out_of_tab_order covered(*client, *Promotion_screen_container);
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
