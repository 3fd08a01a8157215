/*
 * Ties the fakes to the real windows: a quit request only raises a counter, and windows are
 * registered before state and a full bank are set up.
 */
#include "harness/test_app.h"

#include "app/windows.h"
#include "core/files/problem_bank.h"

namespace corvanta {

test_app::test_app() {
    registry.set_quit_action([this] { ++quit_requests; });
}

void register_all_windows(test_app& app) {
    register_windows(app.context);
}

void ready_every_window(test_app& app) {
    register_all_windows(app);
    set_start_values(app.state);
    app.state.player_first_name = QStringLiteral("Ada");
    app.files.write(QString::fromLatin1(problem_bank::default_name), bank_of(1020));
}

} // namespace corvanta
