// The sign-in window's rules: whether a typed name may sign in as a new player, the order of the
// known players' list, and what a known player's sign-in takes from that player's records.
#pragma once

#include "core/files/score_file.h"
#include "core/frame/shared_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvanta {

// The most characters a new name may have: any name that long, in any script, fits the score
// file's line (score_line_limit), so every game of the player can be recorded.
constexpr int max_name_length = 200;

enum class new_name_fault {
    empty,             // no character at all; blanks alone are a name
    holds_quote,       // the score file keeps a name between double quotes
    holds_line_break,  // ... and on one line
    first_name_in_use, // equal to a known name, letter case ignored
};

struct name_refusal {
    new_name_fault fault;
    QString message;
    QString title;
};

// Why `name` cannot sign in as a new player, or nothing when it can. `known_names` are the
// players of the score file, compared whole with the name after both are put in small letters.
std::optional<name_refusal> refuse_new_name(const QString& name, const QStringList& known_names);

// The order of the known players' list: alphabetical in the user's language (English when the
// locale is the bare C one), letter case ignored, accented letters with their plain ones; names
// that sort equal keep their order. One sort, whatever the number of names.
QStringList in_alphabetical_order(const QStringList& names);

// A known player's sign-in: the game count and the time-trial mark from the player's records,
// and the level and game kind of the newest of them. A level the game does not have (a file
// edited by hand) leaves the level as it stands; no record leaves level and kind alone.
void restore_known_player(shared_state& state, const player_history& history);

} // namespace corvanta
