// The menu bar's handlers. The Level, Options and Settings items get theirs with the game's
// menus; Help shows the help topics, and Exit asks the quit question.
#include "game/number_prop_form.h"

#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QAction>

namespace corvanta {

void number_prop_form::connect_menus() {
    const auto shows_topic = [this](QAction* item, int topic) {
        connect(item, &QAction::triggered, this,
                [this, topic] { context.registry.show_help_topic(topic); });
    };
    shows_topic(scoring_menu, 17);
    shows_topic(combat_game_instructions_menu, 21);
    shows_topic(why_play_menu, 18);
    shows_topic(Benchmark_menu, 19);
    shows_topic(suggestions_menu, 20);
    for (std::size_t n = 1; n < def_menu.size(); ++n)
        shows_topic(def_menu[n], static_cast<int>(n));
    connect(about_menu, &QAction::triggered, this,
            [this] { context.registry.show(window_names::about); });
    connect(exit_menu, &QAction::triggered, this, &number_prop_form::exit_menu_click);
}

void number_prop_form::exit_menu_click() {
    confirm_quit(context, *this);
}

} // namespace corvanta
