/*
 * Keeps the thresholds, ladder captions and rank names as tables built on first use, and turns a
 * score into a rank index by scanning one table. Callers pick a table by game kind, rank a score
 * with it, and use the index to get the name.
 */
#include "core/scores/rank_tables.h"

#include <algorithm>

namespace corvanta {

const rank_table& ten_problem_ranks() {
    static const rank_table table = {{
        {0, "   0   NOVICE"},
        {800, "  800   LEARNER"},
        {900, "  900   VETERAN"},
        {1000, "  1000   CALCULATOR"},
        {1100, "  1100   MATH PRO"},
        {1150, "  1150   MATH WHIZ"},
        {1200, "  1200   MATH GENIUS"},
        {1230, "  1230   OMNIMATH"},
    }};
    return table;
}

const rank_table& time_trial_ranks() {
    static const rank_table table = {{
        {0, "   0   NOVICE"},
        {150, "  150   LEARNER"},
        {300, "  300   VETERAN"},
        {450, "    450   CALCULATOR"},
        {600, "    600   MATH PRO"},
        {750, "    750   MATH WHIZ"},
        {1000, "  1000   MATH GENIUS"},
        {1250, "  1250   OMNIMAT"},
    }};
    return table;
}

const rank_table& ranks_of_game_kind(bool is_time_trial_game) {
    return is_time_trial_game ? time_trial_ranks() : ten_problem_ranks();
}

const std::array<QString, rank_count>& rank_names() {
    static const std::array<QString, rank_count> names = {
        QStringLiteral("novice"),      QStringLiteral("player"),   QStringLiteral("veteran"),
        QStringLiteral("calculator"),  QStringLiteral("math pro"), QStringLiteral("math whiz"),
        QStringLiteral("math genius"), QStringLiteral("Omnimath"),
    };
    return names;
}

QString rank_name(int rank) {
    // An index outside 0 to 7 takes the nearest end, so -1 gives the first name and 9 the last,
    // and the array is not read out of bounds.
    return rank_names()[static_cast<std::size_t>(std::clamp(rank, 0, rank_count - 1))];
}

int rank_for_score(const rank_table& table, double value) {
    int rank = 0;
    // Rank 0 is the fallback, so the scan starts at 1. It relies on rising thresholds: the last
    // match is the highest. In the ten-problem table 1149.5 passes 1100 but not 1150, which gives
    // rank 4.
    for (int index = 1; index < rank_count; ++index) {
        if (table[static_cast<std::size_t>(index)].threshold <= value)
            rank = index;
    }
    return rank;
}

} // namespace corvanta
