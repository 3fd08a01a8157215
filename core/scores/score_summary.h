// The scores screen's summary of one series of games (one player, one level, one game kind):
// the count, the highest score, the averages, the highest scores, and the captions and ranks the
// screen shows from them.
#pragma once

#include "core/files/score_file.h"
#include "core/frame/shared_state.h"
#include "core/scores/rank_tables.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace corvanta {

// Which records count: the player's exact name (case and blanks count), the level and the kind.
struct score_series {
    QString player_full_name;
    int level_code = -1;
    bool is_time_trial_game = false;

    static score_series of(const shared_state& state);
    bool matches(const score_record& record) const;
};

// The series' figures, fed one matching score at a time in file order. It keeps only the newest
// eleven and the highest ten scores, so a series of any length fits.
class score_tally {
public:
    static constexpr int games_averaged = 10;
    static constexpr int highest_shown = 10;

    void add(int score);
    void add_if_matching(const score_series& series, const score_record& record);

    long long game_count() const { return count_; }
    // The largest score, 0 when there is none.
    int highest_score() const { return highest_; }
    // The smaller of the count and ten.
    int games_in_average() const;
    // The mean of the newest ten scores (of all when fewer), unrounded; 0 with no games.
    double last_games_average() const;
    // With more than ten games, the mean of the ten before the newest, rounded half to even;
    // otherwise 0.
    int previous_average() const;
    // The highest ten scores (all when fewer), highest first.
    const std::vector<int>& highest_scores() const { return highest_scores_; }

private:
    long long score_number(long long from_oldest) const;

    long long count_ = 0;
    int highest_ = 0;
    std::array<int, games_averaged + 1> newest_{}; // score i sits at (i - 1) % 11
    std::vector<int> highest_scores_;
};

// The series' figures read from the score file in one pass of fixed memory. A line whose name is
// not the player's is passed over without being parsed; the others are read as score records.
struct series_read {
    score_tally tally;
    QString error; // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};
series_read read_series(const score_file& file, const score_series& series);
series_read read_series(QIODevice& device, const score_series& series);

// A score caption and, below 1000, the Left in pixels it moves to in its box; otherwise it
// stays at its designed place.
struct shown_score {
    QString caption;
    std::optional<int> left_pixels;
};
shown_score show_score(long long value);

// Everything the scores screen's Load shows and ranks.
struct score_summary {
    long long matching_game_count = 0;
    int highest_score = 0;
    int games_in_average = 0;
    double last_games_average = 0;
    int previous_average = 0;
    std::vector<int> highest_scores;

    int this_game_rank = 0;
    int last_games_rank = 0; // from the unrounded average
    QString new_rank_name;   // of the unrounded average
    QString old_rank_name;   // of previous_average

    QString high_scores_line;
    QString level_label;
    QString level_number_label;
    shown_score player_score;
    shown_score player_highest_score;
    shown_score player_average_score; // rounded down
    QString your_last_10_game_label;
    QString rank_for_10_label;
    // The average box and the second ladder; hidden after the first game of a series.
    bool average_shown = true;
};

// Reads from the state the player's name, level and kind, the first name, the kind's name and
// this game's score.
score_summary summarize_scores(const score_tally& tally, const shared_state& state);

// The title bar: the game screen's, in its one-player form.
QString scores_window_caption(const shared_state& state);

// "Your Highest Scores:" and the scores, each between one blank and three.
QString high_scores_line(const std::vector<int>& highest_first);

} // namespace corvanta
