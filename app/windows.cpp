#include "app/windows.h"

#include "frame/startup_form.h"
#include "frame/window_registry.h"

namespace corvanta {

void register_windows(app_context& context) {
    window_registry& registry = context.registry;
    registry.register_window(window_names::startup, [&context] { return new startup_form(context); });
}

} // namespace corvanta
