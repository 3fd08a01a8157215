#include "platform/shared_module.h"

namespace corvanta {

void shared_module::play_pop_sound() {
    sound_.play(QStringLiteral("pop.wav"));
}
void shared_module::play_tada_sound() {
    sound_.play(QStringLiteral("tada.wav"));
}
void shared_module::play_cheer_sound() {
    sound_.play(QStringLiteral("cheer.wav"));
}
void shared_module::play_good_sound() {
    sound_.play(QStringLiteral("good.wav"));
}
void shared_module::play_yes_sound() {
    sound_.play(QStringLiteral("yes2.wav"));
}
void shared_module::play_click_sound() {
    sound_.play(QStringLiteral("Musica.wav"));
}
void shared_module::play_correct_sound() {
    sound_.play(QStringLiteral("correct.wav"));
}
void shared_module::play_error_sound() {
    sound_.play(QStringLiteral("m_error.wav"));
}
void shared_module::play_promotion_sound() {
    sound_.play(QStringLiteral("ds9sting.wav"));
}
void shared_module::play_applause_sound() {
    sound_.play(QStringLiteral("5applaus.wav"));
}
void shared_module::play_great_job_sound() {
    sound_.play(QStringLiteral("greatjob.wav"));
}
void shared_module::play_excellent_sound() {
    sound_.play(QStringLiteral("excellent.wav"));
}

void shared_module::beep() {
    sound_.beep();
}

} // namespace corvanta
