// The real sound service on a machine with no sound device, as the program makes it: a whole
// game's cues are silent and the console gets one line, ours, instead of a complaint from Qt per
// cue. Qt looks for the device once a process, so this is a program of its own.
#include "fakes/game_files.h"
#include "fakes/message_capture.h"
#include "fakes/no_sound_server.h"
#include "platform/qt_sound.h"
#include "platform/shared_module.h"

#include <QTest>

using namespace corvanta;

namespace {

// Qt loads a cue on a thread of its own and complains when the sample is ready: this is ample
// time for every cue of the game to have been loaded.
constexpr int loading_ms = 1500;

} // namespace

class test_no_sound_device : public QObject {
    Q_OBJECT

    const no_sound_server no_server_;

private slots:
    void a_game_without_a_sound_device_says_so_once() {
        temporary_game_folder folder;
        for (const QString& name : shared_module::cue_wave_files())
            QVERIFY2(folder.copy_from_sources(QStringLiteral("resources/sounds/") + name),
                     qPrintable(name));

        const message_capture capture;
        {
            qt_sound_service sound(folder.folder(), shared_module::cue_wave_files());
            shared_module module(sound);
            QCoreApplication::processEvents();
            for (int problem = 0; problem < 10; ++problem) {
                module.play_click_sound();
                for (int square = 0; square < 10; ++square)
                    module.play_pop_sound();
                module.play_click_sound();
                module.play_error_sound();
                module.beep();
                module.play_click_sound();
                module.play_tada_sound();
            }
            module.play_good_sound();
            module.play_excellent_sound();
            module.play_yes_sound();
            module.play_great_job_sound();
            module.play_correct_sound();
            module.play_cheer_sound();
            module.play_applause_sound();
            module.play_promotion_sound();
            QTest::qWait(loading_ms);

            QVERIFY(!sound.has_output());
            QCOMPARE(sound.cue_effect(), nullptr);
        }

        QCOMPARE(capture.messages(), QStringList{no_sound_device_line});
    }
};

QTEST_GUILESS_MAIN(test_no_sound_device)
#include "test_no_sound_device.moc"
