// The menu bar's handlers: the level and the game kind start a new game at once, the Settings
// switches act on the running game, Help shows the help topics and the about window, and Exit
// asks the quit question.
#include "game/number_prop_form.h"

#include "core/frame/help_topics.h"
#include "core/game/game_menus.h"
#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QAction>
#include <QMenu>

namespace corvanta {

void number_prop_form::connect_menus() {
    for (std::size_t i = 0; i < level_set_menu.size(); ++i) {
        const int index = static_cast<int>(i);
        // The handlers hang on triggered(), which comes from a choice in the menu and not from
        // setChecked(), so ticking the marks in code cannot start another game. The index is
        // captured by value because the loop variable is gone when the click comes.
        connect(level_set_menu[i], &QAction::triggered, this,
                [this, index] { level_set_menu_click(index); });
    }
    connect(Ten_Problem_Game_Menu, &QAction::triggered, this,
            &number_prop_form::Ten_Problem_Game_Menu_click);
    connect(Time_Trial_Menu, &QAction::triggered, this, &number_prop_form::Time_Trial_Menu_click);
    connect(combat_menu, &QAction::triggered, this, &number_prop_form::combat_menu_click);
    for (int index : {0, 1}) {
        connect(sound_control_menu[static_cast<std::size_t>(index)], &QAction::triggered, this,
                [this, index] { sound_control_menu_click(index); });
        connect(flask_graphics_menu[static_cast<std::size_t>(index)], &QAction::triggered, this,
                [this, index] { flask_graphics_menu_click(index); });
    }

    connect(about_menu, &QAction::triggered, this,
            [this] { context.registry.show(window_names::about); });
    connect(exit_menu, &QAction::triggered, this, &number_prop_form::exit_menu_click);
}

QAction* number_prop_form::add_help_item(QMenu* menu, const help_menu_item& entry) {
    QAction* item = menu->addAction(QString::fromUtf8(entry.caption));
    item->setObjectName(QString::fromUtf8(entry.name));
    // The handler keeps its own topic instead of the reference to the entry, which need not live
    // as long as the menu item.
    connect(item, &QAction::triggered, this,
            [this, topic = entry.topic] { context.registry.show_help_topic(topic); });
    return item;
}

// The choice must be in the shared state before this call, since the new window's form_load reads
// it from there. Unlike the play_again effect, this does not press the start image on the new
// window.
void number_prop_form::restart() {
    context.registry.open_game_screen(this);
}

void number_prop_form::level_set_menu_click(int index) {
    choose_level(context.state, index);
    restart();
}

void number_prop_form::Ten_Problem_Game_Menu_click() {
    choose_game_kind(context.state, ten_problem_game);
    restart();
}

void number_prop_form::Time_Trial_Menu_click() {
    choose_game_kind(context.state, time_trial_game);
    restart();
}

void number_prop_form::combat_menu_click() {
    // A refused choice comes back as false, when the level does not offer combat. Then there is no
    // restart, and the session and its clocks are left alone.
    if (choose_game_kind(context.state, combat_game)) {
        restart();
        return;
    }
    // The item ticked itself when it was chosen; the game in progress goes on as it was.
    combat_menu->setChecked(context.state.is_combat_game);
    context.platform.messages.show(
        QStringLiteral("The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.\r"
                       "Please select one of these levels from the Level Menu and then select "
                       "Combat! game if you would like to play the Combat! game."),
        ok_information, QStringLiteral("Please select an appropriate level for the Combat! game."));
}

void number_prop_form::sound_control_menu_click(int index) {
    // The session need not be told: carry_out and play_cue look at sound_on each time, so the
    // switch counts from the next cue on.
    context.state.sound_on = index == 0;
    // Choosing an item that is already ticked would untick it, so the marks are set again from the
    // state.
    set_settings_marks();
}

void number_prop_form::flask_graphics_menu_click(int index) {
    context.state.flask_graphics_on = index == 0;
    // Here the session is told as well, and show_game then brings the window into line at once,
    // without a new game.
    session_->set_flask_graphics(context.state.flask_graphics_on);
    show_game();
    set_settings_marks();
}

void number_prop_form::exit_menu_click() {
    confirm_quit(context, *this);
}

} // namespace corvanta
