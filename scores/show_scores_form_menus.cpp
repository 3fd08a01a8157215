// Play Again and the menu bar: a new game of the same kind, on the same level or the chosen one;
// the help topics and the about window over the screen; the quit question.
#include "scores/show_scores_form.h"

#include "core/frame/help_topics.h"
#include "core/game/game_menus.h"
#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace corvanta {

void show_scores_form::connect_menus() {
    connect(PLAY_AGAIN_COMMAND, &QPushButton::clicked, this,
            &show_scores_form::PLAY_AGAIN_COMMAND_click);
    for (std::size_t i = 0; i < level_set_menu.size(); ++i) {
        connect(level_set_menu[i], &QAction::triggered, this,
                [this, i] { level_set_menu_click(static_cast<int>(i)); });
    }
    connect(about_menu, &QAction::triggered, this, [this] {
        end_promotion_pause();
        context.registry.show(window_names::about);
    });
    connect(Exit_menu, &QAction::triggered, this, &show_scores_form::Exit_menu_click);
}

QAction* show_scores_form::add_help_item(const help_menu_item& entry) {
    QAction* item = Help_menu->addAction(QString::fromUtf8(entry.caption));
    item->setObjectName(QString::fromUtf8(entry.name));
    connect(item, &QAction::triggered, this, [this, topic = entry.topic] {
        // A menu choice ends a promotion still showing.
        end_promotion_pause();
        context.registry.show_help_topic(topic);
    });
    return item;
}

void show_scores_form::PLAY_AGAIN_COMMAND_click() {
    if (context.state.sound_on)
        context.module.play_click_sound();
    context.registry.open_game_screen(this);
}

void show_scores_form::level_set_menu_click(int index) {
    end_promotion_pause();
    choose_level(context.state, index);
    context.registry.open_game_screen(this);
}

void show_scores_form::Exit_menu_click() {
    end_promotion_pause();
    confirm_quit(context, *this);
}

} // namespace corvanta
