// The sound cues, one procedure per cue, each playing its own wave file. They never look at the
// sound switch: their callers do.
#pragma once

#include "platform/sound.h"

#include <QStringList>

namespace corvanta {

class shared_module {
public:
    explicit shared_module(sound_service& sound) : sound_(sound) {}

    // The wave file of every cue, one each.
    static const QStringList& cue_wave_files();

    void play_pop_sound();
    void play_tada_sound();
    void play_cheer_sound();
    void play_good_sound();
    void play_yes_sound();
    void play_click_sound();
    void play_correct_sound();
    void play_error_sound();
    void play_promotion_sound();
    void play_applause_sound();
    void play_great_job_sound();
    void play_excellent_sound();

    void beep();

private:
    sound_service& sound_;
};

} // namespace corvanta
