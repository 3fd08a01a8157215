// The menu bar's handlers. The Level, Options and Settings items get theirs with the game's
// menus; Help shows the help topics, and Exit asks the quit question.
#include "game/number_prop_form.h"

#include "core/help_topics.h"
#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QAction>
#include <QMenu>

namespace corvanta {

void number_prop_form::connect_menus() {
    const auto shows_topic = [this](QAction* item, int topic) {
        Q_ASSERT(item);
        connect(item, &QAction::triggered, this,
                [this, topic] { context.registry.show_help_topic(topic); });
    };
    for (const help_menu_item& item : game_help_menu_items())
        shows_topic(help_menu->findChild<QAction*>(QString::fromUtf8(item.name)), item.topic);
    for (const help_menu_item& item : glossary_menu_items())
        shows_topic(glossary_menu->findChild<QAction*>(QString::fromUtf8(item.name)), item.topic);
    connect(about_menu, &QAction::triggered, this,
            [this] { context.registry.show(window_names::about); });
    connect(exit_menu, &QAction::triggered, this, &number_prop_form::exit_menu_click);
}

void number_prop_form::exit_menu_click() {
    confirm_quit(context, *this);
}

} // namespace corvanta
