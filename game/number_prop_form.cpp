#include "game/number_prop_form.h"

#include "frame/confirm_quit.h"

#include <QCloseEvent>
#include <QLayout>

namespace corvanta {

number_prop_form::number_prop_form(app_context& app) : form(app, window_names::game) {
    build_design();
    // The client area keeps its designed size; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

number_prop_form::~number_prop_form() = default;

bool number_prop_form::form_query_unload() {
    if (skip_quit_prompt)
        return true;
    return confirm_quit_on_close(context, *this);
}

void number_prop_form::closeEvent(QCloseEvent* event) {
    form::closeEvent(event);
    // An unloaded game screen waits for its deletion; its clocks must not tick meanwhile.
    if (event->isAccepted()) {
        Timer1.stop();
        Timer2.stop();
    }
}

void number_prop_form::Timer1_timer() {
    // Each tick runs the flask, the time left, the time bonus and the end of a problem, in that
    // order; until a problem has been started none of them has anything to do.
}

void number_prop_form::Timer2_timer() {
    // The Combat! answer and steal clocks, and the cheer once the Game Over panel shows; nothing
    // runs before a problem has been started.
}

} // namespace corvanta
