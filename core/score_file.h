// The score file "kovra.txt": one line per recorded game, read line by line and appended to,
// each within one call.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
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
std::optional<score_record> parse_score_line(QByteArrayView line);

// What one pass over a score file's lines met besides its records.
struct score_pass {
    int skipped_lines = 0; // lines that were not records; they stay in the file untouched
    QString error;         // empty when the file was read to its end

    bool ok() const { return error.isEmpty(); }
};

// The one pass of every reader: reads `device` (open for reading) line by line, at LF with a CR
// before it dropped, a last line without its end included, and hands each line to `take`. It
// holds a line at a time, never the whole contents. Returns the reason the device could not be
// read to its end; empty when it was.
QString read_score_lines(QIODevice& device, const std::function<void(QByteArrayView)>& take);

// That pass with each line read as a record; the records go to `take`.
score_pass read_score_records(QIODevice& device,
                              const std::function<void(const score_record&)>& take);

struct score_file_read {
    std::vector<score_record> records;
    int skipped_lines = 0;
    QString error;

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
    QString append(const score_record& record) const;

    // One pass over the records (read_score_records); a file that cannot be opened gives the
    // reason as the pass's error.
    score_pass read_each(const std::function<void(const score_record&)>& take) const;
    // The same pass over the lines, for a reader that parses only the lines it wants.
    QString read_each_line(const std::function<void(QByteArrayView)>& take) const;
    // Every record at once, for a reader that needs them all.
    score_file_read read() const;

private:
    QString path_;
};

// The start-up's reader: the distinct names of the records, in order of each one's first
// record; letter case counts.
struct player_names_read {
    QStringList names;
    score_pass pass;
};
player_names_read read_player_names(const score_file& file);

// What the known-player sign-in takes from one player's records.
struct player_history {
    int games_played = 0;
    bool has_played_time_trial = false;
    std::optional<score_record> newest; // the player's last record
};
player_history history_of(const std::vector<score_record>& records, const QString& name);

// The known-player sign-in's reader: the history of the player of that exact name.
struct player_history_read {
    player_history history;
    score_pass pass;
};
player_history_read read_player_history(const score_file& file, const QString& name);

// The scores of one player on one level and game kind, in file order.
std::vector<int> scores_of(const std::vector<score_record>& records, const QString& name,
                           int level_code, bool is_time_trial_game);

} // namespace corvanta
