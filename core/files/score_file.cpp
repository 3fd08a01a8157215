#include "core/files/score_file.h"

#include "core/files/fields.h"
#include "core/files/line_reader.h"
#include "core/files/regular_file.h"
#include "core/numbers/number_text.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace corvanta {

namespace {

constexpr QByteArrayView true_field = "#TRUE#";
constexpr QByteArrayView false_field = "#FALSE#";

// A level or a score: a whole number within 16 bits as the game writes it, or any other decimal
// (a fraction, an exponent) no more than a half beyond 16 bits, taken to the nearest integer, a
// half to the even one.
std::optional<int> parse_rounded(QByteArrayView field) {
    constexpr int lowest = std::numeric_limits<short>::min();
    constexpr int highest = std::numeric_limits<short>::max();
    static_assert(whole_number_bound > highest && -whole_number_bound < lowest,
                  "a saturated whole number lies outside 16 bits");
    if (const auto whole = whole_number(field)) {
        if (*whole < lowest || *whole > highest)
            return std::nullopt;
        return whole;
    }
    const auto value = decimal_number(field);
    if (!value || *value < lowest - 0.5 || *value > highest + 0.5)
        return std::nullopt;
    return static_cast<int>(round_half_even(*value));
}

// What keeps a file that would not open from being used, told by what stands at its path.
score_file_problem problem_at(const QString& path, const QString& reason, bool writing) {
    const file_kind kind = kind_of_file(path);
    if (kind == file_kind::dangling_link)
        return {score_file_fault::dangling_link, reason};
    if (!is_usable_kind(kind))
        return {score_file_fault::not_a_file, reason};
    if (!writing)
        return {score_file_fault::not_readable, reason};
    return {kind == file_kind::missing ? score_file_fault::cannot_create
                                       : score_file_fault::not_writable,
            reason};
}

score_file_problem encoding_problem(QByteArrayView file_start) {
    const QString encoding = foreign_encoding(file_start);
    if (encoding.isEmpty())
        return {};
    return {score_file_fault::foreign_encoding, foreign_encoding_reason(encoding)};
}

score_file_fault fault_of_write_error(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return score_file_fault::disk_full;
    case EFBIG:
        return score_file_fault::file_too_large;
    default:
        return score_file_fault::write_failed;
    }
}

// Up to `count` bytes at `offset`, the handle's position left alone.
QByteArray read_at(int handle, off_t offset, qsizetype count) {
    QByteArray bytes(count, '\0');
    const ssize_t got = ::pread(handle, bytes.data(), static_cast<std::size_t>(count), offset);
    bytes.resize(got < 0 ? 0 : static_cast<qsizetype>(got));
    return bytes;
}

// Every byte, or the error number of the write that stopped short; 0 when all went in.
int write_all(int handle, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(handle, bytes.data() + written,
                                      static_cast<std::size_t>(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        if (wrote == 0)
            return EIO;
        written += wrote;
    }
    return 0;
}

// A write past the limit on file sizes would end the program with SIGXFSZ, leaving the record
// half written; ignored, the write fails with EFBIG instead and the record is taken back.
class file_size_signal_ignored {
public:
    file_size_signal_ignored() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {}
    file_size_signal_ignored(const file_size_signal_ignored&) = delete;
    file_size_signal_ignored& operator=(const file_size_signal_ignored&) = delete;
    ~file_size_signal_ignored() {
        if (previous_ != SIG_ERR)
            std::signal(SIGXFSZ, previous_);
    }

private:
    void (*previous_)(int);
};

void add_to_history(player_history& history, const QString& name, const score_record& record) {
    if (record.player_full_name != name)
        return;
    ++history.games_played;
    if (record.is_time_trial_game)
        history.has_played_time_trial = true;
    history.newest = record;
}

} // namespace

bool records_readable(score_file_fault fault) {
    return fault == score_file_fault::none || fault == score_file_fault::not_writable;
}

QString unwritable_reason(const score_record& record) {
    for (const QString* text : {&record.player_full_name, &record.game_date}) {
        if (text->contains(QLatin1Char('"')))
            return QStringLiteral("a name or date holding a double quote cannot be stored");
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')))
            return QStringLiteral("a name or date holding a line break cannot be stored");
        // The file is UTF-8, which has no form for half of a surrogate pair.
        if (!text->isValidUtf16())
            return QStringLiteral("a name or date holding half a character cannot be stored");
    }
    if (format_score_record(record).size() - 2 > score_line_limit)
        return QStringLiteral("a name this long cannot be stored");
    return {};
}

QByteArray format_score_record(const score_record& record) {
    QByteArray line;
    line += '"' + record.player_full_name.toUtf8() + '"';
    line += ',';
    line += '"' + record.game_date.toUtf8() + '"';
    line += ',';
    line += QByteArray::number(record.level_code);
    line += ',';
    line += record.is_time_trial_game ? true_field : false_field;
    line += ',';
    line += QByteArray::number(record.game_score);
    line += "\r\n";
    return line;
}

QByteArray appended_bytes(const score_record& record, QByteArrayView file_end) {
    QByteArray bytes = format_score_record(record);
    if (file_end.isEmpty() || file_end.back() == '\n')
        return bytes;
    // A last line cut short must not swallow the new record.
    return (file_end.back() == '\r' ? QByteArray("\n") : QByteArray("\r\n")) + bytes;
}

std::optional<score_record> parse_score_line(QByteArrayView line) {
    if (line.size() > score_line_limit)
        return std::nullopt;
    // No blanks around the fields, and exactly five of them.
    field_reader fields(line);
    const auto name = fields.quoted();
    if (!name || !fields.comma())
        return std::nullopt;
    const auto date = fields.quoted();
    if (!date || !fields.comma())
        return std::nullopt;
    const QByteArrayView level_field = fields.plain();
    if (!fields.comma())
        return std::nullopt;
    const QByteArrayView mark = fields.plain();
    if (!fields.comma())
        return std::nullopt;
    const QByteArrayView score_field = fields.plain();
    if (!fields.at_end())
        return std::nullopt;
    const auto level = parse_rounded(level_field);
    const auto score = parse_rounded(score_field);
    const bool is_true = mark == true_field;
    if (!level || !score || (!is_true && mark != false_field))
        return std::nullopt;

    score_record record;
    record.player_full_name = decode_line(*name);
    record.game_date = decode_line(*date);
    record.level_code = *level;
    record.is_time_trial_game = is_true;
    record.game_score = *score;
    return record;
}

QString read_score_lines(QIODevice& device, const std::function<void(QByteArrayView)>& take,
                         int* too_long_lines) {
    if (const QString encoding = foreign_encoding(device); !encoding.isEmpty())
        return foreign_encoding_reason(encoding);
    line_reader lines(device, score_line_limit);
    line_reader::line line;
    while (lines.next(line)) {
        if (!line.too_long)
            take(line.bytes);
        else if (too_long_lines != nullptr)
            ++*too_long_lines;
    }
    return lines.error();
}

score_pass read_score_records(QIODevice& device,
                              const std::function<void(const score_record&)>& take) {
    score_pass pass;
    pass.error = read_score_lines(
        device,
        [&](QByteArrayView line) {
            if (auto record = parse_score_line(line))
                take(*record);
            else if (!line.trimmed().isEmpty())
                ++pass.skipped_lines;
        },
        &pass.skipped_lines);
    return pass;
}

score_file::score_file(QString path) : path_(std::move(path)) {}

QString score_file::file_name() const {
    return QFileInfo(path_).fileName();
}

QString score_file::folder() const {
    return QFileInfo(path_).absolutePath();
}

score_file_problem score_file::examine() const {
    const file_kind kind = kind_of_file(path_);
    if (kind == file_kind::dangling_link)
        return {score_file_fault::dangling_link, not_a_file_reason(path_, kind)};
    if (!is_usable_kind(kind))
        return {score_file_fault::not_a_file, not_a_file_reason(path_, kind)};
    if (kind == file_kind::missing)
        return {};
    QString reason;
    const int handle = open_regular_handle(path_, QIODevice::ReadOnly, reason);
    if (handle < 0)
        return {};
    const score_file_problem problem = encoding_problem(read_at(handle, 0, encoding_mark_bytes));
    ::close(handle);
    return problem;
}

score_file_problem score_file::create() const {
    if (score_file_problem problem = examine(); !problem.ok())
        return problem;
    QString reason;
    const int handle = open_regular_handle(path_, QIODevice::WriteOnly, reason);
    if (handle < 0)
        return problem_at(path_, reason, true);
    ::close(handle);
    return {};
}

QString score_file::open_for_reading(QFile& file) const {
    file.setFileName(path_);
    return open_regular_file(file, QIODevice::ReadOnly);
}

score_pass score_file::read_each(const std::function<void(const score_record&)>& take) const {
    QFile file;
    if (const QString reason = open_for_reading(file); !reason.isEmpty())
        return score_pass{0, reason};
    return read_score_records(file, take);
}

QString score_file::read_each_line(const std::function<void(QByteArrayView)>& take) const {
    QFile file;
    if (const QString reason = open_for_reading(file); !reason.isEmpty())
        return reason;
    return read_score_lines(file, take);
}

score_file_problem score_file::append(const score_record& record) const {
    if (const QString why = unwritable_reason(record); !why.isEmpty())
        return {score_file_fault::unstorable_record, why};

    // Looked into and written through one handle, so that what is checked is what is written to.
    QString reason;
    bool readable = true;
    int handle = open_regular_handle(path_, QIODevice::ReadWrite, reason);
    if (handle < 0 && kind_of_file(path_) == file_kind::regular) {
        // A file that may be written but not read still takes records.
        readable = false;
        handle = open_regular_handle(path_, QIODevice::WriteOnly, reason);
    }
    if (handle < 0)
        return problem_at(path_, reason, true);

    struct stat status {};
    const off_t size_before = ::fstat(handle, &status) == 0 ? status.st_size : 0;
    QByteArray file_end;
    if (size_before > 0 && readable) {
        file_end = read_at(handle, size_before - 1, 1);
    } else if (size_before > 0) {
        // Its end unknown, the record follows a line end of its own: at worst an empty line,
        // which the readers pass over.
        file_end = "?";
    }
    const QByteArray bytes = appended_bytes(record, file_end);
    // The start the file will have: a file of a few bytes may look like another encoding only
    // once the record follows them, and would then be read no more.
    if (readable) {
        const QByteArray start = read_at(handle, 0, encoding_mark_bytes) + bytes;
        if (score_file_problem problem = encoding_problem(start); !problem.ok()) {
            ::close(handle);
            return problem;
        }
    }

    int error = 0;
    QString taken_back;
    {
        const file_size_signal_ignored past_the_size_limit;
        error = write_all(handle, bytes);
        // A game that the screen announces as recorded must survive a crash right after it.
        if (error == 0 && ::fsync(handle) != 0)
            error = errno;
        // Whole or not at all: a record cut short would stay in the file as a damaged line.
        if (error != 0 && ::ftruncate(handle, size_before) != 0)
            taken_back = QStringLiteral(" What was written of the record could not be taken "
                                        "back (%1).")
                             .arg(system_reason(errno));
    }
    ::close(handle);
    if (error != 0)
        return {fault_of_write_error(error), system_reason(error) + taken_back};
    return {};
}

namespace {

score_pass pass_over(const score_file& file, const std::function<void(const score_record&)>& take) {
    return file.read_each(take);
}
score_pass pass_over(QIODevice& device, const std::function<void(const score_record&)>& take) {
    return read_score_records(device, take);
}

template <class source> player_names_read names_in(source& from) {
    player_names_read read;
    QSet<QString> seen;
    read.pass = pass_over(from, [&](const score_record& record) {
        if (!seen.contains(record.player_full_name)) {
            seen.insert(record.player_full_name);
            read.names.append(record.player_full_name);
        }
    });
    return read;
}

template <class source> player_history_read history_in(source& from, const QString& name) {
    player_history_read read;
    read.pass = pass_over(
        from, [&](const score_record& record) { add_to_history(read.history, name, record); });
    return read;
}

} // namespace

player_names_read read_player_names(const score_file& file) {
    return names_in(file);
}
player_names_read read_player_names(QIODevice& device) {
    return names_in(device);
}

player_history history_of(const std::vector<score_record>& records, const QString& name) {
    player_history history;
    for (const score_record& record : records)
        add_to_history(history, name, record);
    return history;
}

player_history_read read_player_history(const score_file& file, const QString& name) {
    return history_in(file, name);
}
player_history_read read_player_history(QIODevice& device, const QString& name) {
    return history_in(device, name);
}

} // namespace corvanta
