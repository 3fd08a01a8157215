/*
 * Asks the quit question and, on Yes, brings up the goodbye window, with one entry for buttons and
 * menus and one for a close already under way.
 */
#include "frame/confirm_quit.h"

#include "frame/form.h"
#include "frame/window_registry.h"

namespace corvanta {

namespace {

bool player_wants_to_quit(app_context& context) {
    return context.platform.messages.show(QStringLiteral("Are You Sure You Want To Quit?"),
                                          yes_no_question_default_no,
                                          QStringLiteral("Quit?")) == answer_yes;
}

} // namespace

bool confirm_quit(app_context& context, form& window) {
    if (!player_wants_to_quit(context))
        return false;
    // Set before the unload starts, so that the flag is already in place while the window closes.
    window.skip_quit_prompt = true;
    context.registry.unload(&window);
    context.registry.show(window_names::goodbye);
    return true;
}

bool confirm_quit_on_close(app_context& context, form& window) {
    if (!player_wants_to_quit(context))
        return false;
    // No unload here: the caller's close goes on by itself once this returns true.
    window.skip_quit_prompt = true;
    context.registry.show(window_names::goodbye);
    return true;
}

} // namespace corvanta
