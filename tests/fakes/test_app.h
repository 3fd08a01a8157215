// A whole program on fakes for window tests: shared state, services, registry, and a private
// working directory that holds the game's files.
#pragma once

#include "fake_clock.h"
#include "fake_message_boxes.h"
#include "fake_printer.h"
#include "fake_random.h"
#include "fake_sound.h"
#include "frame/app_context.h"
#include "frame/window_registry.h"

#include <QDir>
#include <QTemporaryDir>

namespace corvanta {

class test_app {
public:
    test_app();
    ~test_app();
    test_app(const test_app&) = delete;
    test_app& operator=(const test_app&) = delete;

    // Writes a file of the working directory.
    void write_file(const QString& name, const QByteArray& bytes) const;
    QByteArray read_file(const QString& name) const;
    bool has_file(const QString& name) const;
    QString path(const QString& name) const;

    QTemporaryDir folder;
    fake_sound sound;
    fake_message_boxes messages;
    fake_clock clock;
    fake_random random;
    fake_printer printer;
    platform_services platform{sound, messages, clock, random, printer};
    shared_module module{sound};
    shared_state state;
    window_registry registry{state};
    app_context context{state, platform, module, registry};
    int quit_requests = 0;

private:
    QString previous_folder_;
};

// Registers every window of the program with the registry of `app`.
void register_all_windows(test_app& app);

} // namespace corvanta
