#include "core/frame/elapsed_time.h"

#include <cmath>

namespace corvanta {

namespace {

constexpr double half_day = seconds_per_day / 2;

} // namespace

double elapsed_seconds(float from, float to) {
    double step = static_cast<double>(to) - static_cast<double>(from);
    if (!std::isfinite(step) || std::abs(step) > seconds_per_day)
        return 0;
    // The shorter way round the day from one reading to the other.
    if (step < -half_day)
        step += seconds_per_day;
    else if (step > half_day)
        step -= seconds_per_day;
    return step > 0 ? step : 0;
}

void running_time::start(float now) {
    last_reading_ = now;
    run_ = 0;
}

double running_time::seconds_at(float now) {
    // A reading that is no number is no reading: the run goes on from the one before.
    if (!std::isfinite(now))
        return run_;
    run_ += elapsed_seconds(last_reading_, now);
    last_reading_ = now;
    return run_;
}

} // namespace corvanta
