// The two rank tables of the scores screen (ten-problem games and time trials), their ladder
// captions, the rank names the promotion panel shows, and the rule that ranks a score.
#pragma once

#include <QString>

#include <array>

namespace corvanta {

constexpr int rank_count = 8;

struct rank_row {
    int threshold = 0;               // the lowest score of the rank
    const char* ladder_caption = ""; // the ladder row's caption, blanks included
};

using rank_table = std::array<rank_row, rank_count>;

const rank_table& ten_problem_ranks();
const rank_table& time_trial_ranks();
const rank_table& ranks_of_game_kind(bool is_time_trial_game);

// The names of ranks 0 to 7 in both tables; rank 1 is "player" although its rows say LEARNER.
const std::array<QString, rank_count>& rank_names();
QString rank_name(int rank);

// The index of the highest threshold not above `value`: a score on a threshold takes that
// rank, anything above the top threshold rank 7, anything below zero rank 0.
int rank_for_score(const rank_table& table, double value);

} // namespace corvanta
