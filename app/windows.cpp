/*
 * Fills the window registry with one factory for each window name. Registering only hands over the
 * lambdas; each call of one makes a new form on the heap. main does this before it asks the
 * registry for the startup window.
 */
#include "app/windows.h"

#include "frame/Good_bye_form.h"
#include "frame/about_form.h"
#include "frame/definitions_form.h"
#include "frame/name_form.h"
#include "frame/startup_form.h"
#include "frame/window_registry.h"
#include "game/number_prop_form.h"
#include "scores/show_scores_form.h"

namespace corvanta {

// The lambdas hold a reference to the caller's context, not a copy, so that object must outlive
// the last call of a factory; main keeps it until the program ends.
void register_windows(app_context& context) {
    window_registry& registry = context.registry;
    registry.register_window(window_names::startup,
                             [&context] { return new startup_form(context); });
    registry.register_window(window_names::sign_in, [&context] { return new name_form(context); });
    registry.register_window(window_names::goodbye,
                             [&context] { return new Good_bye_form(context); });
    registry.register_window(window_names::glossary,
                             [&context] { return new definitions_form(context); });
    registry.register_window(window_names::about, [&context] { return new about_form(context); });
    registry.register_window(window_names::game,
                             [&context] { return new number_prop_form(context); });
    registry.register_window(window_names::scores,
                             [&context] { return new show_scores_form(context); });
}

} // namespace corvanta
