#include "game/number_prop_form.h"

#include <QCloseEvent>
#include <QLayout>

namespace corvanta {

number_prop_form::number_prop_form(app_context& app)
    : form(app, window_names::game, on_close::ask_to_quit) {
    build_design();
    // The client area keeps its designed size; the menu bar comes on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

number_prop_form::~number_prop_form() = default;

void number_prop_form::closeEvent(QCloseEvent* event) {
    form::closeEvent(event);
    // An unloaded game screen waits for its deletion; its clocks must not tick meanwhile.
    if (event->isAccepted()) {
        Timer1.stop();
        Timer2.stop();
    }
}

} // namespace corvanta
