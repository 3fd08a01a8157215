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

// Whether the pause begun at the reading `start` is over at `now`, midnight included.
bool promotion_pause_over(float start, float now);

} // namespace corvanta
