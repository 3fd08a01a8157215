// A whole program on fakes for window tests: shared state, services, registry, and a private
// game folder that holds the game's files.
#pragma once

#include "fakes/fake_clock.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_printer.h"
#include "fakes/fake_random.h"
#include "fakes/fake_sound.h"
#include "fakes/game_files.h"
#include "frame/app_context.h"
#include "frame/window_registry.h"

namespace corvanta {

class test_app {
public:
    test_app();
    test_app(const test_app&) = delete;
    test_app& operator=(const test_app&) = delete;

    temporary_game_folder files;
    fake_sound sound;
    fake_message_boxes messages;
    fake_clock clock;
    fake_random random;
    picture_cache pictures;
    fake_printer printer;
    platform_services platform{sound, messages, clock, random, pictures, printer};
    shared_module module{sound};
    shared_state state;
    window_registry registry{state};
    app_context context{state, files.folder(), platform, module, registry};
    int quit_requests = 0;
};

// Registers every window of the program with the registry of `app`.
void register_all_windows(test_app& app);

// Every window registered, the start values set, Ada signed in and a problem bank in the game
// folder: any window of the program loads as it does in play.
void ready_every_window(test_app& app);

} // namespace corvanta
