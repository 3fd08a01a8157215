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
struct score_file_check;
struct score_pass;

// Tells the player, in a message box, that the score file could not be used, and why.
// `what_failed` is "created", "read" or "written to".
void report_score_file_problem(message_box_service& messages, const score_file& file,
                               const QString& what_failed, const QString& reason);

// Tells the player when a pass over the score file could not read it.
void report_score_pass(message_box_service& messages, const score_file& file,
                       const score_pass& pass);

// The start-up's word on the score file: one message for each fault, whose advice fits it.
// `check` is what making sure of the file found; `pass` is the read of the players' names, or
// null when the file could not be read at all. Lines that are not records are counted once here.
void report_score_file_at_start(message_box_service& messages, const score_file& file,
                                const score_file_check& check, const score_pass* pass);

} // namespace corvanta
