// The scores screen's rank ladders: every tick a one-row gap walks down from the top row to the
// row above the rank reached, then the reached row blinks, lit on odd ticks and dark on even.
#pragma once

#include <optional>

namespace corvanta {

constexpr int ladder_tick_interval_ms = 500;

// The tick count after one more tick. Once every walk is over only whether the count is odd
// matters, so from there it steps between two values and never overflows.
int next_ladder_tick(int tick);

// The one row of a ladder walking to `target` (0 to 7) that is dark after tick `tick` (0 before
// the first tick); nothing when every row is lit.
std::optional<int> hidden_ladder_row(int target, int tick);

} // namespace corvanta
