// The one quit question of the sign-in window, the game screen and the scores screen.
#pragma once

#include "frame/app_context.h"

namespace corvanta {

class form;

// From an Exit button or menu item: asks, and on Yes unloads the window and shows the goodbye
// window. True when the player quit.
bool confirm_quit(app_context& context, form& window);

// From the closing handler of a window that asks to quit (frame/form.h): asks, and on Yes shows
// the goodbye window. True lets the close go on; false keeps the window open.
bool confirm_quit_on_close(app_context& context, form& window);

} // namespace corvanta
