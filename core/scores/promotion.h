// The promotion panel of the scores screen: when it is due, what it says, and its pause of ten
// seconds read from the clock of seconds since midnight.
#pragma once

#include <QString>

namespace corvanta {

struct score_summary;

// Due when the average's rank name changed, the average rose, and there was an earlier average
// (only after more than ten games).
bool promotion_due(const score_summary& summary);

struct promotion_texts {
    QString congratulations;
    QString old_rank;
    QString new_rank;
};
promotion_texts promotion_texts_for(const QString& player_first_name, const QString& old_rank_name,
                                    const QString& new_rank_name);

constexpr double promotion_pause_seconds = 10;

// Seconds from `start` to `now`, two readings of the seconds since midnight; a reading below
// the start belongs to the next day.
double seconds_between(float start, float now);
bool promotion_pause_over(float start, float now);

} // namespace corvanta
