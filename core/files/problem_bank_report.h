// What to tell the player when the problem bank cannot serve the game: what failed, why, and
// what to do about it.
#pragma once

#include "core/files/problem_bank.h"

#include <QString>

#include <optional>

namespace corvanta {

struct bank_fault_text {
    QString what_failed; // "The problem bank could not be found:" and the like
    QString reason;
    QString advice;
};

// The number of bank records the level draws among, 0 for the levels that need no bank.
int required_bank_records(int level_code);

// Nothing when the bank read cleanly.
std::optional<bank_fault_text> describe_bank_fault(const problem_bank_read& read, int level_code);

} // namespace corvanta
