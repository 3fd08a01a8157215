/*
 * Turns the values passed in into points, seconds and caption texts, and keeps no state between
 * calls. The results build on one another: the bonus or the halved maximum goes into
 * problem_score, whose result add_to_total adds to the running total that average_score divides.
 */
#include "core/game/scoring.h"

#include "core/numbers/number_text.h"

#include <algorithm>
#include <cmath>

namespace corvanta {

namespace {

// The bonus is the factor times the seconds left below the limit. At t = 0 the property boxes give
// 31.25, rounded to 31, and a typed number 27.
struct bonus_rule {
    double limit;
    double factor;
};

bonus_rule bonus_rule_of(answer_kind answered_by) {
    switch (answered_by) {
    case answer_kind::property_boxes:
        return {25.0, 1.25};
    case answer_kind::answer_squares:
        return {22.0, 1.25};
    case answer_kind::typed_number:
        return {60.0, 0.45};
    }
    return {60.0, 0.45};
}

} // namespace

std::optional<int> time_bonus_points(answer_kind answered_by, double t) {
    const bonus_rule rule = bonus_rule_of(answered_by);
    if (t >= rule.limit)
        return std::nullopt;
    return static_cast<int>(round_half_even(rule.factor * (rule.limit - t)));
}

int time_left(int time_trial_seconds, int time_used, double t) {
    // Only whole seconds of the current problem count: with 30 seconds, 12 used and t = 3.9, 15
    // are left.
    return (time_trial_seconds - time_used) - static_cast<int>(std::floor(t));
}

int halved(int problem_max_score) {
    return static_cast<int>(round_half_even(0.5 * problem_max_score));
}

int problem_score(bool bonus_frozen, int time_bonus_points, int problem_max_score) {
    return bonus_frozen ? problem_max_score : full_problem_score + time_bonus_points;
}

int add_to_total(int total_score, int problem_score) {
    // The sum is made in long long so that it can't overflow before it is clamped: 32700 plus 120
    // gives 32767, and a sum below 0 gives 0.
    return static_cast<int>(std::clamp(static_cast<long long>(total_score) + problem_score, 0LL,
                                       static_cast<long long>(highest_total_score)));
}

int average_score(int total_score, int problems) {
    // Before the first problem there is nothing to divide by, so the average is 0.
    if (problems < 1)
        return 0;
    return static_cast<int>(std::floor(static_cast<double>(total_score) / problems));
}

QString problem_number_caption(int problem_number, bool is_combat_game) {
    QString caption = QStringLiteral("Problem ") + spaced_number(problem_number);
    if (!is_combat_game)
        caption += QStringLiteral(" of 10");
    return caption;
}

QString time_left_caption(int left) {
    // A trial that has run over shows 0, not negative seconds.
    if (left > 0)
        return QStringLiteral("Time Left") + spaced_number(left);
    return QStringLiteral("Time Left 0");
}

QString time_bonus_caption(int points) {
    return QStringLiteral("Time Bonus ") + spaced_number(points);
}

QString time_bonus_start_caption() {
    return QStringLiteral("Time Bonus ") + QStringLiteral("25");
}

QString time_bonus_frozen_caption() {
    return QStringLiteral("Time Bonus ") + QStringLiteral("0");
}

QString score_caption(int score) {
    return QStringLiteral("Score ") + spaced_number(score);
}

QString average_caption(int average) {
    return QStringLiteral("Average Score") + spaced_number(average);
}

QString total_score_caption(int total) {
    return QStringLiteral("Total Score ") + spaced_number(total);
}

} // namespace corvanta
