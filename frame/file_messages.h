// The messages shown when one of the game's files cannot be used.
#pragma once

#include <QString>

namespace corvanta {

// What failed (a sentence start, given its colon), the file's whole path on a line of its own,
// the reason, and what to do about it.
QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice);

class message_box_service;
class score_file;
struct score_file_problem;
struct score_pass;
struct shared_state;

// The score file's faults are told once a run each: a fault whose reason has been told, at
// start-up or by an earlier game, is not told again, whichever step meets it; a fault with a new
// reason (the disk fills later in the run) is told once in its turn. The advice fits the fault.

// The start-up's word on the score file: one message for each fault. `check` is what making sure
// of the file found; `pass` is the read of the players' names, or null when the file could not be
// read at all. Lines that are not records are counted once here.
void report_score_file_at_start(shared_state& state, message_box_service& messages,
                                const score_file& file, const score_file_problem& check,
                                const score_pass* pass);

// A read of the records that met `error` (empty: none).
void report_score_read(shared_state& state, message_box_service& messages, const score_file& file,
                       const QString& error);

// A game's record that could not be saved.
void report_score_not_saved(shared_state& state, message_box_service& messages,
                            const score_file& file, int game_score,
                            const score_file_problem& problem);

} // namespace corvanta
