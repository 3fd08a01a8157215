// The score file "kovra.txt": one line per recorded game, read line by line and appended to,
// each within one call.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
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

// The longest line, its end left out, that the readers take for a record: a longer one is a
// damaged line (a name of megabytes would otherwise reach every window that shows it), and a
// record whose line would be longer is not written.
constexpr qsizetype score_line_limit = 1000;

// Why a record cannot be written as one line of five fields; empty when it can.
QString unwritable_reason(const score_record& record);

// The record's line, CR LF included. Only for records with an empty unwritable_reason.
QByteArray format_score_record(const score_record& record);

// What an append writes after a file that ends in `file_end` (its last byte, or nothing for an
// empty file): the record's line, after a line end when the last line was left without one, so
// that a torn end never swallows the new record.
QByteArray appended_bytes(const score_record& record, QByteArrayView file_end);

// A line without its end; nothing when the line is not a record (or is beyond the limit).
std::optional<score_record> parse_score_line(QByteArrayView line);

// What one pass over a score file's lines met besides its records.
struct score_pass {
    int skipped_lines = 0; // lines that were not records; they stay in the file untouched
    QString error;         // empty when the file was read to its end

    bool ok() const { return error.isEmpty(); }
};

// The one pass of every reader: reads `device` (open for reading) line by line (line_reader:
// CR LF, LF or CR alone, a leading byte order mark dropped) and hands each line to `take`. A
// line beyond score_line_limit is damaged: it is passed over and counted in `too_long_lines`.
// It holds a piece of the file and a line, never the whole contents. Returns the reason the
// device could not be read to its end; empty when it was. Text in an encoding the game does not
// read (foreign_encoding) gives no lines, and its reason.
QString read_score_lines(QIODevice& device, const std::function<void(QByteArrayView)>& take,
                         int* too_long_lines = nullptr);

// That pass with each line read as a record; the records go to `take`.
score_pass read_score_records(QIODevice& device,
                              const std::function<void(const score_record&)>& take);

// What keeps the score file from serving a step of the game: what stands in its place, what it
// holds, or what a write met.
enum class score_file_fault {
    none,
    not_a_file,        // a folder, a pipe, a device or a socket in its place, or a link to one
    dangling_link,     // a link to a file that does not exist
    foreign_encoding,  // text in an encoding the game does not read, such as UTF-16
    cannot_create,     // missing, and the folder does not let it be made
    not_writable,      // there, but new records cannot be appended to it
    not_readable,      // there, but it cannot be opened or read
    disk_full,         // a write found no room left
    file_too_large,    // a write went past the largest size a file may have here
    write_failed,      // any other write that did not go through
    unstorable_record, // the record cannot be written as one line of five fields
};

struct score_file_problem {
    score_file_fault fault = score_file_fault::none;
    QString reason; // the system's, or what stands in the file's place

    bool ok() const { return fault == score_file_fault::none; }
};

// Whether the records of a file with that fault can be read at all.
bool records_readable(score_file_fault fault);

class score_file {
public:
    static constexpr const char* default_name = "kovra.txt";

    // The file at `path`; the game's own is the game folder's (game_folder::score_file_path).
    explicit score_file(QString path);

    const QString& path() const { return path_; }
    QString file_name() const;
    QString folder() const;

    // What stands at the path and what it begins with, as far as that keeps the file from being
    // used: not_a_file, dangling_link or foreign_encoding; none for a missing file or one that
    // cannot be looked into.
    score_file_problem examine() const;

    // Makes the file when it is missing and tells whether records can be appended to it. Nothing
    // is made through a link.
    score_file_problem create() const;

    // Appends the record whole or not at all: a write cut short (a full disk, a limit on file
    // sizes) is taken back, and the file keeps the size it had. Refuses what examine() finds at
    // fault, and a file that the record would leave starting like another encoding, so that
    // nothing is made through a dangling link and no UTF-8 line follows text in another
    // encoding.
    score_file_problem append(const score_record& record) const;

    // Opens `file` for reading when the score file is a regular file; the reason otherwise.
    QString open_for_reading(QFile& file) const;

    // One pass over the records (read_score_records); a file that cannot be opened gives the
    // reason as the pass's error.
    score_pass read_each(const std::function<void(const score_record&)>& take) const;
    // The same pass over the lines, for a reader that parses only the lines it wants.
    QString read_each_line(const std::function<void(QByteArrayView)>& take) const;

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
player_names_read read_player_names(QIODevice& device);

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
player_history_read read_player_history(QIODevice& device, const QString& name);

} // namespace corvanta
