/*
 * Gives windows their common close path: unless the program has ended, form_query_unload()
 * decides, and an accepted close makes the registry forget the window.
 */
#include "frame/form.h"

#include "frame/confirm_quit.h"
#include "frame/window_registry.h"

#include <QCloseEvent>

namespace corvanta {

form::form(app_context& app, QString name, on_close closing)
    : context(app), name_(std::move(name)), closing_(closing) {
    setObjectName(name_);
}

bool form::form_query_unload() {
    if (closing_ == on_close::close || skip_quit_prompt)
        return true;
    return confirm_quit_on_close(context, *this);
}

void form::closeEvent(QCloseEvent* event) {
    // Ending the program closes every window without asking it.
    if (!context.registry.program_ended() && !form_query_unload()) {
        event->ignore();
        return;
    }
    event->accept();
    // A refused close has returned above, so a window that stays open is not forgotten.
    context.registry.forget(this);
}

} // namespace corvanta
