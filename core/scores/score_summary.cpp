/*
 * Narrows the lines of a score source to one player's series, feeds the matching scores to a tally
 * in file order, and turns that tally into the figures, ranks and captions of the scores screen.
 * Both readers share one per-line callback, which compares the raw name first and parses a line
 * only when the name can match. The tally works out its averages on demand from a ring of the
 * newest scores. summarize_scores comes after the reading and takes this game's own score from the
 * shared state, not from the tally.
 */
#include "core/scores/score_summary.h"

#include "core/files/fields.h"
#include "core/files/line_reader.h"
#include "core/game/level_table.h"
#include "core/numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace corvanta {

namespace {

constexpr long long low_score_limit = 1000;
constexpr int low_score_left_pixels = 127;

// Whether the line's first field can be the name: its text between the first two quotes is the
// name's UTF-8, or decodes to it (a name written in Windows-1252).
bool may_hold_name(QByteArrayView line, const QByteArray& name_utf8, const QString& name) {
    const auto field = field_reader(line).quoted();
    if (!field)
        return false;
    // Equal bytes settle the usual case without any decoding.
    if (*field == name_utf8)
        return true;
    // Pure ASCII reads the same in both encodings, so an ASCII field that differs from the name's
    // UTF-8 cannot be the name. Only a field with a high byte is worth decoding: "Zoë" stored with
    // the single byte 0xEB is not valid UTF-8 and matches only after decode_line.
    const bool ascii = std::all_of(field->begin(), field->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && decode_line(*field) == name;
}

// The series' lines among those of one pass: most lines are other players', passed over before
// any parsing.
std::function<void(QByteArrayView)> series_tally(score_tally& tally, const score_series& series,
                                                 const QByteArray& name_utf8) {
    // The callback holds references, so the tally, the series and the name's bytes must outlive
    // it. Both readers keep them alive until their pass is over.
    return [&tally, &series, &name_utf8](QByteArrayView line) {
        if (!may_hold_name(line, name_utf8, series.player_full_name))
            return;
        // A line that does not parse is skipped without setting an error. The level and the game
        // kind are checked here, after the cheap name test.
        if (const auto record = parse_score_line(line))
            tally.add_if_matching(series, *record);
    };
}

} // namespace

score_series score_series::of(const shared_state& state) {
    return {state.player_full_name, state.level_code, state.is_time_trial_game};
}

bool score_series::matches(const score_record& record) const {
    return record.level_code == level_code && record.player_full_name == player_full_name &&
           record.is_time_trial_game == is_time_trial_game;
}

void score_tally::add(int score) {
    ++count_;
    // The count is raised first, so the first score goes to slot 0 and the twelfth overwrites it.
    newest_[static_cast<std::size_t>((count_ - 1) % newest_.size())] = score;
    // The maximum starts at 0, so a negative score would not change it.
    highest_ = std::max(highest_, score);

    // After the equal scores already held, so equal scores keep their file order.
    const auto place = std::upper_bound(highest_scores_.begin(), highest_scores_.end(), score,
                                        std::greater<int>());
    // The list must stay sorted highest first for upper_bound to work. When ten scores are held
    // and the new one is no higher than the last, the place is index 10 and the score is dropped.
    // Otherwise the list may grow to eleven for a moment before the lowest is removed.
    if (place - highest_scores_.begin() < highest_shown) {
        highest_scores_.insert(place, score);
        if (highest_scores_.size() > static_cast<std::size_t>(highest_shown))
            highest_scores_.pop_back();
    }
}

void score_tally::add_if_matching(const score_series& series, const score_record& record) {
    if (series.matches(record))
        add(record.game_score);
}

long long score_tally::score_number(long long from_oldest) const {
    // Numbers count from 1 and must be among the newest eleven; the slot of an older number
    // already holds a later score.
    return newest_[static_cast<std::size_t>((from_oldest - 1) % newest_.size())];
}

int score_tally::games_in_average() const {
    // The smaller value is chosen in long long, so narrowing to int cannot overflow however long
    // the series is.
    return static_cast<int>(std::min<long long>(count_, games_averaged));
}

double score_tally::last_games_average() const {
    const int games = games_in_average();
    if (games == 0)
        return 0;
    long long sum = 0;
    // With 12 games this adds numbers 3 to 12; with 4 games, numbers 1 to 4.
    for (long long number = count_ - games + 1; number <= count_; ++number)
        sum += score_number(number);
    return static_cast<double>(sum) / games;
}

int score_tally::previous_average() const {
    if (count_ <= games_averaged)
        return 0;
    // Wide enough for ten of the largest scores a record can hold.
    long long sum = 0;
    // With 12 games this adds numbers 2 to 11, leaving out the newest. Number 2 is the oldest
    // score still held, which is why the ring needs eleven slots and not ten.
    for (long long number = count_ - games_averaged; number < count_; ++number)
        sum += score_number(number);
    // A sum of 10005 gives 1000.5 and becomes 1000, while 10015 gives 1001.5 and becomes 1002.
    return static_cast<int>(round_half_even(static_cast<double>(sum) / games_averaged));
}

series_read read_series(const score_file& file, const score_series& series) {
    series_read result;
    const QByteArray name_utf8 = series.player_full_name.toUtf8();
    // The callback fills result.tally during the read. Nothing here empties the tally when an
    // error is set, so callers need ok() before they rely on the figures.
    result.error = file.read_each_line(series_tally(result.tally, series, name_utf8));
    return result;
}

series_read read_series(QIODevice& device, const score_series& series) {
    series_read result;
    const QByteArray name_utf8 = series.player_full_name.toUtf8();
    result.error = read_score_lines(device, series_tally(result.tally, series, name_utf8));
    return result;
}

shown_score show_score(long long value) {
    shown_score shown{spaced_number(value), std::nullopt};
    // 999 gets the special position; 1000 leaves it unset.
    if (value < low_score_limit)
        shown.left_pixels = low_score_left_pixels;
    return shown;
}

QString scores_window_caption(const shared_state& state) {
    return game_window_caption(state.level_code, false, state.player_first_name,
                               state.game_kind_name);
}

QString high_scores_line(const std::vector<int>& highest_first) {
    QString line = QStringLiteral("Your Highest Scores:  ");
    for (const int score : highest_first)
        line += QLatin1Char(' ') + plain_number(score) + QStringLiteral("   ");
    return line;
}

score_summary summarize_scores(const score_tally& tally, const shared_state& state) {
    score_summary summary;
    summary.matching_game_count = tally.game_count();
    summary.highest_score = tally.highest_score();
    summary.games_in_average = tally.games_in_average();
    summary.last_games_average = tally.last_games_average();
    summary.previous_average = tally.previous_average();
    summary.highest_scores = tally.highest_scores();

    const rank_table& ranks = ranks_of_game_kind(state.is_time_trial_game);
    summary.this_game_rank = rank_for_score(ranks, state.last_game_score);
    // The unrounded average is ranked, so 899.6 stays below a threshold of 900.
    summary.last_games_rank = rank_for_score(ranks, summary.last_games_average);
    summary.new_rank_name = rank_name(summary.last_games_rank);
    // With ten games or fewer previous_average is 0, so the old rank is the lowest one.
    summary.old_rank_name = rank_name(rank_for_score(ranks, summary.previous_average));

    summary.high_scores_line = high_scores_line(summary.highest_scores);
    summary.level_label = state.is_time_trial_game ? QStringLiteral("Time Trial Game")
                                                   : QStringLiteral("Ten Problem Game");
    // Level codes start at -1, which is shown as level 1.
    summary.level_number_label = QStringLiteral(" LEVEL") + spaced_number(state.level_code + 2);

    summary.player_score = show_score(state.last_game_score);
    summary.player_highest_score = show_score(summary.highest_score);
    // Rounding down keeps the caption in step with the rank: 899.6 is shown as 899, not as a 900
    // whose rank was not reached.
    summary.player_average_score =
        show_score(static_cast<long long>(std::floor(summary.last_games_average)));
    const QString games = spaced_number(summary.games_in_average);
    summary.your_last_10_game_label =
        QStringLiteral("YOUR LAST ") + games + QStringLiteral(" GAME");
    summary.rank_for_10_label = QStringLiteral("For Your Last ") + games + QStringLiteral(" Games");
    // Only a count of exactly one hides the average; an empty series leaves it shown.
    summary.average_shown = summary.matching_game_count != 1;
    return summary;
}

} // namespace corvanta
