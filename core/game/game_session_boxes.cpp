// The property boxes of levels one and two. A box's Click runs when the player toggles its tick
// and also, nested, whenever the program changes its tick: a wrong tick unticks its box, and a
// problem start unticks every box the last problem left ticked. The box is marked used before
// either happens, so the nested Click only tells the player to click another box.
#include "core/game/game_session.h"

#include "core/game/scoring.h"

namespace corvanta {

game_effects game_session::property_box_click(property_box box) {
    game_effects effects;
    box_view& shown = view_.box(box);
    if (!view_.boxes_shown || !shown.enabled)
        return effects;
    shown.ticked = !shown.ticked;
    box_click(box, effects);
    return effects;
}

void game_session::set_box_tick(property_box box, bool ticked, game_effects& effects) {
    if (view_.box(box).ticked == ticked)
        return;
    view_.box(box).ticked = ticked;
    box_click(box, effects);
}

bool game_session::has_property(property_box box) const {
    switch (box) {
    case property_box::odd:
        return properties_.odd;
    case property_box::even:
        return properties_.even;
    case property_box::prime:
        return properties_.prime;
    case property_box::composite:
        return properties_.composite;
    case property_box::cube:
        return properties_.cube;
    case property_box::square:
        return properties_.square;
    }
    return false;
}

void game_session::box_click(property_box box, game_effects& effects) {
    if (!is_available(box)) {
        view_.instruction.caption = QStringLiteral("Please click on another checkbox.");
        effects.push_back(beep());
        return;
    }
    view_.box(box).available = false;

    if (!has_property(box)) {
        effects.push_back(play(game_cue::error));
        set_box_tick(box, false, effects);
        view_.box(box).red = true;
        view_.box(box).enabled = false;
        problem_max_score_ = halved(problem_max_score_);
        wrong_try_captions();
        bonus_frozen_ = true;
        problem_open_ = true;
        return;
    }

    if (++right_ticks_ != property_count_) {
        effects.push_back(play(game_cue::tada));
        return;
    }
    effects.push_back(play(game_cue::correct));
    view_.total.shown = true;
    problem_open_ = false;
    view_.correct_shown = true;
    view_.instruction_two_shown = false;
    view_.instruction_warns = false;
    view_.instruction.caption = QStringLiteral("Please click on next problem button.");
    // The boxes not clicked are closed; after COMPOSITE they keep their normal look.
    for (property_box other : all_property_boxes) {
        if (!is_available(other))
            continue;
        view_.box(other).available = false;
        if (box != property_box::composite)
            view_.box(other).enabled = false;
    }
}

} // namespace corvanta
