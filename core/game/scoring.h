// The scoring of the game screen: the time bonus, the time left of a time trial, the halving
// after a wrong try, a problem's score, the average, and the status bar's captions.
#pragma once

// The answering seconds t below are those run on the answer clock (a running_time).
#include "core/frame/elapsed_time.h"
#include "core/game/level_table.h"

#include <QString>

#include <optional>

namespace corvanta {

constexpr int full_problem_score = 100;
// Totals and recorded scores stay within what the score file's readers take.
constexpr int highest_total_score = 32767;
// A time trial whose problems are all answered within their first second uses no time; it still
// ends with its 100th problem.
constexpr int most_time_trial_problems = 100;

// The time bonus after t answering seconds, the nearest integer with halves going to the even
// neighbour; nothing once t has reached the limit, which goes with how the level is answered:
// 25 s for the property boxes, 22 s for the answer squares, 60 s for a typed number.
std::optional<int> time_bonus_points(answer_kind answered_by, double t);

// The seconds a time trial has left: its length, less the whole seconds of earlier problems and
// of this one; 0 or below means the time is up.
int time_left(int time_trial_seconds, int time_used, double t);

// What a problem can still earn after one more wrong try: half, a half going to the even
// neighbour (100, 50, 25, 12, 6, 3, 2, 1, 0).
int halved(int problem_max_score);

// 100 plus the last bonus computed when no wrong try was made, else the reduced maximum.
int problem_score(bool bonus_frozen, int time_bonus_points, int problem_max_score);

// The game total after one more problem, kept within 0 to highest_total_score.
int add_to_total(int total_score, int problem_score);

// The average of a ten-problem game so far, rounded down.
int average_score(int total_score, int problems);

// The status bar's captions, with their exact blanks.
QString problem_number_caption(int problem_number, bool is_combat_game);
QString time_left_caption(int left);
QString time_bonus_caption(int points); // "Time Bonus " and the spaced number
QString time_bonus_start_caption();     // "Time Bonus 25", shown while a problem starts
QString time_bonus_frozen_caption();    // "Time Bonus 0", after a wrong try
QString score_caption(int score);       // "Score " and the spaced number
QString average_caption(int average);   // "Average Score" and the spaced number
QString total_score_caption(int total); // "Total Score " and the spaced number

} // namespace corvanta
