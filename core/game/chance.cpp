#include "core/game/chance.h"

#include <algorithm>
#include <cmath>

namespace corvanta {

int draw_below(chance& source, int count) {
    const double drawn = std::floor(static_cast<double>(count) * source.next());
    // A source that breaks its promise of staying below 1 must not give count itself.
    return std::clamp(static_cast<int>(drawn), 0, std::max(count - 1, 0));
}

} // namespace corvanta
