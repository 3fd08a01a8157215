#include "core/scores/promotion.h"

#include "core/scores/score_summary.h"

namespace corvanta {

namespace {

constexpr double seconds_per_day = 86400;

} // namespace

bool promotion_due(const score_summary& summary) {
    return summary.new_rank_name != summary.old_rank_name &&
           summary.last_games_average > summary.previous_average && summary.previous_average > 0;
}

promotion_texts promotion_texts_for(const QString& player_first_name, const QString& old_rank_name,
                                    const QString& new_rank_name) {
    return {
        QStringLiteral("Congratulations, ") + player_first_name + QStringLiteral("!!!!"),
        QStringLiteral("Your old rank was ") + old_rank_name.toUpper() + QLatin1Char('.'),
        QStringLiteral("Your new rank is ") + new_rank_name.toUpper() + QLatin1Char('.'),
    };
}

double seconds_between(float start, float now) {
    double elapsed = static_cast<double>(now) - static_cast<double>(start);
    if (elapsed < 0)
        elapsed += seconds_per_day;
    return elapsed;
}

bool promotion_pause_over(float start, float now) {
    return seconds_between(start, now) >= promotion_pause_seconds;
}

} // namespace corvanta
