// The time between readings of the clock of seconds since midnight, which starts again from 0 at
// midnight and may be set back by hand or for summer time: one rule for every clock of the game
// screen and for the scores screen's pause.
#pragma once

namespace corvanta {

constexpr double seconds_per_day = 86400;

// Seconds from the reading `from` to the reading `to`, from 0 to half a day: the step is taken
// the shorter way round the day. A fall of more than half a day is midnight passed, and the time
// runs on from the day's end; a smaller fall is the clock set back, and no time passes; so is a
// rise of more than half a day, the clock set back across midnight. Readings more than a day
// apart, or that are no number, come from no clock of one day and count as no time either.
double elapsed_seconds(float from, float to);

// A clock that runs from its start: the elapsed_seconds from each reading to the next, summed.
// So a clock set back while it runs takes nothing off and adds nothing, and the run goes on from
// the new reading; read it at every tick, so that each step between readings stays short.
class running_time {
public:
    void start(float now);
    // The seconds run from the start to `now`, the reading `now` included.
    double seconds_at(float now);

private:
    float last_reading_ = 0;
    double run_ = 0;
};

} // namespace corvanta
