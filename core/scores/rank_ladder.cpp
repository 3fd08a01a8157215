#include "core/scores/rank_ladder.h"

#include "core/scores/rank_tables.h"

#include <algorithm>

namespace corvanta {

namespace {

// The first tick after the longest walk (seven rows) and its first blink.
constexpr int blinking_from = rank_count + 1;

} // namespace

int next_ladder_tick(int tick) {
    if (tick < blinking_from)
        return tick + 1;
    return tick == blinking_from ? blinking_from + 1 : blinking_from;
}

std::optional<int> hidden_ladder_row(int target, int tick) {
    target = std::clamp(target, 0, rank_count - 1);
    if (tick <= 0)
        return std::nullopt;
    if (tick <= target)
        return tick - 1;
    if (tick % 2 == 0)
        return target;
    return std::nullopt;
}

} // namespace corvanta
