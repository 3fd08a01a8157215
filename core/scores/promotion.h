// The promotion panel of the scores screen: when it is due, what it says, and its pause of ten
// seconds read from the clock of seconds since midnight.
#pragma once

#include "core/frame/elapsed_time.h"
#include "core/frame/shown_name.h"

#include <QString>

namespace corvanta {

struct score_summary;

// Due when the average's rank name changed, the average rose, and there was an earlier average
// (only after more than ten games).
bool promotion_due(const score_summary& summary);

struct promotion_texts {
    named_line congratulations;
    QString old_rank;
    QString new_rank;
};
promotion_texts promotion_texts_for(const QString& player_first_name, const QString& old_rank_name,
                                    const QString& new_rank_name);

constexpr double promotion_pause_seconds = 10;

// Whether the pause that `pause` has run since the panel showed is over at `now`: ten seconds of
// the clock, midnight included; a clock set back during the pause neither ends it early nor
// makes it longer than ten seconds of the clock going forward.
bool promotion_pause_over(running_time& pause, float now);

} // namespace corvanta
