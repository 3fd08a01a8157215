/*
 * Each cue procedure becomes one call of the sound service: play_cue uses the enum value as an
 * index into cue_wave_files and passes the name found there to play. The list and the enum are
 * joined only by position. The beep has no file name and goes straight to the service.
 */
#include "platform/shared_module.h"

namespace corvanta {

namespace {

// The cues in the order of cue_wave_files.
enum cue : qsizetype {
    // Counting starts at 0, so error is 7 and picks m_error.wav. A cue added or moved here needs
    // the same change in the list, or other cues play the wrong file.
    pop,
    tada,
    cheer,
    good,
    yes,
    click,
    correct,
    error,
    promotion,
    applause,
    great_job,
    excellent,
};

void play_cue(sound_service& sound, cue which) {
    sound.play(shared_module::cue_wave_files().at(which));
}

} // namespace

const QStringList& shared_module::cue_wave_files() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const QStringList files = {
        QStringLiteral("pop.wav"),      QStringLiteral("tada.wav"),
        QStringLiteral("cheer.wav"),    QStringLiteral("good.wav"),
        QStringLiteral("yes2.wav"),     QStringLiteral("Musica.wav"),
        QStringLiteral("correct.wav"),  QStringLiteral("m_error.wav"),
        QStringLiteral("ds9sting.wav"), QStringLiteral("5applaus.wav"),
        QStringLiteral("greatjob.wav"), QStringLiteral("excellent.wav"),
    };
    return files;
}

void shared_module::play_pop_sound() {
    play_cue(sound_, pop);
}
void shared_module::play_tada_sound() {
    play_cue(sound_, tada);
}
void shared_module::play_cheer_sound() {
    play_cue(sound_, cheer);
}
void shared_module::play_good_sound() {
    play_cue(sound_, good);
}
void shared_module::play_yes_sound() {
    play_cue(sound_, yes);
}
void shared_module::play_click_sound() {
    play_cue(sound_, click);
}
void shared_module::play_correct_sound() {
    play_cue(sound_, correct);
}
void shared_module::play_error_sound() {
    play_cue(sound_, error);
}
void shared_module::play_promotion_sound() {
    play_cue(sound_, promotion);
}
void shared_module::play_applause_sound() {
    play_cue(sound_, applause);
}
void shared_module::play_great_job_sound() {
    play_cue(sound_, great_job);
}
void shared_module::play_excellent_sound() {
    play_cue(sound_, excellent);
}

void shared_module::beep() {
    sound_.beep();
}

} // namespace corvanta
