// The nine levels of the game screen and what each one sets up: the problems it draws among,
// the time-trial length, the Combat! clocks, and the captions built from the level.
#pragma once

#include <QString>

#include <array>

namespace corvanta {

// How a level's problems are answered.
enum class answer_kind { property_boxes, answer_squares, typed_number };

// What help the level shows beside the problem.
enum class level_help { definitions, clues, none };

struct level_row {
    int level_code = -1;           // level number minus 2; the Level menu item is level_code + 1
    const char* menu_caption = ""; // the game screen's Level item
    const char* scores_menu_caption = ""; // the scores screen's, worded differently
    answer_kind answered_by = answer_kind::property_boxes;
    level_help help = level_help::none;
    int pick_range = 0;         // numbers (levels one and two) or bank records drawn among
    int time_trial_seconds = 0; // answering time of a time-trial game
    bool combat_offered = false;
    int answer_time_limit = 0; // Combat! seconds to answer after a buzz
    int steal_time_limit = 0;  // Combat! seconds the other player has to steal
};

constexpr int level_count = 9;
constexpr int lowest_level_code = -1;
constexpr int highest_level_code = 7;

// The rows in Level menu order, level one first.
const std::array<level_row, level_count>& level_table();

// Only a damaged score file can bring a code outside -1 to 7; the game plays it as level one.
bool is_known_level_code(int level_code);
int playable_level_code(int level_code);

// The row of a level code, level one's for an unknown code.
const level_row& level_of(int level_code);

int pick_range(int level_code);
int time_trial_seconds(int level_code);
int answer_time_limit(int level_code);
int steal_time_limit(int level_code);
bool combat_offered(int level_code);

// Levels three to nine draw word problems from the bank.
bool uses_problem_bank(int level_code);

// "Combat Game", "Time Trial Game" or "Ten Problem Game": Combat! wins over the time trial.
QString game_kind_name(bool is_combat_game, bool is_time_trial_game);

// The most characters of a first name that a title bar shows; a longer one ends in an ellipsis.
constexpr qsizetype caption_name_limit = 100;

// The game screen's title bar, with its long runs of blanks.
QString game_window_caption(int level_code, bool is_combat_game, const QString& player_first_name,
                            const QString& kind_name);

// The status bar's "Level " followed by the spaced level number.
QString game_level_caption(int level_code);

} // namespace corvanta
