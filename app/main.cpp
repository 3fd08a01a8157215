// The composition root: real services, the shared state, the registry, and the splash.
#include "app/windows.h"
#include "core/files/game_folder.h"
#include "core/frame/version.h"
#include "frame/window_registry.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/picture_cache.h"
#include "platform/qt_printer.h"
#include "platform/qt_sound.h"
#include "platform/random.h"
#include "platform/shared_module.h"

#include <QApplication>
#include <QDir>

#include <csignal>

int main(int argc, char* argv[]) {
    // A limit on file sizes (ulimit -f, prlimit --fsize) makes a write fail instead of ending the
    // game at once: the score file takes back a record cut short and says why, and the sound
    // system, whose shared memory the limit also counts, goes on without it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    QApplication::setApplicationVersion(corvanta::program_version());
    // Windows come and go as the player moves on; only the goodbye window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game's files are those of the folder the game is started in.
    const corvanta::game_folder folder(QDir::currentPath());
    corvanta::qt_sound_service sound(folder, corvanta::shared_module::cue_wave_files());
    corvanta::qt_message_boxes messages;
    corvanta::system_clock clock;
    corvanta::standard_random random;
    corvanta::picture_cache pictures;
    // The icon of the windows that set none, message boxes among them: the same icon as the
    // windows that set this picture.
    QApplication::setWindowIcon(pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));
    corvanta::qt_printer printer;
    corvanta::platform_services platform{sound, messages, clock, random, pictures, printer};
    corvanta::shared_module module(sound);
    corvanta::shared_state state;
    corvanta::window_registry registry(state);
    corvanta::app_context context{state, folder, platform, module, registry};
    corvanta::register_windows(context);

    registry.show(corvanta::window_names::startup);
    if (registry.program_ended())
        return 0;
    return QApplication::exec();
}
