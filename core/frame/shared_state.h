// The state every window reads and writes for the whole run.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanta {

enum game_kind_code : int {
    ten_problem_game = 1,
    time_trial_game = 2,
    combat_game = 3,
};

struct shared_state {
    int level_code = 0; // level number minus 2: -1 is level one, 7 is level nine
    int game_kind = 0;
    bool is_ten_problem_game = false;
    bool is_time_trial_game = false;
    bool is_combat_game = false;
    QString game_kind_name;
    int time_trial_seconds = 0;
    bool sound_on = false;
    bool flask_graphics_on = false;
    QString player_full_name;
    QString player_first_name;
    QStringList player_names; // distinct names of the score file, in order of first record
    int player_name_count = 0;
    int games_played = 0;
    bool has_played_time_trial = false;
    int last_game_score = 0;
    int topic_index = 0;
    int last_praise_sound = 0;
    bool problem_bank_reported = false; // the bank's fault is told once per run
    // The reasons of the score file's faults told so far this run: one cause gives one reason
    // whichever step meets it, and is told once.
    QStringList score_file_faults_told;
};

// The start values the splash window gives the state, in their order.
void set_start_values(shared_state& state);

// The game kind, as every writer of it sets it: the code and its flag, the other two flags
// cleared. The end-of-game test reads the code, everything else the flags.
void set_game_kind(shared_state& state, game_kind_code kind);

// The names of the known players: player_names up to player_name_count.
QStringList known_player_names(const shared_state& state);

} // namespace corvanta
