#include "frame/form.h"

#include "frame/window_registry.h"

#include <QCloseEvent>

namespace corvanta {

form::form(app_context& app, QString name) : context(app), name_(std::move(name)) {
    setObjectName(name_);
}

void form::closeEvent(QCloseEvent* event) {
    // Ending the program closes every window without asking it.
    if (!context.registry.program_ended() && !form_query_unload()) {
        event->ignore();
        return;
    }
    event->accept();
    context.registry.forget(this);
}

} // namespace corvanta
