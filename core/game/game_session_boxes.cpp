// The property boxes of levels one and two. A box's Click runs when the player toggles its tick
// and also, nested, whenever the program changes its tick: a wrong tick unticks its box, and a
// problem start unticks every box the last problem left ticked. The box is marked used before
// either happens, so the nested Click only tells the player to click another box.
#include "core/game/game_session.h"

#include "core/game/scoring.h"

namespace corvanta {

game_effects game_session::property_box_click(property_box which) {
    const view_writer writes_view(*this);
    game_effects effects;
    box_state& clicked = box(which);
    if (!boxes_shown_ || !clicked.enabled)
        return effects;
    clicked.ticked = !clicked.ticked;
    box_click(which, effects);
    return effects;
}

void game_session::set_box_tick(property_box which, bool ticked, game_effects& effects) {
    if (box(which).ticked == ticked)
        return;
    box(which).ticked = ticked;
    box_click(which, effects);
}

bool game_session::has_property(property_box which) const {
    const number_properties& has = problem_.properties;
    switch (which) {
    case property_box::odd:
        return has.odd;
    case property_box::even:
        return has.even;
    case property_box::prime:
        return has.prime;
    case property_box::composite:
        return has.composite;
    case property_box::cube:
        return has.cube;
    case property_box::square:
        return has.square;
    }
    return false;
}

void game_session::box_click(property_box which, game_effects& effects) {
    if (!box(which).available) {
        view_.instruction.caption = QStringLiteral("Please click on another checkbox.");
        effects.push_back(beep());
        return;
    }
    box(which).available = false;

    if (!has_property(which)) {
        effects.push_back(play(game_cue::error));
        set_box_tick(which, false, effects);
        view_.box(which).red = true;
        box(which).enabled = false;
        problem_max_score_ = halved(problem_max_score_);
        wrong_try_captions();
        bonus_frozen_ = true;
        problem_open_ = true;
        return;
    }

    if (++right_ticks_ != problem_.properties.count()) {
        effects.push_back(play(game_cue::tada));
        return;
    }
    effects.push_back(play(game_cue::correct));
    solve_problem();
    // The boxes not clicked are closed; after COMPOSITE they keep their normal look.
    for (property_box other : all_property_boxes) {
        if (!box(other).available)
            continue;
        box(other).available = false;
        if (which != property_box::composite)
            box(other).enabled = false;
    }
}

} // namespace corvanta
