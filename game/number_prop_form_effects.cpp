// What the game does once after an input, in order: the cues and the beep (the one place that
// asks whether sound is on), the focus, the record of a finished game, and the move to the
// scores screen or to a new game.
#include "game/number_prop_form.h"

#include "core/files/score_file.h"
#include "frame/file_messages.h"
#include "frame/window_registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvanta {

void number_prop_form::carry_out(const game_effects& effects) {
    using enum game_effect::kind;
    shared_state& state = context.state;
    for (const game_effect& effect : effects) {
        switch (effect.what) {
        case cue:
            play_cue(effect.cue);
            break;
        case beep:
            if (state.sound_on)
                context.module.beep();
            break;
        case praise:
            // With sound off nothing is drawn, and the last praise cue stays as it was.
            if (state.sound_on) {
                state.last_praise_sound = draw_praise(
                    context.platform.random, context.platform.clock.seconds_since_midnight(),
                    state.last_praise_sound);
                play_cue(praise_cue(state.last_praise_sound));
            }
            break;
        case focus:
            if (effect.focus == focus_target::answer_textbox)
                answer_textbox->setFocus();
            else
                skip_problem_command->setFocus();
            break;
        case record_score:
            record_game(effect.record);
            break;
        case open_scores_screen:
            context.registry.open_scores_screen();
            return;
        case play_again: {
            window_registry& registry = context.registry;
            registry.open_game_screen(this);
            if (auto* next = registry.find_as<number_prop_form>(window_names::game))
                next->start_image_click();
            return;
        }
        }
    }
}

void number_prop_form::play_cue(game_cue cue) {
    if (!context.state.sound_on)
        return;
    shared_module& module = context.module;
    switch (cue) {
    case game_cue::pop:
        return module.play_pop_sound();
    case game_cue::tada:
        return module.play_tada_sound();
    case game_cue::cheer:
        return module.play_cheer_sound();
    case game_cue::good:
        return module.play_good_sound();
    case game_cue::yes:
        return module.play_yes_sound();
    case game_cue::click:
        return module.play_click_sound();
    case game_cue::correct:
        return module.play_correct_sound();
    case game_cue::error:
        return module.play_error_sound();
    case game_cue::great_job:
        return module.play_great_job_sound();
    case game_cue::excellent:
        return module.play_excellent_sound();
    }
}

// The record is on the disk before the Game Over panel can lead on to the scores screen; a
// record that cannot be written is said so (once a run for each cause), and the game still goes
// on to the scores.
void number_prop_form::record_game(score_record record) {
    shared_state& state = context.state;
    record.game_date = context.platform.clock.today_text();
    state.last_game_score = record.game_score;
    const score_file file(context.folder.score_file_path());
    const score_file_problem failure = file.append(record);
    if (failure.ok()) {
        ++state.games_played;
        return;
    }
    report_score_not_saved(state, context.platform.messages, file, record.game_score, failure);
}

} // namespace corvanta
