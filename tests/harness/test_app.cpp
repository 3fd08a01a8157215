/*
 * Counts quit requests instead of quitting, and registers windows through the app's context.
 */
#include "harness/test_app.h"

#include "app/windows.h"

namespace corvanta {

test_app::test_app() {
    registry.set_quit_action([this] { ++quit_requests; });
}

void register_all_windows(test_app& app) {
    register_windows(app.context);
}

} // namespace corvanta
