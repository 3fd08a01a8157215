// What the game screen does once, in order, after an input: the cues and beeps it sounds, the
// focus it moves, the score it records and the screens it opens. The game session decides them;
// the window carries them out and is the one place that asks whether sound is on.
#pragma once

#include "core/files/score_file.h"
#include "core/game/chance.h"

#include <vector>

namespace corvanta {

enum class game_cue { pop, tada, cheer, good, yes, click, correct, error, great_job, excellent };

enum class focus_target { answer_textbox, skip_problem_command };

struct game_effect {
    enum class kind {
        cue,                // play `cue`
        beep,               // the system beep
        praise,             // a praise cue drawn by draw_praise
        focus,              // give `focus` the keyboard focus
        record_score,       // append `record` (its date taken from the clock) to the score file
        open_scores_screen, // leave the game screen for the scores screen
        play_again,         // reload the game screen and start its first problem at once
    };
    kind what = kind::cue;
    game_cue cue = game_cue::click;
    focus_target focus = focus_target::answer_textbox;
    score_record record;

    bool operator==(const game_effect&) const = default;
};

using game_effects = std::vector<game_effect>;

game_effect play(game_cue cue);
game_effect beep();
game_effect praise();
game_effect give_focus(focus_target target);
game_effect record_score(const score_record& record);
game_effect open_scores_screen();
game_effect play_again();

// The praise draw: reseeds from the clock, then draws 1 to 5 until the number differs from the
// last one played.
int draw_praise(chance& source, float seconds_since_midnight, int last_praise_sound);
// 1 tada, 2 good, 3 excellent, 4 yes, 5 great job.
game_cue praise_cue(int draw);

} // namespace corvanta
