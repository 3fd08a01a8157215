/*
 * Decides whether a promotion is due, words its announcement and tells when the pause for it has
 * run out. The functions keep no state; the pause's clock belongs to the caller.
 */
#include "core/scores/promotion.h"

#include "core/frame/shown_name.h"
#include "core/scores/score_summary.h"

namespace corvanta {

bool promotion_due(const score_summary& summary) {
    // A new rank name alone is not enough: an average going from 50 to 60 qualifies, from 60 to 50
    // or from 0 to 60 does not.
    return summary.new_rank_name != summary.old_rank_name &&
           summary.last_games_average > summary.previous_average && summary.previous_average > 0;
}

promotion_texts promotion_texts_for(const QString& player_first_name, const QString& old_rank_name,
                                    const QString& new_rank_name) {
    return {
        {QStringLiteral("Congratulations, "), shown_name(player_first_name),
         QStringLiteral("!!!!")},
        QStringLiteral("Your old rank was ") + old_rank_name.toUpper() + QLatin1Char('.'),
        QStringLiteral("Your new rank is ") + new_rank_name.toUpper() + QLatin1Char('.'),
    };
}

bool promotion_pause_over(running_time& pause, float now) {
    return pause.seconds_at(now) >= promotion_pause_seconds;
}

} // namespace corvanta
