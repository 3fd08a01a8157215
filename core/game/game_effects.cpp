/*
 * Builds the effects that a game session hands to the window, and picks the praise sound. Each
 * builder starts from a default game_effect and fills in only its kind and the one field that kind
 * uses. A praise effect carries no number: draw_praise chooses one from 1 to 5 and praise_cue
 * turns it into a cue.
 */
#include "core/game/game_effects.h"

namespace corvanta {

namespace {

// A generator that keeps repeating itself must not hold the game up.
constexpr int max_draws = 1000;

// The other fields keep their defaults, which matters because the defaulted == compares them all,
// used or not.
game_effect effect_of(game_effect::kind what) {
    game_effect effect;
    effect.what = what;
    return effect;
}

} // namespace

// The kind needs no setting, as a new effect is already of kind cue.
game_effect play(game_cue cue) {
    game_effect effect;
    effect.cue = cue;
    return effect;
}

game_effect beep() {
    return effect_of(game_effect::kind::beep);
}

game_effect praise() {
    return effect_of(game_effect::kind::praise);
}

game_effect give_focus(focus_target target) {
    game_effect effect = effect_of(game_effect::kind::focus);
    effect.focus = target;
    return effect;
}

game_effect record_score(const score_record& record) {
    game_effect effect = effect_of(game_effect::kind::record_score);
    effect.record = record;
    return effect;
}

game_effect open_scores_screen() {
    return effect_of(game_effect::kind::open_scores_screen);
}

game_effect play_again() {
    return effect_of(game_effect::kind::play_again);
}

int draw_praise(chance& source, float seconds_since_midnight, int last_praise_sound) {
    source.reseed(seconds_since_midnight);
    for (int draw = 0; draw < max_draws; ++draw) {
        const int drawn = 1 + draw_below(source, 5);
        if (drawn != last_praise_sound)
            return drawn;
    }
    // Reached when every draw repeated the last sound. The next number in the ring still differs
    // from it: 3 gives 4, and 5 gives 1.
    return last_praise_sound % 5 + 1;
}

game_cue praise_cue(int draw) {
    switch (draw) {
    case 1:
        return game_cue::tada;
    case 2:
        return game_cue::good;
    case 3:
        return game_cue::excellent;
    case 4:
        return game_cue::yes;
    default:
        return game_cue::great_job;
    }
}

} // namespace corvanta
