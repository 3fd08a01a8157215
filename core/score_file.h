// The score file "kovra.txt": one line per recorded game, read whole and appended to, each within
// one call.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvanta {

struct score_record {
    QString player_full_name;
    QString game_date; // "MM-DD-YYYY"
    int level_code = -1;
    bool is_time_trial_game = false;
    int game_score = 0;

    bool operator==(const score_record&) const = default;
};

// Why a record cannot be written as one line of five fields; empty when it can.
QString unwritable_reason(const score_record& record);

// The record's line, CR LF included. Only for records with an empty unwritable_reason.
QByteArray format_score_record(const score_record& record);

// A line without its end; nothing when the line is not a record.
std::optional<score_record> parse_score_line(const QByteArray& line);

struct score_file_read {
    std::vector<score_record> records;
    int skipped_lines = 0; // lines that were not records; they stay in the file untouched
    QString error;         // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

class score_file {
public:
    static constexpr const char* default_name = "kovra.txt";

    // The file at `path`; the game's own is the game folder's (game_folder::score_file_path).
    explicit score_file(QString path);

    const QString& path() const { return path_; }
    QString file_name() const;
    QString folder() const;

    // Each returns an empty text on success, else the reason.
    QString create() const;
    score_file_read read() const;
    QString append(const score_record& record) const;

private:
    QString path_;
};

// The distinct names of the records, in order of each one's first record; case counts.
QStringList distinct_player_names(const std::vector<score_record>& records);

// What the known-player sign-in takes from one player's records.
struct player_history {
    int games_played = 0;
    bool has_played_time_trial = false;
    std::optional<score_record> newest; // the player's last record
};
player_history history_of(const std::vector<score_record>& records, const QString& name);

// The scores of one player on one level and game kind, in file order.
std::vector<int> scores_of(const std::vector<score_record>& records, const QString& name,
                           int level_code, bool is_time_trial_game);

} // namespace corvanta
