#include "core/frame/elapsed_time.h"

#include <cmath>

namespace corvanta {

double elapsed_seconds(float from, float to) {
    const double elapsed = static_cast<double>(to) - static_cast<double>(from);
    if (elapsed >= 0)
        return elapsed;
    const double into_day = std::fmod(elapsed, seconds_per_day);
    return into_day < 0 ? into_day + seconds_per_day : 0.0;
}

} // namespace corvanta
