// Play Again and the menu bar: a new game of the same kind, on the same level or the chosen one;
// the help topics and the about window over the screen; the quit question.
#include "scores/show_scores_form.h"

#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QAction>
#include <QPushButton>

namespace corvanta {

namespace {

// The topics of this screen's Help menu.
namespace help_topic {
constexpr int scoring = 17;
constexpr int why_play = 18;
constexpr int benchmark_numbers = 19;
constexpr int hints_and_strategies = 20;
constexpr int combat_game_instructions = 21;
} // namespace help_topic

} // namespace

void show_scores_form::connect_menus() {
    connect(PLAY_AGAIN_COMMAND, &QPushButton::clicked, this,
            &show_scores_form::PLAY_AGAIN_COMMAND_click);
    for (std::size_t i = 0; i < level_set_menu.size(); ++i) {
        connect(level_set_menu[i], &QAction::triggered, this,
                [this, i] { level_set_menu_click(static_cast<int>(i)); });
    }
    const auto shows_topic = [this](QAction* item, int topic) {
        connect(item, &QAction::triggered, this, [this, topic] {
            // A menu choice ends a promotion still showing.
            end_promotion_pause();
            context.registry.show_help_topic(topic);
        });
    };
    shows_topic(Scoring_menu, help_topic::scoring);
    shows_topic(combat_game_instructions_menu, help_topic::combat_game_instructions);
    shows_topic(why_play_menu, help_topic::why_play);
    shows_topic(Bench_menu, help_topic::benchmark_numbers);
    shows_topic(Suggestions_menu, help_topic::hints_and_strategies);
    connect(about_menu, &QAction::triggered, this, [this] {
        end_promotion_pause();
        context.registry.show(window_names::about);
    });
    connect(Exit_menu, &QAction::triggered, this, &show_scores_form::Exit_menu_click);
}

void show_scores_form::PLAY_AGAIN_COMMAND_click() {
    if (context.state.sound_on)
        context.module.play_click_sound();
    context.registry.open_game_screen(this);
}

void show_scores_form::level_set_menu_click(int index) {
    end_promotion_pause();
    context.state.level_code = index - 1;
    context.registry.open_game_screen(this);
}

void show_scores_form::Exit_menu_click() {
    end_promotion_pause();
    confirm_quit(context, *this);
}

} // namespace corvanta
