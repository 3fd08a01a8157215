// The time between two readings of the clock of seconds since midnight, which starts again from
// 0 at midnight: one rule for the game screen's clocks and the scores screen's pause.
#pragma once

namespace corvanta {

constexpr double seconds_per_day = 86400;

// Seconds from the reading `from` to the later reading `to`. A reading below `from` was taken
// after midnight and counts on from the day's end, so the result is never negative. A step back
// of more than a day is taken within one day; an endless one, or one that is no number, gives 0.
double elapsed_seconds(float from, float to);

} // namespace corvanta
