// The sign-in window's rules: whether a typed name may sign in as a new player, the order of the
// known players' list, and what a known player's sign-in takes from that player's records.
#pragma once

#include "core/files/score_file.h"
#include "core/frame/shared_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvanta {

// The most characters (code points, not UTF-16 units) a new name may have: any name that long,
// in any script, fits the score file's line (score_line_limit), so every game of the player can
// be recorded.
constexpr int max_name_length = 200;

enum class new_name_fault {
    empty,                  // no character at all
    holds_quote,            // the score file keeps a name between double quotes
    holds_line_break,       // ... and on one line; a line separator would break it on screen
    holds_hidden_character, // a control or direction character, or half of a pair
    begins_with_blank,      // blanks alone too: the first name would be empty
    first_name_in_use,      // equal to a known name, letter case ignored
};

struct name_refusal {
    new_name_fault fault;
    QString message;
    QString title;
};

// Why `name` cannot sign in as a new player, or nothing when it can. `known_names` are the
// players of the score file, compared whole with the name after both are put in small letters.
// The length is the name box's (fit_name_edit): a name it gives and this accepts can be recorded
// and reads back from the score file as it is.
std::optional<name_refusal> refuse_new_name(const QString& name, const QStringList& known_names);

// What the name box keeps of an edit that turns `before` into `after` with the cursor at
// `cursor`: all of it while the name has at most max_name_length characters; else the text
// typed or pasted, cut after its last whole character that fits (a combining mark stays with its
// letter, an emoji stays whole), and the rest of the name as it was. The cursor goes after what
// was kept.
struct name_edit {
    QString text;
    qsizetype cursor = 0;
};
name_edit fit_name_edit(const QString& before, const QString& after, qsizetype cursor);

// The order of the known players' list: alphabetical in the user's language (English when the
// locale is the bare C one), letter case ignored, accented letters with their plain ones; names
// that sort equal keep their order. One sort, whatever the number of names.
QStringList in_alphabetical_order(const QStringList& names);

// A known player's sign-in: the game count and the time-trial mark from the player's records,
// and the level and game kind of the newest of them. A level the game does not have (a file
// edited by hand) leaves the level as it stands; no record leaves level and kind alone.
void restore_known_player(shared_state& state, const player_history& history);

} // namespace corvanta
