/*
 * Keeps one constant table with a row for each level and answers questions about a level from its
 * row. The single-value getters all go through level_of, which first turns an unknown code into
 * the lowest one and then indexes the table, so a damaged code still finds a row. The two level
 * captions don't read the table; they work from the code itself.
 */
#include "core/game/level_table.h"

#include "core/frame/shown_name.h"
#include "core/numbers/number_text.h"

namespace corvanta {

// The table is built on the first call and lives until the program ends, so references to it or
// its rows stay valid.
const std::array<level_row, level_count>& level_table() {
    using enum answer_kind;
    using enum level_help;
    // A row's place matters, since level_of finds it by position and not by its level_code: the
    // two must stay in step. The values follow the field order of level_row, so the last row reads
    // 1007 records, 120 seconds, Combat! offered, 8 seconds to answer and 15 to steal.
    static const std::array<level_row, level_count> rows = {{
        {-1, "level one - classify numbers - with clues",
         "level one - classify numbers - with clues", property_boxes, definitions, 99, 30, false, 5,
         10},
        {0, "level two - classify numbers - no clues",
         "level two - classify numbers - with clues without clues", property_boxes, none, 99, 30,
         false, 5, 10},
        {1, "level three - numbers 1 to 10 word problems with clues",
         "level three - numbers 1-10 with clues", answer_squares, clues, 116, 120, false, 5, 10},
        {2, "level four - numbers 1 to 10  word problems no clues",
         "level four - numbers 1-10 without clues", answer_squares, none, 116, 120, true, 5, 10},
        {3, "level five - numbers 1-25 word problems with clues",
         "level five - numbers 1-25 with clues", answer_squares, clues, 361, 120, false, 5, 10},
        {4, "level six- numbers 1-25 word problems no clues",
         "level six - numbers 1-25 without clues", answer_squares, none, 361, 120, true, 5, 10},
        {5, "level seven- numbers 1-100 word problems with clues",
         "level seven - numbers 1-100 with clues", answer_squares, clues, 1007, 120, false, 5, 10},
        {6, "level eight- numbers 1-100 word problems no clues",
         "level eight - numbers 1-100 without clues", answer_squares, none, 1007, 120, true, 5, 10},
        {7, "level nine - numbers 1-100 word problems fill in the blank",
         "level nine - numbers 1-100 fill in the blank", typed_number, none, 1007, 120, true, 8,
         15},
    }};
    return rows;
}

bool is_known_level_code(int level_code) {
    return level_code >= lowest_level_code && level_code <= highest_level_code;
}

int playable_level_code(int level_code) {
    return is_known_level_code(level_code) ? level_code : lowest_level_code;
}

const level_row& level_of(int level_code) {
    // Codes start at -1 and the array at 0, hence the + 1: code -1 reads row 0 and code 7 row 8.
    // The unknown code must be replaced before the cast, because a negative index would become a
    // huge unsigned one.
    return level_table()[static_cast<std::size_t>(playable_level_code(level_code) + 1)];
}

int pick_range(int level_code) {
    return level_of(level_code).pick_range;
}

int time_trial_seconds(int level_code) {
    return level_of(level_code).time_trial_seconds;
}

int answer_time_limit(int level_code) {
    return level_of(level_code).answer_time_limit;
}

int steal_time_limit(int level_code) {
    return level_of(level_code).steal_time_limit;
}

bool combat_offered(int level_code) {
    return level_of(level_code).combat_offered;
}

bool uses_problem_bank(int level_code) {
    // An unknown code counts as level one here too, so it gives false.
    return level_of(level_code).answered_by != answer_kind::property_boxes;
}

QString game_kind_name(bool is_combat_game, bool is_time_trial_game) {
    if (is_combat_game)
        return QStringLiteral("Combat Game");
    if (is_time_trial_game)
        return QStringLiteral("Time Trial Game");
    return QStringLiteral("Ten Problem Game");
}

QString game_window_caption(int level_code, bool is_combat_game, const QString& player_first_name,
                            const QString& kind_name) {
    const QString level = QStringLiteral("Corvanta - Level") + spaced_number(level_code + 2);
    const QString wide_gap(26, QLatin1Char(' '));
    // A Combat! title names P and Q, so the first name is ignored on this path.
    if (is_combat_game) {
        return level + QString(11, QLatin1Char(' ')) + QStringLiteral(" Players P and Q Playing") +
               wide_gap + kind_name;
    }
    // A title bar holds a bounded text: the window system refuses one of megabytes.
    const QString name = shown_name(player_first_name, caption_name_limit);
    return level + wide_gap + name + QStringLiteral(" Playing") + wide_gap + kind_name;
}

QString game_level_caption(int level_code) {
    return QStringLiteral("Level ") + spaced_number(level_code + 2);
}

} // namespace corvanta
